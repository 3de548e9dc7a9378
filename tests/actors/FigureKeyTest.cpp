/*
 * Pins down how figure keys are normalised, compared and turned into file paths. A key's texts go
 * through FigureItem to become a relative folder, and FigureCalculator and the resource manager
 * look for a file among the packaged assets and then the download folder. Tests that touch files
 * build an ActorsAssetRoot first, write the files, and then ask the shared manager instance. Names
 * that cannot be resolved give an empty string, so callers get no exception and no partial path.
 */
#include "ActorsAssetRoot.h"

#include "actors/FigureCalculator.h"
#include "actors/FigureItem.h"
#include "actors/FigureKey.h"
#include "actors/FigureResourceManager.h"
#include "common/AssetPath.h"

#include <engine/Log.h>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Each empty field is replaced by its own placeholder and the other fields keep their text. A key
// is valid when none of the three holds its placeholder, so passing the text "INVALID_TYPE" by
// hand makes a key invalid just as an empty type does.
TEST(FigureKeyTest, EmptyFieldsBecomeInvalidConstants) {
    struct Case {
        const char* id;
        FigureKey key;
        const char* owner;
        const char* type;
        const char* itemId;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"default", FigureKey(), "INVALID_SPECIES", "INVALID_TYPE", "INVALID_ID", false},
        {"all-empty", FigureKey("", "", ""), "INVALID_SPECIES", "INVALID_TYPE", "INVALID_ID", false},
        {"empty-id", FigureKey("boy", "hair", ""), "boy", "hair", "INVALID_ID", false},
        {"empty-owner", FigureKey("", "hair", "3"), "INVALID_SPECIES", "hair", "3", false},
        {"transparent", FigureKey("boy", "hair", "0"), "boy", "hair", "0", true},
        {"invalid-type-text", FigureKey("girl", "INVALID_TYPE", "3"), "girl", "INVALID_TYPE", "3", false},
        {"plain", FigureKey("pet", "dress", "12"), "pet", "dress", "12", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.key.getOwner(), c.owner);
        EXPECT_EQ(c.key.getType(), c.type);
        EXPECT_EQ(c.key.getId(), c.itemId);
        EXPECT_EQ(c.key.isValid(), c.valid);
    }
    // The id "0" is a real value: the "transparent" case above is valid with it, so zero must not
    // be treated as a missing id.
    EXPECT_EQ(std::string(FigureKey::TRANSPARENT_ID), "0");
}

TEST(FigureKeyTest, OrderFollowsTheJoinedTexts) {
    // The comparison is "boyeyes3" against "boyhair1". It is settled at 'e' before 'h', so the
    // larger id on the left has no say.
    EXPECT_TRUE(FigureKey("boy", "eyes", "3") < FigureKey("boy", "hair", "1"));
    EXPECT_FALSE(FigureKey("boy", "hair", "1") < FigureKey("boy", "eyes", "3"));
    // Field by field (a, z, 1) would come first; the joined "az1" sorts after "aba1".
    EXPECT_TRUE(FigureKey("ab", "a", "1") < FigureKey("a", "z", "1"));
    // Ids are compared as text, not as numbers: "boyhair10" and "boyhair2" first differ at '1'
    // against '2', so 10 sorts before 2.
    EXPECT_TRUE(FigureKey("boy", "hair", "10") < FigureKey("boy", "hair", "2"));

    // Both keys join to "abc1", so neither is less than the other and the map finds the price
    // under either one. Equality compares the fields separately and still tells them apart, so an
    // ordered container and operator== give different answers for this pair.
    std::map<FigureKey, int> prices{{FigureKey("ab", "c", "1"), 5}};
    EXPECT_EQ(prices.count(FigureKey("a", "bc", "1")), 1u);
    EXPECT_FALSE(FigureKey("ab", "c", "1") == FigureKey("a", "bc", "1"));
    EXPECT_TRUE(FigureKey("ab", "c", "1") != FigureKey("a", "bc", "1"));
    EXPECT_TRUE(FigureKey("ab", "c", "1") == FigureKey("ab", "c", "1"));
}

TEST(FigureResourceManagerTest, CandidatesInOrder) {
    actorstest::ActorsAssetRoot assets;
    auto* resources = FigureResourceManager::getInstance();
    EXPECT_EQ(resources->getFigureResourceDir(), "stage/person/figure/");
    // Nothing has been written yet, so this name is not found. The same name resolves once the
    // asset below exists.
    EXPECT_EQ(resources->constructPath("girl/12/hair/hair1.png"), "");

    // This name is written both as an asset and as a download, so the first case can show that the
    // packaged file wins.
    assets.writeAsset("girl/12/hair/hair1.png");
    assets.writeAsset("boy/3/hair/hair1.png.tivoro");
    assets.writeAsset("stage/person/figure/boy/4/hair/hair1.png");
    assets.writeDownload("girl/12/hair/hair1.png");
    assets.writeDownload("boy/5/hair/hair1.png");
    assets.writeDownload("boy/6/hair/hair1.png.tivoro");
    assets.writeDownload("house/4/tv/TVAnimation0.png");
    assets.writeDownload("house/4/tv/TVAnimation0.plist.tivoro");
    assets.writeDownload("house/5/wallpaper/config.json");
    assets.writeAsset("house/7/handrail/handrail.png");
    // The folder must be set before the table runs, because the expected download results are
    // built from it.
    ASSERT_TRUE(resources->setFigureResourceDir(assets.downloadDir()));

    struct Case {
        const char* id;
        std::string rel;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"name-itself-before-download", "girl/12/hair/hair1.png", "girl/12/hair/hair1.png"},
        {"variant-of-name", "boy/3/hair/hair1.png", "boy/3/hair/hair1.png.tivoro"},
        {"packaged-folder", "boy/4/hair/hair1.png", "stage/person/figure/boy/4/hair/hair1.png"},
        {"downloaded", "boy/5/hair/hair1.png", assets.downloadDir() + "boy/5/hair/hair1.png"},
        {"downloaded-variant", "boy/6/hair/hair1.png", assets.downloadDir() + "boy/6/hair/hair1.png.tivoro"},
        {"nowhere", "boy/7/hair/hair1.png", ""},
        // A folder built on the downloaded directory is an absolute name, tested unchanged.
        {"absolute-name-itself", assets.downloadDir() + "house/4/tv/TVAnimation0.png",
         assets.downloadDir() + "house/4/tv/TVAnimation0.png"},
        {"absolute-name-variant", assets.downloadDir() + "house/4/tv/TVAnimation0.plist",
         assets.downloadDir() + "house/4/tv/TVAnimation0.plist.tivoro"},
        {"absolute-name-nowhere", assets.downloadDir() + "house/4/tv/TVAnimation.ExportJson", ""},
        // A name ending in "/" is an item folder and is found as a folder, never as a file.
        {"packaged-item-folder", "house/7/handrail/", "house/7/handrail/"},
        {"downloaded-item-folder", "house/5/wallpaper/", assets.downloadDir() + "house/5/wallpaper/"},
        {"folder-nowhere", "house/6/wallpaper/", ""},
        {"folder-named-as-file", "house/5/wallpaper", ""},
        {"file-named-as-folder", "house/5/wallpaper/config.json/", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // For "boy/5/hair/hair1.png" neither the plain name nor the packaged figure folder has a
        // file, so the answer comes from the download folder. Where just a ".tivoro" variant
        // exists, the returned path carries that suffix although the request did not.
        EXPECT_EQ(resources->constructPath(c.rel), c.expected);
    }
}

TEST(FigureResourceManagerTest, NamesThatLeaveTheFoldersAreRefused) {
    actorstest::ActorsAssetRoot assets;
    // The file exists in both places, one level above the "figure/" folder set below. An empty
    // answer for "../secret.png" therefore comes from the refusal and not from a missing file.
    assets.writeAsset("secret.png");
    assets.writeDownload("secret.png");
    auto* resources = FigureResourceManager::getInstance();
    ASSERT_TRUE(resources->setFigureResourceDir(assets.downloadDir() + "figure/"));

    // The last entry passes its length of 11 explicitly. Without it the string would end at the
    // embedded zero and become "boy/", which is a different case.
    const std::vector<std::string> refused = {"../secret.png",
                                              "boy/../../secret.png",
                                              assets.downloadDir() + "figure/../secret.png",
                                              "boy\\secret.png",
                                              "",
                                              "boy//x.png",
                                              std::string("boy/\0/x.png", 11)};
    for (const std::string& rel : refused) {
        SCOPED_TRACE(rel);
        // A new capture for each name keeps a message logged for an earlier name from satisfying
        // this check.
        engine::LogCapture log;
        EXPECT_EQ(resources->constructPath(rel), "");
        EXPECT_TRUE(log.contains("refused path"));
    }

    engine::LogCapture log;
    for (const std::string& folder : std::vector<std::string>{"/data/../etc/", "..", "C:\\figures\\"}) {
        EXPECT_FALSE(resources->setFigureResourceDir(folder)) << folder;
    }
    EXPECT_EQ(log.count("refused path"), 3u);
    // A refused folder leaves the previous one in force, so a failed call does not reset the
    // manager to its default.
    EXPECT_EQ(resources->getFigureResourceDir(), assets.downloadDir() + "figure/");
}

TEST(FigureResourceManagerTest, KeyFieldsThatCannotStandInAPathResolveToNothing) {
    actorstest::ActorsAssetRoot assets;
    // With "..", "..", ".." as fields, the path stage/person/figure/../../../preview.png would
    // land on this file, so that key would find something if its parts were not refused.
    assets.writeAsset("preview.png");
    assets.writeAsset("stage/person/figure/preview.png");
    assets.writeAsset("stage/person/figure/boy/3/hair/preview.png");
    // The path order is owner, id, type, while the constructor takes owner, type, id.
    EXPECT_EQ(FigureItem::constructRelativePath(FigureKey("girl", "hair", "12")), "girl/12/hair/");
    EXPECT_EQ(FigureCalculator::getPreviewFileName(FigureKey("boy", "hair", "3")),
              "stage/person/figure/boy/3/hair/preview.png");

    const std::vector<FigureKey> hostile = {
        FigureKey("boy", "hair", ".."),   FigureKey("..", "..", ".."), FigureKey("boy/../..", "hair", "3"),
        FigureKey("boy", "hair\\x", "3"), FigureKey("boy", "/", "3"),
    };
    for (const FigureKey& key : hostile) {
        SCOPED_TRACE(key.getOwner() + "|" + key.getType() + "|" + key.getId());
        engine::LogCapture log;
        EXPECT_EQ(FigureItem::constructRelativePath(key), "");
        EXPECT_EQ(FigureCalculator::getPreviewFileName(key), "");
        EXPECT_TRUE(log.contains("refused path part"));
    }
}

TEST(FigureItemTest, TypesPerOwner) {
    // The girl's set is this one plus "ears". Cats and dogs have two extra base types that are not
    // part of a suit, and an unknown or empty owner gets empty sets.
    const std::set<std::string> boy = {"eyes",  "glasses", "hair",  "headdress",     "shirt",
                                       "shoes", "trouser", "glove", "face_decorate", "neck"};
    std::set<std::string> girl = boy;
    girl.insert("ears");
    const std::set<std::string> pet = {"top_decorate", "dress"};
    const std::set<std::string> petBase = {"top_decorate", "dress", "skin", "house"};
    const std::set<std::string> estate = {"house", "garden"};
    struct Case {
        const char* owner;
        std::set<std::string> suit;
        std::set<std::string> base;
    };
    const std::vector<Case> cases = {
        {"boy", boy, boy}, {"girl", girl, girl},       {"cat", pet, petBase}, {"dog", pet, petBase},
        {"pet", pet, pet}, {"estate", estate, estate}, {"house", {}, {}},     {"", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        EXPECT_EQ(FigureItem::getTypesOfSuit(c.owner), c.suit);
        EXPECT_EQ(FigureItem::getBaseTypes(c.owner), c.base);
    }
    EXPECT_TRUE(FigureItem::isTypeBelongToSuit("girl", "ears"));
    EXPECT_FALSE(FigureItem::isTypeBelongToSuit("boy", "ears"));
    // "skin" is a base type of the cat, but membership follows the suit types, so the answer is
    // no.
    EXPECT_FALSE(FigureItem::isTypeBelongToSuit("cat", "skin"));
}

} // namespace

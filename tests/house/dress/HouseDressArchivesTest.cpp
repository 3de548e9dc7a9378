// The layout archives of "houseDress": received and sorted per scene, the management view, saving a new
// archive, the offer to replace when nine are kept, replacing, deleting and applying with the owned pieces.
#include "HouseDressTestScene.h"

#include "common/MUI.h"
#include "house/HouseDressMap.h"
#include "house/RoofDressMap.h"
#include "house/dress/HouseDress.h"

#include <engine/FileUtils.h>
#include <engine/UserDefault.h>
#include <engine/ui/Text.h>

namespace {

using housedresstest::HouseDressTestScene;
using tivoro::MUI;

// Drives the decorating screen from both ends: the fixture plays the host by sending JSON
// requests, and the tests read back the screen's messages, dialogs and views. Archives enter
// through setArchives and are read with getArchives, whose entries are then handed to the replace,
// delete and apply calls. Sent messages pile up until clearSent, so a check that nothing was sent
// needs a clear after any step that did send. The stored flag for the first-time hint outlives a
// single screen, so tests set it explicitly before loading.
class HouseDressArchivesTest : public HouseDressTestScene {
protected:
    // Marks the hint as already seen for the player Ming before the screen loads, so the
    // management view opens without it. The owned stock is two Cedar plants and one Birch bed, the
    // limits that the applying test relies on.
    HouseDress* loadOwned() {
        engine::UserDefault::getInstance()->setBoolForKey(
            std::string("Ming") + HouseDress::HAS_CLICKED_MANAGE_ARCHIVE_SUFFIX, true);
        return loadDress({owned("Cedar", "plant", "2"), owned("Birch", "bed", "1")});
    }
    // An ARCHIVE_ITEMS element.
    static std::string archive(const std::string& date, const std::string& location,
                               const std::vector<std::string>& set) {
        // The pieces in set are spliced in as finished JSON and the other values are not escaped,
        // so callers must pass text without quotes or backslashes.
        return R"({"DATE":")" + date + R"(","LOCATION":")" + location +
               R"(","PREVIEW_ABS_PATH":"/tmp/none.jpg","FURNITURE_SET":)" + array(set) + "}";
    }
    void setArchives(const std::string& location, const std::vector<std::string>& archives) {
        // LOCATION here belongs to the message, while each archive carries its own; the two may
        // differ.
        request(HouseDress::MODULE_NAME, R"({"OPERATION":"setArchives","LOCATION":")" + location +
                                             R"(","ARCHIVE_ITEMS":)" + array(archives) + "}");
    }
    // Reduces archives to their dates, keeping their order, so one comparison checks both the
    // selection and the sorting.
    static std::vector<std::string> dates(const std::vector<HouseDress::Archive>& archives) {
        std::vector<std::string> found;
        for (const auto& entry : archives) {
            found.push_back(entry.date);
        }
        return found;
    }
};

TEST_F(HouseDressArchivesTest, ArchivesAreKeptPerSceneOldestFirstAndShownWithTheirCount) {
    HouseDress* dress = loadOwned();
    // The dates arrive as March, January, February, so a list merely kept in arrival order would
    // fail the check below.
    setArchives("house",
                {archive("20260301000000000", "house", {}), archive("20260101000000000", "house", {}),
                 archive("20260201000000000", "house", {})});
    // The message says "elsewhere" but its entry says "roof", and the entry lands in the roof
    // list: the entry's own location decides. The house list filled before must survive this
    // second message.
    setArchives("elsewhere", {archive("20260401000000000", "roof", {})});
    EXPECT_EQ(dates(dress->getArchives(HouseDressCategories::HOUSE)),
              (std::vector<std::string>{"20260101000000000", "20260201000000000", "20260301000000000"}));
    EXPECT_EQ(dates(dress->getArchives(HouseDressCategories::ROOF)),
              std::vector<std::string>{"20260401000000000"});

    // The tap asks the host for a fresh list and also opens the view at once, with no answer
    // awaited; the banner therefore counts the three house archives already held, out of nine
    // places.
    dress->archiveButtonTapped();
    EXPECT_EQ(dressSent(),
              std::vector<std::string>{R"({"OPERATION":"requestSyncArchives","LOCATION":"house"})"});
    engine::Node* view = dress->getChildByName(HouseDress::MANAGE_ARCHIVE_VIEW);
    ASSERT_NE(view, nullptr);
    auto* banner = dynamic_cast<engine::ui::Text*>(findNamed(view, HouseDress::ARCHIVE_BANNER_TEXT));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getString(), MUI::getString_MUI(MUI::HOUSEDRESS_SELECT_ARCHIVE_TO_USE) + "(3/9)");
    // The host's next list rebuilds the open view.
    setArchives("house", {archive("20260101000000000", "house", {})});
    // The view is looked up again by name, because a rebuild can leave the earlier view and banner
    // pointers stale.
    banner = dynamic_cast<engine::ui::Text*>(
        findNamed(dress->getChildByName(HouseDress::MANAGE_ARCHIVE_VIEW), HouseDress::ARCHIVE_BANNER_TEXT));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getString(), MUI::getString_MUI(MUI::HOUSEDRESS_SELECT_ARCHIVE_TO_USE) + "(1/9)");
}

TEST_F(HouseDressArchivesTest, SavingCreatesAnArchiveUnlessTheNewestIsTheSameOrAllPlacesAreTaken) {
    HouseDress* dress = loadOwned();
    dress->saveCurrentArchive();
    auto messages = dressSent();
    ASSERT_EQ(messages.size(), 1U);
    const std::string path =
        engine::FileUtils::getInstance()->getWritablePath() + HouseDress::ARCHIVE_PREVIEW_FILE_NAME;
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test.
    // The first piece's TAG directly after the bracket also proves that the saved layout is not
    // empty.
    EXPECT_EQ(messages[0].rfind(R"({"FURNITURE_SET":[{"TAG":)", 0), 0U) << messages[0];
    const std::string tail =
        R"("OPERATION":"createArchive","LOCATION":"house","PREVIEW_ABS_PATH":")" + path + "\"}";
    EXPECT_EQ(messages[0].substr(messages[0].size() - tail.size()), tail);
    // The message carries only a path, so the preview image has to exist on disk by the time the
    // host reads it.
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(path));

    // The host keeps it: the same layout again is refused with a toast.
    const std::string set =
        messages[0].substr(std::string(R"({"FURNITURE_SET":)").size(),
                           messages[0].find(R"(,"OPERATION")") - std::string(R"({"FURNITURE_SET":)").size());
    // Hands the layout just sent back as a stored archive. The preview path differs from the one
    // sent, so the refusal that follows must rest on the furniture alone.
    request(
        HouseDress::MODULE_NAME,
        R"({"OPERATION":"setArchives","LOCATION":"house","ARCHIVE_ITEMS":[{"DATE":"20260101000000000","LOCATION":"house","PREVIEW_ABS_PATH":"","FURNITURE_SET":)" +
            set + "}]}");
    // Drops the earlier createArchive message, which would otherwise make the emptiness check
    // fail.
    clearSent();
    dress->saveCurrentArchive();
    EXPECT_TRUE(dressSent().empty());
    EXPECT_TRUE(toastShows(MUI::getString_MUI(MUI::HOUSEDRESS_ARCHIVE_ALREADY_EXIST)));

    // Builds the dates 20260101000000000 to 20260109000000000, all with empty furniture sets. The
    // current layout has pieces, so it differs from the newest archive and the save gets as far as
    // the check for free places.
    std::vector<std::string> nine;
    for (int i = 1; i <= 9; ++i) {
        std::string date = "2026010";
        date += std::to_string(i);
        date += "000000000";
        nine.push_back(archive(date, "house", {}));
    }
    setArchives("house", nine);
    clearSent();
    dress->saveCurrentArchive();
    EXPECT_TRUE(dressSent().empty());
    ASSERT_EQ(dialogs(), 1);
    // Accepting the offer only opens the replace view; nothing is sent until an archive is chosen
    // and confirmed.
    ASSERT_TRUE(pressBoxButton(MUI::getString_MUI(MUI::HOUSEDRESS_GOTO_REPLACE_ARCHIVE_VIEW)));
    ASSERT_NE(dress->getChildByName(HouseDress::REPLACE_ARCHIVE_VIEW), nullptr);

    // The list is sorted oldest first, so index 2 is the archive of 20260103000000000, the date
    // expected in the message.
    dress->askReplaceArchive(dress->getArchives(HouseDressCategories::HOUSE)[2]);
    ASSERT_TRUE(pressBoxButton(MUI::getString_MUI(MUI::HOUSEDRESS_REPLACE_ARCHIVE)));
    messages = dressSent();
    ASSERT_EQ(messages.size(), 1U);
    // Searches inside the message instead of comparing it whole, since the other members are not
    // the point here.
    EXPECT_NE(
        messages[0].find(
            R"("OPERATION":"replaceArchive","REPLACE_ARCHIVE_DATE":"20260103000000000","LOCATION":"house")"),
        std::string::npos)
        << messages[0];
    // A refused replacement leaves the view; a done one shows the management view.
    request(HouseDress::MODULE_NAME, R"({"OPERATION":"replaceArchiveResult","IS_SUCC":"false"})");
    // IS_SUCC is the text "false", not a JSON boolean, so the screen has to compare the text.
    EXPECT_NE(dress->getChildByName(HouseDress::REPLACE_ARCHIVE_VIEW), nullptr);
    request(HouseDress::MODULE_NAME, R"({"OPERATION":"replaceArchiveResult","IS_SUCC":"true"})");
    EXPECT_EQ(dress->getChildByName(HouseDress::REPLACE_ARCHIVE_VIEW), nullptr);
    EXPECT_NE(dress->getChildByName(HouseDress::MANAGE_ARCHIVE_VIEW), nullptr);
}

TEST_F(HouseDressArchivesTest, DeletingAsksThenSendsTheArchivesDateAndLocation) {
    HouseDress* dress = loadOwned();
    setArchives("roof", {archive("20260105000000000", "roof", {})});
    // Switches the screen to the roof first; the clear after it keeps anything sent by the switch
    // out of the checks.
    request(HouseDress::MODULE_NAME, R"({"OPERATION":"showLocation","LOCATION":"roof"})");
    clearSent();
    dress->askDeleteArchive(dress->getArchives(HouseDressCategories::ROOF)[0]);
    ASSERT_TRUE(pressBoxButton(MUI::getString_MUI(MUI::CANCEL)));
    EXPECT_TRUE(dressSent().empty());
    // Fetches the archive again after the cancel, which also shows that cancelling left it in the
    // list.
    dress->askDeleteArchive(dress->getArchives(HouseDressCategories::ROOF)[0]);
    ASSERT_TRUE(pressBoxButton(MUI::getString_MUI(MUI::REMOVE)));
    EXPECT_EQ(dressSent(),
              std::vector<std::string>{
                  R"({"OPERATION":"deleteArchive","DATE":"20260105000000000","LOCATION":"roof"})"});
}

TEST_F(HouseDressArchivesTest, ApplyingPlacesOnlyOwnedPiecesAndAsksBeforeLeaving) {
    HouseDress* dress = loadOwned();
    // Three Cedar plants against two owned, one bed whose ID is not owned at all, and one owned
    // Birch bed placed last, to show that skipping a piece does not stop the ones after it.
    const std::vector<std::string> set = {
        placed("p1", "Cedar", "plant", 2, 2), placed("p2", "Cedar", "plant", 4, 4),
        placed("p3", "Cedar", "plant", 6, 6), placed("u", "Unknown", "bed", 8, 8),
        placed("b", "Birch", "bed", 10, 2)};
    setArchives("house", {archive("20260101000000000", "house", set)});
    dress->showManageArchiveView();
    dress->applyArchive(dress->getArchives(HouseDressCategories::HOUSE)[0]);
    EXPECT_EQ(dress->getChildByName(HouseDress::MANAGE_ARCHIVE_VIEW), nullptr);
    ASSERT_EQ(dialogs(), 1);
    EXPECT_TRUE(pressBoxButton(MUI::getString_MUI(HouseDress::OK_TEXT)));
    // The changed mark is what the back press at the end depends on.
    EXPECT_TRUE(dress->getHouseMap()->mIsDressChanged);
    // Two plants owned, so the third and the unknown bed stay out; the counts follow the map.
    std::vector<std::string> tags;
    // The map can hold other pieces as well, so only the IDs named in the archive are collected.
    for (const HouseItem::PosKey& key : dress->getHouseMap()->getAllItemsInfo()) {
        if (key.id == "Cedar" || key.id == "Birch" || key.id == "Unknown") {
            tags.push_back(key.tag);
        }
    }
    EXPECT_EQ(tags, (std::vector<std::string>{"p1", "p2", "b"}));
    EXPECT_EQ(dress->getLists().at("plant").front().usedNum, 2);
    // Both plants are in use, so tapping their cell must not place a third or raise the count
    // beyond 2.
    dress->cellTapped("plant", 0);
    EXPECT_EQ(dress->getLists().at("plant").front().usedNum, 2);
    // Leaving asks to save the applied layout.
    request(HouseDress::MODULE_NAME, R"({"OPERATION":"androidBackPressed"})");
    // The question holds the screen open: no message may go to the host before the player answers.
    EXPECT_EQ(dialogs(), 1);
    EXPECT_TRUE(dressSent().empty());
}

// The flag's key is the player's name followed by a fixed suffix, so the names include one with
// markup characters, which must neither break the key nor the login.
TEST_F(HouseDressArchivesTest, TheFirstTimeHintIsShownOncePerPlayerWhateverTheName) {
    const char* const names[] = {"Ming", "<b>&x</b>", ""};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const std::string key = std::string(name) + HouseDress::HAS_CLICKED_MANAGE_ARCHIVE_SUFFIX;
        // The flag is stored outside the screen, and loadOwned sets it to true for Ming, so it is
        // reset before each round.
        engine::UserDefault::getInstance()->setBoolForKey(key, false);
        deliver(
            R"({"SEQ_ID":"900","MODULE":"communication","LEVEL":"manager","CONTENT":{"OPERATION":"logout"}})");
        // Logs in under the new name before the screen loads, so that the screen works with this
        // player's key. The name goes into the JSON unescaped and must not contain quotes or
        // backslashes.
        deliver(
            std::string(
                R"({"SEQ_ID":"901","MODULE":"communication","LEVEL":"manager","CONTENT":{"OPERATION":"login","ME_INFO":{"SEX":"boy","NAME":")") +
            name + R"("},"SPOUSE_INFO":{"SEX":"girl","NAME":"Hong"},"IS_GUEST":"false"}})");
        // Uses loadDress directly, because loadOwned would mark the hint as seen for Ming.
        HouseDress* dress = loadDress({owned("Cedar", "plant", "1")});
        ASSERT_NE(dress, nullptr);
        dress->showManageArchiveView();
        EXPECT_NE(findNamed(dress->getChildByName(HouseDress::MANAGE_ARCHIVE_VIEW), HouseDress::ARCHIVE_HINT),
                  nullptr);
        // Showing the view is enough to store the flag, with no tap on the hint. The default is
        // false, so true can only come from a stored value.
        EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(key, false));
        dress->showManageArchiveView();
        EXPECT_EQ(findNamed(dress->getChildByName(HouseDress::MANAGE_ARCHIVE_VIEW), HouseDress::ARCHIVE_HINT),
                  nullptr);
    }
}

} // namespace

/*
 * Checks how a figure key becomes a list of bones with pictures, and how a calculator keeps track
 * of the keys being worn. The FigureItem tests go from the bare bone table, through the lookup of
 * picture files, to outfits put together from a config file. The FigureCalculator tests then cover
 * dressing, undressing and the view of an outfit as its parts. Keys and bones are flattened to
 * text, so a whole result is compared at once. Tests that read files set up an asset root first,
 * because an item looks for its pictures and config while it is being constructed.
 */
#include "ActorsAssetRoot.h"

#include "actors/CatManager.h"
#include "actors/FigureCalculator.h"
#include "actors/FigureItem.h"
#include "actors/FigureResourceManager.h"
#include "common/ConfigFile.h"

#include <engine/Log.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives owner/type/id, for example "boy/hair/3". Folders on disk use another order, owner/id/type,
// as in "boy/3/hair".
std::string text(const FigureKey& key) {
    return key.getOwner() + "/" + key.getType() + "/" + key.getId();
}

std::vector<std::string> texts(const std::vector<FigureKey>& keys) {
    std::vector<std::string> out;
    for (const FigureKey& key : keys) {
        out.push_back(text(key));
    }
    return out;
}

// Bones are joined by ";" and the skins of a bone by ",", each skin as file@display:
// "ear:ear.png@0,sear.png@1". A picture that was not found has an empty name, which shows as
// "hair2:@0".
std::string describeBones(const std::vector<FigureItem::BoneConfig>& bones) {
    std::string out;
    for (const auto& bone : bones) {
        out += (out.empty() ? "" : ";") + bone.boneName + ":";
        for (size_t i = 0; i < bone.skins.size(); ++i) {
            out += (i == 0 ? "" : ",") + bone.skins[i].fileName + "@" +
                   std::to_string(bone.skins[i].displayIndex);
        }
    }
    return out;
}

std::vector<std::string> boneNames(const std::vector<FigureItem::BoneConfig>& bones) {
    std::vector<std::string> names;
    for (const auto& bone : bones) {
        names.push_back(bone.boneName);
    }
    return names;
}

// The bone table with bare picture names, as a figure item with its own table sees it before resolution.
class BareFigureItem : public FigureItem {
public:
    // The Deferred constructor is followed by an explicit initBoneConfig() call, so the item holds
    // the table alone, with file names that have not been turned into paths.
    explicit BareFigureItem(const FigureKey& key) : FigureItem(key, Deferred{}) { initBoneConfig(key); }
    using FigureItem::boneConfigs;
};

TEST(FigureItemTest, BoneSkinTable) {
    struct Case {
        const char* owner;
        const char* type;
        const char* bones;
    };
    // The display index is part of the expected text because it need not match the position in the
    // list: the cat's sleeping face is fifth but has index 8, and its legs start at 1. The order
    // also depends on the owner, with cryeyes.png at 2 for the boy and 3 for the girl. An empty
    // text means a type without bones.
    const std::vector<Case> cases = {
        {"boy", "eyes",
         "normaleyes:normaleyes.png@0,angryeyes.png@1,cryeyes.png@2,downeyes.png@3,naughtyeyes.png@4,"
         "smileeyes.png@5,sleepeyes.png@6"},
        {"girl", "eyes",
         "normaleyes:normaleyes.png@0,angryeyes.png@1,downeyes.png@2,cryeyes.png@3,naughtyeyes.png@4,"
         "sleepeyes.png@5,smileeyes.png@6"},
        {"girl", "shirt",
         "clothes0:clothes0.png@0,clothes5.png@1;clothes1:clothes1.png@0;clothes2:clothes2.png@0;"
         "clothes3:clothes3.png@0;clothes4:clothes4.png@0"},
        {"boy", "trouser",
         "trouser0:trouser0.png@0;trouser1:trouser1.png@0;trouser2:trouser2.png@0;trouser3:trouser3.png@0;"
         "trouser4:trouser4.png@0"},
        {"girl", "trouser",
         "trouser0:trouser0.png@0,trouser5.png@1;trouser1:trouser1.png@0;trouser2:trouser2.png@0;"
         "trouser3:trouser3.png@0;trouser4:trouser4.png@0"},
        {"boy", "shoes", "boot1:boot1.png@0;boot2:boot2.png@0;shoes1:shoes1.png@0;shoes2:shoes2.png@0"},
        {"girl", "ears", "ear1:ear1.png@0;ear2:ear2.png@0"},
        {"boy", "ears", ""},
        {"boy", "headdress", "top:top.png@0"},
        {"dog", "top_decorate", "cattop:cattop.png@0"},
        {"cat", "skin",
         "body:body.png@0;ear:ear.png@0,sear.png@1;face:face.png@0,faceangry.png@1,facehappy.png@2,"
         "facesmile.png@3,facesleep.png@8;leg1:sleg.png@1,leg1.png@2;leg2:sleg.png@1,leg2.png@2;"
         "leg3:sleg.png@1,leg3.png@2;tail:tail.png@0"},
        {"dog", "species",
         "body:body.png@0,sbody.png@1,0body.png@2;ear:ear.png@0,sear.png@1;face:face.png@0,faceangry.png@1,"
         "facehappy.png@2,facesmile.png@3,sface.png@4,sfacesmile.png@5,sfacehappy.png@6,sfaceangry.png@7,"
         "facesleep.png@8,sfacesleep.png@9;leg1:sleg.png@1,leg1.png@2;leg2:sleg.png@1,leg2.png@2;"
         "leg3:sleg.png@1,leg3.png@2;tail:tail.png@0,stail.png@1"},
        {"cat", "house", ""},
        {"estate", "house", ""},
        {"pet", "dress", "catdress:catdress.png@0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.owner) + " " + c.type);
        BareFigureItem item(FigureKey(c.owner, c.type, "1"));
        EXPECT_EQ(describeBones(item.boneConfigs()), c.bones);
    }

    // The sum over all base types and the species catches a bone added or lost in a type that has
    // no row above.
    size_t bones = 0;
    for (const char* owner : {"boy", "girl", "cat"}) {
        for (const std::string& type : FigureItem::getBaseTypes(owner)) {
            bones += BareFigureItem(FigureKey(owner, type, "1")).boneConfigs().size();
        }
        bones += BareFigureItem(FigureKey(owner, "species", "1")).boneConfigs().size();
    }
    EXPECT_EQ(bones, 64u);
}

TEST(FigureItemTest, SkinsResolveInTheKeysOwnFolder) {
    actorstest::ActorsAssetRoot assets;
    assets.writeAsset("stage/person/figure/pet/4/dress/catdress.png");
    // Only the first hair picture is written, and only to the download folder. The second
    // therefore stays unresolved, with an empty file name, but its bone remains in the list.
    assets.writeDownload("boy/3/hair/hair1.png");
    FigureResourceManager::getInstance()->setFigureResourceDir(assets.downloadDir());
    // The pet manager's pet is a dog.
    CatManager::getInstance()->getCat()->setSpecies(Cat::DOG);

    const FigureItem hair(FigureKey("boy", "hair", "3"));
    EXPECT_EQ(describeBones(hair.getBoneConfigs()),
              "hair1:" + assets.downloadDir() + "boy/3/hair/hair1.png@0;hair2:@0");
    EXPECT_TRUE(hair.getComponents().empty());

    const FigureItem dress(FigureKey("pet", "dress", "4"));
    EXPECT_EQ(describeBones(dress.getBoneConfigs()),
              "catdress:stage/person/figure/pet/4/dress/catdress.png@0");
    // The manager outlives a single test, so it is destroyed here to keep the dog from reaching
    // the next one.
    CatManager::destroyInstance();
}

TEST(FigureItemTest, OutfitPartsFromTheConfigFile) {
    actorstest::ActorsAssetRoot assets;
    // Of the six entries, hair 3, shirt 5 and wings 2 count. Shoes without an ID, an ID without a
    // TYPE and the bare number 12 are skipped without spoiling the rest.
    assets.writeAsset("stage/person/figure/boy/7/suit/boneConfig.json",
                      R"({"COMPONENTS": [{"TYPE": "hair", "ID": "3"}, {"TYPE": "shirt", "ID": "5"},
                          {"TYPE": "wings", "ID": "2"}, {"TYPE": "shoes"}, {"ID": "9"}, 12]})");
    assets.writeAsset("stage/person/figure/boy/3/hair/hair1.png");
    assets.writeAsset("stage/person/figure/estate/2/suit/boneConfig.json",
                      R"({"COMPONENTS": [{"TYPE": "garden", "ID": "4"}]})");

    const FigureItem suit(FigureKey("boy", "suit", "7"));
    std::vector<std::string> parts;
    for (const auto& [type, key] : suit.getComponents()) {
        parts.push_back(type + "=" + text(key));
    }
    // Base types the config leaves out are filled with id 0, so the skipped shoes entry ends as
    // boy/shoes/0. The type wings is kept although it is not one of the boy's base types. The
    // parts come sorted by type.
    EXPECT_EQ(parts,
              (std::vector<std::string>{"eyes=boy/eyes/0", "face_decorate=boy/face_decorate/0",
                                        "glasses=boy/glasses/0", "glove=boy/glove/0", "hair=boy/hair/3",
                                        "headdress=boy/headdress/0", "neck=boy/neck/0", "shirt=boy/shirt/5",
                                        "shoes=boy/shoes/0", "trouser=boy/trouser/0", "wings=boy/wings/2"}));
    const std::vector<std::string> names = boneNames(suit.getBoneConfigs());
    // Bones follow the order of the sorted parts, so the eyes come first and hair1 is at index 5.
    // Wings sorts after trouser, yet the last of the 23 bones is trouser4, which shows that an
    // unknown type adds no bones.
    ASSERT_EQ(names.size(), 23u);
    EXPECT_EQ(names[0], "normaleyes");
    EXPECT_EQ(names[1], "face_decorate");
    EXPECT_EQ(names[2], "glass");
    EXPECT_EQ(names[5], "hair1");
    EXPECT_EQ(suit.getBoneConfigs()[5].skins[0].fileName, "stage/person/figure/boy/3/hair/hair1.png");
    EXPECT_EQ(names[22], "trouser4");

    const FigureItem estate(FigureKey("estate", "suit", "2"));
    // One part is the garden from the config and the other was filled in. Neither brings bones, so
    // the list below is empty.
    EXPECT_EQ(estate.getComponents().size(), 2u);
    EXPECT_EQ(text(estate.getComponents().at("garden")), "estate/garden/4");
    EXPECT_TRUE(estate.getBoneConfigs().empty());
}

TEST(FigureItemTest, BrokenOutfitConfigsGiveNoPartsAndOneLogLine) {
    actorstest::ActorsAssetRoot assets;
    const std::string folder = "stage/person/figure/girl/";
    // Outfit 1 gets no file at all. The others are a text cut short, an array at the top, a
    // missing COMPONENTS and an object where the list should be.
    assets.writeAsset(folder + "2/suit/boneConfig.json", R"({"COMPONENTS": [)");
    assets.writeAsset(folder + "3/suit/boneConfig.json", R"([{"TYPE": "hair", "ID": "1"}])");
    assets.writeAsset(folder + "4/suit/boneConfig.json", R"({"PARTS": []})");
    assets.writeAsset(folder + "5/suit/boneConfig.json", R"({"COMPONENTS": {"TYPE": "hair"}})");
    // The padding alone is as long as the size limit, so the text around it takes the file over.
    // An oversized file is reported like one that cannot be opened.
    assets.writeAsset(folder + "6/suit/boneConfig.json", "{\"COMPONENTS\": [], \"PAD\": \"" +
                                                             std::string(ConfigFile::MAX_FILE_SIZE, 'x') +
                                                             "\"}");
    // 200000 open brackets nest far deeper than a real config; the parser has to give up with an
    // error instead of exhausting the stack.
    assets.writeAsset(folder + "7/suit/boneConfig.json", "{\"COMPONENTS\": " + std::string(200000, '['));
    struct Case {
        const char* id;
        const char* log;
    };
    const std::vector<Case> cases = {
        {"1", "Fail opening file:girl/1/suit/boneConfig.json"},
        {"2", "json ParseError "},
        {"3", "json ParseError "},
        {"4", "miss COMPONENTS in file:stage/person/figure/girl/4/suit/boneConfig.json"},
        {"5", "miss COMPONENTS in file:"},
        {"6", "Fail opening file:stage/person/figure/girl/6/suit/boneConfig.json"},
        {"7", "json ParseError "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A new capture for each row, so the count of one line applies to that outfit alone.
        engine::LogCapture log;
        const FigureItem suit(FigureKey("girl", "suit", c.id));
        // A broken config gives no parts at all, unlike a readable one, whose missing types are
        // filled with id 0.
        EXPECT_TRUE(suit.getComponents().empty());
        EXPECT_TRUE(suit.getBoneConfigs().empty());
        EXPECT_EQ(log.count(c.log), 1u);
    }
}

TEST(FigureItemTest, OutfitsNamingOutfitsDoNotRecurse) {
    actorstest::ActorsAssetRoot assets;
    // Outfit 8 names itself and outfit 9, which names 8 again, so following such parts would never
    // end.
    assets.writeAsset("stage/person/figure/boy/8/suit/boneConfig.json",
                      R"({"COMPONENTS": [{"TYPE": "suit", "ID": "8"}, {"TYPE": "suit", "ID": "9"},
                                         {"TYPE": "hair", "ID": "1"}]})");
    assets.writeAsset("stage/person/figure/boy/9/suit/boneConfig.json",
                      R"({"COMPONENTS": [{"TYPE": "suit", "ID": "8"}]})");
    engine::LogCapture log;
    const FigureItem suit(FigureKey("boy", "suit", "8"));
    EXPECT_EQ(suit.getComponents().count("suit"), 0u);
    EXPECT_EQ(text(suit.getComponents().at("hair")), "boy/hair/1");
    EXPECT_EQ(suit.getBoneConfigs().size(), 23u);
    // Two lines for the two suit entries of outfit 8. If outfit 9 were opened as well, its own
    // entry would add a third.
    EXPECT_EQ(log.count("outfit part of type suit ignored"), 2u);
}

TEST(FigureCalculatorTest, NewCalculatorWearsTransparentItems) {
    actorstest::ActorsAssetRoot assets;
    const FigureCalculator boy("boy");
    EXPECT_EQ(texts(boy.getFigures()),
              (std::vector<std::string>{"boy/eyes/0", "boy/face_decorate/0", "boy/glasses/0", "boy/glove/0",
                                        "boy/hair/0", "boy/headdress/0", "boy/neck/0", "boy/shirt/0",
                                        "boy/shoes/0", "boy/trouser/0"}));
    // Before an outfit is worn, getSuit() returns an invalid key, while asking for the type "suit"
    // gives the id 0 key. The type query does the same for a type it does not know, such as wings.
    EXPECT_EQ(text(boy.getSuit()), "boy/INVALID_TYPE/INVALID_ID");
    EXPECT_EQ(text(boy.getFigureKeyByType("suit")), "boy/suit/0");
    EXPECT_EQ(text(boy.getFigureKeyByType("wings")), "boy/wings/0");
    EXPECT_EQ(texts(FigureCalculator("pet").getFigures()),
              (std::vector<std::string>{"pet/dress/0", "pet/top_decorate/0"}));
    // An owner without figure types gives an empty list.
    EXPECT_TRUE(FigureCalculator("house").getFigures().empty());
}

TEST(FigureCalculatorTest, DressFollowsTheOutfitRules) {
    actorstest::ActorsAssetRoot assets;
    using Keys = std::vector<std::string>;
    struct Step {
        FigureKey key;
        // What dress() must return for this step: the keys it replaced, without those of id 0.
        // That is why the first shoes a boy puts on take nothing off.
        Keys takenOff;
    };
    struct Case {
        const char* id;
        const char* owner;
        std::vector<Step> steps;
        Keys figures;
    };
    const FigureKey suit6("boy", "suit", "6");
    const FigureKey suit7("boy", "suit", "7");
    // An outfit replaces all of the boy's single items and returns them by type, not in the order
    // they were put on: shoes 2, eyes 1 and shoes 4 come back as eyes 1 and shoes 4. A single item
    // over an outfit takes the outfit off and leaves the other types at id 0. The cat's skin is
    // the exception: it is worn beside the outfit, and only another skin replaces it.
    const std::vector<Case> cases = {
        {"hair-then-outfit", "boy", {{{"boy", "hair", "3"}, {}}, {suit7, {"boy/hair/3"}}}, {"boy/suit/7"}},
        {"two-items-then-outfit",
         "boy",
         {{{"boy", "shoes", "2"}, {}},
          {{"boy", "eyes", "1"}, {}},
          {{"boy", "shoes", "4"}, {"boy/shoes/2"}},
          {suit7, {"boy/eyes/1", "boy/shoes/4"}}},
         {"boy/suit/7"}},
        {"outfit-then-hair",
         "boy",
         {{suit7, {}}, {{"boy", "hair", "5"}, {"boy/suit/7"}}},
         {"boy/eyes/0", "boy/face_decorate/0", "boy/glasses/0", "boy/glove/0", "boy/hair/5",
          "boy/headdress/0", "boy/neck/0", "boy/shirt/0", "boy/shoes/0", "boy/trouser/0"}},
        {"outfit-over-outfit", "boy", {{suit6, {}}, {suit7, {"boy/suit/6"}}}, {"boy/suit/7"}},
        {"unknown-type", "boy", {{{"boy", "wings", "3"}, {}}}, {}},
        {"cat-skin-keeps-outfit",
         "cat",
         {{{"cat", "suit", "2"}, {}}, {{"cat", "skin", "5"}, {}}, {{"cat", "skin", "6"}, {"cat/skin/5"}}},
         {"cat/suit/2", "cat/house/0", "cat/skin/6"}},
        {"pet-skin-ignored", "pet", {{{"pet", "skin", "5"}, {}}}, {"pet/dress/0", "pet/top_decorate/0"}},
        {"transparent-item-worn",
         "girl",
         {{{"girl", "ears", "2"}, {}}, {{"girl", "ears", "0"}, {"girl/ears/2"}}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // One calculator runs through all steps of a row, so each step starts from what the one
        // before left on.
        FigureCalculator calculator(c.owner);
        for (const Step& step : c.steps) {
            EXPECT_EQ(texts(calculator.dress(step.key)), step.takenOff) << text(step.key);
        }
        // An empty list in a row means the final figures are not compared, not that nothing is
        // worn.
        if (!c.figures.empty()) {
            EXPECT_EQ(texts(calculator.getFigures()), c.figures);
        }
    }
}

TEST(FigureCalculatorTest, UndressAndListDress) {
    actorstest::ActorsAssetRoot assets;
    FigureCalculator boy("boy");
    boy.dress(std::vector<FigureKey>{{"boy", "hair", "3"}, {"boy", "neck", "1"}});
    // Undressing puts id 0 back for that type alone; the neck item put on in the same call stays.
    boy.undress(FigureKey("boy", "hair", "3"));
    EXPECT_EQ(text(boy.getFigureKeyByType("hair")), "boy/hair/0");
    EXPECT_EQ(text(boy.getFigureKeyByType("neck")), "boy/neck/1");

    boy.dress(FigureKey("boy", "suit", "7"));
    // An outfit taken off leaves the key boy/suit/0 behind, and that still counts as wearing an
    // outfit: getFigures() returns this single key and not the ten types of a new calculator.
    boy.undress(FigureKey("boy", "suit", "7"));
    EXPECT_EQ(text(boy.getSuit()), "boy/suit/0");
    EXPECT_EQ(texts(boy.getFigures()), std::vector<std::string>{"boy/suit/0"});
    EXPECT_EQ(text(boy.getFigureKeyByType("suit")), "boy/suit/0");
}

TEST(FigureCalculatorTest, PartsViewWritesTheOutfitOverTheKeptTypes) {
    actorstest::ActorsAssetRoot assets;
    assets.writeAsset("stage/person/figure/girl/7/suit/boneConfig.json",
                      R"({"COMPONENTS": [{"TYPE": "hair", "ID": "3"}]})");
    FigureCalculator girl("girl");
    girl.dress(FigureKey("girl", "ears", "4"));
    EXPECT_EQ(texts(girl.getFiguresWithoutSuit())[0], "girl/ears/4");

    girl.dress(FigureKey("girl", "suit", "7"));
    // The ears 4 worn earlier are gone, because the outfit reset them and its config names only
    // the hair. Hair 3 comes from the config and the other types stand at id 0.
    EXPECT_EQ(texts(girl.getFiguresWithoutSuit()),
              (std::vector<std::string>{"girl/ears/0", "girl/eyes/0", "girl/face_decorate/0",
                                        "girl/glasses/0", "girl/glove/0", "girl/hair/3", "girl/headdress/0",
                                        "girl/neck/0", "girl/shirt/0", "girl/shoes/0", "girl/trouser/0"}));

    // An outfit whose config is missing is still worn; its parts view keeps the transparent types.
    girl.dress(FigureKey("girl", "suit", "8"));
    EXPECT_EQ(text(girl.getFigures()[0]), "girl/suit/8");
    // Index 5 is the hair in the order listed above. It is back at 0, so nothing of outfit 7
    // carries over into outfit 8.
    EXPECT_EQ(texts(girl.getFiguresWithoutSuit())[5], "girl/hair/0");
}

} // namespace

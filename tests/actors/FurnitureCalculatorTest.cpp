/*
 * Checks the furniture selection, in which eleven room slots and one suit exclude each other.
 * Selecting an item fills its slot and takes off the suit, while selecting a suit resets the slots
 * and then applies the parts read from its config file. The calls report what was taken off, and
 * the tests compare those keys as texts, including their order. Further tests cover key ordering,
 * path building and the component names of each room type.
 */
#include "ActorsAssetRoot.h"

#include "actors/FurnitureCalculator.h"
#include "actors/FurnitureKey.h"
#include "actors/FurnitureRooms.h"

#include <engine/Log.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Furniture::Calculator;
using Furniture::Key;
using Keys = std::vector<std::string>;

// The slashes keep the field borders visible. Keys ("ab", "c", "1") and ("a", "bc", "1") give
// different texts here although the key order treats them as equivalent.
std::string text(const Key& key) {
    return key.getRoom() + "/" + key.getType() + "/" + key.getId();
}

// Keeps the order of the keys, so comparing the result with a list also checks the sequence.
Keys texts(const std::vector<Key>& keys) {
    Keys out;
    for (const Key& key : keys) {
        out.push_back(text(key));
    }
    return out;
}

// The position in this list is the slot index: keting has 0 to 3, woshi 4 to 7 and balcony 8 to
// 10. "carpet" occurs in three rooms, so a slot is identified by room and type together.
const Keys DEFAULT_SLOTS = {"keting/wallpaper/0", "keting/carpet/0",    "keting/desk/0",  "keting/chair/0",
                            "woshi/wallpaper/0",  "woshi/carpet/0",     "woshi/bed/0",    "woshi/bedtable/0",
                            "balcony/carpet/0",   "balcony/handrail/0", "balcony/swing/0"};

TEST(FurnitureKeyTest, FieldsValidityAndOrder) {
    EXPECT_EQ(text(Key()), "INVALID_ROOM/INVALID_TYPE/INVALID_ID");
    EXPECT_EQ(text(Key("", "", "")), "INVALID_ROOM/INVALID_TYPE/INVALID_ID");
    EXPECT_FALSE(Key("woshi", "bed", "").isValid());
    EXPECT_TRUE(Key("woshi", "bed", "0").isValid());
    // The type must be exactly "suit"; a text that merely starts with it, such as "suits", is an
    // ordinary type.
    EXPECT_TRUE(Key("keting", "suit", "3").isSuit());
    EXPECT_FALSE(Key("keting", "suits", "3").isSuit());
    EXPECT_TRUE(Key("woshi", "bed", "12") < Key("woshi", "bed", "2"));
    EXPECT_TRUE(Key("ab", "a", "1") < Key("a", "z", "1"));
    // As both keys join to "abc1", the map treats them as one entry, while the inequality below
    // still holds.
    std::map<Key, int> owned{{Key("ab", "c", "1"), 1}};
    EXPECT_EQ(owned.count(Key("a", "bc", "1")), 1u);
    EXPECT_TRUE(Key("ab", "c", "1") != Key("a", "bc", "1"));
}

TEST(FurnitureCalculatorTest, NewCalculatorHoldsTheDefaults) {
    actorstest::ActorsAssetRoot assets;
    const Calculator calculator;
    // The slots are filled with id "0" from the start, but such defaults do not count as selected.
    EXPECT_TRUE(calculator.getSelectedKeys().empty());
    EXPECT_TRUE(calculator.getSelectedKeysWithoutSuit().empty());
    EXPECT_EQ(texts(calculator.getAllKeysWithoutSuit()), DEFAULT_SLOTS);
    // A new calculator has a suit key with room and type set and just the id invalid. This differs
    // from the state after a suit was taken off, when all three fields are invalid.
    EXPECT_EQ(text(calculator.getSuit()), "keting/suit/INVALID_ID");
    EXPECT_EQ(text(calculator.getKey("keting", "suit")), "keting/suit/INVALID_ID");
    EXPECT_EQ(text(calculator.getKey("woshi", "bed")), "woshi/bed/0");
    // A type without a slot is answered with the requested room and type and an invalid id.
    EXPECT_EQ(text(calculator.getKey("woshi", "lamp")), "woshi/lamp/INVALID_ID");
    // The id plays no part in finding the slot, so wallpaper 7 maps to the same index as wallpaper
    // 0. A type from another room, such as a bed on the balcony, gives -1.
    EXPECT_EQ(calculator.keyToIndex(Key("keting", "wallpaper", "7")), 0);
    EXPECT_EQ(calculator.keyToIndex(Key("balcony", "swing", "0")), 10);
    EXPECT_EQ(calculator.keyToIndex(Key("balcony", "bed", "0")), -1);
}

TEST(FurnitureCalculatorTest, SelectFollowsTheSuitRules) {
    actorstest::ActorsAssetRoot assets;
    struct Step {
        Key key;
        Keys takenOff;
    };
    struct Case {
        const char* id;
        std::vector<Step> steps;
        Keys selected;
    };
    // Selecting this suit after swing 2 and then desk 3 returns the desk first, since slot 2
    // precedes slot 10 whatever the picking order was.
    const Key suit5("keting", "suit", "5");
    const std::vector<Case> cases = {
        {"bed-after-bed",
         {{{"woshi", "bed", "12"}, {}}, {{"woshi", "bed", "13"}, {"woshi/bed/12"}}},
         {"woshi/bed/13"}},
        {"suit-takes-off-every-room-in-slot-order",
         {{{"balcony", "swing", "2"}, {}},
          {{"keting", "desk", "3"}, {}},
          {suit5, {"keting/desk/3", "balcony/swing/2"}}},
         {"keting/suit/5"}},
        {"item-takes-off-suit",
         {{suit5, {}}, {{"woshi", "carpet", "4"}, {"keting/suit/5"}}},
         {"woshi/carpet/4"}},
        {"suit-over-suit", {{suit5, {}}, {{"woshi", "suit", "6"}, {"keting/suit/5"}}}, {"woshi/suit/6"}},
        {"no-slot-without-suit", {{{"keting", "lamp", "1"}, {}}}, {}},
        {"no-slot-with-suit", {{suit5, {}}, {{"keting", "lamp", "1"}, {"keting/suit/5"}}}, {}},
        {"invalid-key", {{{"keting", "desk", ""}, {}}, {{"", "desk", "3"}, {}}}, {}},
        {"default-item-back",
         {{{"woshi", "bed", "12"}, {}},
          {{"woshi", "bed", "0"}, {"woshi/bed/12"}},
          {{"woshi", "bed", "0"}, {}}},
         {}},
        {"suit-zero-is-worn", {{{"keting", "suit", "0"}, {}}}, {"keting/suit/0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Each case starts from a new calculator, while its steps build on one another.
        Calculator calculator;
        for (const Step& step : c.steps) {
            // An item without a slot is not stored, yet it still takes off a worn suit. Putting
            // bed 0 back returns bed 12 the first time and nothing the second time, because a
            // default item is not reported. Suit 0, in contrast, does count as worn.
            EXPECT_EQ(texts(calculator.selectKey(step.key)), step.takenOff) << text(step.key);
        }
        EXPECT_EQ(texts(calculator.getSelectedKeys()), c.selected);
    }
}

TEST(FurnitureCalculatorTest, SuitResetsSlotsAndItemsKeepThem) {
    actorstest::ActorsAssetRoot assets;
    Calculator calculator;
    calculator.selectKeys({Key("keting", "desk", "3"), Key("woshi", "bed", "9")});
    // No config file has been written for this suit, so the desk and the bed return to id "0" and
    // no parts replace them.
    calculator.selectKey(Key("keting", "suit", "5"));
    calculator.selectKey(Key("balcony", "swing", "2"));
    Keys expected = DEFAULT_SLOTS;
    // Index 10 is the balcony swing, the one item picked after the suit.
    expected[10] = "balcony/swing/2";
    EXPECT_EQ(texts(calculator.getAllKeysWithoutSuit()), expected);
    EXPECT_EQ(text(calculator.getSuit()), "INVALID_ROOM/INVALID_TYPE/INVALID_ID");

    // Returns the previous holder of the slot. A suit or a type without a slot has no such holder
    // and gives a wholly invalid key.
    EXPECT_EQ(text(calculator.selectAtomicKey(Key("balcony", "swing", "4"))), "balcony/swing/2");
    EXPECT_EQ(text(calculator.selectAtomicKey(Key("keting", "suit", "5"))),
              "INVALID_ROOM/INVALID_TYPE/INVALID_ID");
    EXPECT_EQ(text(calculator.selectAtomicKey(Key("keting", "lamp", "5"))),
              "INVALID_ROOM/INVALID_TYPE/INVALID_ID");
}

TEST(FurnitureCalculatorTest, UnselectResetsWhateverTheSlotHolds) {
    actorstest::ActorsAssetRoot assets;
    Calculator calculator;
    calculator.selectKeys({Key("woshi", "bed", "13"), Key("keting", "chair", "2")});
    // Unselecting goes by room and type, so bed 99 clears the slot that holds bed 13. The lamp has
    // no slot and changes nothing.
    calculator.unselectKeys({Key("woshi", "bed", "99"), Key("keting", "lamp", "1")});
    EXPECT_EQ(texts(calculator.getSelectedKeys()), Keys{"keting/chair/2"});

    calculator.selectKey(Key("keting", "suit", "5"));
    // A suit key with another room and id still takes off the worn suit.
    calculator.unselectKey(Key("woshi", "suit", "77"));
    EXPECT_EQ(text(calculator.getSuit()), "INVALID_ROOM/INVALID_TYPE/INVALID_ID");
    EXPECT_TRUE(calculator.getSelectedKeys().empty());

    calculator.selectKey(Key("keting", "suit", "0"));
    // With suit 0 worn, the answer has the requested room and an invalid id. Suit 5 is returned as
    // itself even when asked for through another room.
    EXPECT_EQ(text(calculator.getKey("balcony", "suit")), "balcony/suit/INVALID_ID");
    calculator.reset();
    EXPECT_EQ(text(calculator.getSuit()), "keting/suit/INVALID_ID");
    EXPECT_EQ(texts(calculator.getAllKeysWithoutSuit()), DEFAULT_SLOTS);
}

TEST(FurnitureCalculatorTest, SuitPartsFromTheConfigFile) {
    actorstest::ActorsAssetRoot assets;
    // The parts cover the edge cases: a type without a slot, two beds for one slot, and an entry
    // with no id.
    assets.writeAsset("stage/person/figure/keting/5/suit/config.json", R"({"COMPONENTS": [
        {"ROOM": "keting", "TYPE": "desk", "ID": "8"},
        {"ROOM": "keting", "TYPE": "lamp", "ID": "2"},
        {"ROOM": "woshi", "TYPE": "bed", "ID": "3"},
        {"ROOM": "woshi", "TYPE": "bed", "ID": "4"},
        {"ROOM": "balcony", "TYPE": "swing"}]})");
    Calculator calculator;
    calculator.selectKey(Key("keting", "suit", "5"));
    EXPECT_EQ(
        texts(calculator.getSelectedKeysWithoutSuit()),
        (Keys{"keting/desk/8", "keting/lamp/2", "woshi/bed/3", "woshi/bed/4", "balcony/swing/INVALID_ID"}));
    Keys expected = DEFAULT_SLOTS;
    // Slot 6 ends with bed 4 because the later part overwrites bed 3. The swing without an id
    // still replaces the default in slot 10, and the lamp appears in the parts list alone.
    expected[2] = "keting/desk/8";
    expected[6] = "woshi/bed/4";
    expected[10] = "balcony/swing/INVALID_ID";
    EXPECT_EQ(texts(calculator.getAllKeysWithoutSuit()), expected);
    EXPECT_EQ(text(calculator.getKey("woshi", "suit")), "keting/suit/5");

    engine::LogCapture log;
    EXPECT_TRUE(Calculator::parseSuit(Key("keting", "desk", "5")).empty());
    // A missing config file gives an empty list and one log line, whose path has the id before the
    // type.
    EXPECT_TRUE(Calculator::parseSuit(Key("keting", "suit", "6")).empty());
    EXPECT_EQ(log.count("Fail opening file:keting/6/suit/config.json"), 1u);
}

TEST(FurnitureCalculatorTest, PathsOnlyForValidKeysWithSafeFields) {
    actorstest::ActorsAssetRoot assets;
    // Three ".." fields would climb from the figure folder to this file, so the empty result below
    // cannot be due to a missing preview.
    assets.writeAsset("preview.png");
    assets.writeAsset("stage/person/figure/woshi/12/bed/preview.png");
    EXPECT_EQ(Calculator::constructRelativePath(Key("woshi", "bed", "12")), "woshi/12/bed/");
    EXPECT_EQ(Calculator::getPreviewFilePath(Key("woshi", "bed", "12")),
              "stage/person/figure/woshi/12/bed/preview.png");
    // The key is valid but has no preview file, so the lookup gives an empty path.
    EXPECT_EQ(Calculator::getPreviewFilePath(Key("woshi", "bed", "13")), "");
    EXPECT_EQ(Calculator::constructRelativePath(Key("woshi", "bed", "")), "");
    EXPECT_EQ(Calculator::getPreviewFilePath(Key("woshi", "bed", "")), "");

    engine::LogCapture log;
    EXPECT_EQ(Calculator::getPreviewFilePath(Key("..", "..", "..")), "");
    EXPECT_EQ(Calculator::constructRelativePath(Key("woshi", "bed", "a/b")), "");
    EXPECT_EQ(log.count("refused path part"), 2u);
}

TEST(FurnitureRoomsTest, ComponentsRepaintedPerType) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* id;
        const Names& names;
        Names expected;
    };
    const std::vector<Case> cases = {
        {"living-wallpaper",
         Furniture::LivingRoom::Wallpaper::getComponentNames(),
         {"wallpaper", "window", "menu", "chat", "album", "calendar", "map"}},
        {"living-carpet", Furniture::LivingRoom::Carpet::getComponentNames(), {"floor"}},
        {"living-desk", Furniture::LivingRoom::Desk::getComponentNames(), {"desk", "diary"}},
        {"living-chair", Furniture::LivingRoom::Chair::getComponentNames(), {"leftchair", "rightchair"}},
        {"bed-wallpaper",
         Furniture::BedRoom::Wallpaper::getComponentNames(),
         {"wallpaper", "menu", "chat", "window"}},
        {"bed-carpet", Furniture::BedRoom::Carpet::getComponentNames(), {"floor"}},
        {"bed-bed", Furniture::BedRoom::Bed::getComponentNames(), {"bed", "quilt"}},
        {"bed-bedtable", Furniture::BedRoom::Bedtable::getComponentNames(), {"bedtable"}},
        {"balcony-carpet", Furniture::Balcony::Carpet::getComponentNames(), {"floor"}},
        {"balcony-handrail", Furniture::Balcony::Handrail::getComponentNames(), {"handrail"}},
        {"balcony-swing", Furniture::Balcony::Swing::getComponentNames(), {"swingclosed", "swingfar"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Order matters as well as content: "window" is second for the living room wallpaper and
        // last for the bedroom one.
        EXPECT_EQ(c.names, c.expected);
    }
}

} // namespace

/*
 * Checks when an object may be taken out of a house or a roof, and what the player is told when it
 * may not. A table row gives a layout, a target and what the people and the pet do there. run()
 * writes those statuses, builds the map, asks for the removal and compares the objects left, the
 * callback, the changed flag, the tip and the requests sent. The two tests differ in the map they
 * build and in the rules they expect of it.
 */
#include "DressMapTestScene.h"

#include "actors/CatManager.h"
#include "actors/PersonManager.h"

#include <engine/Scene.h>
#include <engine/ui/Text.h>

#include <string>
#include <vector>

namespace housetest {
namespace {

// Every text shown under a node.
std::string textsUnder(const engine::Node* node) {
    // A node's own text comes first, then its children's in order, so a tip split over several
    // labels reads as one string.
    std::string text;
    if (const auto* label = dynamic_cast<const engine::ui::Text*>(node)) {
        text += label->getString();
    }
    for (const engine::Node* child : node->getChildren()) {
        text += textsUnder(child);
    }
    return text;
}

// The defaults block nothing, so an empty {} in a row means that nobody is using the target.
struct Statuses {
    PersonStatus::Status me = PersonStatus::STAND;
    PersonStatus::Status spouse = PersonStatus::STAND;
    CatStatus::Status pet = CatStatus::FREE;
};

// The rows fill these fields by position, so their order here is the order in the tables.
struct Case {
    const char* id;
    std::vector<HouseItem::PosKey> layout;
    const char* target;
    Statuses statuses;
    bool removed;
    // The tip shown, "" for none.
    std::string tip;
    bool statistic;
};

class DressMapRemovalTest : public DressMapTestScene {
protected:
    void SetUp() override {
        DressMapTestScene::SetUp();
        // The scene's item table has no entry for these types, so their files are written here,
        // with the ids the roof test asks for, such as tv1.
        for (const char* type : {"giftbox", "moneybox", "communityWobboEntrance", "tv", "diary"}) {
            writeItem(std::string(type) + "1", type, config(type, HouseItem::LAND_FLOOR, 1, 1, 1));
        }
    }

    // Builds the map of the case, asks it to remove the target and checks what happened.
    template <typename Create> void run(const Case& c, Create create) {
        SCOPED_TRACE(c.id);
        mScene->removeAllChildren();
        // Emptied before the map is built, so requests of the previous row do not count, while one
        // sent during the building would fail this row.
        mSpy->clear();
        // All three are tied to the target's tag even when they do not use it. The row thus tests
        // what they are doing, not merely that they are at the object.
        mPersons->mMeStatus = PersonStatus(c.statuses.me, c.target, 0);
        mPersons->mSpouseStatus = PersonStatus(c.statuses.spouse, c.target, 0);
        mPets->mStatus = CatStatus(c.statuses.pet, c.target, 0);
        auto* map = create(c.layout);
        std::vector<std::string> removed;
        map->setRemoveItemCallback([&](const HouseItem::Key& key) { removed.push_back(key.id); });
        HouseObject* target = map->tagged(c.target);
        // A failed ASSERT leaves run() only; the caller's loop goes on with the next row.
        ASSERT_NE(target, nullptr);
        // Copied first, because the target may be gone after the removal.
        const std::string id = target->getId();
        map->removeHouseObject(target);
        EXPECT_EQ(map->tagged(c.target) == nullptr, c.removed);
        // The callback must name the item exactly once, and not at all after a refusal.
        EXPECT_EQ(removed, c.removed ? std::vector<std::string>{id} : std::vector<std::string>{});
        EXPECT_EQ(map->mIsDressChanged, c.removed);
        const engine::Node* tip = map->getChildByName(HouseMap::MESSAGE_BOX_NODE_NAME);
        EXPECT_EQ(tip == nullptr ? "" : textsUnder(tip), c.tip);
        // The whole list is compared, so a removal or an in-use refusal must send nothing.
        const std::vector<std::string> expected =
            c.statistic
                ? std::vector<
                      std::
                          string>{R"(statistic {"OPERATION":"statisticEvent","EVENT":"furnitureEvent_deleteWarning"})"}
                : std::vector<std::string>{};
        EXPECT_EQ(mSpy->requests(), expected);
    }
};

TEST_F(DressMapRemovalTest, HouseRemovalRules) {
    const HouseItem::PosKey bed = item("bed", "bed", 1, 1, -1);
    const HouseItem::PosKey bed2 = item("bed 2", "bed", 5, 1, -1);
    const HouseItem::PosKey chair = item("chair", "chair", 9, 1, -1);
    const HouseItem::PosKey desk = item("desk", "desk", 1, 9, -1);
    // The tip is the sentence plus the type's local name, here "Keep one: Bed". The chair has no
    // local name, so its tip ends after the sentence.
    const std::string leastOneBed = LEAST_ONE_TEXT + BED_NAME;
    const Case cases[] = {
        {"the only bed", {bed, desk}, "bed", {}, false, leastOneBed, true},
        {"one of two beds", {bed, bed2, desk}, "bed", {}, true, "", false},
        {"the only chair, a type without a local name",
         {chair, desk},
         "chair",
         {},
         false,
         LEAST_ONE_TEXT,
         true},
        {"a desk", {bed, desk}, "desk", {}, true, "", false},
        {"my avatar sleeps in it", {bed, bed2}, "bed", {PersonStatus::SLEEP}, false, IN_USE_TEXT, false},
        {"my avatar stands at it", {bed, desk}, "desk", {PersonStatus::STAND}, true, "", false},
        {"the spouse eats at it",
         {bed, desk},
         "desk",
         {PersonStatus::STAND, PersonStatus::EAT},
         false,
         IN_USE_TEXT,
         false},
        {"the pet sleeps in it",
         {bed, desk},
         "desk",
         {PersonStatus::STAND, PersonStatus::STAND, CatStatus::SLEEP},
         false,
         IN_USE_TEXT,
         false},
        {"the pet is free there",
         {bed, desk},
         "desk",
         {PersonStatus::STAND, PersonStatus::STAND, CatStatus::FREE},
         true,
         "",
         false},
    };
    for (const Case& c : cases) {
        run(c, [this](const std::vector<HouseItem::PosKey>& layout) { return createHouse(layout); });
    }
}

TEST_F(DressMapRemovalTest, RoofRemovalRulesAreSilent) {
    // The type serves as the tag too, so both gift boxes below share one tag.
    const auto one = [](const std::string& type, float x) {
        return record(type, type + "1", type, x, 1, -1);
    };
    const HouseItem::PosKey map1 = item("map", "map", 1, 4, -1);
    const HouseItem::PosKey map2 = item("map 2", "map", 3, 4, -1);
    const HouseItem::PosKey game = item("game", "game", 1, 6, -1);
    const HouseItem::PosKey game2 = item("game 2", "game", 3, 6, -1);
    const HouseItem::PosKey chair = item("chair", "chair", 5, 6, -1);
    // The last map stays but one of two may go, while a game or a gift box stays even beside a
    // second one. The only chair may go, unlike in the house. A refusal by kind shows no tip and
    // sends no event; an object in use still brings up its tip.
    const Case cases[] = {
        {"the only tv", {one("tv", 0)}, "tv", {}, false, "", false},
        {"the only diary", {one("diary", 0)}, "diary", {}, false, "", false},
        {"the only map", {map1}, "map", {}, false, "", false},
        {"one of two maps", {map1, map2}, "map", {}, true, "", false},
        {"a game among two", {game, game2}, "game", {}, false, "", false},
        {"a gift box", {one("giftbox", 0), one("giftbox", 2)}, "giftbox", {}, false, "", false},
        {"a money box", {one("moneybox", 0)}, "moneybox", {}, false, "", false},
        {"the community entrance",
         {one("communityWobboEntrance", 0)},
         "communityWobboEntrance",
         {},
         false,
         "",
         false},
        {"the only chair", {chair}, "chair", {}, true, "", false},
        {"a chair in use", {chair}, "chair", {PersonStatus::READ}, false, IN_USE_TEXT, false},
    };
    for (const Case& c : cases) {
        run(c, [this](const std::vector<HouseItem::PosKey>& layout) { return createRoof(layout); });
    }
}

} // namespace
} // namespace housetest

#include "GroundTestScene.h"

#include "rooms/Balcony.h"
#include "support/TouchDriver.h"

#include <engine/Clock.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>
#include <engine/UserDefault.h>
#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureAnimation.h>
#include <engine/armature/Bone.h>
#include <engine/ui/Button.h>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using roomstest::GroundTestScene;

constexpr const char* WATER_FLOWER = R"(balcony {"OPERATION":"pickupTreasure","TREASURE":"waterFlower"})";

// The balcony's pots over the demo pack, on a clock of our own (local time) and scripted random numbers.
class BalconyFlowersTest : public GroundTestScene {
protected:
    struct Stored {
        int lastDay;
        bool checkedToday;
        std::array<int, Balcony::POT_COUNT> kinds;
        std::array<bool, Balcony::POT_COUNT> withered;
    };

    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }

    static void store(const Stored& stored) {
        settings()->setIntegerForKey(Balcony::LAST_FLOWER_WITHER_DAY, stored.lastDay);
        settings()->setBoolForKey(Balcony::HAS_FLOWER_WITHERED_TODAY, stored.checkedToday);
        for (int pot = 0; pot < Balcony::POT_COUNT; ++pot) {
            settings()->setIntegerForKey("FLOWER_TYPE_i" + std::to_string(pot), stored.kinds[pot]);
            settings()->setBoolForKey("IS_FLOWER_WITHERED_i" + std::to_string(pot), stored.withered[pot]);
        }
    }

    // Opens the balcony at the local time; the floor's own draws come from the seeded generator.
    Balcony* open(int month, int day, int hour) {
        mClock.setLocal(2024, month, day, hour, 0, 0);
        report("balcony", PersonStatus::STAND, PersonStatus::STAND);
        Balcony* balcony = Balcony::create();
        mScene->addChild(balcony);
        step();
        mSpy.clear();
        return balcony;
    }

    static std::string movementOf(const Balcony* balcony, int pot) {
        return balcony->getFlower(pot)->getAnimation()->getCurrentMovementID();
    }

    static engine::ui::Button* waterButtonOf(const Balcony* balcony, int pot) {
        return balcony->getFlower(pot)->getChildByName<engine::ui::Button*>(Balcony::WATER_BUTTON_NAME);
    }

    // Whether each display of the pot's flower shows the kind's picture of that display.
    static bool showsKind(const Balcony* balcony, int pot, int kind) {
        engine::armature::Bone* bone = balcony->getFlower(pot)->getBone(Balcony::FLOWER_BONE);
        for (int display = 0; display < 3; ++display) {
            const std::string picture = std::string("stage/person/balcony/flower/") +
                                        Balcony::KIND_FOLDERS[kind] + Balcony::FLOWER_PICTURES[display];
            bone->changeDisplayWithIndex(display, true);
            auto* sprite = dynamic_cast<engine::Sprite*>(bone->getDisplayRenderNode());
            if (sprite == nullptr ||
                sprite->getTexture() != engine::TextureCache::getInstance()->addImage(picture)) {
                return false;
            }
        }
        return true;
    }

    engine::ManualClock mClock;
    engine::ScopedClock mClockScope{mClock};
};

// A first start plants random kinds and keeps them; the pots stand on their cells just below the floor.
TEST_F(BalconyFlowersTest, AFirstStartPlantsRandomKindsThatAreKept) {
    Balcony* balcony = open(3, 5, 10);
    const std::array<GridMap::Grid, 3> cells{{{1, 0}, {3, 0}, {5, 0}}};
    std::array<int, 3> kinds{};
    for (int pot = 0; pot < Balcony::POT_COUNT; ++pot) {
        SCOPED_TRACE(pot);
        kinds[pot] = Balcony::getStoredKind(pot);
        ASSERT_GE(kinds[pot], 0);
        ASSERT_LT(kinds[pot], Balcony::KIND_COUNT);
        EXPECT_TRUE(showsKind(balcony, pot, kinds[pot]));
        EXPECT_EQ(balcony->getFlower(pot)->getPosition(), cellPoint(cells[pot]));
        EXPECT_EQ(balcony->getFlower(pot)->getParent(), balcony);
        EXPECT_EQ(balcony->getFlower(pot)->getLocalZOrder(), 99999);
        EXPECT_EQ(movementOf(balcony, pot), "flowerBloomed");
        EXPECT_EQ(waterButtonOf(balcony, pot), nullptr);
    }
    balcony->removeFromParent();

    balcony = open(3, 6, 11);
    for (int pot = 0; pot < Balcony::POT_COUNT; ++pot) {
        EXPECT_EQ(Balcony::getStoredKind(pot), kinds[pot]);
        EXPECT_TRUE(showsKind(balcony, pot, kinds[pot]));
    }
    // A kind outside 0..6 is drawn anew and stored at once.
    script({13});
    balcony->setFlowerType(1, 7);
    EXPECT_EQ(Balcony::getStoredKind(1), 13 % 7);
    EXPECT_TRUE(showsKind(balcony, 1, 13 % 7));
}

// The daily check runs every 600 s, first after 5 s, and withers one pot in three from noon on, once a
// day; before noon it waits.
TEST_F(BalconyFlowersTest, TheDailyCheckWithersPotsOnceAfterNoon) {
    store({4, true, {0, 1, 2}, {false, false, false}});
    Balcony* balcony = open(3, 5, 11);
    EXPECT_FALSE(settings()->getBoolForKey(Balcony::HAS_FLOWER_WITHERED_TODAY));
    EXPECT_TRUE(balcony->isScheduled(Balcony::FLOWER_TIMER_KEY));
    stepFor(6);
    EXPECT_TRUE(balcony->isScheduled(Balcony::FLOWER_TIMER_KEY));
    EXPECT_EQ(settings()->getIntegerForKey(Balcony::LAST_FLOWER_WITHER_DAY), 4);

    mClock.setLocal(2024, 3, 5, 12, 0, 0);
    script({3, 1, 0});
    balcony->timeForFlower(600);
    EXPECT_FALSE(balcony->isScheduled(Balcony::FLOWER_TIMER_KEY));
    EXPECT_EQ(settings()->getIntegerForKey(Balcony::LAST_FLOWER_WITHER_DAY), 5);
    EXPECT_TRUE(settings()->getBoolForKey(Balcony::HAS_FLOWER_WITHERED_TODAY));
    const std::array<bool, 3> withered{true, false, true};
    for (int pot = 0; pot < Balcony::POT_COUNT; ++pot) {
        SCOPED_TRACE(pot);
        EXPECT_EQ(Balcony::isStoredWithered(pot), withered[pot]);
        EXPECT_EQ(waterButtonOf(balcony, pot) != nullptr, withered[pot]);
        EXPECT_EQ(movementOf(balcony, pot), withered[pot] ? "witherFlower" : "flowerBloomed");
    }
    engine::ui::Button* button = waterButtonOf(balcony, 0);
    EXPECT_EQ(button->getPosition(), engine::Vec2(50, 200));
    EXPECT_EQ(button->getLocalZOrder(), 100000);
}

// Opening the balcony shows the stored pots: withered ones withered and tappable, also when they withered
// on an earlier day; the check runs unless it already ran on this day of the month, which is compared
// alone, so the same day of a later month counts as checked.
TEST_F(BalconyFlowersTest, OpeningShowsTheStoredPotsAndRunsTheCheckUnlessItRanOnThatDayOfTheMonth) {
    struct Case {
        const char* id;
        Stored stored;
        int month;
        bool checks;
    };
    const std::vector<Case> cases = {
        {"checked-today", {5, true, {0, 1, 2}, {true, false, true}}, 3, false},
        {"same-day-next-month", {5, true, {0, 1, 2}, {true, false, true}}, 4, false},
        {"withered-yesterday", {4, true, {0, 1, 2}, {true, false, true}}, 3, true},
        {"check-not-finished", {5, false, {0, 1, 2}, {true, false, true}}, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        store(c.stored);
        Balcony* balcony = open(c.month, 5, 13);
        EXPECT_EQ(balcony->isScheduled(Balcony::FLOWER_TIMER_KEY), c.checks);
        for (int pot = 0; pot < Balcony::POT_COUNT; ++pot) {
            SCOPED_TRACE(pot);
            EXPECT_EQ(waterButtonOf(balcony, pot) != nullptr, c.stored.withered[pot]);
            EXPECT_EQ(movementOf(balcony, pot), c.stored.withered[pot] ? "flowerWithered" : "flowerBloomed");
        }
        if (c.checks) {
            // A pot still withered stays as it is: one button, whatever the draw.
            script({0, 0, 0});
            balcony->timeForFlower(600);
            for (int pot = 0; pot < Balcony::POT_COUNT; ++pot) {
                EXPECT_TRUE(Balcony::isStoredWithered(pot));
                EXPECT_EQ(balcony->getFlower(pot)->getChildrenCount(), 2U);
            }
        }
        balcony->removeFromParent();
    }
}

// Watering plants a kind from the first six, stores it, tells the host and takes the button away.
TEST_F(BalconyFlowersTest, WateringAWitheredPotPlantsANewKindAndTellsTheHost) {
    store({5, true, {6, 4, 2}, {false, true, false}});
    Balcony* balcony = open(3, 5, 13);
    engine::ui::Button* button = waterButtonOf(balcony, 1);
    ASSERT_NE(button, nullptr);

    script({13});
    const engine::Size size = button->getContentSize();
    const engine::Vec2 centre = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    stagetest::TouchDriver::tap(centre.x, centre.y);
    EXPECT_EQ(Balcony::getStoredKind(1), 13 % 6);
    EXPECT_TRUE(showsKind(balcony, 1, 13 % 6));
    EXPECT_FALSE(Balcony::isStoredWithered(1));
    EXPECT_EQ(waterButtonOf(balcony, 1), nullptr);
    EXPECT_EQ(movementOf(balcony, 1), "waterFlower");
    EXPECT_EQ(sent(), std::vector<std::string>{WATER_FLOWER});
    // Only the first planting can draw the last kind.
    for (long draw : {5L, 11L, 6L}) {
        balcony->timeForFlowerToWither(1);
        script({draw});
        balcony->waterFlower(1);
        EXPECT_LT(Balcony::getStoredKind(1), 6);
    }
}

} // namespace

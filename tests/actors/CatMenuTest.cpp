/*
 * Opens the pet's menu at different levels and statuses, taps its buttons and compares the JSON
 * that goes out to the host. The fixture first writes pictures and texts into the asset root, then
 * creates the menu next to the manager's pet, whose level decides what is unlocked. Buttons are
 * found by their order in the menu list, so the slot numbers, the expected positions and the
 * brightness tables all depend on that one order.
 */
#include "CatTestScene.h"
#include "JsonLines.h"

#include "actors/CatManager.h"
#include "actors/CatMenu.h"
#include "actors/MenuList.h"
#include "actors/PersonManager.h"
#include "support/FixtureBuilder.h"

#include <engine/FileUtils.h>
#include <engine/Log.h>
#include <engine/ui/Button.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vec2;

const std::string BUTTONS = "stage/person/catMenu/";
const std::string CLOUDS = "stage/person/menu/";

// The pet manager with its pet at (300, 300), every menu picture and the action texts in the asset root.
class CatMenuTest : public actorstest::CatTestScene {
protected:
    // Files go below the current default resource root, so the base fixture must have set it by
    // now.
    CatMenuTest() : mPictures(engine::FileUtils::getInstance()->getDefaultResourceRootPath()) {
        for (const char* cloud :
             {"rightCloud.png", "leftCloud.png", "rightEndCloud.png", "leftEndCloud.png"}) {
            mPictures.picture(CLOUDS + cloud, 400, 300, engine::Color4B(255, 255, 255, 255));
        }
        for (const char* base : {"catFeed", "catPestle", "catTouch", "catPlay", "catCarry", "catGeocache",
                                 "catPK", "walkTheCat", "stockingTheCat", "catEndGeocache"}) {
            mPictures.picture(BUTTONS + base + "_enabled.png", 60, 60, engine::Color4B(0, 200, 0, 255));
            mPictures.picture(BUTTONS + base + "_disabled.png", 60, 60, engine::Color4B(90, 90, 90, 255));
        }
        mPictures.text("stage/config/catMenu.json", R"({"feed": "Feed", "pestle": "Pestle", "touch": "Pat",
            "play": "Play", "pk": "Fight", "free": "Walk", "carry": "Carry", "geocache": "Treasure"})");
        mCat = CatManager::getInstance()->getCat();
        mScene->addChild(mCat);
        mCat->setPosition(300, 300);
        mMenu = CatMenu::create();
        mScene->addChild(mMenu);
        // Drops what the set-up may have sent, so a test sees only its own messages.
        mSpy.clear();
    }
    ~CatMenuTest() override {
        mCat->removeFromParent();
        CatManager::destroyInstance();
        PersonManager::destroyInstance();
    }

    // Returns the buttons in child order and skips other children. Tests call it after opening the
    // menu, so that the list belongs to the menu now shown.
    std::vector<engine::ui::Button*> buttons() const {
        std::vector<engine::ui::Button*> found;
        for (engine::Node* child : mMenu->getMenuList()->getChildren()) {
            if (auto* button = dynamic_cast<engine::ui::Button*>(child)) {
                found.push_back(button);
            }
        }
        return found;
    }

    stagetest::FixtureBuilder mPictures;
    Cat* mCat = nullptr;
    CatMenu* mMenu = nullptr;
};

// Indexes into buttons(); the order must stay that in which the menu adds them.
enum Slot { FEED, PESTLE, TOUCH, PLAY, CARRY, GEOCACHE, PK, WALK };

TEST_F(CatMenuTest, ButtonsAreGreyedBelowTheirUnlockLevel) {
    struct Case {
        const char* id;
        int32_t level;
        CatStatus::Status status;
        std::vector<bool> bright;
        const char* lastButton;
    };
    // The flags are in slot order. At level 5 feed, pestle, touch, fight and walk are bright,
    // while play, carry and treasure wait for 10, 8 and 11. The last case differs from levelOne
    // only in the walk button: while the pet follows it is bright even at level 1 and shows
    // another picture.
    const std::vector<Case> cases = {
        {"levelOne",
         1,
         CatStatus::FREE,
         {true, false, false, false, false, false, false, false},
         "walkTheCat"},
        {"levelFive", 5, CatStatus::FREE, {true, true, true, false, false, false, true, true}, "walkTheCat"},
        {"levelEleven", 11, CatStatus::FREE, {true, true, true, true, true, true, true, true}, "walkTheCat"},
        {"followingAtOne",
         1,
         CatStatus::FOLLOW_ME,
         {true, false, false, false, false, false, false, true},
         "stockingTheCat"},
    };
    const std::vector<Vec2> positions = {{-170, 152}, {0, 110},   {-170, 26}, {-82, -110},
                                         {170, 26},   {92, -110}, {0, 0},     {170, 152}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mCat->setLevel(c.level);
        mMenu->openMenu(c.status, {300, 300});
        EXPECT_TRUE(mMenu->isMenuOpened());
        const auto shown = buttons();
        // Stops the test before the loop indexes tables that have eight entries.
        ASSERT_EQ(shown.size(), 8u);
        for (size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(shown[i]->isBright(), c.bright[i]);
            EXPECT_EQ(shown[i]->getPosition(), positions[i]);
        }
        EXPECT_EQ(shown[FEED]->getNormalFile(), BUTTONS + "catFeed_enabled.png");
        EXPECT_EQ(shown[PK]->getDisabledFile(), BUTTONS + "catPK_disabled.png");
        EXPECT_EQ(shown[WALK]->getNormalFile(), BUTTONS + c.lastButton + "_enabled.png");
    }
}

TEST_F(CatMenuTest, TapsSendTheActionTheStatusOrAnUnlockNotice) {
    struct Case {
        const char* id;
        int32_t level;
        CatStatus::Status status;
        Slot slot;
        std::string expected;
    };
    // Carry is tried on both sides of its limit: level 7 gives a notice naming 8, level 8 sends
    // the status. A notice carries the display text from catMenu.json, so "pk" appears as "Fight".
    // In stopWalkingLocked the button is bright, yet the tap still yields the notice, so
    // brightness alone does not tell what a tap does.
    const std::vector<Case> cases = {
        {"feedAtOne", 1, CatStatus::FREE, FEED,
         R"({"OPERATION":"performAction","WHO_LAUNCH":"me","ACTION":"feed"})"},
        {"playLocked", 1, CatStatus::FREE, PLAY,
         R"({"OPERATION":"showUnlockAction","UNLOCK_LEVEL":"10","ACTION":"Play"})"},
        {"pestleUnlocked", 2, CatStatus::FREE, PESTLE,
         R"({"OPERATION":"performAction","WHO_LAUNCH":"me","ACTION":"pestle"})"},
        {"pkLocked", 4, CatStatus::FREE, PK,
         R"({"OPERATION":"showUnlockAction","UNLOCK_LEVEL":"5","ACTION":"Fight"})"},
        {"carryAtEight", 8, CatStatus::FREE, CARRY,
         R"({"OPERATION":"setCatStatus","STATUS":"carry","TAG_LOC":"","WHO":"me"})"},
        {"carryAtSeven", 7, CatStatus::FREE, CARRY,
         R"({"OPERATION":"showUnlockAction","UNLOCK_LEVEL":"8","ACTION":"Carry"})"},
        {"geocacheLocked", 10, CatStatus::FREE, GEOCACHE,
         R"({"OPERATION":"showUnlockAction","UNLOCK_LEVEL":"11","ACTION":"Treasure"})"},
        {"walkLocked", 1, CatStatus::FREE, WALK,
         R"({"OPERATION":"showUnlockAction","UNLOCK_LEVEL":"2","ACTION":"Walk"})"},
        {"walk", 2, CatStatus::FREE, WALK,
         R"({"OPERATION":"setCatStatus","STATUS":"follow","TAG_LOC":"","WHO":"me"})"},
        {"stopWalking", 2, CatStatus::FOLLOW_ME, WALK,
         R"({"OPERATION":"setCatStatus","STATUS":"free","TAG_LOC":"","WHO":"me"})"},
        {"stopWalkingLocked", 1, CatStatus::FOLLOW_ME, WALK,
         R"({"OPERATION":"showUnlockAction","UNLOCK_LEVEL":"2","ACTION":"Walk"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mCat->setLevel(c.level);
        mMenu->openMenu(c.status, {300, 300});
        // Cleared after opening, so only the tap's own message is compared.
        mSpy.clear();
        tapCentreOf(buttons()[c.slot]);
        EXPECT_EQ(actorstest::jsonLines(sentContents("pet")), std::vector<std::string>{c.expected});
        // The menu closes after a notice too, not only after an action.
        EXPECT_FALSE(mMenu->isMenuOpened());
    }
}

TEST_F(CatMenuTest, CloudSideFollowsTheReferenceLine) {
    struct Case {
        const char* id;
        CatStatus::Status status;
        float x;
        float menuScaleX;
        const char* cloud;
        Vec2 listPosition;
    };
    // The line lies at x = 540 and belongs to the right side: 539.9 still gets the right cloud,
    // 540 the left one. A mirrored menu negates the list's x, so 200 becomes -200. The GEOCACHE
    // status brings the smaller end menu with its own clouds and offsets.
    const std::vector<Case> cases = {
        {"leftOfLine", CatStatus::FREE, 539.9f, 1, "rightCloud.png", {200, 350}},
        {"onLine", CatStatus::FREE, 540, 1, "leftCloud.png", {-250, 350}},
        {"mirrored", CatStatus::FREE, 100, -1, "rightCloud.png", {-200, 350}},
        {"endLeft", CatStatus::GEOCACHE, 100, 1, "rightEndCloud.png", {100, 280}},
        {"endRight", CatStatus::GEOCACHE, 900, 1, "leftEndCloud.png", {-125, 280}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mMenu->setScaleX(c.menuScaleX);
        mMenu->openMenu(c.status, {c.x, 300});
        EXPECT_EQ(mMenu->getPosition(), Vec2(c.x, 300));
        EXPECT_EQ(mMenu->getMenuList()->getBackgroundPath(), CLOUDS + c.cloud);
        EXPECT_EQ(mMenu->getMenuList()->getPosition(), c.listPosition);
        // The list takes the same scale as its parent, so a mirrored menu gives -1 * -1 = 1 and
        // the content still reads the right way round.
        EXPECT_EQ(mMenu->getMenuList()->getScaleX(), c.menuScaleX);
    }
}

TEST_F(CatMenuTest, EndMenuStopsTheTreasureHunt) {
    mCat->setLevel(11);
    mMenu->openEndMenu({300, 300});
    const auto shown = buttons();
    // Checked with an assertion because the first button is used right after.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getNormalFile(), BUTTONS + "catEndGeocache_enabled.png");
    EXPECT_EQ(shown[0]->getPosition(), Vec2(0, 35));
    tapCentreOf(shown[0]);
    EXPECT_EQ(
        actorstest::jsonLines(sentContents("pet")),
        std::vector<std::string>{R"({"OPERATION":"setCatStatus","STATUS":"free","TAG_LOC":"","WHO":"me"})"});
    EXPECT_FALSE(mMenu->isMenuOpened());
}

TEST_F(CatMenuTest, UnlockNoticeWithoutItsTextNamesTheAction) {
    // Replaces the texts after the fixture has created the menu, so they must be read later than
    // that; "play" now has no entry and the action's own name stands in.
    mPictures.text("stage/config/catMenu.json", R"({"feed": "Feed"})");
    engine::LogCapture log;
    mMenu->openMenu(CatStatus::FREE, {300, 300});
    tapCentreOf(buttons()[PLAY]);
    EXPECT_EQ(
        actorstest::jsonLines(sentContents("pet")),
        std::vector<std::string>{R"({"OPERATION":"showUnlockAction","UNLOCK_LEVEL":"10","ACTION":"play"})"});
    EXPECT_TRUE(log.contains("no text for \"play\""));
}

TEST_F(CatMenuTest, MenuClosesOnTheFrameAfterThePetMoves) {
    mMenu->openMenu(CatStatus::FREE, {300, 300});
    // Two frames with the pet at rest show that time alone does not close the menu.
    step();
    step();
    EXPECT_TRUE(mMenu->isMenuOpened());
    // One unit is enough; the menu reacts in the next frame, not inside setPosition.
    mCat->setPosition(300, 301);
    step();
    EXPECT_FALSE(mMenu->isMenuOpened());
}

} // namespace

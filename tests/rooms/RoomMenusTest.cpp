/*
 * Checks the pop-up menus of the living room, the bedroom and the balcony: where they stand, which
 * pictures they show and what a tap on their buttons sends. The fixture writes the pictures into
 * the asset root and puts my person and the pet in one scene. A test then creates a menu, adds it
 * to the scene if it needs taps, and reads back the menu's own state or the requests the spy has
 * caught. The menus start hidden, so a test shows its menu before tapping.
 */
#include "RoomTestScene.h"

#include "actors/CatManager.h"
#include "actors/PersonManager.h"
#include "rooms/BalconyMenu.h"
#include "rooms/BedRoomMenu.h"
#include "rooms/LivingRoomMenu.h"

#include <engine/Scene.h>
#include <engine/ui/Button.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vec2;

// Path prefixes inside the asset root. The widgets report their pictures by the same relative
// path, so the checks join a prefix and a file name.
const std::string MENU = "stage/person/menu/";
const std::string CAT_MENU = "stage/person/catMenu/";

// Every cloud and button picture of the room menus in the asset root, my person and the pet in the
// balcony scene.
class RoomMenusTest : public roomstest::RoomTestScene {
protected:
    RoomMenusTest() {
        // The clouds are larger than the buttons, so a point can lie on a cloud and still miss its
        // button, as (10, 10) does in the bedroom.
        for (const char* cloud : {"leftChairCloud.png", "rightChairCloud.png", "rightEndCloud.png"}) {
            mAssets.picture(MENU + cloud, 400, 300, engine::Color4B(255, 255, 255, 255));
        }
        for (const char* button : {"boyEatButton.png", "boyLearnButton.png", "girlEatButton.png",
                                   "girlLearnButton.png", "boySleepButton.png", "girlSleepButton.png"}) {
            mAssets.picture(MENU + button, 80, 60, engine::Color4B(0, 200, 0, 255));
        }
        for (const char* button : {"catBacktoNest.png", "catOutofNest.png"}) {
            mAssets.picture(CAT_MENU + button, 80, 60, engine::Color4B(0, 0, 200, 255));
        }
        // With both in the same scene, putting the pet to sleep sends the status request alone. A
        // test that expects the scene request as well overwrites the pet's scene.
        mPersons->mMeScene = "balcony";
        mPets->mScene = "balcony";
    }
};

TEST_F(RoomMenusTest, LivingRoomCloudStandsBesideTheTappedChairWithMySexsButtons) {
    struct Case {
        const char* id;
        bool isMale;
        bool isLeftChair;
        const char* cloud;
        Vec2 menu;
        Vec2 eat;
        Vec2 learn;
        const char* eatPicture;
        const char* learnPicture;
    };
    // The cloud's file name is the opposite of the tapped chair: the left chair expects
    // "rightChairCloud.png" at x 375, the right one "leftChairCloud.png" at x 735. The sex changes
    // the button pictures but no position.
    const std::vector<Case> cases = {
        {"boyLeft",
         true,
         true,
         "rightChairCloud.png",
         {375, 892},
         {125, 245},
         {285, 165},
         "boyEatButton.png",
         "boyLearnButton.png"},
        {"boyRight",
         true,
         false,
         "leftChairCloud.png",
         {735, 892},
         {300, 245},
         {140, 165},
         "boyEatButton.png",
         "boyLearnButton.png"},
        {"girlLeft",
         false,
         true,
         "rightChairCloud.png",
         {375, 892},
         {125, 245},
         {285, 165},
         "girlEatButton.png",
         "girlLearnButton.png"},
        {"girlRight",
         false,
         false,
         "leftChairCloud.png",
         {735, 892},
         {300, 245},
         {140, 165},
         "girlEatButton.png",
         "girlLearnButton.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto* menu = LivingRoomMenu::create();
        EXPECT_FALSE(menu->isVisible());
        // The sex is set before showMenu, because the pictures are checked right after that call.
        menu->mIsMale = c.isMale;
        menu->showMenu(c.isLeftChair);
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(menu->getFileName(), MENU + c.cloud);
        EXPECT_EQ(menu->getPosition(), c.menu);
        EXPECT_EQ(menu->getEatButton()->getPosition(), c.eat);
        EXPECT_EQ(menu->getLearnButton()->getPosition(), c.learn);
        EXPECT_EQ(menu->getEatButton()->getNormalFile(), MENU + c.eatPicture);
        EXPECT_EQ(menu->getLearnButton()->getNormalFile(), MENU + c.learnPicture);
    }
}

TEST_F(RoomMenusTest, BedRoomCloudStandsWhereMySexSleeps) {
    struct Case {
        const char* id;
        bool isMale;
        Vec2 menu;
        const char* sleepPicture;
    };
    // The girl comes first because a new menu already has the boy's place and picture. The first
    // row is thus a real change, and the second proves that the menu moves back.
    const std::vector<Case> cases = {
        {"girl", false, {650, 1189}, "girlSleepButton.png"},
        {"boyAgain", true, {836, 1093}, "boySleepButton.png"},
    };
    auto* menu = BedRoomMenu::create();
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(menu->getNormalFile(), MENU + "rightEndCloud.png");
    EXPECT_EQ(menu->getPosition(), Vec2(836, 1093));
    EXPECT_EQ(menu->getSleepButton()->getNormalFile(), MENU + "boySleepButton.png");
    EXPECT_EQ(menu->getSleepButton()->getPosition(), Vec2(170, 180));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        menu->setIsMale(c.isMale);
        EXPECT_EQ(menu->isMale(), c.isMale);
        EXPECT_EQ(menu->getPosition(), c.menu);
        EXPECT_EQ(menu->getSleepButton()->getNormalFile(), MENU + c.sleepPicture);
    }
}

TEST_F(RoomMenusTest, TapsAskTheHostForTheStatusAndCloseTheMenu) {
    enum Menu { LIVING_EAT, LIVING_LEARN, BED_SLEEP, BALCONY_SLEEP, BALCONY_WAKEUP };
    struct Case {
        const char* id;
        Menu menu;
        std::string module;
        std::vector<std::string> sent;
    };
    // Joined around a status: person + "read" + tail is the whole request of the learn button.
    // Requests are compared as text, so the order of the members counts.
    const std::string person = R"({"OPERATION":"setPersonStatus","WHO":"me","STATUS":")";
    const std::string tail = R"(","TAG_LOC":"","ACTION_POINT_INDEX":"0"})";
    const std::vector<Case> cases = {
        {"eat", LIVING_EAT, "person", {person + "eat" + tail}},
        {"learn", LIVING_LEARN, "person", {person + "read" + tail}},
        {"sleep", BED_SLEEP, "person", {person + "sleep" + tail}},
        {"petToNest",
         BALCONY_SLEEP,
         "pet",
         {R"({"OPERATION":"setCatStatus","STATUS":"sleep","TAG_LOC":"","WHO":"me"})"}},
        {"petOut",
         BALCONY_WAKEUP,
         "pet",
         {R"({"OPERATION":"setCatStatus","STATUS":"free","TAG_LOC":"","WHO":"me"})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Takes the previous case's menu away, so that it cannot catch the tap meant for the next
        // one.
        mScene->removeAllChildren();
        engine::Node* menu = nullptr;
        engine::ui::Button* button = nullptr;
        if (c.menu == LIVING_EAT || c.menu == LIVING_LEARN) {
            auto* living = LivingRoomMenu::create();
            living->showMenu(true);
            button = c.menu == LIVING_EAT ? living->getEatButton() : living->getLearnButton();
            menu = living;
        } else if (c.menu == BED_SLEEP) {
            auto* bed = BedRoomMenu::create();
            bed->setVisible(true);
            button = bed->getSleepButton();
            menu = bed;
        } else {
            auto* balcony = BalconyMenu::create();
            balcony->setPosition(480, 480);
            if (c.menu == BALCONY_SLEEP) {
                balcony->showSleepMenu();
            } else {
                balcony->showWakeupMenu();
            }
            button = balcony->getButton();
            menu = balcony;
        }
        mScene->addChild(menu);
        // Drops whatever building the menu may have sent; the check below then sees the tap's
        // requests alone.
        mSpy.clear();
        tapCentreOf(button);
        EXPECT_EQ(sentRequests(c.module), c.sent);
        EXPECT_FALSE(menu->isVisible());
    }
}

TEST_F(RoomMenusTest, BalconyShowsReplaceTheButtonAndItsTap) {
    auto* menu = BalconyMenu::create();
    menu->setPosition(480, 480);
    mScene->addChild(menu);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(menu->getFileName(), MENU + "rightEndCloud.png");
    EXPECT_EQ(menu->getButton()->getPosition(), Vec2(160, 190));

    // Two shows in a row without a tap between them: if the first one's button or callback stayed
    // active, the tap would send "sleep" instead of, or as well as, "free".
    menu->showSleepMenu();
    menu->showWakeupMenu();
    EXPECT_EQ(menu->getButton()->getNormalFile(), CAT_MENU + "catOutofNest.png");
    tapCentreOf(menu->getButton());
    // The tap has closed the menu, so this call must also make it visible again for the second
    // tap.
    menu->showSleepMenu();
    EXPECT_EQ(menu->getButton()->getNormalFile(), CAT_MENU + "catBacktoNest.png");
    tapCentreOf(menu->getButton());
    EXPECT_EQ(sentRequests("pet"),
              (std::vector<std::string>{
                  R"({"OPERATION":"setCatStatus","STATUS":"free","TAG_LOC":"","WHO":"me"})",
                  R"({"OPERATION":"setCatStatus","STATUS":"sleep","TAG_LOC":"","WHO":"me"})"}));
}

TEST_F(RoomMenusTest, PetSentToSleepFromAnotherSceneIsFirstBroughtToMine) {
    // My person stays in "balcony", so the request must name that scene and come before the sleep
    // status.
    mPets->mScene = "house";
    auto* menu = BalconyMenu::create();
    mScene->addChild(menu);
    menu->showSleepMenu();
    tapCentreOf(menu->getButton());
    EXPECT_EQ(sentRequests("pet"),
              (std::vector<std::string>{
                  R"({"OPERATION":"setCatScene","SCENE":"balcony"})",
                  R"({"OPERATION":"setCatStatus","STATUS":"sleep","TAG_LOC":"","WHO":"me"})"}));
}

TEST_F(RoomMenusTest, TapOnTheBedRoomCloudOutsideTheSleepButtonDoesNothing) {
    auto* menu = BedRoomMenu::create();
    menu->setVisible(true);
    mScene->addChild(menu);
    const Vec2 corner = menu->convertToWorldSpace(Vec2(10, 10));
    tap(corner.x, corner.y);
    // Looks at the raw messages instead of one module's requests, so a message to any module would
    // fail the test.
    EXPECT_TRUE(mSpy.texts().empty());
    EXPECT_TRUE(menu->isVisible());
}

} // namespace

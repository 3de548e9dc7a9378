/*
 * Checks the menu an avatar opens: where its cloud and buttons land, which pictures they use, what
 * a tapped button sends and when the menu closes. Tests that need a scene share a fixture that
 * writes the pictures and puts an avatar with its menu on the scene. They open the menu through
 * its show methods, then read the result back from the menu list's children. Tables of cases run
 * under a scoped trace, so a failing row is reported by its id.
 */
#include "CatTestScene.h"
#include "JsonLines.h"

#include "actors/Boy.h"
#include "actors/CatManager.h"
#include "actors/Girl.h"
#include "actors/MenuList.h"
#include "actors/PersonManager.h"
#include "actors/PersonMenu.h"
#include "support/FixtureBuilder.h"

#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/EventListenerTouchOneByOne.h>
#include <engine/FileUtils.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

const std::string MENU = "stage/person/menu/";

// Menu pictures in the asset root; the clouds are 200 x 100 with a transparent strip x < 40.
class PersonMenuTest : public actorstest::CatTestScene {
protected:
    PersonMenuTest() : mPictures(engine::FileUtils::getInstance()->getDefaultResourceRootPath()) {
        for (const char* cloud :
             {"rightCloud.png", "leftCloud.png", "rightEndCloud.png", "leftEndCloud.png"}) {
            mPictures.picture(MENU + cloud, 200, 100, [](int x, int) {
                return x < 40 ? engine::Color4B(0, 0, 0, 0) : engine::Color4B(255, 255, 255, 255);
            });
        }
        // These five are the buttons the tap tests press. Other expected pictures, such as
        // boyPrincessHugButton.png, are not written, so checks on those compare the stored path
        // and say nothing about a loaded image.
        for (const char* button : {"boySadButton.png", "boyKissButton.png", "boyEndButton.png",
                                   "girlWakeButton.png", "boyGetupButton.png"}) {
            mPictures.picture(MENU + button, 60, 60, engine::Color4B(200, 0, 0, 255));
        }
        mSpy.clear();
    }
    ~PersonMenuTest() override {
        // Members and base classes are destroyed after this body, so the managers go while the
        // pictures and the scene still exist. Left alive, they would carry state into the next
        // test in the same process.
        CatManager::destroyInstance();
        PersonManager::destroyInstance();
    }

    // An avatar at the point with its menu, both on the scene.
    PersonMenu* menuFor(Person* person, Vec2 point) {
        // The avatar is placed before the menu learns of it, and the menu itself is not positioned
        // here. Finding the menu at the avatar's point therefore shows that PersonMenu moved it.
        mScene->addChild(person);
        person->setPosition(point);
        PersonMenu* menu = PersonMenu::create();
        menu->setPerson(person);
        mScene->addChild(menu);
        return menu;
    }

    // Returns the buttons in child order, which the tests index as the order of the requested
    // actions. The cloud sits in the same list, and the cast filters it out.
    static std::vector<engine::ui::Button*> buttons(const PersonMenu* menu) {
        std::vector<engine::ui::Button*> found;
        for (engine::Node* child : menu->getMenuList()->getChildren()) {
            if (auto* button = dynamic_cast<engine::ui::Button*>(child)) {
                found.push_back(button);
            }
        }
        return found;
    }

    std::vector<std::string> sentLines(const std::string& module) const {
        return actorstest::jsonLines(sentContents(module));
    }

    stagetest::FixtureBuilder mPictures;
};

// A count and index outside the table fall back to (0, 0), as with seven buttons, index 2 of 2 or
// index -1. A single button also belongs at (0, 0), so that result cannot be taken as an error
// sign.
TEST(PersonMenuLayout, NormalButtonPositionsFollowTheCountTable) {
    struct Case {
        const char* id;
        int count;
        int index;
        Vec2 expected;
    };
    const std::vector<Case> cases = {
        {"single", 1, 0, {0, 0}},         {"pairRight", 2, 1, {90, 20}},    {"threeBottom", 3, 2, {0, -50}},
        {"fourLast", 4, 3, {100, -20}},   {"fiveBottom", 5, 4, {0, -100}},  {"sixSecond", 6, 1, {0, 85}},
        {"sixThird", 6, 2, {160, 140}},   {"sixLast", 6, 5, {0, -110}},     {"seven", 7, 0, {0, 0}},
        {"indexPastCount", 2, 2, {0, 0}}, {"negativeIndex", 3, -1, {0, 0}}, {"noButtons", 0, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(PersonMenu::calcNormalMenuPosition(c.count, c.index), c.expected);
    }
}

TEST_F(PersonMenuTest, ButtonPicturesFollowTheSexOfTheMenusAvatar) {
    PersonMenu* boyMenu = menuFor(Boy::create(), {100, 100});
    PersonMenu* girlMenu = menuFor(Girl::create(), {100, 100});
    PersonMenu* noAvatar = PersonMenu::create();
    struct Case {
        const char* id;
        const PersonMenu* menu;
        Person::Action action;
        // The bare file name without the menu folder; empty when the action has no picture for
        // that avatar.
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"boySad", boyMenu, Person::SAD, "boySadButton.png"},
        {"girlSad", girlMenu, Person::SAD, "girlSadButton.png"},
        {"noAvatarIsBoy", noAvatar, Person::HUG, "boyPrincessHugButton.png"},
        {"girlHandInHand", girlMenu, Person::HAND_IN_HAND, "girlHandInHandButton.png"},
        {"boyDog", boyMenu, Person::DOG, "boyBarkButton.png"},
        {"girlDog", girlMenu, Person::DOG, ""},
        {"boyCat", boyMenu, Person::CAT, ""},
        {"girlCat", girlMenu, Person::CAT, "girlCatButton.png"},
        {"girlWashboard", girlMenu, Person::WASHBOARD, ""},
        {"unlisted", boyMenu, Person::WALK, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.menu->actionToMenuImagePath(c.action), c.expected);
    }
}

// The avatar's x is compared with 540: 539.9 still gets the right cloud, 540 itself the left one.
// With the menu's scaleX at -1 the expected list x changes sign, 200 becoming -200, while the
// choice of cloud still follows the avatar's x.
TEST_F(PersonMenuTest, NormalMenuPicksTheCloudSideAndMirrorsWithTheMenu) {
    struct Case {
        const char* id;
        float x;
        float menuScaleX;
        const char* cloud;
        Vec2 listPosition;
    };
    const std::vector<Case> cases = {
        {"leftOfLine", 539.9f, 1, "rightCloud.png", {200, 550}},
        {"onLine", 540, 1, "leftCloud.png", {-250, 550}},
        {"mirroredLeft", 100, -1, "rightCloud.png", {-200, 550}},
        {"mirroredRight", 900, -1, "leftCloud.png", {250, 550}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        PersonMenu* menu = menuFor(Boy::create(), {c.x, 300});
        menu->setScaleX(c.menuScaleX);
        EXPECT_FALSE(menu->isMenuOpened());
        // The second pass reopens without hiding first. The list must again hold 4 children, three
        // buttons and the cloud, so leftovers from the first opening would fail the count.
        for (int opening = 0; opening < 2; ++opening) {
            menu->showNormalMenu({Person::SAD, Person::KISS, Person::HUG});
            tivoro::MenuList* list = menu->getMenuList();
            EXPECT_TRUE(menu->isMenuOpened());
            EXPECT_EQ(menu->getPosition(), Vec2(c.x, 300));
            EXPECT_EQ(list->getBackgroundPath(), MENU + c.cloud);
            EXPECT_EQ(list->getPosition(), c.listPosition);
            // Reopening a mirrored menu keeps the list mirrored rather than flipping it back.
            EXPECT_EQ(list->getScaleX(), c.menuScaleX);
            const auto shown = buttons(menu);
            ASSERT_EQ(shown.size(), 3u);
            EXPECT_EQ(shown[0]->getNormalFile(), MENU + "boySadButton.png");
            EXPECT_EQ(shown[1]->getPosition(), Vec2(120, 80));
            EXPECT_EQ(shown[2]->getNormalFile(), MENU + "boyPrincessHugButton.png");
            EXPECT_EQ(list->getChildrenCount(), 4u);
        }
    }
}

// An empty entry list still opens the menu, with the cloud as its one child. Seven entries exceed
// the position table, so the buttons are created but pile up at (0, 0).
TEST_F(PersonMenuTest, NormalMenuEdgesOfTheEntryList) {
    PersonMenu* menu = menuFor(Girl::create(), {100, 300});
    menu->showNormalMenu({});
    EXPECT_TRUE(menu->isMenuOpened());
    EXPECT_TRUE(buttons(menu).empty());
    EXPECT_EQ(menu->getMenuList()->getChildrenCount(), 1u);

    const std::vector<Person::Action> seven(7, Person::KISS);
    menu->showNormalMenu(seven);
    const auto shown = buttons(menu);
    ASSERT_EQ(shown.size(), 7u);
    for (const engine::ui::Button* button : shown) {
        EXPECT_EQ(button->getPosition(), Vec2(0, 0));
    }

    // A girl has no picture for DOG, yet the entry still yields a button. Its file stays empty and
    // does not become the bare folder path.
    menu->showNormalMenu({Person::DOG});
    ASSERT_EQ(buttons(menu).size(), 1u);
    EXPECT_EQ(buttons(menu)[0]->getNormalFile(), "");
}

// The end menu picks its side from the avatar's x, 100 giving the right cloud and 700 the left,
// and negates the list x when mirrored. The wake menu keeps the right cloud even at 700.
TEST_F(PersonMenuTest, SingleButtonMenusPlaceTheirCloudAndButton) {
    struct Case {
        const char* id;
        bool girl;
        float x;
        float menuScaleX;
        // A pointer to member lets one loop drive three show methods. The call below needs its
        // parentheses, because a function call binds tighter than ->*.
        void (PersonMenu::*show)();
        const char* cloud;
        Vec2 listPosition;
        const char* button;
    };
    const std::vector<Case> cases = {
        {"endLeft",
         false,
         100,
         1,
         &PersonMenu::showEndMenu,
         "rightEndCloud.png",
         {150, 450},
         "boyEndButton.png"},
        {"endRight",
         true,
         700,
         1,
         &PersonMenu::showEndMenu,
         "leftEndCloud.png",
         {-150, 450},
         "girlEndButton.png"},
        {"endLeftMirrored",
         false,
         100,
         -1,
         &PersonMenu::showEndMenu,
         "rightEndCloud.png",
         {-150, 450},
         "boyEndButton.png"},
        {"endRightMirrored",
         false,
         700,
         -1,
         &PersonMenu::showEndMenu,
         "leftEndCloud.png",
         {150, 450},
         "boyEndButton.png"},
        {"wake",
         true,
         700,
         1,
         &PersonMenu::showWakeMenu,
         "rightEndCloud.png",
         {70, 200},
         "girlWakeButton.png"},
        {"getup",
         false,
         100,
         1,
         &PersonMenu::showGetupMenu,
         "rightEndCloud.png",
         {70, 200},
         "boyGetupButton.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The cast gives the conditional a common type; Girl* and Boy* do not convert to each
        // other.
        Person* person = c.girl ? static_cast<Person*>(Girl::create()) : Boy::create();
        PersonMenu* menu = menuFor(person, {c.x, 300});
        menu->setScaleX(c.menuScaleX);
        (menu->*c.show)();
        EXPECT_TRUE(menu->isMenuOpened());
        EXPECT_EQ(menu->getMenuList()->getBackgroundPath(), MENU + c.cloud);
        EXPECT_EQ(menu->getMenuList()->getPosition(), c.listPosition);
        const auto shown = buttons(menu);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->getNormalFile(), MENU + c.button);
        EXPECT_EQ(shown[0]->getPosition(), Vec2(0, 30));
    }
}

// The choice reaches the host in one of two forms: sad and stand as setPersonStatus, kiss and
// wakeup as performAction. The end and getup buttons both ask for the status stand.
TEST_F(PersonMenuTest, TappedButtonsAskForMyStatusOrAnActionAndClose) {
    struct Case {
        const char* id;
        bool girl;
        std::function<void(PersonMenu*)> open;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"sadIsAStatus", false, [](PersonMenu* m) { m->showNormalMenu({Person::SAD}); },
         R"({"OPERATION":"setPersonStatus","WHO":"me","STATUS":"sad","TAG_LOC":"","ACTION_POINT_INDEX":"0"})"},
        {"kissIsAnAction", false,
         [](PersonMenu* m) {
             m->showNormalMenu({Person::KISS, Person::SAD});
         },
         R"({"OPERATION":"performAction","WHO":"me","ACTION":"kiss"})"},
        {"endStands", false, [](PersonMenu* m) { m->showEndMenu(); },
         R"({"OPERATION":"setPersonStatus","WHO":"me","STATUS":"stand","TAG_LOC":"","ACTION_POINT_INDEX":"0"})"},
        {"wakeIsAnAction", true, [](PersonMenu* m) { m->showWakeMenu(); },
         R"({"OPERATION":"performAction","WHO":"me","ACTION":"wakeup"})"},
        {"getupStands", false, [](PersonMenu* m) { m->showGetupMenu(); },
         R"({"OPERATION":"setPersonStatus","WHO":"me","STATUS":"stand","TAG_LOC":"","ACTION_POINT_INDEX":"0"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Person* person = c.girl ? static_cast<Person*>(Girl::create()) : Boy::create();
        PersonMenu* menu = menuFor(person, {300, 300});
        c.open(menu);
        // Leaves just what the tap sends, whatever creating and opening the menu recorded.
        mSpy.clear();
        tapCentreOf(buttons(menu)[0]);
        EXPECT_EQ(sentLines("person"), std::vector<std::string>{c.expected});
        EXPECT_FALSE(menu->isMenuOpened());
        // The cases share the point (300, 300), so an avatar or menu left on the scene could take
        // the next case's tap.
        menu->removeFromParent();
        person->removeFromParent();
    }
}

// The table above shows SAD going out as a setPersonStatus message. With a callback set, the
// action is handed over once, nothing is sent, and the menu still closes.
TEST_F(PersonMenuTest, AnActionCallbackTakesTheChoiceInsteadOfTheHost) {
    PersonMenu* menu = menuFor(Boy::create(), {300, 300});
    std::vector<Person::Action> chosen;
    menu->setActionCallback([&chosen](Person::Action action) { chosen.push_back(action); });
    menu->showNormalMenu({Person::SAD});
    tapCentreOf(buttons(menu)[0]);
    EXPECT_EQ(chosen, std::vector<Person::Action>{Person::SAD});
    EXPECT_TRUE(mSpy.texts().empty());
    EXPECT_FALSE(menu->isMenuOpened());
}

// The move is noticed in the frame update, not in setPosition: going from 300 to 301 is enough,
// but the menu stays open until the next step. The two steps before the move show that an avatar
// standing still keeps its menu open.
TEST_F(PersonMenuTest, MenuClosesOnTheFrameAfterItsAvatarMoves) {
    Person* person = Boy::create();
    PersonMenu* menu = menuFor(person, {300, 300});
    menu->showEndMenu();
    step();
    step();
    EXPECT_TRUE(menu->isMenuOpened());
    person->setPosition(301, 300);
    EXPECT_TRUE(menu->isMenuOpened());
    step();
    EXPECT_FALSE(menu->isMenuOpened());
    // The new place is the one compared from now on: reopening there stays open.
    menu->showEndMenu();
    step();
    EXPECT_TRUE(menu->isMenuOpened());
}

// The counter tracks taps that get past the cloud: 0 after the opaque point, 1 after the
// transparent one, still 1 after reopening, and 2 once the menu is hidden and its cloud no longer
// swallows touches.
TEST_F(PersonMenuTest, OnlyOpaquePixelsOfAVisibleCloudSwallowTaps) {
    int reachedScene = 0;
    auto* below = engine::EventListenerTouchOneByOne::create();
    below->onTouchBegan = [&reachedScene](engine::Touch*, engine::Event*) {
        ++reachedScene;
        return false;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(below, 10);

    PersonMenu* menu = menuFor(Boy::create(), {300, 300});
    menu->showNormalMenu({});
    const engine::ui::ImageView* cloud = menu->getMenuList()->getBackgroundNode();
    ASSERT_NE(cloud, nullptr);
    // Both points are in the cloud's own coordinates: x 150 lies in the opaque part, x 10 in the
    // strip below 40. The menu has no entries, so no button can take the tap instead.
    const Vec2 opaque = cloud->convertToWorldSpace(Vec2(150, 50));
    const Vec2 transparent = cloud->convertToWorldSpace(Vec2(10, 50));
    auto* touches = engine::Director::getInstance()->getEventDispatcher();
    auto tap = [touches](Vec2 point) {
        touches->touchBegan(1, point);
        touches->touchEnded(1, point);
    };

    tap(opaque);
    EXPECT_EQ(reachedScene, 0);
    tap(transparent);
    EXPECT_EQ(reachedScene, 1);
    // A new background replaces the listener rather than adding a second one.
    menu->showNormalMenu({});
    tap(opaque);
    EXPECT_EQ(reachedScene, 1);
    menu->hideMenu();
    tap(opaque);
    EXPECT_EQ(reachedScene, 2);
    // The listener refers to the local counter, so it must be gone before the test returns.
    touches->removeEventListener(below);
}

} // namespace

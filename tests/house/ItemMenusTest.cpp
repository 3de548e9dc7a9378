/*
 * Checks the menus that open on beds, bathtubs, chairs and pet nests: which pictures they show,
 * where their buttons stand and what a tap asks for. A test creates a menu, sets its public
 * fields, shows it and taps the centre of a button, then compares the requests caught by mSpy with
 * the exact expected text. A person's choice goes to the menu's callback when one is set and to
 * the host otherwise, while the nest menu sends its pet request even with a callback set. Pictures
 * must exist before a menu is created, so the fixture's constructor writes them.
 */
#include "rooms/RoomTestScene.h"

#include "actors/CatManager.h"
#include "actors/PersonManager.h"
#include "house/BaseOneMenu.h"
#include "house/ChairMenu.h"
#include "house/PetNestMenu.h"

#include <engine/ReleasePool.h>
#include <engine/Scene.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// Paths relative to the asset root, used both to write the pictures and to compare with the file
// names the widgets report.
const std::string MENU = "stage/person/menu/";
const std::string CAT_MENU = "stage/person/catMenu/";
// The button heights expected below are worked out from this, so the cloud pictures and the
// expectations change together.
const float CLOUD_HEIGHT = 300;

// The clouds and every button picture of the item menus in the asset root; I am in the house with the pet.
class ItemMenusTest : public roomstest::RoomTestScene {
protected:
    // GoogleTest builds a new fixture for each test and runs its constructor before SetUp, so the
    // pictures are on disk before a test body creates its first menu.
    ItemMenusTest() {
        for (const char* cloud : {"leftChairCloud.png", "rightEndCloud.png"}) {
            mAssets.picture(MENU + cloud, 400, static_cast<int>(CLOUD_HEIGHT),
                            engine::Color4B(255, 255, 255, 255));
        }
        // Two sexes times six actions make twelve pictures, with names such as
        // "girlSleepButton.png".
        for (const char* sex : {"boy", "girl"}) {
            for (const char* what : {"Sleep", "Shower", "Eat", "Learn", "Work", "Entertainment"}) {
                mAssets.picture(MENU + sex + what + "Button.png", 80, 60, engine::Color4B(0, 200, 0, 255));
            }
        }
        for (const char* button : {"catBacktoNest.png", "catOutofNest.png"}) {
            mAssets.picture(CAT_MENU + button, 80, 60, engine::Color4B(0, 0, 200, 255));
        }
        mPersons->mMeScene = "house";
        mPets->mScene = "house";
    }

    // A shown menu of the kind on the scene, for the bed with tag "bed_3" and action point 1.
    template <typename Menu> Menu* showOnScene(bool isBoy) {
        Menu* menu = Menu::create();
        // The fields are set before showMenu, because the sex decides the button pictures at the
        // moment of showing; changing it afterwards would leave the old ones in place.
        menu->mIsBoy = isBoy;
        menu->mTagLoc = "bed_3";
        menu->mActionPointIndex = 1;
        menu->setPosition(540, 600);
        menu->showMenu();
        // From here the scene holds the menu, so removing the scene's children ends the use of the
        // returned pointer.
        mScene->addChild(menu);
        return menu;
    }

    // Requests are compared as whole strings, so the order of the keys counts and the index has to
    // be a quoted string: for index 1 the text ends in "ACTION_POINT_INDEX":"1"}.
    static std::string personStatus(const std::string& status, const std::string& tag, int index) {
        return R"({"OPERATION":"setPersonStatus","WHO":"me","STATUS":")" + status + R"(","TAG_LOC":")" + tag +
               R"(","ACTION_POINT_INDEX":")" + std::to_string(index) + R"("})";
    }
};

TEST_F(ItemMenusTest, FreshMenusHaveNoItemAndTheGirlsPictures) {
    const std::vector<std::pair<const char*, std::function<BaseObjectMenu*()>>> makers = {
        {"bed", [] { return BedMenu::create(); }},
        {"bathtub", [] { return BathtubMenu::create(); }},
        {"chair", [] { return ChairMenu::create(); }},
        {"petNest", [] { return PetNestMenu::create(); }},
    };
    for (const auto& [id, make] : makers) {
        SCOPED_TRACE(id);
        BaseObjectMenu* menu = make();
        // Fatal, unlike the checks after it, because they all go through the pointer.
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->mIsBoy);
        EXPECT_EQ(menu->mTagLoc, "");
        EXPECT_EQ(menu->mActionPointIndex, 0);
        EXPECT_EQ(menu->getBackground()->getParent(), menu);
        EXPECT_FALSE(menu->mStatusCallback);
    }
    // No sex is set here, so the picture shows that the default, mIsBoy false, leads to the girl's
    // set.
    auto* bed = BedMenu::create();
    bed->showMenu();
    EXPECT_EQ(bed->getButton()->getNormalFile(), MENU + "girlSleepButton.png");
}

TEST_F(ItemMenusTest, SingleButtonMenusStandOnTheEndCloudWithMySexsPicture) {
    struct Case {
        const char* id;
        bool isBoy;
        bool bathtub;
        const char* picture;
        PersonStatus::Status status;
    };
    const std::vector<Case> cases = {
        {"bedGirl", false, false, "girlSleepButton.png", PersonStatus::SLEEP},
        {"bedBoy", true, false, "boySleepButton.png", PersonStatus::SLEEP},
        {"bathtubGirl", false, true, "girlShowerButton.png", PersonStatus::SHOWER},
        {"bathtubBoy", true, true, "boyShowerButton.png", PersonStatus::SHOWER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The two create calls return different pointer types, so one of them is cast to the
        // shared base to give the conditional a common type.
        BaseOneMenu* menu = c.bathtub ? static_cast<BaseOneMenu*>(BathtubMenu::create()) : BedMenu::create();
        // Hidden first, so that the visibility check proves showMenu made it visible and not that
        // it started so.
        menu->setVisible(false);
        menu->mIsBoy = c.isBoy;
        menu->showMenu();
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(menu->getStatus(), c.status);
        EXPECT_EQ(menu->getBackground()->getFileName(), MENU + "rightEndCloud.png");
        EXPECT_EQ(menu->getBackground()->getAnchorPoint(), Vec2(0.3f, 0.1f));
        EXPECT_EQ(menu->getButton()->getNormalFile(), MENU + c.picture);
        // Half the cloud's height plus 5: 300 * 0.5 + 5 = 155.
        EXPECT_EQ(menu->getButton()->getPosition(), Vec2(65, CLOUD_HEIGHT * 0.5f + 5));
    }
}

// Shows the menu once for each sex and checks that the layout stays the same while the pictures
// change.
TEST_F(ItemMenusTest, ChairMenuLaysFourButtonsOnTheChairCloud) {
    struct Case {
        const char* id;
        bool isBoy;
        const char* sex;
    };
    const std::vector<Case> cases = {{"girl", false, "girl"}, {"boy", true, "boy"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto* menu = ChairMenu::create();
        menu->setVisible(false);
        menu->mIsBoy = c.isBoy;
        menu->showMenu();
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(menu->getBackground()->getFileName(), MENU + "leftChairCloud.png");
        EXPECT_EQ(menu->getBackground()->getAnchorPoint(), Vec2(0.75f, 0.0f));
        EXPECT_FLOAT_EQ(menu->getBackground()->getScale(), 1.2f);
        const std::string sex = c.sex;
        // Rebuilt for each case, since the buttons belong to that case's menu. Pairing each getter
        // with its picture and place catches two swapped buttons: eat and learn form the upper
        // row, work and entertainment the lower one.
        const std::vector<std::tuple<engine::ui::Button*, std::string, Vec2>> buttons = {
            {menu->getEatButton(), sex + "EatButton.png", {-30, 305}},
            {menu->getLearnButton(), sex + "LearnButton.png", {-235, 305}},
            {menu->getWorkButton(), sex + "WorkButton.png", {-225, 190}},
            {menu->getEntertainmentButton(), sex + "EntertainmentButton.png", {-35, 190}},
        };
        for (const auto& [button, picture, position] : buttons) {
            SCOPED_TRACE(picture);
            EXPECT_EQ(button->getNormalFile(), MENU + picture);
            EXPECT_EQ(button->getPosition(), position);
        }
    }
}

TEST_F(ItemMenusTest, EachButtonAsksTheHostForItsStatusAtTheItemAndHides) {
    // The values from EAT on must keep the order of the chair's button array below, which is
    // indexed by their distance from EAT.
    enum Button { BED, BATHTUB, EAT, LEARN, WORK, ENTERTAINMENT };
    struct Case {
        const char* id;
        Button button;
        const char* status;
    };
    // The status is the word sent in the request, which differs from the button's name for learn:
    // that one sends "read".
    const std::vector<Case> cases = {
        {"sleep", BED, "sleep"}, {"shower", BATHTUB, "shower"},
        {"eat", EAT, "eat"},     {"learnIsRead", LEARN, "read"},
        {"work", WORK, "work"},  {"entertainment", ENTERTAINMENT, "entertainment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Each menu is shown at the same place, so the previous case's menu is taken away first
        // and cannot receive this tap.
        mScene->removeAllChildren();
        BaseObjectMenu* menu = nullptr;
        engine::ui::Button* button = nullptr;
        if (c.button == BED) {
            auto* bed = showOnScene<BedMenu>(false);
            menu = bed;
            button = bed->getButton();
        } else if (c.button == BATHTUB) {
            auto* bathtub = showOnScene<BathtubMenu>(true);
            menu = bathtub;
            button = bathtub->getButton();
        } else {
            auto* chair = showOnScene<ChairMenu>(true);
            menu = chair;
            engine::ui::Button* const buttons[] = {chair->getEatButton(), chair->getLearnButton(),
                                                   chair->getWorkButton(), chair->getEntertainmentButton()};
            // For WORK this is 4 - 2 = 2, the third entry, the work button.
            button = buttons[c.button - EAT];
        }
        // Leaves only what this tap sends, so the comparison below also fails on a second or
        // unrelated person request.
        mSpy.clear();
        tapCentreOf(button);
        EXPECT_EQ(sentRequests("person"), std::vector<std::string>{personStatus(c.status, "bed_3", 1)});
        EXPECT_FALSE(menu->isVisible());
        // The menu hides but stays a child of the scene, so its owner can show it again.
        EXPECT_EQ(menu->getParent(), mScene);
    }
}

TEST_F(ItemMenusTest, StatusCallbackTakesTheChoiceInsteadOfTheHost) {
    std::vector<PersonStatus> chosen;
    auto* menu = showOnScene<ChairMenu>(false);
    // Set after the menu is shown, so the callback has to be looked up at the tap and not at
    // showMenu. It replaces the request to the host, which is why the spy must stay empty.
    menu->mStatusCallback = [&chosen](const PersonStatus& status) { chosen.push_back(status); };
    tapCentreOf(menu->getWorkButton());
    EXPECT_TRUE(mSpy.texts().empty());
    // Fatal, because the lines below read the first entry.
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].status, PersonStatus::WORK);
    EXPECT_EQ(chosen[0].tagLoc, "bed_3");
    EXPECT_EQ(chosen[0].actionPointIndex, 1);
    EXPECT_FALSE(menu->isVisible());
}

// The callback removes the menu while its tap is still being handled, although the handler has yet
// to hide it. The handler must therefore not count on the scene to keep the menu alive.
TEST_F(ItemMenusTest, CallbackThatTakesTheMenuOffTheMapLeavesItHidingSafely) {
    auto* menu = showOnScene<BedMenu>(true);
    // The scene holds the only reference, so taking the menu off releases it.
    engine::ReleasePool::getInstance().drain();
    int calls = 0;
    menu->mStatusCallback = [&calls, menu](const PersonStatus&) {
        // Counted before the removal, as the captures live in the menu's own callback and may go
        // with it. The checks after the tap use the scene and not the menu pointer for the same
        // reason.
        ++calls;
        menu->removeFromParent();
    };
    tapCentreOf(menu->getButton());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(mScene->getChildren().empty());
    EXPECT_TRUE(mSpy.texts().empty());
}

TEST_F(ItemMenusTest, NestMenuSendsThePetToItsNestOrLetsItOut) {
    // Stops just after the opening quote of the status value; each case adds the status and the
    // rest of the object.
    const std::string cat = R"({"OPERATION":"setCatStatus","STATUS":")";
    struct Case {
        const char* id;
        bool sleep;
        const char* picture;
        std::string sent;
    };
    // Sleeping sends the nest's tag along, while waking sends the status "free" with an empty tag,
    // even though the menu's mTagLoc is set in both cases.
    const std::vector<Case> cases = {
        {"sleepAtTheNestsTag", true, "catBacktoNest.png",
         cat + R"(sleep","TAG_LOC":"petNest_7","WHO":"me"})"},
        {"wakeupAtTheDefaultPlace", false, "catOutofNest.png", cat + R"(free","TAG_LOC":"","WHO":"me"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mScene->removeAllChildren();
        auto* menu = PetNestMenu::create();
        EXPECT_EQ(menu->getBackground()->getFileName(), MENU + "rightEndCloud.png");
        EXPECT_EQ(menu->getBackground()->getAnchorPoint(), Vec2(0.3f, 0.1f));
        EXPECT_EQ(menu->getButton()->getPosition(), Vec2(70, 160));
        menu->mTagLoc = "petNest_7";
        bool called = false;
        // Set only to prove that it stays unused: the nest menu's request concerns the pet and
        // takes no person status.
        menu->mStatusCallback = [&called](const PersonStatus&) { called = true; };
        menu->setPosition(540, 600);
        menu->setVisible(false);
        mScene->addChild(menu);
        // The last show decides the button's picture and what it asks for.
        if (c.sleep) {
            menu->showWakeupMenu();
            menu->showSleepMenu();
        } else {
            menu->showSleepMenu();
            menu->showWakeupMenu();
        }
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(menu->getButton()->getNormalFile(), CAT_MENU + c.picture);
        mSpy.clear();
        tapCentreOf(menu->getButton());
        EXPECT_EQ(sentRequests("pet"), std::vector<std::string>{c.sent});
        EXPECT_FALSE(called);
        EXPECT_FALSE(menu->isVisible());
    }
}

// The menu is still on the scene after hideMenu, so the missing request comes from its being
// hidden and not from its having been removed.
TEST_F(ItemMenusTest, HiddenMenuTakesNoTap) {
    auto* menu = showOnScene<BathtubMenu>(true);
    menu->hideMenu();
    tapCentreOf(menu->getButton());
    EXPECT_TRUE(mSpy.texts().empty());
    EXPECT_EQ(menu->getParent(), mScene);
}

} // namespace

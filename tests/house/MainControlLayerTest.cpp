/*
 * Exercises the control bar that lies over the house and roof scenes: its buttons, tabs, badges,
 * balloon and guide arrow. The tests build a bar with makeBar(), tap its buttons or call its
 * setters, and compare what it shows and the requests the host spy caught, module by module, as
 * whole JSON texts. Some tables make a fresh bar for each case; others run on a single bar on
 * purpose, so that a case starts from the state the one before it left.
 */
#include "rooms/RoomTestScene.h"

#include "actors/PersonManager.h"
#include "common/StatusBar.h"
#include "house/MainControlLayer.h"
#include "rooms/GuideManager.h"
#include "support/ArmatureFixtureBuilder.h"
#include "support/FrameDriver.h"
#include "ui/Button.h"
#include "ui/PromptManager.h"
#include "ui/Statistic.h"

#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/Scene.h>
#include <engine/armature/Armature.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Text.h>

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vec2;

// Height of the top row without a status bar in view; the expectations for that row are given
// relative to it.
constexpr float TOP = 1835;
const std::string HOUSE = "stage/default/house/";
const std::string LIVING_ROOM = "stage/default/livingRoom/";

// Looks at direct children only and keeps the node's order. Several tests pick buttons and
// captions by index, so that order is part of what they check. A class derived from T matches too.
template <typename T> std::vector<T*> childrenOf(const engine::Node* node) {
    std::vector<T*> found;
    for (engine::Node* child : node->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) {
            found.push_back(typed);
        }
    }
    return found;
}

rapidjson::Document json(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str());
    return document;
}

// The spy's requests are compared as text, so the member order and the lack of spaces count, here
// as well as in progress().
std::string transition(const std::string& view) {
    return R"({"OPERATION":"transition","TO_VIEW":")" + view + R"("})";
}

std::string progress(const std::string& step) {
    return R"({"OPERATION":"informProgress","PROGRESS":")" + step + R"("})";
}

// The bar's pictures, texts and balloon armature in the asset root, the guide, the prompts and the
// statistic module beside the managers; I am in the house.
class MainControlLayerTest : public roomstest::RoomTestScene {
protected:
    static constexpr float SEASIDE_TOWN_WIDTH = 200;
    static constexpr float BADGE_SIZE = 90;

    // The pictures are written in the constructor, so they exist before a test creates its bar.
    // Their sizes matter where a test calculates with them: places inside the tool bar and the
    // badge follow from the picture's width and height.
    MainControlLayerTest() {
        const engine::Color4B opaque(220, 120, 60, 255);
        mAssets.picture(HOUSE + "seasideTown.png", static_cast<int>(SEASIDE_TOWN_WIDTH), 120, opaque);
        for (const char* icon :
             {"icon_menu.png", "icon_chat.png", "icon_dress.png", "icon_tool.png", "icon_cloakroom.png",
              "icon_houseDress.png", "icon_pet.png", "icon_estate.png", "icon_gashapon.png", "icon_sign.png",
              "icon_task.png", "icon_achievement.png"}) {
            mAssets.picture(HOUSE + icon, 100, 100, opaque);
        }
        mAssets.picture(HOUSE + "scene_tab.png", 320, 98, opaque);
        mAssets.picture(HOUSE + "orange_ellipse.png", 140, 80, opaque);
        mAssets.picture(HOUSE + "dress_bar_bg.png", 1000, 250, opaque);
        // At 413 x 99 its half sizes are 206.5 and 49.5, the numbers that return in the arrow
        // positions over the task button.
        mAssets.picture(HOUSE + "tool_bar_bg.png", 413, 99, opaque);
        for (const char* badge : {"menuRedDot.png", "chatRedDot.png", "chatNewMessageNumMany.png"}) {
            mAssets.picture(LIVING_ROOM + badge, static_cast<int>(BADGE_SIZE), static_cast<int>(BADGE_SIZE),
                            opaque);
        }
        mAssets.picture("stage/default/transparent.png", 10, 10, engine::Color4B(0, 0, 0, 0));
        mAssets.picture("stage/default/guide/taskArrow.png", 20, 10, opaque);
        // The sample's two movements are renamed to the ones the balloon plays: activity for the
        // status normal and newActivity for shaking.
        stagetest::ArmatureFixture balloon = stagetest::ArmatureFixture::sample("activity");
        balloon.movements[0].name = "activity";
        balloon.movements[1].name = "newActivity";
        balloon.write(mAssets.path("stage/default/livingRoom/activity/"), "activity");
        mAssets.plist("stage/config/MUI.plist", {{"HOUSEMALL_HOUSE", engine::Value("House")},
                                                 {"HOUSEMALL_ROOF", engine::Value("Roof")},
                                                 {"GUIDE_MENU_LOCKED", engine::Value("Locked for now")}});
        mPersons->mMeScene = "house";
        PromptManager::getInstance()->setScene(mScene);
        mGuide = GuideManager::getInstance();
    }

    // The status bar flag is a global that one test changes; left set, it would shift the top row
    // of later tests by 50.
    ~MainControlLayerTest() override {
        tivoro::isStatusbarIncludedInView = false;
        PromptManager::destroyInstance();
        Statistic::destroyInstance();
        GuideManager::destroyInstance();
    }

    // A bar for the module at the guide's progress, on the scene and named as the module creates it.
    MainControlLayer* makeBar(int32_t guideProgress = 0, const std::string& module = "house",
                              MainControlLayer::CategoryScene scene = MainControlLayer::HOUSE) {
        // The progress is set before create(), so the bar finds it however early it looks; no
        // notification is sent. Clearing the spy at the end keeps requests made while building out
        // of the tests' comparisons.
        mGuide->mProgressSubject.mProgress = static_cast<ProgressSubject::Progress>(guideProgress);
        auto* bar = MainControlLayer::create();
        bar->setModuleName(module);
        bar->switchToScene(scene);
        mScene->addChild(bar);
        mSpy.clear();
        return bar;
    }

    static std::vector<tivoro::Button*> buttonsOf(const engine::Node* bar) {
        return childrenOf<tivoro::Button>(bar);
    }

    // The arrow's place and the rotation of its picture (0 from the lower left, 270 from the lower right).
    static void expectArrow(const MainControlLayer* bar, const Vec2& point, float rotation) {
        // A failed ASSERT ends just this helper, and the calling test goes on.
        engine::Node* arrow = bar->getChildByName(MainControlLayer::ARROW_NODE_NAME);
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->getLocalZOrder(), INT_MAX);
        EXPECT_EQ(arrow->getPosition(), point);
        ASSERT_FALSE(arrow->getChildren().empty());
        EXPECT_FLOAT_EQ(arrow->getChildren()[0]->getRotation(), rotation);
        // The count is needed because getChildByName() gives one match and would hide a second
        // arrow left behind.
        size_t arrows = 0;
        for (const engine::Node* child : bar->getChildren()) {
            arrows += child->getName() == MainControlLayer::ARROW_NODE_NAME ? 1 : 0;
        }
        EXPECT_EQ(arrows, 1u);
    }

    // The texts of the toasts shown now.
    static std::vector<std::string> toasts() {
        // Reads the labels directly under each toast, so the result holds one entry per label, and
        // a toast already gone from the layer does not count.
        std::vector<std::string> texts;
        for (const engine::Node* toast : PromptManager::getInstance()->getToastLayer()->getChildren()) {
            for (const auto* label : childrenOf<engine::Label>(toast)) {
                texts.push_back(label->getString());
            }
        }
        return texts;
    }

    GuideManager* mGuide = nullptr;
};

TEST_F(MainControlLayerTest, BarStandsOnTheTopRowBelowTheStatusBar) {
    struct Case {
        const char* id;
        bool statusBarInView;
        float top;
    };
    const std::vector<Case> cases = {{"noStatusBar", false, TOP}, {"statusBarInView", true, TOP - 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mScene->removeAllChildren();
        // Set before makeBar(), because the bar takes the status bar into account when it is laid
        // out. What hangs on the top row moves by 50, so the tool button goes from 1835 to 1785,
        // while the bottom row stays at 105.
        tivoro::isStatusbarIncludedInView = c.statusBarInView;
        MainControlLayer* bar = makeBar();
        EXPECT_EQ(bar->getSeasideTownButton()->getPosition(), Vec2(SEASIDE_TOWN_WIDTH * 0.5f + 40, c.top));
        EXPECT_EQ(bar->getMenuButton()->getPosition(), Vec2(101, 105));
        EXPECT_EQ(bar->getChatButton()->getPosition(), Vec2(980, 105));
        EXPECT_EQ(bar->getDressButton()->getPosition(), Vec2(267, 105));
        EXPECT_EQ(bar->getToolButton()->getPosition(), Vec2(1002, c.top));
        // The balloon hangs 155 below the tool button, and its armature is a separate node at the
        // same point, so the two must be placed and hidden together.
        EXPECT_EQ(bar->getBalloonButton()->getPosition(), Vec2(1002, c.top - 155));
        EXPECT_FLOAT_EQ(bar->getBalloonButton()->getBoundingBox().size.width, 180);
        EXPECT_FLOAT_EQ(bar->getBalloonButton()->getBoundingBox().size.height, 180);
        EXPECT_EQ(bar->getActivityArmature()->getPosition(), Vec2(1002, c.top - 155));
        EXPECT_EQ(bar->getSceneSwitchBar()->getPosition(), Vec2(320, c.top));
        EXPECT_EQ(bar->getSceneSwitchBar()->getLocalZOrder(), 11);
        EXPECT_EQ(bar->getDressBar()->getPosition(), Vec2(532, 305));
        EXPECT_EQ(bar->getToolBar()->getPosition(), Vec2(720, c.top));
        EXPECT_EQ(bar->getTaskButton()->getPosition(), Vec2(212, 50));
        EXPECT_EQ(bar->getMenuButton()->getNormalFile(), HOUSE + "icon_menu.png");
        EXPECT_FLOAT_EQ(bar->getMenuButton()->getZoomScale(), 0.03f);
        EXPECT_TRUE(bar->getMenuButton()->isPressedActionEnabled());
        for (const engine::Node* hidden : std::vector<const engine::Node*>{
                 bar->getBalloonButton(), bar->getActivityArmature(), bar->getDressBar(), bar->getToolBar(),
                 bar->getMenuButton()->getChildByName(MainControlLayer::MENU_RED_DOT),
                 bar->getChatButton()->getChildByName(MainControlLayer::CHAT_NEW_IMAGE)}) {
            ASSERT_NE(hidden, nullptr);
            EXPECT_FALSE(hidden->isVisible());
        }
        EXPECT_EQ(bar->getActivityArmature()->getArmatureName(), "activity");
        auto* badge =
            bar->getChatButton()->getChildByName<engine::ui::ImageView*>(MainControlLayer::CHAT_NEW_IMAGE);
        EXPECT_EQ(badge->getPosition(), Vec2(120, 120));
        EXPECT_FALSE(badge->isTouchEnabled());
    }
}

TEST_F(MainControlLayerTest, EveryButtonAsksForItsViewForTheModule) {
    enum Bar { TOP_ROW, DRESS, TOOL };
    struct Case {
        const char* id;
        std::string module;
        Bar bar;
        size_t index;
        std::string view;
    };
    // Some cases use the roof as module to show that the request goes out under the name given to
    // setModuleName(), not under a fixed one. The index is the button's place in its bar.
    const std::vector<Case> cases = {
        {"menu", "house", TOP_ROW, 0, "menu"},
        {"chat", "house", TOP_ROW, 1, "chat"},
        {"balloon", "roof", TOP_ROW, 2, "balloon"},
        {"cloakRoom", "house", DRESS, 0, "cloakRoom"},
        {"houseDress", "roof", DRESS, 1, "houseDress"},
        {"pet", "house", DRESS, 2, "petCloakRoom"},
        {"estate", "house", DRESS, 3, "estate"},
        {"gashapon", "house", DRESS, 4, "gashapon"},
        {"sign", "roof", TOOL, 0, "signWob"},
        {"task", "house", TOOL, 1, "task"},
        {"achievement", "house", TOOL, 2, "achievement"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mScene->removeAllChildren();
        MainControlLayer* bar = makeBar(0, c.module);
        tivoro::Button* button = nullptr;
        if (c.bar == TOP_ROW) {
            tivoro::Button* const top[] = {bar->getMenuButton(), bar->getChatButton(),
                                           bar->getBalloonButton()};
            button = top[c.index];
            // The balloon is hidden on a new bar and could not be tapped; the status normal shows
            // it. The menu and chat cases do not depend on it.
            bar->setBalloonAttr(json(R"({"status":"normal"})"));
        } else {
            engine::Node* opener = c.bar == DRESS ? bar->getDressButton() : bar->getToolButton();
            tapCentreOf(opener);
            const auto buttons = buttonsOf(c.bar == DRESS ? bar->getDressBar() : bar->getToolBar());
            ASSERT_GT(buttons.size(), c.index);
            button = buttons[c.index];
        }
        mSpy.clear();
        tapCentreOf(button);
        EXPECT_EQ(sentRequests(c.module), std::vector<std::string>{transition(c.view)});
    }
}

TEST_F(MainControlLayerTest, DressBarShowsItsCaptions) {
    // Replaces the texts the constructor wrote, and must do so before makeBar(), when the captions
    // are read.
    mAssets.plist("stage/config/MUI.plist", {{"HOUSE_ICON_CLOAKROOM", engine::Value("Wardrobe")},
                                             {"HOUSE_ICON_GASHAPON", engine::Value("Capsules")}});
    MainControlLayer* bar = makeBar();
    const auto captions = childrenOf<engine::ui::Text>(bar->getDressBar());
    ASSERT_EQ(captions.size(), 5u);
    const float xs[] = {136, 320, 505, 690, 875};
    // Caption i belongs to button i: both share an x, with the button 145 - 52 = 93 higher.
    for (size_t i = 0; i < captions.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(captions[i]->getPosition(), Vec2(xs[i], 52));
        EXPECT_EQ(buttonsOf(bar->getDressBar())[i]->getPosition(), Vec2(xs[i], 145));
        EXPECT_FLOAT_EQ(captions[i]->getFontSize(), 30);
        EXPECT_EQ(captions[i]->getTextColor(), engine::Color4B(128, 128, 128, 255));
    }
    EXPECT_EQ(captions[0]->getString(), "Wardrobe");
    EXPECT_EQ(captions[4]->getString(), "Capsules");
}

TEST_F(MainControlLayerTest, DressAndToolButtonsToggleTheirBarsAndATouchOnTheMapDismissesThem) {
    MainControlLayer* bar = makeBar();
    tapCentreOf(bar->getDressButton());
    EXPECT_TRUE(bar->getDressBar()->isVisible());
    tapCentreOf(bar->getToolButton());
    EXPECT_TRUE(bar->getToolBar()->isVisible());
    EXPECT_TRUE(bar->getDressBar()->isVisible());
    tapCentreOf(bar->getDressButton());
    EXPECT_FALSE(bar->getDressBar()->isVisible());
    // Opened again by the setter, so that both bars are open when dismissBar() has to close them.
    bar->setDressBarVisible(true);
    bar->dismissBar();
    EXPECT_FALSE(bar->getDressBar()->isVisible());
    EXPECT_FALSE(bar->getToolBar()->isVisible());
    EXPECT_EQ(bar->getChildByName(MainControlLayer::ARROW_NODE_NAME), nullptr);
    EXPECT_TRUE(mSpy.texts().empty());
}

TEST_F(MainControlLayerTest, RunningTutorialLocksTheWardrobesButNotTheCapsules) {
    struct Case {
        const char* id;
        int32_t progress;
        bool locked;
    };
    // The cases sit on the edges: 14 is locked and 15 free for the invitor, 18 and 29 are locked
    // and 30 free for the invitee. Progress 0 stands for no guide and locks nothing.
    const std::vector<Case> cases = {
        {"noGuide", 0, false},          {"invitorFirstStep", 1, true},
        {"invitorMidway", 5, true},     {"invitorBackFromNest", 14, true},
        {"invitorRoofDone", 15, false}, {"invitorSeaside", 17, false},
        {"inviteeFirstStep", 18, true}, {"inviteeBackFromNest", 29, true},
        {"inviteeRoofDone", 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mScene->removeAllChildren();
        // removeAllChildren() has emptied the scene, so the prompts are attached to it again;
        // otherwise the toasts would have no layer to show on.
        PromptManager::getInstance()->setScene(mScene);
        MainControlLayer* bar = makeBar(c.progress);
        tapCentreOf(bar->getDressButton());
        // The locked buttons' tap areas are invisible buttons on the bar.
        std::vector<tivoro::Button*> buttons;
        // A locked button is disabled and does not answer a tap, so a transparent button of the
        // same size lies over it and brings up the toast. The picture's name is what tells the two
        // kinds apart.
        std::vector<tivoro::Button*> covers;
        for (tivoro::Button* button : buttonsOf(bar->getDressBar())) {
            (button->getNormalFile() == "stage/default/transparent.png" ? covers : buttons).push_back(button);
        }
        ASSERT_EQ(buttons.size(), 5u);
        ASSERT_EQ(covers.size(), c.locked ? 4u : 0u);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(buttons[i]->isEnabled(), !c.locked || i == 4) << i;
        }
        // Covers and buttons pair up by index because the capsules button, the one without a
        // cover, comes last.
        for (size_t i = 0; i < covers.size(); ++i) {
            EXPECT_EQ(covers[i]->getPosition(), buttons[i]->getPosition());
            EXPECT_EQ(covers[i]->getContentSize(), buttons[i]->getContentSize());
        }
        mSpy.clear();
        // Each tap goes to the centre of a button, where a cover takes it if there is one. When
        // locked, five taps give four toasts and a single request.
        for (tivoro::Button* button : buttons) {
            tapCentreOf(button);
        }
        if (c.locked) {
            EXPECT_EQ(sentRequests("house"), std::vector<std::string>{transition("gashapon")});
            EXPECT_EQ(toasts(), std::vector<std::string>(4, "Locked for now"));
            stagetest::FrameDriver::seconds(2.1);
            EXPECT_TRUE(toasts().empty());
        } else {
            EXPECT_EQ(sentRequests("house").size(), 5u);
            EXPECT_TRUE(toasts().empty());
        }
    }
}

TEST_F(MainControlLayerTest, TabsMarkTheSceneAndLeaveForTheOther) {
    struct Case {
        const char* id;
        MainControlLayer::CategoryScene scene;
        int32_t guideStatus;
        int32_t progress;
        bool roofTab;
        std::vector<std::string> guideSent;
        std::vector<std::string> sceneSent;
    };
    // The guide message depends on the status, not on the progress alone: roofTabOnTheHouse has
    // progress 11 but status 0 and sends none. With status 2 the progress picks the wording, 11
    // for the invitor and 26 for the invitee. On the roof the message still goes out, but there is
    // no other scene to leave for.
    const std::vector<Case> cases = {
        {"houseTabOnTheHouse", MainControlLayer::HOUSE, 0, 0, false, {}, {}},
        {"houseTabOnTheRoof", MainControlLayer::ROOF, 0, 0, false, {}, {transition("house")}},
        {"roofTabOnTheHouse", MainControlLayer::HOUSE, 0, 11, true, {}, {transition("roof")}},
        {"roofTabOnTheRoof", MainControlLayer::ROOF, 0, 0, true, {}, {}},
        {"roofGuideInvitor",
         MainControlLayer::HOUSE,
         2,
         11,
         true,
         {progress("invitor_startAtRoof")},
         {transition("roof")}},
        {"roofGuideInvitee",
         MainControlLayer::HOUSE,
         2,
         26,
         true,
         {progress("invitee_startAtRoof")},
         {transition("roof")}},
        {"roofGuideOnTheRoof", MainControlLayer::ROOF, 2, 11, true, {progress("invitor_startAtRoof")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mScene->removeAllChildren();
        // The person's scene, the module and the bar's scene are kept in step, so the transition
        // is looked for under the scene being left.
        mPersons->mMeScene = c.scene == MainControlLayer::HOUSE ? "house" : "roof";
        MainControlLayer* bar = makeBar(c.progress, mPersons->mMeScene, c.scene);
        bar->setGuideStatus(c.guideStatus);
        mSpy.clear();
        const auto tabs = buttonsOf(bar->getSceneSwitchBar());
        ASSERT_EQ(tabs.size(), 2u);
        EXPECT_EQ(tabs[0]->getPosition(), Vec2(87, 49));
        EXPECT_EQ(tabs[1]->getPosition(), Vec2(227, 49));
        // The roof tab is 160 wide, half of the 320 wide bar picture, and takes its full height of
        // 98.
        EXPECT_FLOAT_EQ(tabs[1]->getBoundingBox().size.width, 160);
        EXPECT_FLOAT_EQ(tabs[1]->getBoundingBox().size.height, 98);
        EXPECT_EQ(tabs[1]->getLocalZOrder(), 3);
        tapCentreOf(tabs[c.roofTab ? 1 : 0]);
        EXPECT_EQ(sentRequests("newUserGuide"), c.guideSent);
        EXPECT_EQ(sentRequests(mPersons->mMeScene), c.sceneSent);
    }
}

TEST_F(MainControlLayerTest, SwitchToSceneMovesTheSelectionAndSwapsTheColours) {
    const engine::Color4B white(255, 255, 255, 255);
    const engine::Color4B orange(255, 197, 54, 255);
    struct Case {
        const char* id;
        int32_t scene;
        Vec2 selection;
        engine::Color4B house;
        engine::Color4B roof;
    };
    // An unknown scene leaves the tabs as they were.
    const std::vector<Case> cases = {
        {"roof", 1, {227, 49}, orange, white},
        {"unknownKeepsTheRoof", 7, {227, 49}, orange, white},
        {"house", 0, {87, 49}, white, orange},
    };
    // One bar and the same text nodes serve all cases, so unknownKeepsTheRoof starts from the
    // roof's selection. Scene 7 is still what getCurScene() answers afterwards, though the
    // selection and the colours do not follow it.
    MainControlLayer* bar = makeBar();
    auto* houseText =
        bar->getSceneSwitchBar()->getChildByName<engine::ui::Text*>(MainControlLayer::SCENE_HOUSE);
    auto* roofText =
        bar->getSceneSwitchBar()->getChildByName<engine::ui::Text*>(MainControlLayer::SCENE_ROOF);
    ASSERT_NE(houseText, nullptr);
    ASSERT_NE(roofText, nullptr);
    EXPECT_EQ(houseText->getString(), "House");
    EXPECT_EQ(roofText->getString(), "Roof");
    EXPECT_FLOAT_EQ(roofText->getFontSize(), 50);
    EXPECT_EQ(roofText->getPosition(), Vec2(227, 49));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        bar->switchToScene(static_cast<MainControlLayer::CategoryScene>(c.scene));
        EXPECT_EQ(bar->getCurScene(), c.scene);
        EXPECT_EQ(
            bar->getSceneSwitchBar()->getChildByName(MainControlLayer::SCENE_SELECTED_VIEW)->getPosition(),
            c.selection);
        EXPECT_EQ(houseText->getTextColor(), c.house);
        EXPECT_EQ(roofText->getTextColor(), c.roof);
    }
}

TEST_F(MainControlLayerTest, SeasideTownCountsTheEventAndTakesMeThere) {
    struct Case {
        const char* id;
        int32_t guideStatus;
        int32_t progress;
        std::vector<std::string> guideSent;
    };
    // Progress 15 and 30 pick the invitor's and the invitee's wording, but with guide status 3;
    // noGuide has progress 15 too and sends nothing to the guide.
    const std::vector<Case> cases = {
        {"noGuide", 0, 15, {}},
        {"guideInvitor", 3, 15, {progress("invitor_startAtSeasideTown")}},
        {"guideInvitee", 3, 30, {progress("invitee_startAtSeasideTown")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mScene->removeAllChildren();
        // The bar belongs to the roof, yet the transition is expected from the module house. The
        // event count goes out in all three cases, guide or not.
        MainControlLayer* bar = makeBar(c.progress, "roof", MainControlLayer::ROOF);
        bar->setGuideStatus(c.guideStatus);
        mSpy.clear();
        tapCentreOf(bar->getSeasideTownButton());
        EXPECT_EQ(sentRequests("newUserGuide"), c.guideSent);
        EXPECT_EQ(
            sentRequests("statistic"),
            std::vector<std::string>{R"({"OPERATION":"statisticEvent","EVENT":"OutdoorEvent_fromButton"})"});
        EXPECT_EQ(sentRequests("house"), std::vector<std::string>{transition("seasideTown")});
    }
}

TEST_F(MainControlLayerTest, GuideStatusPutsOneArrowOverItsButton) {
    struct Case {
        const char* id;
        int32_t status;
        bool toolBarOpen;
        bool arrow;
        Vec2 point;
        float rotation;
        bool seasideVisible;
    };
    const float seasideX = SEASIDE_TOWN_WIDTH * 0.5f + 40;
    // The tool bar is centred at (720, TOP), so its lower left corner is at (720 - 206.5, TOP -
    // 49.5). Adding the task button's (212, 50) gives (725.5, 1835.5) in the coordinates of the
    // whole control layer.
    const std::vector<Case> cases = {
        {"taskOnTheToolButton", 1, false, true, {1002, TOP}, 0, false},
        {"taskOnTheTaskButton", 1, true, true, {720 - 206.5f + 212, TOP - 49.5f + 50}, 0, false},
        {"roofTab", 2, false, true, {400, TOP}, 270, false},
        {"seasideTown", 3, false, true, {seasideX, TOP}, 270, true},
        {"noneLeavesTheButtons", 0, false, false, {}, 0, true},
        {"unknown", 9, false, false, {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mScene->removeAllChildren();
        MainControlLayer* bar = makeBar();
        // The tool button starts hidden and the seaside button shown, the opposite of what status
        // 1 asks for, so a change can be seen.
        bar->setToolButtonVisible(false);
        bar->setSeasideTownButtonVisible(true);
        bar->setToolBarVisible(c.toolBarOpen);
        // Status 2 first puts up an arrow, so each case has one to move or remove. It also hides
        // the seaside button, which is why that one is shown again before the status under test.
        bar->setGuideStatus(2);
        bar->setSeasideTownButtonVisible(true);
        bar->setGuideStatus(c.status);
        EXPECT_EQ(bar->getGuideStatus(), c.status);
        if (c.arrow) {
            expectArrow(bar, c.point, c.rotation);
        } else {
            EXPECT_EQ(bar->getChildByName(MainControlLayer::ARROW_NODE_NAME), nullptr);
        }
        EXPECT_EQ(bar->getSeasideTownButton()->isVisible(), c.seasideVisible);
        EXPECT_EQ(bar->getToolButton()->isVisible(), c.status == 1);
    }
}

TEST_F(MainControlLayerTest, TaskArrowFollowsTheToolBarUntilTheTaskButtonIsTapped) {
    MainControlLayer* bar = makeBar(8);
    bar->setGuideStatus(1);
    tapCentreOf(bar->getToolButton());
    // With the bar open the task button can be seen, so the arrow moves to it from the button that
    // opened the bar; closing the bar sends it back.
    expectArrow(bar, {720 - 206.5f + 212, TOP - 49.5f + 50}, 0);
    bar->dismissBar();
    expectArrow(bar, {1002, TOP}, 0);
    tapCentreOf(bar->getToolButton());
    tapCentreOf(bar->getTaskButton());
    // The tap on the task button ends the guide step: the status falls to 0, and a further tap on
    // the tool button brings no arrow back. The house module sends one request, the usual
    // transition.
    EXPECT_EQ(bar->getGuideStatus(), 0);
    EXPECT_EQ(bar->getChildByName(MainControlLayer::ARROW_NODE_NAME), nullptr);
    EXPECT_EQ(sentRequests("house"), std::vector<std::string>{transition("task")});
    tapCentreOf(bar->getToolButton());
    EXPECT_EQ(bar->getChildByName(MainControlLayer::ARROW_NODE_NAME), nullptr);
}

TEST_F(MainControlLayerTest, ChatButtonCallbackReplacesTheChatView) {
    MainControlLayer* bar = makeBar();
    std::vector<engine::Ref*> senders;
    // With a callback set, the tap reaches it with the button as sender, and no request goes to
    // the host.
    bar->setChatButtonCallback([&senders](engine::Ref* sender) { senders.push_back(sender); });
    tapCentreOf(bar->getChatButton());
    EXPECT_EQ(senders, std::vector<engine::Ref*>{bar->getChatButton()});
    EXPECT_TRUE(mSpy.texts().empty());
}

TEST_F(MainControlLayerTest, MenuAndChatBadgesFollowTheMessageCount) {
    enum Attr { MENU, CHAT };
    enum Shows { HIDDEN, SHOWN, DIGIT, MANY };
    struct Case {
        const char* id;
        Attr attr;
        const char* attrs;
        Shows shows;
        const char* digit = "";
    };
    // One bar runs through the table, so the order matters. A number instead of a text and a
    // missing member expect the menu dot as the case before left it: shown after "2", hidden after
    // "0". The chat badge writes 1 and 3 as a digit and turns to the picture at 4; an empty text
    // is not taken for none.
    const std::vector<Case> cases = {
        {"menuSome", MENU, R"({"newMessageNum":"2"})", SHOWN},
        {"menuNumberIsNotRead", MENU, R"({"newMessageNum":0})", SHOWN},
        {"menuNone", MENU, R"({"newMessageNum":"0"})", HIDDEN},
        {"menuMissingMember", MENU, R"({"other":"0"})", HIDDEN},
        {"chatOne", CHAT, R"({"newMessageNum":"1"})", DIGIT, "1"},
        {"chatThree", CHAT, R"({"newMessageNum":"3"})", DIGIT, "3"},
        {"chatFour", CHAT, R"({"newMessageNum":"4"})", MANY},
        {"chatTwelve", CHAT, R"({"newMessageNum":"12"})", MANY},
        {"chatNone", CHAT, R"({"newMessageNum":"0"})", HIDDEN},
        {"chatEmpty", CHAT, R"({"newMessageNum":""})", MANY},
    };
    MainControlLayer* bar = makeBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const rapidjson::Document attrs = json(c.attrs);
        const bool result = c.attr == MENU ? bar->setMenuAttr(attrs) : bar->setChatAttr(attrs);
        // True even for attributes without a readable count; the result tells whether the badge is
        // there.
        EXPECT_TRUE(result);
        engine::Node* badge = c.attr == MENU
                                  ? bar->getMenuButton()->getChildByName(MainControlLayer::MENU_RED_DOT)
                                  : bar->getChatButton()->getChildByName(MainControlLayer::CHAT_NEW_IMAGE);
        EXPECT_EQ(badge->isVisible(), c.shows != HIDDEN);
        if (c.shows == DIGIT || c.shows == MANY) {
            // A single child means that the digit or picture of the case before was taken away.
            ASSERT_EQ(badge->getChildren().size(), 1u);
            engine::Node* shown = badge->getChildren()[0];
            EXPECT_EQ(shown->getPosition(), Vec2(BADGE_SIZE / 2, BADGE_SIZE / 2));
            auto* digit = dynamic_cast<engine::ui::Text*>(shown);
            auto* many = dynamic_cast<engine::ui::ImageView*>(shown);
            if (c.shows == DIGIT) {
                ASSERT_NE(digit, nullptr);
                EXPECT_EQ(digit->getString(), c.digit);
                EXPECT_FLOAT_EQ(digit->getFontSize(), 40);
            } else {
                ASSERT_NE(many, nullptr);
                EXPECT_EQ(many->getFileName(), LIVING_ROOM + "chatNewMessageNumMany.png");
            }
        }
    }
}

TEST_F(MainControlLayerTest, BadgeAttributesFailWithoutTheirBadge) {
    MainControlLayer* bar = makeBar();
    // The attributes are valid, so the false can come only from the badge that is no longer there.
    bar->getMenuButton()->removeChildByName(MainControlLayer::MENU_RED_DOT);
    bar->getChatButton()->removeChildByName(MainControlLayer::CHAT_NEW_IMAGE);
    EXPECT_FALSE(bar->setMenuAttr(json(R"({"newMessageNum":"2"})")));
    EXPECT_FALSE(bar->setChatAttr(json(R"({"newMessageNum":"2"})")));
}

TEST_F(MainControlLayerTest, BalloonStatusShowsPlaysOrHidesTheBalloon) {
    struct Case {
        const char* id;
        const char* attrs;
        bool visible;
        const char* movement;
    };
    // Each case starts where the one before it left the balloon.
    const std::vector<Case> cases = {
        {"shaking", R"({"status":"shaking"})", true, "newActivity"},
        {"invisible", R"({"status":"invisible"})", false, "newActivity"},
        {"normal", R"({"status":"normal"})", true, "activity"},
        {"unknownChangesNothing", R"({"status":"blinking"})", true, "activity"},
        {"notATextChangesNothing", R"({"status":1})", true, "activity"},
        {"noStatus", R"({"other":"invisible"})", true, "activity"},
        {"notAnObject", R"(["invisible"])", true, "activity"},
    };
    // Hiding does not touch the animation: invisible keeps newActivity from the case before. The
    // last four cases carry no usable status and must leave both visibility and movement alone,
    // even with an array in place of an object.
    MainControlLayer* bar = makeBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(bar->setBalloonAttr(json(c.attrs)));
        EXPECT_EQ(bar->getBalloonButton()->isVisible(), c.visible);
        // Picture and tap area are separate nodes and have to agree, or a balloon nobody sees
        // could still be tapped.
        EXPECT_EQ(bar->getActivityArmature()->isVisible(), c.visible);
        EXPECT_EQ(bar->getActivityArmature()->getAnimation()->getCurrentMovementID(), c.movement);
    }
}

TEST_F(MainControlLayerTest, TaskCountPutsOneDotOnTheToolAndTaskButtons) {
    struct Case {
        const char* id;
        const char* attrs;
        bool dots;
    };
    // Each case starts where the one before it left the dots.
    const std::vector<Case> cases = {
        {"some", R"({"newMessageNum":"5"})", true},
        {"againKeepsOne", R"({"newMessageNum":"6"})", true},
        {"notATextKeepsThem", R"({"newMessageNum":0})", true},
        {"none", R"({"newMessageNum":"0"})", false},
    };
    // againKeepsOne sends a second count while the dots are there and expects no second dot. The
    // number 0 is not a text and leaves them, whereas the text "0" takes them off.
    MainControlLayer* bar = makeBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(bar->setTaskAttr(json(c.attrs)));
        struct Dot {
            const engine::Node* button;
            const char* picture;
            float width;
            Vec2 position;
        };
        // Both pictures are 90 wide in the asset root, so the widths stand for scales of one half
        // (45) and one third (30).
        for (const Dot& dot : {Dot{bar->getToolButton(), "menuRedDot.png", 45, {80, 80}},
                               Dot{bar->getTaskButton(), "chatRedDot.png", 30, {70, 70}}}) {
            std::vector<engine::ui::ImageView*> found;
            for (auto* view : childrenOf<engine::ui::ImageView>(dot.button)) {
                if (view->getName() == MainControlLayer::NEW_MESSAGE_NODE_NAME) {
                    found.push_back(view);
                }
            }
            // Invisible children would be found too, so zero means that the dot was removed and
            // not just hidden.
            ASSERT_EQ(found.size(), c.dots ? 1u : 0u);
            if (c.dots) {
                EXPECT_EQ(found[0]->getFileName(), LIVING_ROOM + dot.picture);
                EXPECT_EQ(found[0]->getPosition(), dot.position);
                EXPECT_FLOAT_EQ(found[0]->getBoundingBox().size.width, dot.width);
            }
        }
    }
}

} // namespace

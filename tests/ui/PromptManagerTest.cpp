/*
 * Exercises the PromptManager singleton, which puts message boxes and toasts on two layers of its
 * own above the current scene. The helpers reach into a box by child position, so these tests
 * depend on the order in which a box adds its parts. Buttons are pressed with simulated touches
 * and toasts are aged by stepping frames. Tests that expect something to show call setScene first.
 */
#include "ui/PromptManager.h"

#include "UiTestScene.h"

#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/Scale9Sprite.h>
#include <engine/ui/Button.h>

#include <climits>
#include <string>
#include <vector>

namespace {

class PromptManagerTest : public uitest::UiTestScene {
protected:
    void TearDown() override {
        // The manager goes first, while the Director and the scene carrying its layers still
        // exist. Dropping the instance also gives the next test a manager without a scene.
        PromptManager::destroyInstance();
        uitest::UiTestScene::TearDown();
    }

    static PromptManager* prompts() { return PromptManager::getInstance(); }

    // The box layer's panel and the layout on it that holds the lines and buttons.
    static engine::Node* boxAt(size_t index) { return prompts()->getDialogLayer()->getChildren().at(index); }
    // Child 1 of a box is the panel; a close button, when asked for, follows as child 2.
    static engine::Scale9Sprite* panelOf(engine::Node* box) {
        return dynamic_cast<engine::Scale9Sprite*>(box->getChildren().at(1));
    }
    static engine::Node* contentOf(engine::Node* box) { return panelOf(box)->getChildren().at(0); }

    // Collects the direct children of the content layout. Button captions are not among them: a
    // box with "Hello" and an "OK" button yields one line.
    static std::vector<engine::Label*> linesOf(engine::Node* box) {
        std::vector<engine::Label*> lines;
        for (engine::Node* child : contentOf(box)->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                lines.push_back(label);
            }
        }
        return lines;
    }
    static std::vector<engine::Scale9Sprite*> facesOf(engine::Node* box) {
        std::vector<engine::Scale9Sprite*> faces;
        for (engine::Node* child : contentOf(box)->getChildren()) {
            if (auto* face = dynamic_cast<engine::Scale9Sprite*>(child)) {
                faces.push_back(face);
            }
        }
        return faces;
    }
    static void press(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
};

TEST_F(PromptManagerTest, NothingShowsBeforeTheScene) {
    prompts()->showToast_singleLine("hello");
    prompts()->showMessageBox_onlyOkButton("hello", "OK", {}, true);
    // A null scene is accepted and creates no layers, so the getter below still returns null.
    prompts()->setScene(nullptr);
    EXPECT_EQ(prompts()->getCurDialogNum(), 0);
    EXPECT_EQ(prompts()->getDialogLayer(), nullptr);
    EXPECT_EQ(mScene->getChildrenCount(), 0u);
}

TEST_F(PromptManagerTest, LayersLieOnTopOfTheSceneAndAreReplacedWithIt) {
    // An ordinary child with a raised z-order, there to prove that the layers are placed above
    // what the scene already holds.
    mScene->addChild(engine::Node::create(), 5);
    prompts()->setScene(mScene);
    engine::Layer* dialogs = prompts()->getDialogLayer();
    ASSERT_EQ(mScene->getChildrenCount(), 3u);
    EXPECT_EQ(mScene->getChildren()[1], dialogs);
    EXPECT_EQ(mScene->getChildren()[2], prompts()->getToastLayer());
    // Both layers share the highest z-order, so their sequence among the children is what puts
    // toasts above dialogs.
    EXPECT_EQ(dialogs->getLocalZOrder(), INT_MAX);
    EXPECT_EQ(prompts()->getToastLayer()->getLocalZOrder(), INT_MAX);

    // Setting the same scene again builds new layers and takes the old pair out: 1 + 2 children
    // remain, not 1 + 4.
    prompts()->setScene(mScene);
    EXPECT_EQ(mScene->getChildrenCount(), 3u);
    EXPECT_NE(prompts()->getDialogLayer(), dialogs);
}

TEST_F(PromptManagerTest, MessageBoxSizeAndLinesFollowTheText) {
    prompts()->setScene(mScene);
    struct Case {
        const char* id;
        std::string text;
        float panelHeight;
        std::vector<float> lineYs;
        engine::Vec2 firstAnchor;
        float firstX;
    };
    std::string thirtyCjk;
    for (int i = 0; i < 30; ++i) {
        thirtyCjk += "中";
    }
    // For three lines the text area is 3 * 75 + 160 = 385 high and the panel 385 + 156 = 541. The
    // last line sits at y = 180 and each one before it 75 higher, so the first is at 180 + 2 * 75
    // = 330. A single line is centred at 735 / 2 = 367.5, while several start at x = 0. The line
    // break in "ab\ncd" splits the text although it is short.
    const Case cases[] = {
        // Text area 735 x (N * 75 + 160); the panel adds 140 x 156.
        {"oneLineCentred", "Hello", 75 + 160 + 156, {180}, {0.5f, 0.0f}, 367.5f},
        {"thirtyCjkInThreeLines", thirtyCjk, 385 + 156, {330, 255, 180}, {0.0f, 0.0f}, 0.0f},
        {"twoLinesLeftAligned", "ab\ncd", 150 + 160 + 156, {255, 180}, {0.0f, 0.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        prompts()->showMessageBox_onlyOkButton(c.text, "OK", {}, false);
        // Boxes of earlier cases stay open, so the newest one has the highest index. The check
        // after the loop counts on this when it takes box 1 for the second case.
        engine::Node* box = boxAt(static_cast<size_t>(prompts()->getCurDialogNum() - 1));
        engine::Scale9Sprite* panel = panelOf(box);
        EXPECT_EQ(panel->getContentSize(), engine::Size(875, c.panelHeight));
        EXPECT_EQ(panel->getPosition(), engine::Vec2(540, 960));
        const auto lines = linesOf(box);
        ASSERT_EQ(lines.size(), c.lineYs.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i]->getPositionY(), c.lineYs[i]);
            EXPECT_EQ(lines[i]->getPositionX(), c.firstX);
            EXPECT_EQ(lines[i]->getAnchorPoint(), c.firstAnchor);
            EXPECT_EQ(lines[i]->getTextColor(), engine::Color4B(249, 98, 130, 255));
        }
        EXPECT_EQ(contentOf(box)->getPosition(), engine::Vec2(70, 56));
    }
    // 26, 26 and 8 width units.
    const auto cjkLines = linesOf(boxAt(1));
    // substr counts bytes, and this character takes 3 in UTF-8 and 2 width units. Thirteen of them
    // fill a line of 26 units, and the last line gets the 4 that remain after 26 characters.
    EXPECT_EQ(cjkLines[0]->getString(), thirtyCjk.substr(0, 13 * 3));
    EXPECT_EQ(cjkLines[2]->getString(), thirtyCjk.substr(26 * 3));
}

TEST_F(PromptManagerTest, ButtonsCloseTheBoxBeforeTheirCallback) {
    prompts()->setScene(mScene);
    std::vector<std::string> calls;
    // The returned callback notes how many boxes are open when it runs. "ok:1" after pressing one
    // of two boxes therefore shows that its box was closed before the call.
    auto record = [&](const char* name) {
        return [&calls, name] {
            calls.push_back(std::string(name) + ":" + std::to_string(prompts()->getCurDialogNum()));
        };
    };
    prompts()->showMessageBox_twoButton("first", "No", "Yes", record("no"), record("yes"), false);
    prompts()->showMessageBox_onlyOkButton("second", "OK", record("ok"), true);
    EXPECT_EQ(prompts()->getCurDialogNum(), 2);

    const auto twoFaces = facesOf(boxAt(0));
    ASSERT_EQ(twoFaces.size(), 2u);
    EXPECT_EQ(twoFaces[0]->getPosition(), engine::Vec2(180, 44));
    EXPECT_EQ(twoFaces[1]->getPosition(), engine::Vec2(550, 44));
    EXPECT_EQ(twoFaces[0]->getContentSize(), engine::Size(280, 110));
    const auto oneFace = facesOf(boxAt(1));
    ASSERT_EQ(oneFace.size(), 1u);
    EXPECT_EQ(oneFace[0]->getPosition(), engine::Vec2(367.5f, 44));

    // Only the top box takes touches: the one-button box lies over the other.
    press(oneFace[0]);
    EXPECT_EQ(calls, std::vector<std::string>{"ok:1"});
    // With the upper box gone, the lower one gets its touches. Its faces were collected earlier
    // and stay valid because that box has been open all along.
    press(twoFaces[1]);
    EXPECT_EQ(calls, (std::vector<std::string>{"ok:1", "yes:0"}));
    EXPECT_EQ(prompts()->getCurDialogNum(), 0);
    step();
}

TEST_F(PromptManagerTest, CloseButtonOnlyClosesAndAnEmptyCallbackIsAllowed) {
    prompts()->setScene(mScene);
    bool called = false;
    prompts()->showMessageBox_onlyOkButton(
        "text", "OK", [&] { called = true; }, true);
    engine::Node* box = boxAt(0);
    ASSERT_EQ(box->getChildrenCount(), 3u);
    auto* close = dynamic_cast<engine::ui::Button*>(box->getChildren()[2]);
    ASSERT_NE(close, nullptr);
    // 35 in from the panel's upper right corner.
    const engine::Size panel = panelOf(box)->getContentSize();
    // For this one-line text the panel is 875 x 391, which puts the button at (942.5, 1120.5).
    EXPECT_EQ(close->getPosition(), engine::Vec2(540 + panel.width / 2 - 35, 960 + panel.height / 2 - 35));
    tap(close->getPosition());
    EXPECT_EQ(prompts()->getCurDialogNum(), 0);
    EXPECT_FALSE(called);

    prompts()->showMessageBox_twoButton("text", "A", "B", {}, {}, false);
    EXPECT_EQ(boxAt(0)->getChildrenCount(), 2u);
    // The callback behind this button is empty, and the press must still close the box.
    press(facesOf(boxAt(0))[0]);
    EXPECT_EQ(prompts()->getCurDialogNum(), 0);
}

TEST_F(PromptManagerTest, ToastPopsInStaysAndRemovesItself) {
    prompts()->setScene(mScene);
    prompts()->showToast_singleLine("saved");
    prompts()->showToast_singleLine("again");
    engine::Layer* toasts = prompts()->getToastLayer();
    ASSERT_EQ(toasts->getChildrenCount(), 2u);
    EXPECT_EQ(prompts()->getCurDialogNum(), 0);
    engine::Node* toast = toasts->getChildren()[0];
    EXPECT_EQ(toast->getPosition(), engine::Vec2(540, 960));
    EXPECT_FLOAT_EQ(toast->getScaleX(), 1.3f);
    EXPECT_FLOAT_EQ(toast->getScaleY(), 1.0f);
    // The steps add up to 36, 78 and 12 frames. The toasts are still there after 114 frames, about
    // 1.9 seconds, and gone after 126, about 2.1 seconds.
    stepFor(0.6f);
    EXPECT_FLOAT_EQ(toast->getScaleX(), 1.0f);
    stepFor(1.3f);
    EXPECT_EQ(toasts->getChildrenCount(), 2u);
    stepFor(0.2f);
    EXPECT_EQ(toasts->getChildrenCount(), 0u);
}

TEST_F(PromptManagerTest, ToastNodeOnlyGrowsAroundItsLabel) {
    for (const std::string text : {"a", "a much longer notice that needs a wider box than the picture"}) {
        SCOPED_TRACE(text);
        engine::Node* toast = tivoro::createToast_singleLine(text, 48, engine::Color4B(1, 2, 3, 255));
        auto* label = dynamic_cast<engine::Label*>(toast->getChildren().at(0));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getTextColor(), engine::Color4B(1, 2, 3, 255));
        const engine::Size labelSize = label->getContentSize();
        const engine::Size size = toast->getContentSize();
        // The picture is 100 x 80.
        EXPECT_EQ(size.width, std::max(100.0f, labelSize.width + 60));
        EXPECT_EQ(size.height, std::max(80.0f, labelSize.height + 40));
        EXPECT_EQ(label->getPosition(), engine::Vec2(size.width / 2, size.height / 2));
    }
}

} // namespace

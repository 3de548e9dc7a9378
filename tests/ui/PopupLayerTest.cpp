/*
 * Drives a real PopupLayer inside a hand-stepped scene and checks its layout, its buttons and the
 * way it closes. The helpers find the popup's parts by child name and by type, and turn a node's
 * centre into a world point that can be tapped. The expected positions are in the coordinates of
 * the parent node, so those of labels and buttons count from the panel's corner.
 */
#include "ui/PopupLayer.h"

#include "UiTestScene.h"

#include <engine/Label.h>
#include <engine/Scale9Sprite.h>
#include <engine/ui/Button.h>

#include <string>
#include <vector>

namespace {

class PopupLayerTest : public uitest::UiTestScene {
protected:
    PopupLayer* addPopup() {
        PopupLayer* popup = PopupLayer::create("");
        mScene->addChild(popup);
        return popup;
    }

    static engine::Node* panelOf(PopupLayer* popup) { return popup->getChildByName(PopupLayer::BACKGROUND); }

    // Looks at direct children only and keeps their order. A button's caption sits one level
    // deeper, inside its face, so asking the panel for labels gives just the title and the
    // content.
    template <typename T> static std::vector<T*> childrenOf(engine::Node* node) {
        std::vector<T*> found;
        for (engine::Node* child : node->getChildren()) {
            if (auto* typed = dynamic_cast<T*>(child)) {
                found.push_back(typed);
            }
        }
        return found;
    }

    static engine::Vec2 worldCentreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        // tap() takes world points, while the centre is known in the node's own space, so it has
        // to be converted.
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
};

TEST_F(PopupLayerTest, PanelSitsCentredAndTheBackdropTakesEveryTouch) {
    bool belowClicked = false;
    auto* below = engine::ui::Button::create("stage/default/guest/button_background.png");
    // This spot is covered by the backdrop but not by the panel: a panel 862 wide centred on x =
    // 540 starts at 540 - 431 = 109.
    below->setPosition({100, 100});
    below->addClickEventListener([&](engine::Ref*) { belowClicked = true; });
    mScene->addChild(below);

    PopupLayer* popup = addPopup();
    EXPECT_EQ(popup->getContentSize(), engine::Size(1080, 1920));
    auto* panel = dynamic_cast<engine::Scale9Sprite*>(panelOf(popup));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), engine::Size(862, 402));
    EXPECT_EQ(panel->getPosition(), engine::Vec2(540, 960));

    tap({100, 100});
    EXPECT_FALSE(belowClicked);
    // The tap must not close the popup either; it is still attached to the scene.
    EXPECT_EQ(popup->getParent(), mScene);

    // Another picture may be named; a missing one still gives a popup with a panel.
    PopupLayer* other = PopupLayer::create("stage/default/missing.png");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(panelOf(other), nullptr);
}

TEST_F(PopupLayerTest, GivenTextsBecomeLabelsAndButtonTitlesDecideTheButtons) {
    struct Case {
        const char* id;
        const char* title;
        const char* content;
        const char* first;
        const char* second;
        std::vector<engine::Vec2> faces;
        engine::Size faceSize;
        float buttonFontSize;
        size_t labels;
    };
    // The first title decides the layout. Without it a second title gives one wide-set button at
    // 431, half of the panel's 862; with it there are two buttons placed evenly about that middle,
    // (233 + 629) / 2 = 431, even when the second title is null. A null title or content adds no
    // label.
    const Case cases[] = {
        {"nothing", nullptr, nullptr, nullptr, nullptr, {}, {}, 0, 0},
        {"titleAndText", "Title", "Some text", nullptr, nullptr, {}, {}, 0, 2},
        {"onlySecond", nullptr, "Sure?", nullptr, "OK", {{431, 105}}, {280, 100}, 45, 1},
        {"both", "T", "Sure?", "No", "Yes", {{233, 110}, {629, 110}}, {326, 100}, 55, 2},
        {"firstWithoutSecond", nullptr, nullptr, "No", nullptr, {{233, 110}, {629, 110}}, {326, 100}, 55, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        PopupLayer* popup = addPopup();
        popup->setPopupLayer(c.title, c.content, c.first, {}, c.second, {});
        engine::Node* panel = panelOf(popup);
        const auto labels = childrenOf<engine::Label>(panel);
        // Has to be an ASSERT, since labels[0] and labels.back() are read below.
        ASSERT_EQ(labels.size(), c.labels);
        if (c.title) {
            EXPECT_EQ(labels[0]->getString(), c.title);
            EXPECT_EQ(labels[0]->getPosition(), engine::Vec2(431, 332));
            EXPECT_EQ(labels[0]->getSystemFontSize(), 55);
            EXPECT_EQ(labels[0]->getTextColor(), engine::Color4B(249, 98, 130, 255));
        }
        // The content label comes after the title's, so back() finds it whether or not there is a
        // title.
        if (c.content) {
            EXPECT_EQ(labels.back()->getPosition(), engine::Vec2(431, 241));
            EXPECT_EQ(labels.back()->getDimensions(), engine::Size(702, 152));
        }
        const auto faces = childrenOf<engine::Scale9Sprite>(panel);
        ASSERT_EQ(faces.size(), c.faces.size());
        for (size_t i = 0; i < faces.size(); ++i) {
            EXPECT_EQ(faces[i]->getPosition(), c.faces[i]);
            EXPECT_EQ(faces[i]->getContentSize(), c.faceSize);
            const auto faceLabels = childrenOf<engine::Label>(faces[i]);
            ASSERT_EQ(faceLabels.size(), 1u);
            EXPECT_EQ(faceLabels[0]->getSystemFontSize(), c.buttonFontSize);
            EXPECT_EQ(faceLabels[0]->getTextColor(), engine::Color4B(255, 255, 255, 255));
        }
        popup->removeFromParent();
    }
}

TEST_F(PopupLayerTest, AButtonRemovesThePopupThenCallsBackWithItself) {
    PopupLayer* popup = addPopup();
    std::vector<std::string> calls;
    engine::Ref* pressed = nullptr;
    popup->setPopupLayer(
        nullptr, "Sure?", "No", [&](engine::Ref*) { calls.push_back("no"); }, "Yes",
        [&](engine::Ref* sender) {
            pressed = sender;
            // Asks the popup for its parent from inside the callback, so the popup must already be
            // detached yet still alive at this moment.
            calls.push_back(popup->getParent() ? "yes:shown" : "yes:removed");
        });
    const auto faces = childrenOf<engine::Scale9Sprite>(panelOf(popup));
    // Fetched before the tap, because the tap takes the popup out of the scene; afterwards the
    // pointer is merely compared.
    auto* yesButton = childrenOf<engine::ui::Button>(faces[1]).at(0);
    tap(worldCentreOf(faces[1]));
    EXPECT_EQ(calls, std::vector<std::string>{"yes:removed"});
    EXPECT_EQ(pressed, yesButton);
    EXPECT_EQ(mScene->getChildrenCount(), 0u);

    // An empty callback only closes.
    PopupLayer* quiet = addPopup();
    quiet->setPopupLayer(nullptr, nullptr, nullptr, {}, "OK", {});
    tap(worldCentreOf(childrenOf<engine::Scale9Sprite>(panelOf(quiet)).at(0)));
    EXPECT_EQ(mScene->getChildrenCount(), 0u);
    step();
}

} // namespace

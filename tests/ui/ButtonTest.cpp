/*
 * Checks how a button tells a click from a drag and a long press, in which order its callbacks
 * run, and how it zooms while pressed. Listeners and callbacks append names to events, so the
 * tests compare both what was called and in which order. The touch track, which holds the points
 * of the current touch, is checked beside them. Time passes just through stepFor, so a hold lasts
 * exactly as long as a case asks.
 */
#include "ui/Button.h"

#include "UiTestScene.h"

#include <string>
#include <vector>

namespace {

const engine::Vec2 CENTRE{540.0f, 960.0f};

class ButtonTest : public uitest::UiTestScene {
protected:
    tivoro::Button* addButton() {
        auto* button = tivoro::Button::create();
        button->loadTextureNormal("stage/default/guest/button_background.png");
        button->setPosition(CENTRE);
        button->addClickEventListener([this](engine::Ref*) { events.push_back("click"); });
        // ENDED is recorded apart from the click because the button reports one or the other: a
        // click or a long press leaves no "ended" entry.
        button->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED) {
                events.push_back("ended");
            }
        });
        mScene->addChild(button);
        return button;
    }

    std::vector<std::string> events;
};

TEST_F(ButtonTest, OnlyAStillShortTouchClicks) {
    struct Case {
        const char* id;
        std::vector<engine::Vec2> moves;
        float holdSeconds;
        bool withLongPress;
        std::vector<std::string> events;
        size_t trackPoints;
    };
    // Three steps of 5 add no point to the track and still click. One step of 20 adds a point,
    // giving start, move and end, and turns the click into a plain end. A hold of 0.6 seconds
    // counts as a long press, but just when a callback is set; without one, even a full second
    // clicks.
    const Case cases[] = {
        {"tap", {}, 0.0f, false, {"click"}, 2},
        {"smallSteps", {{5, 0}, {10, 0}, {15, 0}}, 0.0f, false, {"click"}, 2},
        {"oneLongStep", {{20, 0}}, 0.0f, false, {"ended"}, 3},
        {"shortHold", {}, 0.3f, true, {"click"}, 2},
        {"longHold", {}, 0.6f, true, {"longPress"}, 2},
        {"longHoldWithoutCallback", {}, 1.0f, false, {"click"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        events.clear();
        tivoro::Button* button = addButton();
        if (c.withLongPress) {
            button->mLongPressCallback = [this](engine::Ref*) { events.push_back("longPress"); };
        }
        touches()->touchBegan(1, CENTRE);
        for (const engine::Vec2& offset : c.moves) {
            touches()->touchMoved(1, CENTRE + offset);
        }
        stepFor(c.holdSeconds);
        const engine::Vec2 end = c.moves.empty() ? CENTRE : CENTRE + c.moves.back();
        touches()->touchEnded(1, end);

        EXPECT_EQ(events, c.events);
        const auto track = button->getTouchTrack();
        ASSERT_EQ(track.size(), c.trackPoints);
        EXPECT_EQ(track.front(), CENTRE);
        EXPECT_EQ(track.back(), end);
        EXPECT_EQ(button->getLongPressState(), 0);
        // The next case puts its button on the same spot and must receive the touch itself.
        button->removeFromParent();
    }
}

TEST_F(ButtonTest, TouchCallbacksFramePressAndLongPressWaitEndsWithTheTouch) {
    tivoro::Button* button = addButton();
    button->mTouchBeganCallback = [this, button](engine::Ref* sender) {
        EXPECT_EQ(sender, button);
        events.push_back("began");
    };
    button->mTouchEndedCallback = [this, button](engine::Ref* sender) {
        EXPECT_EQ(sender, button);
        // The end point is already in the track.
        events.push_back("endedCallback:" + std::to_string(button->getTouchTrack().size()));
    };
    button->mLongPressCallback = [this](engine::Ref*) { events.push_back("longPress"); };

    touches()->touchBegan(1, CENTRE);
    // 1 means the wait for a long press is running; it is back at 0 once the touch is over.
    EXPECT_EQ(button->getLongPressState(), 1);
    touches()->touchEnded(1, CENTRE);
    // Stepping past the long press time after the release shows that the wait was really stopped.
    stepFor(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"began", "click", "endedCallback:2"}));

    // A cancelled touch ends the wait too, so no long press fires afterwards.
    events.clear();
    touches()->touchBegan(1, CENTRE);
    touches()->touchCancelled(1, CENTRE);
    stepFor(1.0f);
    EXPECT_EQ(events, std::vector<std::string>{"began"});
    EXPECT_EQ(button->getLongPressState(), 0);

    // A touch that misses the button records its start and calls nothing.
    events.clear();
    touches()->touchBegan(1, {10.0f, 10.0f});
    touches()->touchEnded(1, {10.0f, 10.0f});
    EXPECT_TRUE(events.empty());
    // The new start replaces the earlier track, and the end point isn't added for a touch that
    // missed.
    EXPECT_EQ(button->getTouchTrack(), std::vector<engine::Vec2>{engine::Vec2(10.0f, 10.0f)});
}

TEST_F(ButtonTest, TouchZoomGrowsFromTheSavedScaleAndReturnsToIt) {
    tivoro::Button* button = addButton();
    button->setScale(2.0f);
    button->setTouchZoomEnable(true);
    // The engine's own press zoom is set to 0, so it can't add to the zoom under test.
    EXPECT_FLOAT_EQ(button->getZoomScale(), 0.0f);

    const float zoomed = 2.0f * tivoro::Button::TOUCH_ZOOM_SCALE;
    touches()->touchBegan(1, CENTRE);
    stepFor(0.3f);
    EXPECT_NEAR(button->getScaleX(), zoomed, 1e-4);
    touches()->touchEnded(1, CENTRE);
    stepFor(0.1f);
    // Pressed again while the zoom back runs: the scale saved before stays the base.
    touches()->touchBegan(1, CENTRE);
    stepFor(0.3f);
    EXPECT_NEAR(button->getScaleX(), zoomed, 1e-4);
    touches()->touchEnded(1, CENTRE);
    stepFor(0.3f);
    EXPECT_NEAR(button->getScaleX(), 2.0f, 1e-4);
    EXPECT_NEAR(button->getScaleY(), 2.0f, 1e-4);
}

} // namespace

/*
 * Drives scroll views and list views with simulated touches and stepped frames, then checks where
 * the inner container ends up. Most checks read its y position, which runs from view height minus
 * content height, showing the top, up to 0, showing the bottom. Scroll events are collected in a
 * vector by a listener that SetUp installs. The list test builds its own views and checks item
 * positions instead.
 */
#include "engine/ui/UiFixture.h"
#include "support/FrameDriver.h"
#include "support/TouchDriver.h"

#include <engine/ui/Button.h>
#include <engine/ui/ListView.h>
#include <engine/ui/ScrollView.h>

#include <vector>

using engine::Color4B;
using engine::Size;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::ListView;
using engine::ui::ScrollView;
using engine::ui::Widget;
using stagetest::FrameDriver;
using stagetest::TouchDriver;

namespace {

class ScrollViewTest : public stagetest::UiFixture {
protected:
    // A 200 x 100 vertical view at the origin onto 200 x 400 of content.
    void SetUp() override {
        // Goes first because it creates the scene that the view is added to below.
        UiFixture::SetUp();
        mView = ScrollView::create();
        mView->setContentSize(Size(200, 100));
        mView->setInnerContainerSize(Size(200, 400));
        mView->addEventListener(
            [this](engine::Ref*, ScrollView::EventType type) { mEvents.push_back(type); });
        mScene->addChild(mView);
    }

    // Ranges from 100 - 400 = -300 at the top of the content to 0 at its bottom; a finger moving
    // up raises it.
    float innerY() const { return mView->getInnerContainerPosition().y; }
    size_t count(ScrollView::EventType type) const {
        return static_cast<size_t>(std::count(mEvents.begin(), mEvents.end(), type));
    }

    // Not owned here. The scene keeps the view alive, so a test that takes it off the scene must
    // hold a reference of its own.
    ScrollView* mView = nullptr;
    std::vector<ScrollView::EventType> mEvents;
};

TEST_F(ScrollViewTest, DragMovesTheContentAlongTheDirectionWithinItsEnds) {
    EXPECT_FLOAT_EQ(innerY(), -300.0f) << "a new view shows the top of its content";
    // Under the threshold nothing moves; past it the content follows the finger, up and down only.
    TouchDriver::down(100, 20);
    TouchDriver::move(105, 28);
    EXPECT_FLOAT_EQ(innerY(), -300.0f);
    EXPECT_FALSE(mView->isTouchMoved());
    TouchDriver::move(130, 48);
    TouchDriver::move(130, 98);
    // The finger went from 28 to 98, hence -300 + 70. The first 8 points, made under the
    // threshold, are not added later. The 25 points sideways are dropped because the view is
    // vertical.
    EXPECT_FLOAT_EQ(innerY(), -230.0f);
    EXPECT_FLOAT_EQ(mView->getInnerContainerPosition().x, 0.0f);
    EXPECT_TRUE(mView->isTouchMoved());
    // Another 502 points would carry the content to 272, so this move tests the stop at 0.
    TouchDriver::move(130, 600);
    EXPECT_FLOAT_EQ(innerY(), 0.0f) << "stops at the bottom of the content";
    TouchDriver::up(130, 600);
    EXPECT_EQ(count(ScrollView::EventType::SCROLLING_BEGAN), 1u);
    EXPECT_EQ(count(ScrollView::EventType::SCROLLING_ENDED), 1u);

    mView->setDirection(ScrollView::Direction::NONE);
    TouchDriver::drag({Vec2(100, 90), Vec2(100, 50), Vec2(100, 10)});
    // The content would have room to move down from 0, so it stays put because of the direction
    // and not because of an end.
    EXPECT_FLOAT_EQ(innerY(), 0.0f);
}

TEST_F(ScrollViewTest, BouncedContentSpringsBackOverFrames) {
    mView->setBounceEnabled(true);
    TouchDriver::drag({Vec2(100, 90), Vec2(100, 60), Vec2(100, 20)});
    EXPECT_LT(innerY(), -300.0f) << "pulled past the top";
    // Runs slightly longer than the spring-back, so that the position is read after it has
    // finished.
    FrameDriver::seconds(ScrollView::BOUNCE_BACK_DURATION + 0.05);
    EXPECT_FLOAT_EQ(innerY(), -300.0f);
}

TEST_F(ScrollViewTest, ChildrenGoToTheInnerContainerAndADragOnAButtonIsNoClick) {
    const std::string face = picture("face.png", 60, 40, Color4B(255, 0, 0, 255));
    Button* button = Button::create(face);
    button->setName("BUTTON");
    button->setPosition(Vec2(100, 350));
    int clicks = 0;
    button->addClickEventListener([&clicks](engine::Ref*) { ++clicks; });
    mView->addChild(button);
    // The view passes children on to its inner container, yet lookup and counting on the view
    // still find them, and the container itself is not counted.
    EXPECT_EQ(button->getParent(), mView->getInnerContainer());
    EXPECT_EQ(mView->getChildByName("BUTTON"), button);
    EXPECT_EQ(mView->getChildrenCount(), 1u);

    // The button lies at y 50 on screen while the view shows the top.
    TouchDriver::tap(100, 50);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(mView->isTouchMoved());

    // Ends 15 points above its start, so the content moves from -300 to -285. The button moves
    // along to y 65, right under the finger at release, so the missing click is due to the scroll
    // and not to a release outside.
    TouchDriver::drag({Vec2(100, 50), Vec2(100, 70), Vec2(100, 65)});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(mView->isTouchMoved());
    EXPECT_FLOAT_EQ(innerY(), -285.0f);

    // Scrolled out of the view, the button is clipped away and takes no touch there.
    mView->setInnerContainerPosition(Vec2(0, -200));
    // 350 - 200 = 150, which is above the view's 100 points but still on the scene, so a tap there
    // could reach the button if clipping did not count.
    EXPECT_FLOAT_EQ(button->convertToWorldSpaceAR(Vec2::ZERO).y, 150.0f);
    TouchDriver::tap(100, 150);
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(pixelAt(100, 150), Color4B(255, 0, 0, 255));
    mView->setInnerContainerPosition(Vec2(0, -300));
    // The counterpart of the check above: back in view, the same button is drawn, so its absence
    // there came from clipping.
    EXPECT_EQ(pixelAt(100, 50), Color4B(255, 0, 0, 255));
}

TEST_F(ScrollViewTest, ScrollsByCodeAnimateAndJumpsDoNot) {
    mView->scrollToBottom(1.0f, false);
    EXPECT_TRUE(mView->isAutoScrolling());
    FrameDriver::seconds(0.5);
    // With false as second argument the speed is even: half the time covers half of the 300
    // points.
    EXPECT_NEAR(innerY(), -150.0f, 0.01f);
    FrameDriver::seconds(0.5);
    EXPECT_FLOAT_EQ(innerY(), 0.0f);
    EXPECT_FALSE(mView->isAutoScrolling());
    EXPECT_EQ(count(ScrollView::EventType::AUTOSCROLL_ENDED), 1u);

    mView->jumpToTop();
    EXPECT_FLOAT_EQ(innerY(), -300.0f);
    mView->jumpToBottom();
    EXPECT_FLOAT_EQ(innerY(), 0.0f);
    mView->jumpToPercentVertical(50);
    // Percent counts from the top, and 50 is halfway between -300 and 0.
    EXPECT_FLOAT_EQ(innerY(), -150.0f);

    // Taken off the scene with clean-up and shown again, the view still scrolls.
    engine::RefPtr<ScrollView> keep(mView);
    // Drops the scene's reference; without the RefPtr above, the view could be destroyed before it
    // is added again.
    mView->removeFromParent();
    mScene->addChild(mView);
    mView->scrollToTop(0.2f, true);
    FrameDriver::seconds(0.25);
    EXPECT_FLOAT_EQ(innerY(), -300.0f);

    // A larger content keeps its upper edge where it was.
    mView->setInnerContainerSize(Size(200, 500));
    // The upper edge sat at -300 + 400 = 100, and -400 + 500 gives 100 again.
    EXPECT_FLOAT_EQ(innerY(), -400.0f);
    mView->setInnerContainerSize(Size(10, 10));
    // Content smaller than the view is raised to the view's size in both directions, so there is
    // never a negative scroll range.
    EXPECT_EQ(mView->getInnerContainerSize(), Size(200, 100));
}

TEST_F(ScrollViewTest, ListViewLinesItsItemsUp) {
    auto item = [](float width, float height) {
        Widget* widget = Widget::create();
        widget->setContentSize(Size(width, height));
        return widget;
    };
    ListView* list = ListView::create();
    list->setContentSize(Size(100, 200));
    list->setItemsMargin(10);
    Widget* first = item(40, 30);
    Widget* second = item(60, 50);
    Widget* third = item(20, 20);
    list->pushBackCustomItem(first);
    list->pushBackCustomItem(third);
    // Inserted between two items already there, so the positions below also prove that later items
    // are moved down.
    list->insertCustomItem(second, 1);
    mScene->addChild(list);

    // Top down from the upper edge, centred across (widgets stand on their centre).
    EXPECT_EQ(list->getInnerContainerSize(), Size(100, 200));
    // The items need 30 + 50 + 20 plus two margins, 120 in all, so the container keeps the list's
    // 200. From the top: 200 - 15 = 185, then 200 - 40 - 25 = 135, then 200 - 100 - 10 = 90.
    EXPECT_EQ(first->getPosition(), Vec2(50, 185));
    EXPECT_EQ(second->getPosition(), Vec2(50, 135));
    EXPECT_EQ(third->getPosition(), Vec2(50, 90));
    EXPECT_EQ(list->getIndex(second), 1);

    list->removeItem(0);
    EXPECT_EQ(list->getItems().size(), 2u);
    // The remaining items close the gap: the 50-point item is now at the top, centred at 200 - 25.
    EXPECT_EQ(second->getPosition(), Vec2(50, 175));

    for (int i = 0; i < 4; ++i) {
        list->pushBackCustomItem(item(100, 100));
    }
    // 50 + 20 + 4 x 100 and five margins.
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 520.0f);
    list->scrollToItem(3);
    FrameDriver::seconds(ListView::DEFAULT_SCROLL_TIME + 0.05);
    // Local (0, 100) is the upper left of a 100-point item. Item 3 starts 50 + 20 + 100 and three
    // margins, or 200 points, below the content's top, and scrolling must bring that edge to the
    // view's top at 200.
    const Vec2 top = list->getItem(3)->convertToWorldSpace(Vec2(0, 100));
    EXPECT_FLOAT_EQ(top.y, 200.0f);

    ListView* row = ListView::create();
    row->setDirection(ScrollView::Direction::HORIZONTAL);
    row->setContentSize(Size(300, 50));
    Widget* left = item(40, 30);
    Widget* right = item(60, 50);
    row->pushBackCustomItem(left);
    row->pushBackCustomItem(right);
    // No margin is set here, so the items touch: 40 / 2 = 20, then 40 + 60 / 2 = 70. Both are
    // centred on half the height, 25.
    EXPECT_EQ(left->getPosition(), Vec2(20, 25));
    EXPECT_EQ(right->getPosition(), Vec2(70, 25));

    // An item taken out behind the list's back is forgotten.
    right->removeFromParent();
    EXPECT_EQ(row->getItems().size(), 1u);
    // An index past the end gives null rather than failing.
    EXPECT_EQ(row->getItem(1), nullptr);
}

} // namespace

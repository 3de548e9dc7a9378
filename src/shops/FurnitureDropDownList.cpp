/*
 * Slides a column of room options out of a main button and back, with mState tracking the
 * movement. Options move by their own actions, while a delay of equal length on the list itself
 * sets the final state, so both kinds of action have to be stopped when the direction changes.
 * selectIndex skips the animation: it collapses at once and then tells the owner. mExpandUp
 * mirrors the positions and the arrow for a list that opens downwards.
 */
#include "shops/FurnitureDropDownList.h"

#include "shops/FurnitureShapes.h"
#include "shops/ShopWidgets.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Create.h>
#include <engine/LayerColor.h>
#include <engine/Log.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Text.h>

namespace {

const engine::Color4B UNDER_MAIN_COLOR{101, 45, 57, 255};
constexpr float UNDER_MAIN_HEIGHT = 32.0f;
constexpr float LINE_X = 80.0f;
constexpr float LINE_SCALE = 0.8f;
constexpr float OPTION_LINE_SCALE = 2.0f;
constexpr float OPTION_LINE_DROP = 40.0f;
constexpr float OPTION_LINE_ROTATION = 90.0f;
constexpr int BELOW_MAIN_Z = -1;

// The zero zoom scale keeps the button's size unchanged while it is pressed.
engine::ui::Button* pictureButton(const char* picture) {
    auto* button = engine::ui::Button::create(ShopWidgets::asset(picture));
    button->setPressedActionEnabled(true);
    button->setZoomScale(0);
    return button;
}

} // namespace

FurnitureDropDownList* FurnitureDropDownList::create() {
    return engine::create<FurnitureDropDownList>();
}

bool FurnitureDropDownList::init() {
    if (!engine::Node::init()) {
        return false;
    }
    mSelectCallback = nullptr;
    mSelectedIndex = 0;
    mState = COLLAPSED;
    mLabels = FurnitureShapes::roomLabels();

    mMainButton = pictureButton(MAIN_PICTURE);
    mMainButton->addClickEventListener([this](engine::Ref*) {
        // A tap during a movement reverses it: an expanding list shrinks again and a collapsing
        // one expands.
        if (mState == EXPANDING || mState == EXPANDED) {
            shrinkList();
        } else {
            expandList();
        }
    });
    addChild(mMainButton);
    mMainText = engine::ui::Text::create(mLabels[0], "", FONT_SIZE);
    mMainText->setTextColor(ShopWidgets::PINK);
    mMainButton->addChild(mMainText);
    mArrow = engine::ui::ImageView::create(ShopWidgets::asset(ARROW_PICTURE));
    mArrow->setScaleY(-1);
    mMainButton->addChild(mArrow);
    const engine::Size main = mMainButton->getContentSize();
    const float hw = main.width / 2;
    const float hh = main.height / 2;
    // Centres text and arrow as a pair: with a text 120 wide and an arrow 40 wide, the text spans
    // hw - 80 to hw + 40 and the arrow hw + 40 to hw + 80.
    mMainText->setPosition({hw - mArrow->getContentSize().width / 2, hh});
    mArrow->setPosition({hw + mMainText->getContentSize().width / 2, hh});
    auto* under = engine::LayerColor::create(UNDER_MAIN_COLOR, main.width, UNDER_MAIN_HEIGHT);
    // Sits directly under the button's bottom edge, its top touching it.
    under->setPosition(0, -UNDER_MAIN_HEIGHT);
    mMainButton->addChild(under, BELOW_MAIN_Z);

    auto* line = engine::ui::ImageView::create(ShopWidgets::asset(LINE_PICTURE));
    line->setPosition({LINE_X, 0});
    line->setScaleY(LINE_SCALE);
    addChild(line);

    for (size_t i = 0; i < mLabels.size(); ++i) {
        engine::ui::Button* option = pictureButton(OPTION_PICTURE);
        option->setVisible(false);
        // A copy for each option, so that its listener holds its own number and not the loop
        // variable.
        const int index = static_cast<int>(i);
        option->addClickEventListener([this, index](engine::Ref*) { selectIndex(index); });
        const engine::Size size = option->getContentSize();
        const engine::Vec2 centre{size.width / 2, size.height / 2};
        auto* label = engine::ui::Text::create(mLabels[i], "", FONT_SIZE);
        label->setTextColor(ShopWidgets::WHITE);
        label->setPosition(centre);
        option->addChild(label);
        auto* divider = engine::ui::ImageView::create(ShopWidgets::asset(LINE_PICTURE));
        divider->setPosition({centre.x, centre.y - OPTION_LINE_DROP});
        divider->setScaleY(OPTION_LINE_SCALE);
        divider->setRotation(OPTION_LINE_ROTATION);
        option->addChild(divider);
        mOptions.emplace_back(option);
        mOptionTexts.emplace_back(label);
    }
    // The last option first, all below the main button.
    for (size_t i = mOptions.size(); i-- > 0;) {
        // Among children of equal order the later one is drawn on top, so the first option covers
        // the others while they are stacked at the origin.
        addChild(mOptions[i].get(), BELOW_MAIN_Z);
    }
    mExpandUp = true;
    // The callback is still null here, so this sets colours and positions without telling anyone.
    selectIndex(0);
    return true;
}

// Null for an index out of range.
engine::ui::Button* FurnitureDropDownList::getOption(int index) const {
    return index >= 0 && static_cast<size_t>(index) < mOptions.size()
               ? mOptions[static_cast<size_t>(index)].get()
               : nullptr;
}

// An index out of range is ignored: no state changes and no callback runs.
void FurnitureDropDownList::selectIndex(int index) {
    if (index < 0 || static_cast<size_t>(index) >= mLabels.size()) {
        return;
    }
    // The old option turns white before the new one turns pink, so choosing the same option again
    // leaves it pink.
    if (static_cast<size_t>(mSelectedIndex) < mOptionTexts.size()) {
        mOptionTexts[static_cast<size_t>(mSelectedIndex)]->setTextColor(ShopWidgets::WHITE);
    }
    mOptionTexts[static_cast<size_t>(index)]->setTextColor(ShopWidgets::PINK);
    mMainText->setString(mLabels[static_cast<size_t>(index)]);
    mArrow->setScaleY(mExpandUp ? -1.0f : 1.0f);
    mState = COLLAPSED;
    // Drops a pending end-of-movement call, which could otherwise set EXPANDED on a list that has
    // just collapsed.
    stopAllActions();
    for (auto& option : mOptions) {
        option->stopAllActions();
        option->setVisible(false);
        option->setPosition({0, 0});
    }
    mSelectedIndex = index;
    if (mSelectCallback) {
        // A copy: the owner may rebuild the view this list sits in.
        const SelectCallback callback = mSelectCallback;
        callback(this, index);
    }
}

void FurnitureDropDownList::expandList() {
    if (mState == EXPANDING || mState == EXPANDED || mOptions.empty()) {
        return;
    }
    // The last option sets the time for all of them, as its place is one step from the button:
    // from 0 an upward list takes 80 / 800 = 0.1 seconds, from 40 it takes 0.05.
    const float seconds = (OPTION_STEP - mOptions.back()->getPositionY()) / SPEED;
    if (seconds <= MIN_SECONDS) {
        mState = EXPANDED;
        return;
    }
    mState = EXPANDING;
    mArrow->setScaleY(mExpandUp ? 1.0f : -1.0f);
    const float n = static_cast<float>(mOptions.size());
    for (size_t i = 0; i < mOptions.size(); ++i) {
        // The first option goes farthest: with three options the places are 240, 160 and 80,
        // negated when the list opens downwards. All arrive together, so the farther ones move
        // faster.
        const float y = (n - static_cast<float>(i)) * OPTION_STEP;
        mOptions[i]->stopAllActions();
        mOptions[i]->setVisible(true);
        mOptions[i]->runAction(engine::MoveTo::create(seconds, {0, mExpandUp ? y : -y}));
    }
    // Cancels the delayed finishShrink of an interrupted collapse, which would hide the options in
    // the middle of opening.
    stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create([this] { mState = EXPANDED; })));
}

void FurnitureDropDownList::shrinkList() {
    if (mState == COLLAPSED || mState == COLLAPSING || mOptions.empty()) {
        return;
    }
    // Measured from where the last option is now, so a list caught halfway at 40 closes in 0.05
    // seconds instead of 0.1.
    float seconds = mOptions.back()->getPositionY() / SPEED;
    if (!mExpandUp) {
        // Below the button the position is negative: -80 / 800 gives -0.1, turned into 0.1.
        seconds = -seconds;
    }
    if (seconds <= MIN_SECONDS) {
        engine::log(SHRINK_AT_ONCE_LOG);
        finishShrink();
        return;
    }
    mState = COLLAPSING;
    mArrow->setScaleY(mExpandUp ? -1.0f : 1.0f);
    for (auto& option : mOptions) {
        option->stopAllActions();
        option->setVisible(true);
        option->runAction(engine::MoveTo::create(seconds, {0, 0}));
    }
    // Cancels the delayed change to EXPANDED left by an interrupted opening.
    stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create([this] { finishShrink(); })));
}

// Options are hidden only once they are back, so they stay visible on the way in.
void FurnitureDropDownList::finishShrink() {
    mState = COLLAPSED;
    for (auto& option : mOptions) {
        option->setVisible(false);
    }
}

// Moves no option and turns the arrow as for a collapsed list, so call it before the list is
// opened.
void FurnitureDropDownList::setExpandDown() {
    mExpandUp = false;
    mArrow->setScaleY(1);
    for (auto& option : mOptions) {
        option->setScaleY(-1);
    }
    for (auto& text : mOptionTexts) {
        // The label is a child of the flipped option, so a second flip makes its text upright
        // again.
        text->setScaleY(-1);
    }
}

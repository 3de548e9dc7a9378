/*
 * Shows toasts and message boxes on two layers that a single shared manager keeps on top of the
 * current scene. setScene has to come first, since without the layers the show methods return
 * without doing anything. A toast animates and removes itself on the toast layer, while a message
 * box is one child of the dialog layer and stays until one of its buttons removes it or the layer
 * goes. Both public box methods describe their buttons in an array and leave the building to
 * showMessageBox.
 */
#include "ui/PromptManager.h"

#include "common/StringUtils.h"
#include "ui/NodeScaling.h"
#include "ui/UiAssets.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/Scale9Sprite.h>
#include <engine/Scene.h>
#include <engine/ui/Button.h>
#include <engine/ui/Layout.h>

#include <climits>

const int PromptManager::TOP_Z_ORDER = INT_MAX;
const int PromptManager::MESSAGE_LINE_WIDTH = 26;

PromptManager* PromptManager::sInstance = nullptr;

namespace {

constexpr float TOAST_FONT_SIZE = 48.0f;
constexpr float TOAST_START_SCALE_X = 1.3f;
constexpr float TOAST_SCALE_DURATION = 0.5f;
constexpr float TOAST_STAY_DURATION = 1.5f;
constexpr float TOAST_MARGIN_X = 30.0f;
constexpr float TOAST_MARGIN_Y = 20.0f;

// The width of the text column. Line and button positions are measured in a content node whose
// origin lies 70 from the panel's left edge, half of the extra panel width, so the column is
// centred in a panel of the minimum width of 875.
constexpr float BOX_TEXT_WIDTH = 735.0f;
constexpr float BOX_LINE_HEIGHT = 75.0f;
constexpr float BOX_TEXT_EXTRA_HEIGHT = 160.0f;
constexpr float BOX_PANEL_EXTRA_WIDTH = 140.0f;
constexpr float BOX_PANEL_EXTRA_HEIGHT = 156.0f;
constexpr float BOX_CLOSE_INSET = 35.0f;
constexpr float BOX_FONT_SIZE = 55.0f;
constexpr float BOX_LINE_BASE_Y = 105.0f;
constexpr float BOX_BUTTON_WIDTH = 280.0f;
constexpr float BOX_BUTTON_HEIGHT = 110.0f;
const engine::Vec2 BOX_CONTENT_ORIGIN{70.0f, 56.0f};
const engine::Vec2 BOX_SINGLE_BUTTON_POSITION{367.5f, 44.0f};
// Buttons 280 wide centred at 180 and 550 span 40 to 320 and 410 to 690 of the 735 wide column.
const engine::Vec2 BOX_FIRST_BUTTON_POSITION{180.0f, 44.0f};
const engine::Vec2 BOX_SECOND_BUTTON_POSITION{550.0f, 44.0f};
// The insets mark a one by one area, here at 15/15, as the part that stretches, so the borders
// around it keep their shape when the sprite is resized.
const engine::Rect TOAST_CAP_INSETS{15.0f, 15.0f, 1.0f, 1.0f};
const engine::Rect PANEL_CAP_INSETS{31.0f, 31.0f, 1.0f, 1.0f};
const engine::Rect BUTTON_CAP_INSETS{16.0f, 16.0f, 1.0f, 1.0f};

// An invisible button stretched over the visible size: it takes every touch on it.
engine::ui::Button* createFullScreenBlocker(const std::string& picture) {
    auto* blocker = engine::ui::Button::create(picture);
    tivoro::scaleToSize(blocker, engine::Director::getInstance()->getVisibleSize());
    blocker->setSwallowTouches(true);
    return blocker;
}

} // namespace

PromptManager* PromptManager::getInstance() {
    if (!sInstance) {
        // A manager made again after destroyInstance has no layers, so setScene must be called
        // once more before it can show anything.
        sInstance = new PromptManager();
    }
    return sInstance;
}

void PromptManager::destroyInstance() {
    delete sInstance;
    sInstance = nullptr;
}

PromptManager::~PromptManager() {
    // The layers are null if no scene was ever set. Removal alone would not free them, as setScene
    // took an extra reference that is given back here.
    if (mDialogLayer) {
        mDialogLayer->removeFromParent();
        mDialogLayer->release();
    }
    if (mToastLayer) {
        mToastLayer->removeFromParent();
        mToastLayer->release();
    }
}

void PromptManager::setScene(engine::Scene* scene) {
    if (!scene) {
        // A null scene changes nothing: the present layers and what they show stay.
        return;
    }
    mScene = scene;
    // The manager keeps its own reference so a layer left behind by a dropped scene is
    // still safe to remove here.
    for (engine::Layer** layer : {&mDialogLayer, &mToastLayer}) {
        // Null on the first call. Later, open boxes and running toasts go with their old layers,
        // and no button callback runs for them.
        if (*layer) {
            (*layer)->removeFromParent();
            (*layer)->release();
            *layer = nullptr;
        }
    }
    mDialogLayer = engine::Layer::create();
    // This reference is paired with the release in the next setScene or in the destructor.
    mDialogLayer->retain();
    scene->addChild(mDialogLayer, TOP_Z_ORDER);
    mToastLayer = engine::Layer::create();
    mToastLayer->retain();
    // Same order value as the dialog layer but added later, so toasts are drawn over message
    // boxes.
    scene->addChild(mToastLayer, TOP_Z_ORDER);
}

void PromptManager::showToast_singleLine(const std::string& text) {
    if (!mDialogLayer || !mToastLayer) {
        return;
    }
    engine::Node* toast = tivoro::createToast_singleLine(text, TOAST_FONT_SIZE, tivoro::UiAssets::WHITE);
    toast->setScaleX(TOAST_START_SCALE_X);
    // The toast shrinks from 1.3 times its width to normal in 0.5 seconds, stays for 1.5 and
    // removes itself, 2 seconds in all. The null pointer ends the argument list and must stay
    // last.
    toast->runAction(engine::Sequence::create(engine::ScaleTo::create(TOAST_SCALE_DURATION, 1.0f),
                                              engine::DelayTime::create(TOAST_STAY_DURATION),
                                              engine::RemoveSelf::create(), nullptr));
    const engine::Size size = mDialogLayer->getContentSize();
    // Toasts are not queued: one shown while another is still up lands on the same spot, above it.
    toast->setPosition(size.width / 2, size.height / 2);
    mToastLayer->addChild(toast);
}

void PromptManager::showMessageBox_onlyOkButton(const std::string& text, const std::string& buttonText,
                                                const Callback& callback, bool showCloseButton) {
    // The array lives only for this call, which is enough because showMessageBox copies the texts
    // and callbacks it keeps.
    const BoxButton buttons[] = {{buttonText, callback, BOX_SINGLE_BUTTON_POSITION}};
    showMessageBox(text, buttons, 1, showCloseButton);
}

void PromptManager::showMessageBox_twoButton(const std::string& text, const std::string& firstButtonText,
                                             const std::string& secondButtonText,
                                             const Callback& firstCallback, const Callback& secondCallback,
                                             bool showCloseButton) {
    const BoxButton buttons[] = {{firstButtonText, firstCallback, BOX_FIRST_BUTTON_POSITION},
                                 {secondButtonText, secondCallback, BOX_SECOND_BUTTON_POSITION}};
    showMessageBox(text, buttons, 2, showCloseButton);
}

int PromptManager::getCurDialogNum() const {
    // Each open box is exactly one child of the dialog layer and toasts are on the other one, so
    // the child count is the number of boxes. It is 0 before a scene is set.
    return mDialogLayer ? static_cast<int>(mDialogLayer->getChildrenCount()) : 0;
}

void PromptManager::showMessageBox(const std::string& text, const BoxButton* buttons, int buttonCount,
                                   bool showCloseButton) {
    if (!mDialogLayer) {
        return;
    }
    auto* box = engine::Layer::create();
    // Everything that belongs to the box hangs below this one node, so removing it takes the
    // backdrop, panel and buttons away together.
    mDialogLayer->addChild(box);
    const engine::Size boxSize = box->getContentSize();
    const engine::Vec2 centre{boxSize.width / 2, boxSize.height / 2};

    // First child of the box, so the panel and buttons lie above it. It keeps touches from the
    // scene and from earlier boxes; having no listener, it does not close the box when tapped.
    auto* backdrop = createFullScreenBlocker(tivoro::UiAssets::TRANSPARENT_30);
    backdrop->setPosition(centre);
    box->addChild(backdrop);

    const std::vector<std::string> lines = splitToMultipleLines_utf8(text, MESSAGE_LINE_WIDTH);
    const float lineCount = static_cast<float>(lines.size());
    // One line needs 75 + 160 = 235, which makes a panel at least 235 + 156 = 391 high; each
    // further line adds 75.
    const float textHeight = lineCount * BOX_LINE_HEIGHT + BOX_TEXT_EXTRA_HEIGHT;

    auto* panel = engine::Scale9Sprite::create(tivoro::UiAssets::POPUP_BACKGROUND);
    panel->setCapInsets(PANEL_CAP_INSETS);
    engine::Size panelSize = panel->getContentSize();
    // The picture's own size is the lower limit, so a short text does not squeeze the panel below
    // it.
    panelSize.width = std::max(panelSize.width, BOX_TEXT_WIDTH + BOX_PANEL_EXTRA_WIDTH);
    panelSize.height = std::max(panelSize.height, textHeight + BOX_PANEL_EXTRA_HEIGHT);
    panel->setContentSize(panelSize);
    panel->setPosition(centre);
    box->addChild(panel);

    if (showCloseButton) {
        auto* close = engine::ui::Button::create(tivoro::UiAssets::POPUP_DISMISS_BUTTON);
        // The close button is a child of the box, not of the panel, so the panel's upper right
        // corner is worked out from the centre. For an 875 by 391 panel the offset is 402.5 and
        // 160.5.
        close->setPosition(centre.x + panelSize.width / 2 - BOX_CLOSE_INSET,
                           centre.y + panelSize.height / 2 - BOX_CLOSE_INSET);
        // Closing this way runs none of the button callbacks, so the caller gets no word of it.
        close->addClickEventListener([box](engine::Ref*) { box->removeFromParent(); });
        box->addChild(close);
    }

    auto* content = engine::ui::Layout::create();
    content->setPosition(BOX_CONTENT_ORIGIN);
    panel->addChild(content);

    for (size_t i = 0; i < lines.size(); ++i) {
        auto* label =
            engine::Label::createWithSystemFont(lines[i], tivoro::UiAssets::SYSTEM_FONT, BOX_FONT_SIZE);
        label->setTextColor(tivoro::UiAssets::PINK);
        // Lines are placed from the top down while y grows upwards. With three lines they sit at
        // 330, 255 and 180; the last line is always at 180, clear of the buttons, whose upper edge
        // is at 99.
        const float y = (lineCount - static_cast<float>(i)) * BOX_LINE_HEIGHT + BOX_LINE_BASE_Y;
        // A single line is centred in the column; several lines share a left edge.
        if (lines.size() == 1) {
            label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_BOTTOM);
            label->setPosition(BOX_TEXT_WIDTH / 2, y);
        } else {
            label->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
            label->setPosition(0.0f, y);
        }
        content->addChild(label);
    }

    for (int i = 0; i < buttonCount; ++i) {
        const BoxButton& button = buttons[i];
        auto* face = engine::Scale9Sprite::create(tivoro::UiAssets::POPUP_BUTTON);
        face->setCapInsets(BUTTON_CAP_INSETS);
        face->setContentSize(engine::Size(BOX_BUTTON_WIDTH, BOX_BUTTON_HEIGHT));
        // The position comes from the caller's array and is relative to the content node, like the
        // lines of text.
        face->setPosition(button.position);
        content->addChild(face);

        auto* tap = engine::ui::Button::create(tivoro::UiAssets::TRANSPARENT);
        tivoro::scaleToSize(tap, engine::Size(BOX_BUTTON_WIDTH, BOX_BUTTON_HEIGHT));
        tap->setPosition(BOX_BUTTON_WIDTH / 2, BOX_BUTTON_HEIGHT / 2);
        Callback callback = button.callback;
        tap->addClickEventListener([box, callback](engine::Ref*) {
            // The box (and this button with it) may go away on removal: keep what we need.
            Callback run = callback;
            // The box goes before the callback runs, so a callback that opens another box finds
            // this one already gone from getCurDialogNum.
            box->removeFromParent();
            if (run) {
                run();
            }
        });
        face->addChild(tap);

        auto* label =
            engine::Label::createWithSystemFont(button.text, tivoro::UiAssets::SYSTEM_FONT, BOX_FONT_SIZE);
        label->setTextColor(tivoro::UiAssets::WHITE);
        label->setPosition(BOX_BUTTON_WIDTH / 2, BOX_BUTTON_HEIGHT / 2);
        face->addChild(label);
    }
}

namespace tivoro {

// Builds the toast's label on a stretched box and returns it without a parent or an animation;
// showToast_singleLine adds both.
engine::Node* createToast_singleLine(const std::string& text, float fontSize, const engine::Color4B& color) {
    auto* label = engine::Label::createWithSystemFont(text, UiAssets::SYSTEM_FONT, fontSize);
    label->setTextColor(color);
    auto* sprite = engine::Scale9Sprite::create(UiAssets::PET_NOT_ENOUGH_LEVEL_BOX);
    sprite->setCapInsets(TOAST_CAP_INSETS);
    const engine::Size labelSize = label->getContentSize();
    engine::Size size = sprite->getContentSize();
    // The margin counts on both sides: a label 400 wide asks for 460, and the picture's own width
    // is used if that is larger. The text is not wrapped, so a long one widens the toast without
    // limit.
    size.width = std::max(size.width, labelSize.width + 2 * TOAST_MARGIN_X);
    size.height = std::max(size.height, labelSize.height + 2 * TOAST_MARGIN_Y);
    sprite->setContentSize(size);
    label->setPosition(size.width / 2, size.height / 2);
    sprite->addChild(label);
    return sprite;
}

} // namespace tivoro

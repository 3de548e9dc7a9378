/*
 * Builds a modal popup in two stages: creation with a background file makes the touch-blocking
 * layer and an empty panel, then setPopupLayer puts texts and buttons on that panel. The stages
 * are linked by the panel's node name, BACKGROUND, under which the later methods look it up.
 * Pressing a button first takes the popup off its parent and then runs the callback given for that
 * button.
 */
#include "ui/PopupLayer.h"

#include "ui/NodeScaling.h"
#include "ui/UiAssets.h"

#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Log.h>
#include <engine/Scale9Sprite.h>
#include <engine/ui/Button.h>

const float PopupLayer::PANEL_WIDTH = 862.0f;
const float PopupLayer::PANEL_HEIGHT = 402.0f;

namespace {

// The blocking area is this many times the visible size in both directions, so it still covers the
// screen when the popup is moved or scaled down moderately.
constexpr float HIT_AREA_OVERSCALE = 100.0f;
constexpr float TITLE_FONT_SIZE = 55.0f;
constexpr float SINGLE_BUTTON_FONT_SIZE = 45.0f;
constexpr float TWO_BUTTON_FONT_SIZE = 55.0f;
constexpr float BUTTON_HEIGHT = 100.0f;
constexpr float SINGLE_BUTTON_WIDTH = 280.0f;
constexpr float TWO_BUTTON_WIDTH = 326.0f;
// The positions from here on are in the panel's own space, where x 431 is the middle of the 862
// wide panel.
const engine::Vec2 TITLE_POSITION{431.0f, 332.0f};
const engine::Vec2 CONTENT_POSITION{431.0f, 241.0f};
const engine::Size CONTENT_BOX{702.0f, 152.0f};
const engine::Vec2 SINGLE_BUTTON_POSITION{431.0f, 105.0f};
// With faces 326 wide and centred on these points, the pair spans 70 to 396 and 466 to 792, which
// leaves 70 at both sides and between them. A change of the width needs new positions.
const engine::Vec2 FIRST_BUTTON_POSITION{233.0f, 110.0f};
const engine::Vec2 SECOND_BUTTON_POSITION{629.0f, 110.0f};

engine::Label* createPinkLabel(const char* text) {
    auto* label = engine::Label::createWithSystemFont(text, tivoro::UiAssets::SYSTEM_FONT, TITLE_FONT_SIZE);
    label->setTextColor(tivoro::UiAssets::PINK);
    return label;
}

} // namespace

PopupLayer* PopupLayer::create() {
    return engine::create<PopupLayer>();
}

PopupLayer* PopupLayer::create(const std::string& backgroundFile) {
    // The overload without a file adds no panel, so a popup made by it alone cannot be filled by
    // setPopupLayer.
    PopupLayer* popup = create();
    if (!popup) {
        return nullptr;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    popup->setContentSize(visible);
    auto* panel = engine::Scale9Sprite::create(backgroundFile.empty() ? tivoro::UiAssets::POPUP_BACKGROUND
                                                                      : backgroundFile);
    panel->setContentSize(engine::Size(PANEL_WIDTH, PANEL_HEIGHT));
    panel->setPosition(visible.width / 2, visible.height / 2);
    // setPopupLayer and addButton find the panel by this name; without it the popup would stay
    // empty.
    panel->setName(BACKGROUND);
    popup->addChild(panel);
    return popup;
}

bool PopupLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // Swallows every touch so nothing below the popup reacts; its click does nothing.
    auto* hitArea = engine::ui::Button::create(tivoro::UiAssets::TRANSPARENT);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Scaling works from the size of the button's picture, so the picture has to be loaded, as
    // create does, before this call.
    tivoro::scaleToSize(
        hitArea, engine::Size(visible.width * HIT_AREA_OVERSCALE, visible.height * HIT_AREA_OVERSCALE));
    hitArea->setSwallowTouches(true);
    hitArea->setPosition(visible.width / 2, visible.height / 2);
    // Added during init and thus before the panel, which then lies above it and keeps its buttons
    // within reach.
    addChild(hitArea);
    return true;
}

void PopupLayer::setPopupLayer(const char* title, const char* content, const char* firstButtonText,
                               const Callback& firstCallback, const char* secondButtonText,
                               const Callback& secondCallback) {
    // Nothing is cleared before filling: a second call would lay new texts and buttons over the
    // first ones, so fill a popup once.
    engine::Node* panel = getChildByName(BACKGROUND);
    if (!panel) {
        engine::log("PopupLayer has no panel to fill");
        return;
    }
    if (title) {
        auto* label = createPinkLabel(title);
        label->setPosition(TITLE_POSITION);
        panel->addChild(label);
    }
    if (content) {
        auto* label = createPinkLabel(content);
        // The text shares the title's font size and is wrapped inside this box instead of widening
        // the panel.
        label->setDimensions(CONTENT_BOX.width, CONTENT_BOX.height);
        label->setAlignment(engine::TextHAlignment::LEFT);
        label->setPosition(CONTENT_POSITION);
        panel->addChild(label);
    }
    if (firstButtonText) {
        // Two buttons always come together; a missing second title shows an empty face.
        addButton(firstButtonText, firstCallback, TWO_BUTTON_WIDTH, FIRST_BUTTON_POSITION.x,
                  FIRST_BUTTON_POSITION.y, TWO_BUTTON_FONT_SIZE);
        addButton(secondButtonText ? secondButtonText : "", secondCallback, TWO_BUTTON_WIDTH,
                  SECOND_BUTTON_POSITION.x, SECOND_BUTTON_POSITION.y, TWO_BUTTON_FONT_SIZE);
    } else if (secondButtonText) {
        // The lone button uses the second text with the second callback; firstCallback is ignored
        // here.
        addButton(secondButtonText, secondCallback, SINGLE_BUTTON_WIDTH, SINGLE_BUTTON_POSITION.x,
                  SINGLE_BUTTON_POSITION.y, SINGLE_BUTTON_FONT_SIZE);
    }
}

void PopupLayer::addButton(const std::string& text, const Callback& callback, float width, float x, float y,
                           float fontSize) {
    // Not checked for null, because setPopupLayer has already found the panel before it calls
    // this.
    engine::Node* panel = getChildByName(BACKGROUND);
    auto* face = engine::Scale9Sprite::create(tivoro::UiAssets::POPUP_BUTTON);
    face->setContentSize(engine::Size(width, BUTTON_HEIGHT));
    face->setPosition(x, y);
    panel->addChild(face);

    auto* label = engine::Label::createWithSystemFont(text, tivoro::UiAssets::SYSTEM_FONT, fontSize);
    label->setTextColor(tivoro::UiAssets::WHITE);
    // Children of the face are placed from its lower left corner, so half the width and height is
    // its middle.
    label->setPosition(width / 2, BUTTON_HEIGHT / 2);
    face->addChild(label);

    // The face is just a picture; this invisible button, stretched to the same size, takes the
    // press.
    auto* tap = engine::ui::Button::create(tivoro::UiAssets::TRANSPARENT);
    tivoro::scaleToSize(tap, engine::Size(width, BUTTON_HEIGHT));
    tap->setPosition(width / 2, BUTTON_HEIGHT / 2);
    tap->addClickEventListener([this, callback](engine::Ref* sender) {
        // Removing the popup may free it and this listener: run from a copy.
        Callback run = callback;
        // Leaving first lets the callback open another popup without this one still in the way.
        // Members must not be used after this call.
        removeFromParent();
        if (run) {
            run(sender);
        }
    });
    face->addChild(tap);
}

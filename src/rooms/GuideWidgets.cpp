/*
 * Builds tutorial panels by composition: a JSON file becomes a text panel, the mascot is laid on
 * it, and stackGuide puts guide buttons underneath. The task arrow and the pet nest are separate
 * pieces that share the endless two-way animation. Functions return new nodes that the caller adds
 * to its own scene, and taps come back through the callback passed in. No state is kept here
 * between calls.
 */
#include "rooms/GuideWidgets.h"

#include "common/JsonUtils.h"
#include "ui/NodeScaling.h"
#include "ui/UiAssets.h"

#include <engine/ActionInterval.h>
#include <engine/DrawNode.h>
#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/LayerColor.h>
#include <engine/Sprite.h>
#include <engine/ui/Button.h>
#include <engine/ui/RichText.h>

#include <rapidjson/document.h>

#include <utility>
#include <vector>

namespace tivoro {

namespace {

const engine::Color4B TEXT_PANEL_COLOR{255, 250, 236, 255};
const engine::Size TEXT_PANEL_SIZE{1080, 430};
const engine::Color3B TEXT_RED{255, 131, 129};
const engine::Color3B TEXT_GREY{77, 77, 77};
constexpr float TEXT_FONT_SIZE = 52;
// Lines start right of the mascot, which is centred at x 244.
constexpr float TEXT_LINE_X = 470;
constexpr float TEXT_LINE_STEP = 78;

const engine::Color4B BUTTON_COLOR{255, 245, 205, 255};
const engine::Size BUTTON_SIZE{1080, 145};
const engine::Color4B BUTTON_ORANGE{254, 165, 56, 255};
constexpr float BUTTON_LINE_WIDTH = 2;
constexpr float BUTTON_LINE_DROP = 4;
constexpr float BUTTON_FONT_SIZE = 56;

const engine::Vec2 MASCOT_POSITION{244, 334};
const engine::Vec2 CAT_HOUSE_POSITION{229, 213};
constexpr float PULSE_SCALE = 1.1f;
constexpr float HALF_CYCLE = 0.5f;
constexpr float ARROW_OFFSET = 125;

std::string asset(const std::string& name) {
    return UiAssets::ASSET_FOLDER + name;
}

// The height of the first line: the lines stand centred on the panel's text area.
float firstLineY(size_t lineCount) {
    // With a step of 78, two lines stand at 248 and 170, three at 290, 212 and 134. The default
    // start suits four: 338, 260, 182 and 104. A change to the panel height or the step means new
    // values here.
    switch (lineCount) {
    case 2:
        return 248;
    case 3:
        return 290;
    default:
        return 338;
    }
}

// One line of segments; anything that is not a segment object with a text is left out.
engine::ui::RichText* createLine(const rapidjson::Value& line) {
    auto* text = engine::ui::RichText::create();
    // A line that is not an array still yields an empty text, so it keeps its slot and the lines
    // below it do not move up.
    if (!line.IsArray()) {
        return text;
    }
    // Counts accepted segments only, so the tags stay consecutive when some are skipped.
    int tag = 0;
    for (const rapidjson::Value& segment : line.GetArray()) {
        if (!segment.IsObject()) {
            continue;
        }
        const auto words = segment.FindMember(GuideAssets::TEXT);
        if (words == segment.MemberEnd() || !words->value.IsString()) {
            continue;
        }
        const auto colour = segment.FindMember(GuideAssets::COLOR);
        // Wrapping the constant in a string compares the characters, not the pointers. A missing
        // colour, a non-string or another name gives grey.
        const bool red = colour != segment.MemberEnd() && colour->value.IsString() &&
                         std::string(GuideAssets::COLOR_RED) == colour->value.GetString();
        text->pushBackElement(engine::ui::RichElementText::create(tag++, red ? TEXT_RED : TEXT_GREY, 255,
                                                                  words->value.GetString(),
                                                                  UiAssets::SYSTEM_FONT, TEXT_FONT_SIZE));
    }
    return text;
}

engine::Sprite* createMascot(const std::string& picture) {
    auto* mascot = engine::Sprite::create(asset(picture));
    mascot->setPosition(MASCOT_POSITION);
    return mascot;
}

// Press feedback is switched off so that a touched picture keeps its size; otherwise one half of
// the nest would change size against the other.
engine::ui::Button* createUnzoomedButton(const std::string& picture) {
    auto* button = engine::ui::Button::create(asset(picture));
    button->setPressedActionEnabled(false);
    button->setZoomScale(0);
    return button;
}

// An empty callback makes the tap do nothing.
void callOnClick(engine::ui::Button* button, const GuideCallback& callback) {
    // The lambda holds its own copy of the callback, so the caller's object need not outlive the
    // button.
    button->addClickEventListener([callback](engine::Ref*) {
        if (callback) {
            callback();
        }
    });
}

// The second action has to end where the first began, or the node would jump at each repeat. With
// two half cycles of 0.5 s a round takes one second.
engine::ActionInterval* foreverTwoWay(engine::ActionInterval* there, engine::ActionInterval* back) {
    return engine::RepeatForever::create(engine::Sequence::create(there, back, nullptr));
}

} // namespace

engine::LayerColor* createGuideTextByFile(const std::string& file) {
    auto* panel = engine::LayerColor::create(TEXT_PANEL_COLOR, TEXT_PANEL_SIZE.width, TEXT_PANEL_SIZE.height);
    panel->setPosition(0, 0);
    rapidjson::Document document;
    loadJsonFromFile(document, asset(file));
    // A file that gave no array leaves the panel bare, and callers can still add the mascot and
    // buttons to it.
    if (!document.IsArray()) {
        return panel;
    }
    const size_t count = document.Size();
    const float top = firstLineY(count);
    for (size_t i = 0; i < count; ++i) {
        auto* line = createLine(document[static_cast<rapidjson::SizeType>(i)]);
        // Anchored at the left edge and half height, so x is where the text begins and y is the
        // middle of the line.
        line->setAnchorPoint(engine::Vec2(0, 0.5f));
        line->setPosition(TEXT_LINE_X, top - TEXT_LINE_STEP * static_cast<float>(i));
        panel->addChild(line);
    }
    return panel;
}

engine::LayerColor* createGuideButton(const std::string& label, const GuideCallback& callback) {
    auto* bar = engine::LayerColor::create(BUTTON_COLOR, BUTTON_SIZE.width, BUTTON_SIZE.height);

    auto* line = engine::DrawNode::create();
    // The segment takes a radius, hence half the width: a radius of 1 around y 141 covers 140 to
    // 142, just inside the bar's top edge of 145.
    line->drawSegment(engine::Vec2(0, 0), engine::Vec2(BUTTON_SIZE.width, 0), BUTTON_LINE_WIDTH / 2,
                      engine::Color4F(BUTTON_ORANGE));
    line->setPosition(0, BUTTON_SIZE.height - BUTTON_LINE_DROP);
    bar->addChild(line);

    const engine::Vec2 centre(BUTTON_SIZE.width / 2, BUTTON_SIZE.height / 2);
    // An invisible button stretched over the bar takes the tap, so the whole 1080 x 145 area
    // reacts and not just the label.
    auto* tap = engine::ui::Button::create(UiAssets::TRANSPARENT);
    scaleToSize(tap, BUTTON_SIZE);
    tap->setPosition(centre);
    callOnClick(tap, callback);
    bar->addChild(tap);

    auto* title = engine::Label::createWithSystemFont(label, UiAssets::SYSTEM_FONT, BUTTON_FONT_SIZE);
    title->setTextColor(BUTTON_ORANGE);
    title->setPosition(centre);
    bar->addChild(title);
    return bar;
}

engine::Node* createTaskGuide(const engine::Vec2& point, int direction) {
    struct Placement {
        int direction;
        engine::Vec2 offset;
        float rotation;
    };
    static const Placement placements[] = {
        {1, {-ARROW_OFFSET, ARROW_OFFSET}, 90},
        {2, {ARROW_OFFSET, ARROW_OFFSET}, 180},
        {3, {ARROW_OFFSET, -ARROW_OFFSET}, 270},
    };
    // Starting value for a direction that matches no entry: lower left, picture unrotated. The
    // table goes clockwise from there, adding 90 degrees per corner.
    Placement placement{0, {-ARROW_OFFSET, -ARROW_OFFSET}, 0};
    for (const Placement& candidate : placements) {
        if (candidate.direction == direction) {
            placement = candidate;
        }
    }

    auto* guide = engine::Node::create();
    guide->setPosition(point);
    auto* arrow = engine::Sprite::create(asset(GuideAssets::TASK_ARROW));
    arrow->setPosition(placement.offset);
    arrow->setRotation(placement.rotation);
    // The guide node sits on the target, so halving the offset moves the arrow towards it:
    // direction 1 swings between (-125, 125) and (-62.5, 62.5).
    arrow->runAction(foreverTwoWay(engine::MoveTo::create(HALF_CYCLE, placement.offset * 0.5f),
                                   engine::MoveTo::create(HALF_CYCLE, placement.offset)));
    guide->addChild(arrow);
    return guide;
}

engine::LayerColor* createGuide_0button(const std::string& file, const std::string& picture) {
    auto* panel = createGuideTextByFile(file);
    panel->addChild(createMascot(picture));
    return panel;
}

namespace {

// The text panel with the mascot on top, then the buttons downwards, the last one at the bottom.
engine::Layer* stackGuide(const std::string& file, const std::string& picture,
                          const std::vector<std::pair<std::string, GuideCallback>>& buttons) {
    auto* layer = engine::Layer::create();
    // The panel stands on top of the buttons' combined height. For two buttons that is 290, with
    // the buttons at 145 and 0; for one, the panel is at 145 and the button at 0.
    float y = BUTTON_SIZE.height * static_cast<float>(buttons.size());
    auto* panel = createGuide_0button(file, picture);
    panel->setPosition(0, y);
    layer->addChild(panel);
    for (const auto& [label, callback] : buttons) {
        y -= BUTTON_SIZE.height;
        auto* button = createGuideButton(label, callback);
        button->setPosition(0, y);
        layer->addChild(button);
    }
    return layer;
}

} // namespace

engine::Layer* createGuide_1button(const std::string& file, const std::string& picture,
                                   const std::string& label, const GuideCallback& callback) {
    return stackGuide(file, picture, {{label, callback}});
}

engine::Layer* createGuide_2button(const std::string& file, const std::string& picture,
                                   const std::string& label1, const GuideCallback& callback1,
                                   const std::string& label2, const GuideCallback& callback2) {
    return stackGuide(file, picture, {{label1, callback1}, {label2, callback2}});
}

engine::LayerColor* createGuide_catHouse(const std::string& file, const GuideCallback& callback) {
    auto* panel = createGuideTextByFile(file);
    auto* nest = engine::Node::create();
    nest->setPosition(CAT_HOUSE_POSITION);
    // The pulse runs on the parent node, so both pictures grow to 1.1 and shrink back together
    // around the same centre.
    nest->runAction(foreverTwoWay(engine::ScaleTo::create(HALF_CYCLE, PULSE_SCALE),
                                  engine::ScaleTo::create(HALF_CYCLE, 1.0f)));
    nest->addChild(createUnzoomedButton(GuideAssets::CAT_HOUSE_BOTTOM));
    auto* top = createUnzoomedButton(GuideAssets::CAT_HOUSE_TOP);
    // Only the top picture gets the callback; it is added last and so lies over the bottom one.
    callOnClick(top, callback);
    nest->addChild(top);
    panel->addChild(nest);
    return panel;
}

} // namespace tivoro

/*
 * Builds and recolours the rows of category buttons. Nothing is stored here: the state lives in
 * the node tree, and the methods find strips, buttons and texts again by the names given when they
 * were built. A caller builds a strip, installs it in a parent and later passes the installed
 * strip to colour; taps come back through the callbacks as an index or a flag.
 */
#include "house/dress/HouseCategoryStrip.h"

#include "actors/HouseItem.h"
#include "common/MUI.h"
#include "common/StringUtils.h"
#include "house/dress/HouseDressCategories.h"
#include "shops/ShopWidgets.h"

#include <engine/ActionInstant.h>
#include <engine/Layer.h>
#include <engine/Sprite.h>
#include <engine/ui/Button.h>
#include <engine/ui/ScrollView.h>
#include <engine/ui/Text.h>

#include <cmath>

namespace {

// Null for a null node, for an absent child and for a child that is no Text, so callers need one
// check only.
engine::ui::Text* textOf(engine::Node* node, const char* name) {
    return node != nullptr ? dynamic_cast<engine::ui::Text*>(node->getChildByName(name)) : nullptr;
}

} // namespace

std::string HouseCategoryStrip::indexed(const char* prefix, size_t index) {
    std::string name = prefix;
    name += std::to_string(index);
    return name;
}

// The same entry can read differently by level: a first category is shown as "all" in a
// second-level strip, but by its own name in a third-level one.
std::string HouseCategoryStrip::label(const std::string& entry, bool thirdLevel) {
    if (!thirdLevel && HouseDressCategories::isFirstCategory(entry)) {
        return tivoro::MUI::getString_MUI(tivoro::MUI::HOUSE_ALL_TYPE);
    }
    return HouseItem::getChineseString(entry);
}

// Integer division drops an odd unit: 4 and 5 units both give 150, 6 units give 180, and 9 units
// give 150 + 2 * 30 = 210.
float HouseCategoryStrip::buttonWidth(const std::string& label) {
    const int units = getStringSize_uft8(label);
    if (units <= LABEL_UNITS) {
        return BUTTON_WIDTH;
    }
    return BUTTON_WIDTH + static_cast<float>((units - LABEL_UNITS) / 2) * WIDTH_PER_TWO_UNITS;
}

engine::Node* HouseCategoryStrip::build(const std::vector<std::string>& entries, bool thirdLevel,
                                        const std::function<void(int)>& tapped,
                                        const std::function<void()>& back) {
    auto* strip = engine::Layer::create();
    strip->setContentSize({1080, HEIGHT});
    auto* scroll = engine::ui::ScrollView::create();
    scroll->setName(SCROLL_VIEW);
    scroll->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
    scroll->setAnchorPoint({0, 0});
    scroll->setContentSize({1080, HEIGHT});
    strip->addChild(scroll);
    float x = 0;
    // The arrow and the line go into the inner container, so they scroll with the entries. The
    // entries then start at 145, to the right of the line at 130.
    if (thirdLevel) {
        auto* backButton = ShopWidgets::createTapArea({HEIGHT, HEIGHT}, {HEIGHT / 2, HEIGHT / 2});
        backButton->setName(BACK_BUTTON);
        ShopWidgets::addSprite(backButton, LEFT_ARROW_PICTURE, {60, 62.5f});
        backButton->addClickEventListener([back](engine::Ref*) { back(); });
        scroll->getInnerContainer()->addChild(backButton);
        ShopWidgets::addSprite(scroll->getInnerContainer(), SPLIT_LINE_PICTURE, {130, 62.5f});
        x = THIRD_LEVEL_X;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string text = label(entries[i], thirdLevel);
        const float width = buttonWidth(text);
        auto* button = ShopWidgets::createTapArea({width, HEIGHT}, {0, 0});
        button->setAnchorPoint({0, 0});
        button->setPosition({x, 0});
        // Names count up from 0 without a gap; colour depends on this to find the end of the row.
        button->setName(indexed(BUTTON, i));
        auto* title = engine::ui::Text::create(text, "", FONT_SIZE);
        title->setName(TEXT);
        // A new strip starts with entry 0 chosen, as colour(strip, 0) would show it.
        title->setTextColor(i == 0 ? ShopWidgets::PINK : ShopWidgets::WHITE);
        title->setPosition({width / 2, HEIGHT / 2});
        button->addChild(title);
        // The listener keeps its own copies of the index and the callback, because it runs long
        // after the loop and the caller's arguments are gone.
        const int index = static_cast<int>(i);
        button->addClickEventListener([tapped, index](engine::Ref*) { tapped(index); });
        scroll->getInnerContainer()->addChild(button);
        // x ends as the row's full length: labels 150 and 180 wide in a second-level strip stand
        // at 0 and 150 and give an inner width of 330.
        x += std::floor(width);
    }
    scroll->setInnerContainerSize({x, HEIGHT});
    return strip;
}

void HouseCategoryStrip::install(engine::Node* parent, engine::Node* strip) {
    if (parent == nullptr || strip == nullptr) {
        return;
    }
    // A strip's own back button may run this.
    if (engine::Node* old = installed(parent)) {
        // The old strip loses STRIP_NAME at once, so that installed finds the new one while both
        // are children. Removal is left to an action, since destroying the strip here could
        // destroy the button whose callback is still running.
        old->setName("");
        old->setVisible(false);
        old->runAction(engine::RemoveSelf::create());
    }
    strip->setName(STRIP_NAME);
    strip->setAnchorPoint({0, 0});
    strip->setPosition({0, 0});
    parent->addChild(strip);
}

engine::Node* HouseCategoryStrip::installed(engine::Node* parent) {
    return parent != nullptr ? parent->getChildByName(STRIP_NAME) : nullptr;
}

void HouseCategoryStrip::colour(engine::Node* strip, int chosen) {
    auto* scroll = strip != nullptr
                       ? dynamic_cast<engine::ui::ScrollView*>(strip->getChildByName(SCROLL_VIEW))
                       : nullptr;
    if (scroll == nullptr) {
        return;
    }
    // Walks the names from index 0 and stops at the first one absent. A chosen value outside the
    // row, such as -1, turns every text white.
    for (int i = 0;; ++i) {
        engine::Node* button =
            scroll->getInnerContainer()->getChildByName(indexed(BUTTON, static_cast<size_t>(i)));
        if (button == nullptr) {
            return;
        }
        if (engine::ui::Text* text = textOf(button, TEXT)) {
            text->setTextColor(i == chosen ? ShopWidgets::PINK : ShopWidgets::WHITE);
        }
    }
}

// Each button takes half the width and stands at y = HEIGHT, which leaves the space from 0 to 125
// to the strip.
void HouseCategoryStrip::addFirstButtons(engine::Node* parent, float width,
                                         const std::function<void(bool functional)>& tapped) {
    struct First {
        const char* button;
        const char* text;
        const char* key;
        float x;
        bool functional;
    };
    const First firsts[] = {
        {FUNC_FURN_FIRST_BUTTON, FUNC_FURN_FIRST_TEXT, tivoro::MUI::HOUSEMALL_FUNC_FUNITURE, 0, true},
        {DECO_FURN_FIRST_BUTTON, DECO_FURN_FIRST_TEXT, tivoro::MUI::HOUSEMALL_DECO_FUNITURE, width / 2,
         false},
    };
    for (const First& first : firsts) {
        auto* button = ShopWidgets::createTapArea({width / 2, HEIGHT}, {0, 0});
        button->setAnchorPoint({0, 0});
        button->setPosition({first.x, HEIGHT});
        button->setName(first.button);
        auto* text = engine::ui::Text::create(tivoro::MUI::getString_MUI(first.key), "", FONT_SIZE);
        text->setName(first.text);
        text->setPosition({width / 4, 62});
        button->addChild(text);
        // Copied out of the loop's entry, because firsts no longer exists when the tap comes.
        const bool functional = first.functional;
        button->addClickEventListener([tapped, functional](engine::Ref*) { tapped(functional); });
        parent->addChild(button);
    }
    ShopWidgets::addSprite(parent, SPLIT_LINE_PICTURE, {width / 2, 187});
    engine::Node* line = ShopWidgets::addSprite(parent, SPLIT_LINE_PICTURE, {width / 2, 124});
    line->setRotation(-90);
    // Turned by 90 degrees, the picture's height runs along the row, so scaling y stretches it to
    // the full width: a height of 100 in a width of 1080 gives 10.8. A picture without height is
    // left unscaled to avoid dividing by zero.
    if (line->getContentSize().height > 0) {
        line->setScaleY(width / line->getContentSize().height);
    }
    colourFirstButtons(parent, true);
}

// The parent must not be null, but a button or text that is not there is skipped.
void HouseCategoryStrip::colourFirstButtons(engine::Node* parent, bool functional) {
    if (engine::ui::Text* text =
            textOf(parent->getChildByName(FUNC_FURN_FIRST_BUTTON), FUNC_FURN_FIRST_TEXT)) {
        text->setTextColor(functional ? ShopWidgets::PINK : ShopWidgets::WHITE);
    }
    if (engine::ui::Text* text =
            textOf(parent->getChildByName(DECO_FURN_FIRST_BUTTON), DECO_FURN_FIRST_TEXT)) {
        text->setTextColor(functional ? ShopWidgets::WHITE : ShopWidgets::PINK);
    }
}

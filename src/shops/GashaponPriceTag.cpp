/*
 * Builds the price line out of named children of a button, so the button itself holds the line's
 * state and can be refilled later. The children are found or made, then filled and measured, then
 * placed. Placing reads the sizes that filling left behind, so it comes last and is repeated after
 * a change.
 */
#include "shops/GashaponPriceTag.h"

#include "shops/GashaponRecords.h"
#include "shops/ShopWidgets.h"
#include "ui/UiAssets.h"

#include <engine/DrawNode.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Text.h>

#include <algorithm>
#include <string>

namespace {

// Runs make only when the button has no child of this name and type. The left-middle anchor lets
// place() take x as a left end and add widths to it.
template <typename T> T* childOf(engine::ui::Button* button, const char* name, T* (*make)()) {
    if (auto* found = dynamic_cast<T*>(button->getChildByName(name))) {
        return found;
    }
    T* made = make();
    made->setName(name);
    made->setAnchorPoint({0, 0.5f});
    button->addChild(made);
    return made;
}

engine::ui::Text* makeText(float size) {
    auto* text = engine::ui::Text::create("", tivoro::UiAssets::SYSTEM_FONT, size);
    text->setTextColor(engine::Color4B::WHITE);
    return text;
}

std::string priceText(int64_t price, bool capped) {
    return std::to_string(capped ? std::min(price, GashaponPriceTag::MAX_SHOWN_PRICE) : price);
}

} // namespace

GashaponPriceTag::Parts GashaponPriceTag::partsOf(engine::ui::Button* button) {
    Parts parts{};
    parts.icon = childOf<engine::ui::ImageView>(button, GASHAPON_BALANCE_TYPE,
                                                [] { return engine::ui::ImageView::create(); });
    parts.price =
        childOf<engine::ui::Text>(button, GASHAPON_BALANCE_CUR, [] { return makeText(PRICE_FONT_SIZE); });
    parts.listPrice = childOf<engine::ui::Text>(button, GASHAPON_BALANCE_DISCARD,
                                                [] { return makeText(LIST_PRICE_FONT_SIZE); });
    parts.line = childOf<engine::DrawNode>(button, GASHAPON_BALANCE_DISCARDLINE,
                                           [] { return engine::DrawNode::create(LINE_WIDTH); });
    return parts;
}

std::string GashaponPriceTag::currencyPicture(int balanceType) {
    if (balanceType == GashaponEgg::CANDY) {
        return CANDY_PICTURE;
    }
    return balanceType == GashaponEgg::DIAMOND ? DIAMOND_PICTURE : std::string();
}

float GashaponPriceTag::fill(const Parts& parts, const std::string& iconPicture, int64_t price,
                             int64_t listPrice, bool capped) {
    parts.icon->loadTexture(iconPicture.empty() ? std::string() : ShopWidgets::asset(iconPicture));
    parts.price->setString(priceText(price, capped));
    parts.listPrice->setString(priceText(listPrice, capped));
    const bool listShown = listPrice != price && listPrice != 0;
    parts.listPrice->setVisible(listShown);
    parts.line->setVisible(listShown);
    // Measured after the texts are set, as their size follows the string. An icon of 40 and a
    // price of 60 give 40 + 15 + 60 = 115; a shown list price of 50 makes it 180.
    float width = parts.icon->getContentSize().width + GAP + parts.price->getContentSize().width;
    if (listShown) {
        width += GAP + parts.listPrice->getContentSize().width;
    }
    return width;
}

void GashaponPriceTag::place(const Parts& parts, float x, float iconY, float textY) {
    parts.icon->setPosition({x, iconY});
    const float priceX = x + parts.icon->getContentSize().width + GAP;
    parts.price->setPosition({priceX, textY});
    const float listX = priceX + parts.price->getContentSize().width + GAP;
    parts.listPrice->setPosition({listX, textY});
    // A draw node keeps its earlier strokes, so without this a refilled line would leave the old
    // stroke on the button.
    parts.line->clear();
    parts.line->drawLine({listX, textY}, {listX + parts.listPrice->getContentSize().width, textY},
                         engine::Color4F::WHITE);
}

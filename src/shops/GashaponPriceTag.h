#pragma once

#include <cstdint>
#include <string>

namespace engine {
class DrawNode;
namespace ui {
class Button;
class ImageView;
class Text;
} // namespace ui
} // namespace engine

// The price line of a capsule machine's buttons: a currency icon, the price and the struck-through list
// price, laid out on a button. The machine page's price tags and the prize display's again button share
// it; each places the line on its button in its own way.
class GashaponPriceTag {
public:
    static constexpr const char* GASHAPON_BALANCE_TYPE = "GASHAPON_BALANCE_TYPE";
    static constexpr const char* GASHAPON_BALANCE_CUR = "GASHAPON_BALANCE_CUR";
    static constexpr const char* GASHAPON_BALANCE_DISCARD = "GASHAPON_BALANCE_DISCARD";
    static constexpr const char* GASHAPON_BALANCE_DISCARDLINE = "GASHAPON_BALANCE_DISCARDLINE";
    static constexpr const char* CANDY_PICTURE = "default/cloakRoomMall/candy.png";
    static constexpr const char* DIAMOND_PICTURE = "default/cloakRoomMall/diamond.png";
    static constexpr float PRICE_FONT_SIZE = 42.0f;
    static constexpr float LIST_PRICE_FONT_SIZE = 32.0f;
    static constexpr float LINE_WIDTH = 2.0f;
    static constexpr float GAP = 15.0f;
    // Tags show at most this; the again button shows its prices in full.
    static constexpr int64_t MAX_SHOWN_PRICE = 999999;

    // The children of a line on its button, created once and found again by name.
    struct Parts {
        engine::ui::ImageView* icon;
        engine::ui::Text* price;
        engine::ui::Text* listPrice;
        engine::DrawNode* line;
    };
    static Parts partsOf(engine::ui::Button* button);

    // Shows the icon (an asset picture; none when empty) and the prices, capped when asked. The list
    // price shows only when it differs from the price and is not 0. Returns the line's width: icon, gap,
    // price, and gap and list price when that shows.
    static float fill(const Parts& parts, const std::string& iconPicture, int64_t price, int64_t listPrice,
                      bool capped);
    // The icon's left end at (x, iconY), the texts after it at textY, and the line through the list price.
    static void place(const Parts& parts, float x, float iconY, float textY);
    // The icon of a machine's currency: candy for 0, diamonds for 1, none otherwise.
    static std::string currencyPicture(int balanceType);
};

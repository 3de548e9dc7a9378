#pragma once

#include <engine/Node.h>

#include <string>

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

// The candy and diamond bar. It observes nothing: its owner sets the amounts. A tap on
// either half asks the host for that currency's recharge screen. The node is as large as its
// background and anchored at its left middle, so its position is the bar's left middle.
class BalanceNode : public engine::Node {
public:
    static constexpr const char* BALANCE_BACKGROUND = "BALANCE_BACKGROUND";
    // The amount text of a single-currency balance button (tivoro::createBalanceNode).
    static constexpr const char* BALANCE_TEXT = "BALANCE_TEXT";
    static constexpr const char* DIAMOND_VIEW = "DIAMOND_VIEW";
    static constexpr const char* DIAMOND_TEXT = "DIAMOND_TEXT";
    static constexpr const char* GAP_VIEW = "GAP_VIEW";
    static constexpr const char* CANDY_VIEW = "CANDY_VIEW";
    static constexpr const char* CANDY_TEXT = "CANDY_TEXT";
    static constexpr const char* DIAMOND_BUTTON = "DIAMOND_BUTTON";
    static constexpr const char* CANDY_BUTTON = "CANDY_BUTTON";
    static constexpr const char* WHITE_BACKGROUND_PICTURE = "stage/default/house/white_ellipse.png";
    static constexpr const char* PINK_BACKGROUND_PICTURE = "stage/default/house/pink_ellipse.png";
    static constexpr const char* GAP_PICTURE = "stage/default/house/balance_cap_line.png";
    // Amounts above this show as this.
    static const int MAX_SHOWN_AMOUNT;

    static BalanceNode* create();
    bool init() override;

    void setDiamond(int amount);
    void setCandy(int amount);
    void setPinkBackground(bool pink);

private:
    void layout();

    engine::ui::ImageView* mBackground = nullptr;
    engine::Node* mDiamondView = nullptr;
    engine::ui::Text* mDiamondText = nullptr;
    engine::Node* mGapView = nullptr;
    engine::Node* mCandyView = nullptr;
    engine::ui::Text* mCandyText = nullptr;
    engine::ui::Button* mDiamondButton = nullptr;
    engine::ui::Button* mCandyButton = nullptr;
};

namespace tivoro {

// A single-currency balance button; its children "BALANCE_BACKGROUND" (the button) and
// "BALANCE_TEXT" (the amount) may be restyled by the caller, who places the node.
engine::Node* createBalanceNode(int amount, bool isCandy, bool whiteBackground);

// The total price of a purchase in both currencies.
engine::Node* createPaySummary(int candyTotal, int diamondTotal);
// The same with the prices before the discount crossed out beside each total.
engine::Node* createPaySummary(int candyTotal, int diamondTotal, int candyBeforeDiscount,
                               int diamondBeforeDiscount);

// Sends {"OPERATION": "recharge", "CURRENCY": currency} for module "account".
void sendRechargeMessage(const std::string& currency);

} // namespace tivoro

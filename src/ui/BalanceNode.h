#pragma once

#include <engine/Node.h>

#include <string>

namespace engine::ui {
class Button;
class ImageView;
class Text;
}

// The candy and diamond bar. It observes nothing: its owner sets the amounts. A tap on
// either half asks the host for that currency's recharge screen. The node is as large as its
// background and anchored at its left middle, so its position is the bar's left middle.
class BalanceNode : public engine::Node {
public:
    static const std::string BALANCE_BACKGROUND;
    static const std::string DIAMOND_VIEW;
    static const std::string DIAMOND_TEXT;
    static const std::string GAP_VIEW;
    static const std::string CANDY_VIEW;
    static const std::string CANDY_TEXT;
    static const std::string DIAMOND_BUTTON;
    static const std::string CANDY_BUTTON;
    static const std::string WHITE_BACKGROUND_PICTURE;
    static const std::string PINK_BACKGROUND_PICTURE;
    static const std::string GAP_PICTURE;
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

/*
 * Declares a checkout that fills in the hooks of ShopBuyLayer: extra widgets, row title and scale,
 * row deletion and the purchase message. One flag separates buying for oneself from giving a
 * present. The public setters change that flag and the message, and the protected overrides read
 * them.
 */
#pragma once

#include "shops/ShopBuyLayer.h"

namespace engine::ui {
class Layout;
class Text;
} // namespace engine::ui

// The clothes checkout: bought for me, with what I will wear afterwards, or as a present for my
// partner with a present message.
class BuyLayer : public ShopBuyLayer {
public:
    static constexpr const char* MODULE = ShopTexts::CLOAK_ROOM_MALL;
    static constexpr const char* TABLE_VIEW_NODE_NAME = "TABLE_VIEW_NODE_NAME";
    static constexpr const char* BOTTOM_BAR_NODE_NAME = "BOTTOM_BAR_NODE_NAME";
    static constexpr const char* OPERATION_BUY_FOR_ME = "buyFigureForMe";
    static constexpr const char* OPERATION_BUY_FOR_SPOUSE = "buyFigureForSpouse";
    static constexpr const char* OPERATION_MODIFY_PRESENT_MESSAGE = "modifyPresentMessage";
    static constexpr const char* DRESSED_FIGURES_AFTER_BUY = "DRESSED_FIGURES_AFTER_BUY";
    static constexpr const char* PRESENT_PICTURE = "default/cloakRoomMall/buy/present_message.png";
    static constexpr const char* PRESENT_EDIT_PICTURE = "default/cloakRoomMall/buy/present_message_edit.png";
    static constexpr const char* SHIRT_TYPE = "shirt";
    static constexpr float PRESENT_BAR_HEIGHT = 106.0f;
    static constexpr float SHIRT_SCALE = 0.8f;
    static const engine::Color4B DEFAULT_MESSAGE_COLOR;

    static BuyLayer* create();

    // Switches the mode and replaces the table's contents; call it on a layer whose present bar is
    // built.
    void setSelectedFigure(bool forMe, const std::vector<SaleItem>& items);
    // An empty string brings back the default text on the label.
    void setPresentMessage(const std::string& message);
    const std::string& getPresentMessage() const { return mPresentMessage; }
    bool isForMe() const { return mForMe; }
    // Sends the current message to the host for editing; the new text comes back in through
    // setPresentMessage.
    void sendModifyPresentMessage();

protected:
    BuyLayer();
    void buildExtras() override;
    void sendPurchase(const std::vector<FigureKey>& keys) override;
    std::string rowTitle(const SaleItem& item) const override { return item.description; }
    float rowPreviewScale(const SaleItem& item) const override;
    void onDeleteRow(int index) override;
    // Lets the engine's creation code reach the protected constructor.
    friend class engine::Creation;

private:
    bool mForMe = true;
    std::string mPresentMessage;
    // Both are null until buildExtras runs, and are held as plain pointers because their parents
    // in the node tree own them.
    engine::ui::Layout* mPresentBar = nullptr;
    engine::ui::Text* mPresentLabel = nullptr;
};

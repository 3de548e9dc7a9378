#pragma once

#include "shops/ShopBuyLayer.h"

// The pet checkout: everything is bought for the pet, with what it will wear afterwards; a lone
// superfood is bought as groceries.
class PetBuyLayer : public ShopBuyLayer {
public:
    static constexpr const char* MODULE = "petCloakRoomMall";
    static constexpr const char* ITEM_TABLE_VIEW = "ITEM_TABLE_VIEW";
    static constexpr const char* OPERATION_BUY_GROCERY = "buyGrocery";
    static constexpr const char* OPERATION_BUY_ITEMS = "buyItems";
    static constexpr const char* ITEMS = "ITEMS";
    static constexpr const char* USING_ITEMS_AFTER_BUY = "USING_ITEMS_AFTER_BUY";
    static constexpr float SMALL_PREVIEW_SCALE = 0.55f;

    static PetBuyLayer* create();
    void setSelectedFigure(const std::vector<SaleItem>& items) { fillBasket(items, true); }

protected:
    PetBuyLayer();
    void sendPurchase(const std::vector<FigureKey>& keys) override;
    std::string rowPreview(const SaleItem& item) const override;
    float rowPreviewScale(const SaleItem& item) const override;
    friend class engine::Creation;
};

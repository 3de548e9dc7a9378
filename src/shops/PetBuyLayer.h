#pragma once

#include "shops/ShopBuyLayer.h"

// The pet checkout: everything is bought for the pet, with what it will wear afterwards; a lone
// superfood is bought as groceries.
class PetBuyLayer : public ShopBuyLayer {
public:
    static constexpr const char* MODULE = ShopTexts::PET_CLOAK_ROOM_MALL;
    static constexpr const char* ITEM_TABLE_VIEW = ShopTexts::ITEM_TABLE_VIEW;
    static constexpr const char* OPERATION_BUY_GROCERY = "buyGrocery";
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

#pragma once

#include "shops/ShopBuyLayer.h"

// The estate checkout: the basket is the fitting choice as it is (no suits), and the purchase carries
// the estate as it will look afterwards.
class EstateBuyLayer : public ShopBuyLayer {
public:
    static constexpr const char* MODULE = "estateMall";
    static constexpr const char* ITEM_TABLE_VIEW = "ITEM_TABLE_VIEW";
    static constexpr const char* OPERATION_BUY_ITEMS = "buyItems";
    static constexpr const char* ITEMS = "ITEMS";
    static constexpr const char* USING_ITEMS_AFTER_BUY = "USING_ITEMS_AFTER_BUY";
    static constexpr float PREVIEW_SCALE = 0.55f;

    static EstateBuyLayer* create();
    void setSelectedFigure(const std::vector<SaleItem>& items) { fillBasket(items, false); }

protected:
    EstateBuyLayer();
    void sendPurchase(const std::vector<FigureKey>& keys) override;
    float rowPreviewScale(const SaleItem&) const override { return PREVIEW_SCALE; }
    friend class engine::Creation;
};

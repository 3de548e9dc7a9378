#pragma once

#include "shops/ShopBuyLayer.h"

// The estate checkout: the basket is the fitting choice as it is (no suits), and the purchase carries
// the estate as it will look afterwards.
class EstateBuyLayer : public ShopBuyLayer {
public:
    static constexpr const char* MODULE = ShopTexts::ESTATE_MALL;
    static constexpr const char* ITEM_TABLE_VIEW = ShopTexts::ITEM_TABLE_VIEW;
    static constexpr float PREVIEW_SCALE = 0.55f;

    static EstateBuyLayer* create();
    void setSelectedFigure(const std::vector<SaleItem>& items) { fillBasket(items, false); }

protected:
    EstateBuyLayer();
    void sendPurchase(const std::vector<FigureKey>& keys) override;
    float rowPreviewScale(const SaleItem&) const override { return PREVIEW_SCALE; }
    friend class engine::Creation;
};

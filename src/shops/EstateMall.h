#pragma once

#include "shops/ShopMall.h"
#include "shops/ShopRecords.h"

#include <vector>

class EstateFittingLayer;
class EstateBuyLayer;

// The estate mall "estateMall": houses and gardens for the couple's plot.
class EstateMall : public ShopMall {
public:
    static constexpr const char* MODULE_NAME = "estateMall";
    static constexpr const char* OPERATION_SET_SALE_ITEMS = "setSaleItems";
    static constexpr const char* ITEMS = "ITEMS";

    static EstateMall* create();

    EstateFittingLayer* getFitting() const;
    EstateBuyLayer* getCheckout() const;
    const std::vector<SaleItem>& getItems() const { return mItems; }

protected:
    EstateMall();
    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;
    ShopFittingLayer* createFittingLayer() override;
    ShopBuyLayer* createBuyLayer() override;
    void passSelection() override;
    friend class engine::Creation;

private:
    std::string setSaleItems(const rapidjson::Value& content);

    std::vector<SaleItem> mItems;
};

#pragma once

#include "shops/EstateBuyLayer.h"
#include "shops/EstateFittingLayer.h"
#include "shops/ShopMall.h"
#include "shops/ShopRecords.h"

#include <vector>

// The estate mall "estateMall": houses and gardens for the couple's plot.
class EstateMall : public ShopMallOf<EstateFittingLayer, EstateBuyLayer> {
public:
    static constexpr const char* MODULE_NAME = "estateMall";
    static constexpr const char* OPERATION_SET_SALE_ITEMS = "setSaleItems";
    static constexpr const char* ITEMS = "ITEMS";

    static EstateMall* create();

    const std::vector<SaleItem>& getItems() const { return mItems; }

protected:
    EstateMall();
    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;
    void passSelection() override;
    friend class engine::Creation;

private:
    std::string setSaleItems(const rapidjson::Value& content);

    std::vector<SaleItem> mItems;
};

/*
 * Joins an estate fitting layer and an estate checkout through ShopMallOf and keeps the sale list
 * that fills them both.
 */
#pragma once

#include "shops/EstateBuyLayer.h"
#include "shops/EstateFittingLayer.h"
#include "shops/ShopMall.h"
#include "shops/ShopRecords.h"
#include "shops/ShopTexts.h"

#include <vector>

// The estate mall "estateMall": houses and gardens for the couple's plot.
class EstateMall : public ShopMallOf<EstateFittingLayer, EstateBuyLayer> {
public:
    static constexpr const char* MODULE_NAME = ShopTexts::ESTATE_MALL;

    static EstateMall* create();

    const std::vector<SaleItem>& getItems() const { return mItems; }

protected:
    EstateMall();
    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;
    void passSelection() override;
    // Lets engine::Creation reach the protected constructor.
    friend class engine::Creation;

private:
    std::string setSaleItems(const rapidjson::Value& content);

    // Replaced as a whole by setSaleItems; a reference from getItems then shows the new content.
    std::vector<SaleItem> mItems;
};

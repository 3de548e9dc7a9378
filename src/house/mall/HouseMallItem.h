#pragma once

#include "actors/HouseItem.h"

#include <cstdint>
#include <string>

// One article on sale in the house mall: a single piece of furniture or a whole sample layout. Copied by
// value everywhere; the checkouts reuse the own number of their copies as the count to buy.
struct HouseMallItem {
    enum SaleState : int32_t { SALE_NONE = 0, SALE_GIFT = 1, SALE_NEW = 2 };
    enum PriceUnit : int32_t { CANDY = 0, DIAMOND = 1 };

    static constexpr const char* NEVER_BOUGHT = "19000101000000000";
    static constexpr const char* SAMPLE_HOUSE = "sample_house";
    static constexpr const char* SAMPLE_ROOF = "sample_roof";

    // The empty record: no sample chosen.
    HouseMallItem() = default;
    HouseMallItem(HouseItem::Key key, std::string name, int32_t priority, SaleState saleState, int32_t price,
                  PriceUnit priceUnit, int32_t ownNum, int32_t starLevel, bool recommended,
                  int32_t recommendPriority, std::string lastBuyDate)
        : key(std::move(key)), name(std::move(name)), saleState(saleState), priority(priority), price(price),
          priceUnit(priceUnit), ownNum(ownNum), starLevel(starLevel), recommended(recommended),
          recommendPriority(recommendPriority), lastBuyDate(std::move(lastBuyDate)) {}

    bool isSample() const { return key.type == SAMPLE_HOUSE || key.type == SAMPLE_ROOF; }
    bool isCandy() const { return priceUnit == CANDY; }

    HouseItem::Key key;
    std::string name;
    SaleState saleState = SALE_NONE;
    int32_t priority = 0;
    int32_t price = 0;
    PriceUnit priceUnit = CANDY;
    int32_t ownNum = 0;
    int32_t starLevel = 0;
    bool recommended = false;
    int32_t recommendPriority = 0;
    std::string lastBuyDate = NEVER_BOUGHT;
};

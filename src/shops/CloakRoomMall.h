#pragma once

#include "shops/BuyLayer.h"
#include "shops/FittingLayer.h"
#include "shops/ShopMall.h"
#include "shops/ShopRecords.h"
#include "shops/ShopTexts.h"

#include <vector>

// The clothes mall "cloakRoomMall": either partner tries on clothes on sale for himself or herself or
// for the partner, then pays for them.
class CloakRoomMall : public ShopMallOf<FittingLayer, BuyLayer> {
public:
    using Item = SaleItem;

    static constexpr const char* MODULE_NAME = ShopTexts::CLOAK_ROOM_MALL;
    static constexpr const char* OPERATION_SET_SALE_FIGURE = "setSaleFigure";
    static constexpr const char* OPERATION_SET_PRESENT_MESSAGE = "setPresentMessage";
    static constexpr const char* OPERATION_SHOW_GUIDE_VIEW = "showGuideView";
    static constexpr const char* ME_FIGURES = "ME_FIGURES";
    static constexpr const char* SPOUSE_FIGURES = "SPOUSE_FIGURES";

    static CloakRoomMall* create();
    // Fills the list from the array member: gifts other than suits are dropped, the highest priority
    // comes first.
    static void parseFigrues(const rapidjson::Value& content, const char* member, std::vector<Item>& items);

    const std::vector<Item>& getBoyItems() const { return mBoyItems; }
    const std::vector<Item>& getGirlItems() const { return mGirlItems; }

protected:
    CloakRoomMall();
    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;
    void passSelection() override;
    friend class engine::Creation;

private:
    std::string setSaleFigure(const rapidjson::Value& content);
    std::string setPresentMessage(const rapidjson::Value& content);
    std::string showGuideView(const rapidjson::Value& content);

    std::vector<Item> mBoyItems;
    std::vector<Item> mGirlItems;
};

#pragma once

#include "shops/PetBuyLayer.h"
#include "shops/PetFittingLayer.h"
#include "shops/ShopMall.h"
#include "shops/ShopRecords.h"
#include "shops/ShopTexts.h"

#include <vector>

// The pet mall "petCloakRoomMall": dress items, skins, nests and superfood for the couple's pet.
class PetCloakRoomMall : public ShopMallOf<PetFittingLayer, PetBuyLayer> {
public:
    static constexpr const char* MODULE_NAME = ShopTexts::PET_CLOAK_ROOM_MALL;
    static constexpr const char* OPERATION_SHOW_COLUMN = "showColumn";
    static constexpr const char* COLUMN = "COLUMN";

    static PetCloakRoomMall* create();
    // The species' items (and those of "pet"), gifts only as suits, the highest priority first.
    static std::vector<SaleItem> parseItems(const rapidjson::Value& content);

    const std::vector<SaleItem>& getItems() const { return mItems; }

protected:
    PetCloakRoomMall();
    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;
    void passSelection() override;
    friend class engine::Creation;

private:
    std::string setSaleItems(const rapidjson::Value& content);
    std::string showColumn(const rapidjson::Value& content);

    std::vector<SaleItem> mItems;
};

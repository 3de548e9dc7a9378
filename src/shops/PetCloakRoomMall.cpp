/*
 * Connects the host's messages to the two layers of the pet mall, the fitting layer and the
 * checkout. A sale list is filtered and sorted once by parseItems, kept in mItems and given to
 * both layers, so they work on the same items. What the user picks later travels from fitting to
 * checkout through passSelection.
 */
#include "shops/PetCloakRoomMall.h"

#include "actors/Cat.h"
#include "actors/CatManager.h"
#include "actors/FigureItem.h"
#include "common/JsonReader.h"
#include "shops/PetBuyLayer.h"
#include "shops/PetFittingLayer.h"
#include "shops/PetRules.h"
#include "shops/ShopTexts.h"

#include <engine/Create.h>

#include <algorithm>
#include <array>

PetCloakRoomMall::PetCloakRoomMall() : ShopMallOf(MODULE_NAME) {}

PetCloakRoomMall* PetCloakRoomMall::create() {
    return engine::create<PetCloakRoomMall>();
}

// Each operation name is paired with the member function that serves it; a new host operation
// needs a row here and a larger array size.
std::string PetCloakRoomMall::handleOperation(const std::string& operation, const rapidjson::Value& content) {
    static const std::array<Operation<PetCloakRoomMall>, 3> operations{{
        {ShopTexts::OPERATION_SET_SALE_ITEMS, &PetCloakRoomMall::setSaleItems},
        {OPERATION_SHOW_COLUMN, &PetCloakRoomMall::showColumn},
        {ShopTexts::OPERATION_ANDROID_BACK_PRESSED, &PetCloakRoomMall::androidBackPressed},
    }};
    return runOperation(*this, operations, operation, content);
}

std::vector<SaleItem> PetCloakRoomMall::parseItems(const rapidjson::Value& content) {
    std::vector<SaleItem> items = ShopRecords::readSale(content, ShopTexts::ITEMS, ShopRecords::PET);
    const Cat* pet = CatManager::getInstance()->getCat();
    const std::string species = pet == nullptr ? std::string() : Cat::getSpeciesWord(pet->getSpecies());
    // False without a pet or for a species word other than these two; then no item is dropped for
    // its owner. A known dog loses the items of cats but keeps those of PET_OWNER.
    const bool known = species == FigureItem::CAT_OWNER || species == FigureItem::DOG_OWNER;
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const SaleItem& item) {
                                   const std::string& owner = item.key.getOwner();
                                   const bool otherSpecies =
                                       known && owner != species && owner != FigureItem::PET_OWNER;
                                   // Gifts that are not whole suits are dropped, whatever their
                                   // owner.
                                   const bool giftPart = item.saleState == ShopRecords::SALE_STATE_GIFT &&
                                                         item.key.getType() != FigureItem::SUIT_TYPE;
                                   return otherSpecies || giftPart;
                               }),
                items.end());
    ShopRecords::sortSale(items);
    return items;
}

std::string PetCloakRoomMall::setSaleItems(const rapidjson::Value& content) {
    // Replaces the former list completely. Both layers receive the filtered items, so the checkout
    // knows each item that can be fitted.
    mItems = parseItems(content);
    getFitting()->setFigures(mItems);
    getCheckout()->setAllFigure(mItems);
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string PetCloakRoomMall::showColumn(const rapidjson::Value& content) {
    // A COLUMN of no category opens nothing.
    getFitting()->chooseCategory(
        getFitting()->typeToCategory(std::string(JsonReader::view(content, COLUMN))));
    return StageMessageHandler::HANDLE_SUCCESS;
}

void PetCloakRoomMall::passSelection() {
    getCheckout()->setSelectedFigure(getFitting()->getSelectedFigure());
}

/*
 * Feeds one sorted list of houses and gardens to the fitting layer and the checkout, and hands the
 * fitting choice over when passSelection is called. Unlike the clothes mall it keeps a single list
 * and needs no test of the user's sex.
 */
#include "shops/EstateMall.h"

#include "shops/EstateBuyLayer.h"
#include "shops/EstateFittingLayer.h"
#include "shops/ShopTexts.h"

#include <engine/Create.h>

#include <array>

EstateMall::EstateMall() : ShopMallOf(MODULE_NAME) {}

EstateMall* EstateMall::create() {
    return engine::create<EstateMall>();
}

std::string EstateMall::handleOperation(const std::string& operation, const rapidjson::Value& content) {
    // The array size must grow along with the rows.
    static const std::array<Operation<EstateMall>, 2> operations{{
        {ShopTexts::OPERATION_SET_SALE_ITEMS, &EstateMall::setSaleItems},
        {ShopTexts::OPERATION_ANDROID_BACK_PRESSED, &EstateMall::androidBackPressed},
    }};
    return runOperation(*this, operations, operation, content);
}

std::string EstateMall::setSaleItems(const rapidjson::Value& content) {
    // Every element is listed, gifts of any type included.
    mItems = ShopRecords::readSale(content, ShopTexts::ITEMS, ShopRecords::ESTATE);
    // Sorted before it is passed on, so both layers receive the same order.
    ShopRecords::sortSale(mItems);
    getFitting()->setFigures(mItems);
    getCheckout()->setAllFigure(mItems);
    return StageMessageHandler::HANDLE_SUCCESS;
}

void EstateMall::passSelection() {
    getCheckout()->setSelectedFigure(getFitting()->getSelectedFigure());
}

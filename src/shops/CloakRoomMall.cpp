/*
 * Passes the clothes on sale to the mall's two layers and carries the choice from fitting to
 * checkout. Incoming messages reach their methods through the table in handleOperation. They speak
 * of the user and the spouse, while the lists and the fitting layer go by boy and girl.
 * setSaleFigure and passSelection therefore both translate by the current person's sex, taking a
 * missing person as male.
 */
#include "shops/CloakRoomMall.h"

#include "actors/FigureItem.h"
#include "actors/PersonManager.h"
#include "common/JsonReader.h"
#include "shops/BuyLayer.h"
#include "shops/FittingLayer.h"
#include "shops/ShopTexts.h"

#include <engine/Create.h>

#include <algorithm>
#include <array>

CloakRoomMall::CloakRoomMall() : ShopMallOf(MODULE_NAME) {}

CloakRoomMall* CloakRoomMall::create() {
    return engine::create<CloakRoomMall>();
}

std::string CloakRoomMall::handleOperation(const std::string& operation, const rapidjson::Value& content) {
    // The array size is written out, so a fifth operation needs 5 here as well as its row.
    static const std::array<Operation<CloakRoomMall>, 4> operations{{
        {OPERATION_SET_SALE_FIGURE, &CloakRoomMall::setSaleFigure},
        {OPERATION_SET_PRESENT_MESSAGE, &CloakRoomMall::setPresentMessage},
        {ShopTexts::OPERATION_ANDROID_BACK_PRESSED, &CloakRoomMall::androidBackPressed},
        {OPERATION_SHOW_GUIDE_VIEW, &CloakRoomMall::showGuideView},
    }};
    return runOperation(*this, operations, operation, content);
}

void CloakRoomMall::parseFigrues(const rapidjson::Value& content, const char* member,
                                 std::vector<Item>& items) {
    items = ShopRecords::readSale(content, member, ShopRecords::CLOTHES);
    // remove_if only moves the kept items to the front; erase then cuts off the leftover tail.
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](const Item& item) {
                                   return item.saleState == ShopRecords::SALE_STATE_GIFT &&
                                          item.key.getType() != FigureItem::SUIT_TYPE;
                               }),
                items.end());
    ShopRecords::sortSale(items);
}

std::string CloakRoomMall::setSaleFigure(const rapidjson::Value& content) {
    const Person* me = PersonManager::getInstance()->mMe;
    // For a female user ME_FIGURES fills mGirlItems and SPOUSE_FIGURES fills mBoyItems; for a male
    // user it is the other way round.
    const bool male = me == nullptr || me->isMale();
    parseFigrues(content, ME_FIGURES, male ? mBoyItems : mGirlItems);
    parseFigrues(content, SPOUSE_FIGURES, male ? mGirlItems : mBoyItems);
    getFitting()->setFigures(mBoyItems, mGirlItems);
    // Boys' items come first. Each half is sorted, but the joined list is not sorted as a whole.
    std::vector<Item> all = mBoyItems;
    all.insert(all.end(), mGirlItems.begin(), mGirlItems.end());
    getCheckout()->setAllFigure(all);
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string CloakRoomMall::setPresentMessage(const rapidjson::Value& content) {
    getCheckout()->setPresentMessage(std::string(JsonReader::view(content, ShopTexts::PRESENT_MESSAGE)));
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string CloakRoomMall::showGuideView(const rapidjson::Value&) {
    getFitting()->showGuideView();
    return StageMessageHandler::HANDLE_SUCCESS;
}

void CloakRoomMall::passSelection() {
    bool boyShown = false;
    const std::vector<Item> items = getFitting()->getSelectedFigure(boyShown);
    const Person* me = PersonManager::getInstance()->mMe;
    const bool male = me == nullptr || me->isMale();
    // True when the shown figure has the user's own sex: a female user with the girl shown gives
    // false == false, hence true.
    getCheckout()->setSelectedFigure(boyShown == male, items);
}

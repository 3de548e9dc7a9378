/*
 * Builds and sends the purchase message of the estate mall: the bought keys plus the estate that
 * results from them. The result is worked out in a temporary calculator, so the person manager's
 * own estate is not altered here.
 */
#include "shops/EstateBuyLayer.h"

#include "actors/PersonManager.h"
#include "bridge/channel/HostSender.h"
#include "bridge/channel/StageMessageHandler.h"

#include <engine/Create.h>

namespace {

// The clothes shape names SEX in the first place; estate keys have no such member, hence null.
const ShopWidgets::KeyMembers ESTATE_KEYS{nullptr, ShopRecords::TYPE, ShopRecords::ID};

} // namespace

EstateBuyLayer::EstateBuyLayer() : ShopBuyLayer(ITEM_TABLE_VIEW) {}

EstateBuyLayer* EstateBuyLayer::create() {
    return engine::create<EstateBuyLayer>();
}

void EstateBuyLayer::sendPurchase(const std::vector<FigureKey>& keys) {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    // StringRef stores the pointer without copying, so these names must outlive the document, as
    // constants do.
    content.AddMember(rapidjson::StringRef(tivoro::HostMessage::OPERATION),
                      rapidjson::StringRef(ShopTexts::OPERATION_BUY_ITEMS), allocator);
    content.AddMember(rapidjson::StringRef(ShopTexts::ITEMS),
                      ShopWidgets::keyArray(keys, ESTATE_KEYS, allocator), allocator);
    FigureCalculator after(ShopRecords::ESTATE_OWNER);
    // Order matters: with house A and garden G in use, buying house B gives B and G.
    after.dress(PersonManager::getInstance()->mEstateCalculator.getFigures());
    after.dress(keys);
    content.AddMember(rapidjson::StringRef(ShopTexts::USING_ITEMS_AFTER_BUY),
                      ShopWidgets::keyArray(after.getFiguresWithoutSuit(), ESTATE_KEYS, allocator),
                      allocator);
    StageMessageHandler::getInstance()->sendMessage(MODULE, content);
}

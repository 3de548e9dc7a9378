/*
 * Adapts the shared shop checkout to the pet by choosing previews and composing the purchase
 * message. sendPurchase gathers the operation, the bought keys and, except for groceries, the
 * resulting outfit in one document and sends it under MODULE.
 */
#include "shops/PetBuyLayer.h"

#include "actors/Cat.h"
#include "actors/CatManager.h"
#include "actors/FigureCalculator.h"
#include "bridge/channel/HostSender.h"
#include "bridge/channel/StageMessageHandler.h"
#include "shops/PetRules.h"

#include <engine/Create.h>

namespace {

const ShopWidgets::KeyMembers PET_KEYS{ShopRecords::SPECIES, ShopRecords::TYPE, ShopRecords::ID};

} // namespace

PetBuyLayer::PetBuyLayer() : ShopBuyLayer(ITEM_TABLE_VIEW) {}

PetBuyLayer* PetBuyLayer::create() {
    return engine::create<PetBuyLayer>();
}

std::string PetBuyLayer::rowPreview(const SaleItem& item) const {
    return item.key.getType() == PetRules::SUPERFOOD_TYPE ? PetRules::superfoodPreview(item.key)
                                                          : ShopBuyLayer::rowPreview(item);
}

float PetBuyLayer::rowPreviewScale(const SaleItem& item) const {
    const std::string& type = item.key.getType();
    return type == PetRules::SKIN_TYPE || type == PetRules::SUPERFOOD_TYPE ? SMALL_PREVIEW_SCALE : 1.0f;
}

void PetBuyLayer::sendPurchase(const std::vector<FigureKey>& keys) {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    // Superfood together with anything else goes the ordinary way, as OPERATION_BUY_ITEMS with an
    // outfit.
    const bool grocery = keys.size() == 1 && keys.front().getType() == PetRules::SUPERFOOD_TYPE;
    // StringRef stores only a pointer, so these texts must outlive the document; the constants do.
    content.AddMember(rapidjson::StringRef(tivoro::HostMessage::OPERATION),
                      rapidjson::StringRef(grocery ? OPERATION_BUY_GROCERY : ShopTexts::OPERATION_BUY_ITEMS),
                      allocator);
    content.AddMember(rapidjson::StringRef(ShopTexts::ITEMS),
                      ShopWidgets::keyArray(keys, PET_KEYS, allocator), allocator);
    if (!grocery) {
        // The outfit is worked out on a separate calculator: the pet's present figures first, then
        // the nest, and the purchase last, so that it is applied over what is worn. Without a pet
        // only the nest and the purchase count.
        FigureCalculator after(PetRules::speciesOwner());
        if (const Cat* pet = CatManager::getInstance()->getCat()) {
            after.dress(pet->getFigures());
        }
        after.dress(PetRules::nestKey());
        after.dress(keys);
        content.AddMember(rapidjson::StringRef(ShopTexts::USING_ITEMS_AFTER_BUY),
                          ShopWidgets::keyArray(after.getFiguresWithoutSuit(), PET_KEYS, allocator),
                          allocator);
    }
    StageMessageHandler::getInstance()->sendMessage(MODULE, content);
}

/*
 * Lets the user try sale items on the pet and collects the selection for the checkout. buildStage
 * must run before any tap, because it creates the pet and the calculator that itemClicked uses
 * without a check. Clothes go through the calculator and are then shown on the pet, while
 * superfood bypasses it and is remembered in mSuperfoodKey. The two exclude each other: choosing
 * one side clears the other. checkConditionForBuy has the last word on what may be bought.
 */
#include "shops/PetFittingLayer.h"

#include "actors/Cat.h"
#include "actors/CatHouse.h"
#include "actors/CatManager.h"
#include "actors/FigureItem.h"
#include "common/MUI.h"
#include "shops/PetRules.h"
#include "shops/ShopWidgets.h"

#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/Sprite.h>

namespace {

const engine::Vec2 TOP_POSITION{540, 1413};
const engine::Vec2 BANNER_POSITION{540, 824};

// Returns an empty text for every category.
std::string soldOut(int) {
    return {};
}

} // namespace

// The type names and the pictures in buildTabs stand in the same order and must be extended
// together.
const ShopFittingLayer::Shape& PetFittingLayer::shape() {
    static const Shape pet{
        {{"suit"}, {"dress"}, {"top_decorate"}, {"skin"}, {"superfood"}},
        {{true, false, false, true, true}, {1080, 584}, {0, 158}, 15, 2, soldOut, false, true},
        0.15f,
        0,
    };
    return pet;
}

// Names the same columns that are marked true in the first list of shape(), so the two should
// change together.
bool PetFittingLayer::isLargePreview(int category) {
    return category == SUIT || category == SKIN || category == SUPERFOOD;
}

// INVALID_ID in mSuperfoodKey stands for no superfood chosen; unchooseSuperfood returns the key to
// this state.
PetFittingLayer::PetFittingLayer()
    : ShopFittingLayer(shape()),
      mSuperfoodKey(FigureItem::PET_OWNER, PetRules::SUPERFOOD_TYPE, FigureKey::INVALID_ID) {}

PetFittingLayer::~PetFittingLayer() = default;

PetFittingLayer* PetFittingLayer::create() {
    return engine::create<PetFittingLayer>();
}

void PetFittingLayer::buildBackdrop() {
    engine::Node* top = ShopWidgets::addSprite(this, TOP_PICTURE, TOP_POSITION);
    // Scaled to the visible width; a missing picture keeps its scale.
    ShopWidgets::scaleToWidth(top, engine::Director::getInstance()->getVisibleSize().width);
    ShopWidgets::addSprite(this, ShopTexts::BANNER_PICTURE, BANNER_POSITION);
}

void PetFittingLayer::buildTabs() {
    getGrid().createPictureTabs({"default/cloakRoom/suit_icon.png", "default/cloakRoom/tshirt_icon.png",
                                 "default/cloakRoom/ornament_icon.png", "default/petCloakRoom/skin_icon.png",
                                 "default/petCloakRoom/prop_icon.png"},
                                BANNER_POSITION.y);
}

void PetFittingLayer::buildStage() {
    const Cat* pet = CatManager::getInstance()->getCat();
    mPet = PetRules::createPet();
    addChild(mPet);
    mCalculator = std::make_unique<FigureCalculator>(PetRules::speciesOwner());
    if (pet != nullptr) {
        mCalculator->dress(pet->getFigures());
    }
    // The nest is dressed before addNest asks the calculator for its house figure, so the nest
    // drawn is the one the calculator holds.
    mCalculator->dress(PetRules::nestKey());
    PetRules::addNest(this, mCalculator->getFigureKeyByType(CatHouse::HOUSE_TYPE));
}

std::string PetFittingLayer::previewOf(const SaleItem& item) const {
    return item.key.getType() == PetRules::SUPERFOOD_TYPE ? PetRules::superfoodPreview(item.key)
                                                          : ShopFittingLayer::previewOf(item);
}

// The two limits differ by one level: at exactly SUIT_LEVEL a suit is already free while a skin is
// still locked.
std::string PetFittingLayer::levelLockText(const SaleItem& item) const {
    const int level = PetRules::level();
    const std::string& type = item.key.getType();
    const bool locked = (level <= PetRules::SUIT_LEVEL && type == PetRules::SKIN_TYPE) ||
                        (level < PetRules::SUIT_LEVEL && PetRules::isSuitLike(mCalculator->getOwner(), type));
    return locked ? tivoro::MUI::getString_MUI(tivoro::MUI::CLOAKROOM_MALL_UNLOCK) : std::string();
}

void PetFittingLayer::showBubble(const std::string& title, const std::string& text) {
    PetRules::updateBubbleDescription(this, title,
                                      text.empty() ? std::vector<std::string>{} : PetRules::lines(text));
}

// Repeated calls do no harm, as the key is invalid after the first and nothing more is unselected.
void PetFittingLayer::unchooseSuperfood() {
    if (mSuperfoodKey.isValid()) {
        unSelecteFigureKey(mSuperfoodKey);
    }
    mSuperfoodKey = FigureKey(FigureItem::PET_OWNER, PetRules::SUPERFOOD_TYPE, FigureKey::INVALID_ID);
}

void PetFittingLayer::itemClicked(int category, int index) {
    const SaleItem* found = itemAt(category, index);
    if (found == nullptr) {
        return;
    }
    // Copied because the selection and the calculator change below while the item is still needed.
    const SaleItem item = *found;
    const std::string& type = item.key.getType();
    const int level = PetRules::level();
    // Handled before the level check, so superfood can be chosen at every level.
    if (type == PetRules::SUPERFOOD_TYPE) {
        if (isFigureKeySelected(item.key)) {
            showBubble("", "");
            unchooseSuperfood();
            unSelecteFigureKey(item.key);
        } else {
            showBubble(item.name, item.description);
            for (const FigureKey& worn : mCalculator->getFigures()) {
                // Figures with TRANSPARENT_ID stay in the calculator; the others are undressed and
                // unselected to make room for the superfood, which PetBuyLayer sends as groceries
                // only when it is the sole key.
                if (worn.getId() != FigureKey::TRANSPARENT_ID) {
                    mCalculator->undress(worn);
                    unSelecteFigureKey(worn);
                }
            }
            // Must come before mSuperfoodKey is overwritten: otherwise the former superfood's key
            // would be lost and it would stay selected beside the new one.
            unchooseSuperfood();
            mSuperfoodKey = item.key;
            selectFigureKey(item.key);
        }
        updateBuyButton();
        return;
    }
    // Below the suit level a tap only explains the item; outfit, selection and buy button stay as
    // they were.
    if (level < PetRules::SUIT_LEVEL) {
        const bool suitLike = PetRules::isSuitLike(mCalculator->getOwner(), type);
        showBubble(item.name,
                   suitLike
                       ? tivoro::MUI::getString_MUI(tivoro::MUI::PET_CLOAKROOM_MALL_FIGURE_UNLOCK_DESCRIPTION)
                   : type == PetRules::SKIN_TYPE
                       ? tivoro::MUI::getString_MUI(tivoro::MUI::PET_CLOAKROOM_MALL_SKIN_UNLOCK_DESCRIPTION)
                       : std::string());
        return;
    }
    unchooseSuperfood();
    // Read before tryOnWith, so it tells whether this tap repeats an earlier choice; in that case
    // the bubble is emptied.
    if (isFigureKeySelected(item.key)) {
        showBubble("", "");
    } else {
        showBubble(item.name, item.description);
    }
    tryOnWith(*mCalculator, item);
    mPet->dressFigures(mCalculator->getFiguresWithoutSuit());
    // Only a level of exactly SUIT_LEVEL gets here with a true comparison. The pet already shows
    // the skin, but the bubble changes to the unlock hint, and checkConditionForBuy will turn the
    // purchase down.
    if (level <= PetRules::SUIT_LEVEL && type == PetRules::SKIN_TYPE) {
        showBubble(tivoro::MUI::getString_MUI(tivoro::MUI::PET_CLOAKROOM_MALL_UNLOCK_TITLE),
                   tivoro::MUI::getString_MUI(tivoro::MUI::PET_CLOAKROOM_MALL_SKIN_UNLOCK_DESCRIPTION));
    }
    updateBuyButton();
}

// An empty result allows the purchase; any other text is the reason for refusing it.
std::string PetFittingLayer::checkConditionForBuy() const {
    if (getSelectedKeys().empty()) {
        return tivoro::MUI::getString_MUI(tivoro::MUI::CLOAKROOM_MALL_NO_ITEM_CHOOSEN);
    }
    const bool lowSkin = PetRules::level() <= PetRules::SUIT_LEVEL;
    for (const FigureKey& key : getSelectedKeys()) {
        SaleItem item;
        // The first gift or still locked skin ends the search and refuses the whole selection,
        // even if the rest could be bought. A key that findItem does not know is passed over.
        if (findItem(key, item) && (item.saleState == ShopRecords::SALE_STATE_GIFT ||
                                    (lowSkin && item.key.getType() == PetRules::SKIN_TYPE))) {
            return tivoro::MUI::getString_MUI(tivoro::MUI::PET_CLOAKROOM_LEVEL_6_TO_SAVE_SKIN);
        }
    }
    return {};
}

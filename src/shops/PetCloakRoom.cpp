/*
 * Fits the general Wardrobe to the pet by supplying its shape, scenery, owner check and level
 * locks. A tap goes through itemClicked, which explains the item in a bubble and, from
 * PetRules::SUIT_LEVEL on, tries it on and redraws the pet from the calculator. The calculator
 * holds the outfit being tried, while realFigures reports what the pet wears according to
 * CatManager. A skin can be tried on one step before it can be saved, so save checks the level
 * again.
 */
#include "shops/PetCloakRoom.h"
#include "shops/ShopTexts.h"

#include "actors/Cat.h"
#include "actors/CatManager.h"
#include "actors/FigureItem.h"
#include "common/MUI.h"
#include "shops/FigureRecycle.h"
#include "shops/PetRules.h"

#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/Sprite.h>
#include <engine/ui/Button.h>

namespace {

const engine::Vec2 TOP_POSITION{540, 1413};
// The y value also places the row of tabs in buildTabs, so moving the banner moves the tabs with
// it.
const engine::Vec2 BANNER_POSITION{540, 824};

std::string emptyPicture(int category) {
    return category == PetCloakRoom::SUIT ? CategoryGrid::LARGE_PAGE_PICTURE
                                          : CategoryGrid::SMALL_PAGE_PICTURE;
}

// Gives an empty text for a type that has no unlock rule; itemClicked then shows a bubble with the
// name and no lines.
std::string unlockText(const std::string& owner, const std::string& type) {
    if (PetRules::isSuitLike(owner, type)) {
        return tivoro::MUI::getString_MUI(tivoro::MUI::PET_CLOAKROOM_MALL_FIGURE_UNLOCK_DESCRIPTION);
    }
    return type == PetRules::SKIN_TYPE
               ? tivoro::MUI::getString_MUI(tivoro::MUI::PET_CLOAKROOM_MALL_SKIN_UNLOCK_DESCRIPTION)
               : std::string();
}

} // namespace

// Built on the first call and kept for the whole run, so the reference handed to Wardrobe's
// constructor stays valid. The type names stand in the order of enum Category, and the tab
// pictures in buildTabs follow the same order; a new category has to be added in all three places.
const Wardrobe::Shape& PetCloakRoom::shape() {
    static const Shape pet{
        ShopTexts::PET_CLOAK_ROOM_MALL,
        ShopTexts::OPERATION_SET_OWNED_ITEMS,
        ShopTexts::ITEMS,
        ShopRecords::PET,
        ShopTexts::ITEMS,
        ShopTexts::OPERATION_SAVE_ITEMS,
        {ShopRecords::SPECIES, ShopRecords::TYPE, ShopRecords::ID},
        {{true, false, false, true}, {1080, 584}, {0, 158}, 0, 2, emptyPicture, false, false},
        {{"suit"}, {"dress"}, {"top_decorate"}, {"skin"}},
        DRESS,
    };
    return pet;
}

PetCloakRoom::PetCloakRoom() : Wardrobe(MODULE_NAME, shape()) {}

PetCloakRoom* PetCloakRoom::create() {
    return engine::create<PetCloakRoom>();
}

void PetCloakRoom::buildBackdrop() {
    engine::Node* top = ShopWidgets::addSprite(this, petIsDay() ? DAY_PICTURE : NIGHT_PICTURE, TOP_POSITION);
    // Scaled to the visible width; a missing picture keeps its scale.
    ShopWidgets::scaleToWidth(top, engine::Director::getInstance()->getVisibleSize().width);
    ShopWidgets::addSprite(this, ShopTexts::BANNER_PICTURE, BANNER_POSITION);
    PetRules::addNest(this, PetRules::nestKey());
}

void PetCloakRoom::buildTabs() {
    getGrid().createPictureTabs({"default/cloakRoom/suit_icon.png", "default/cloakRoom/tshirt_icon.png",
                                 "default/cloakRoom/ornament_icon.png", "default/petCloakRoom/skin_icon.png"},
                                BANNER_POSITION.y);
}

void PetCloakRoom::buildPreview() {
    mPet = PetRules::createPet();
    addChild(mPet);
}

std::string PetCloakRoom::calculatorOwner() const {
    return PetRules::speciesOwner();
}

// The nest is not taken from the pet's figures but appended, so without a pet the list holds the
// nest alone.
std::vector<FigureKey> PetCloakRoom::realFigures() const {
    const Cat* pet = CatManager::getInstance()->getCat();
    std::vector<FigureKey> figures = pet == nullptr ? std::vector<FigureKey>{} : pet->getFigures();
    figures.push_back(PetRules::nestKey());
    return figures;
}

void PetCloakRoom::showWorn() {
    // mPet is null until buildPreview has run.
    if (mPet != nullptr) {
        mPet->dressFigures(getCalculator().getFiguresWithoutSuit());
    }
}

// Keeps items made for the pet's own species and those that carry the general PET_OWNER; items of
// another species are left out.
bool PetCloakRoom::accept(const OwnedItem& item) const {
    return item.key.getOwner() == calculatorOwner() || item.key.getOwner() == FigureItem::PET_OWNER;
}

// Puts a lock with the needed level on a cell the pet is too young for. The index is used without
// a check here, so it must belong to an item of the category.
void PetCloakRoom::decorateCell(engine::ui::Button* cell, int category, int index, float cellHeight) {
    const std::string& type = getItems(category)[static_cast<size_t>(index)].key.getType();
    const int level = PetRules::level();
    const bool skinLocked = level < PetRules::SKIN_LEVEL && type == PetRules::SKIN_TYPE;
    const bool suitLocked = level < PetRules::SUIT_LEVEL && PetRules::isSuitLike(calculatorOwner(), type);
    if (skinLocked || suitLocked) {
        const int needed = skinLocked ? PetRules::SKIN_LEVEL : PetRules::SUIT_LEVEL;
        cell->addChild(PetRules::createLock(PetRules::LEVEL_PREFIX + std::to_string(needed), cellHeight));
    }
}

void PetCloakRoom::itemClicked(int category, int index) {
    if (category < 0 || category >= getCategoryCount() || index < 0 ||
        static_cast<size_t>(index) >= getItems(category).size()) {
        return;
    }
    // A copy, so the item and the type reference into it stay valid whatever tryOn does to the
    // lists.
    const OwnedItem item = getItems(category)[static_cast<size_t>(index)];
    const std::string& type = item.key.getType();
    const int level = PetRules::level();
    // Below the suit level no item can be tried on, not even a plain dress: the tap only names it,
    // adds the unlock text if there is one, and ends.
    if (level < PetRules::SUIT_LEVEL) {
        const std::string text = unlockText(calculatorOwner(), type);
        PetRules::updateBubbleDescription(this, item.name,
                                          text.empty() ? std::vector<std::string>{} : PetRules::lines(text));
        return;
    }
    // Asked before tryOn, so it sees the selection as it was before the tap: the description
    // appears only for an item not yet chosen.
    if (!isFigureKeySelected(item.key)) {
        PetRules::updateBubbleDescription(this, item.name, PetRules::lines(item.description));
    }
    tryOn(category, index);
    showWorn();
    // Lower levels have returned above, so this holds only at exactly SUIT_LEVEL. The skin is
    // shown on the pet, but the bubble now tells that it is still to be unlocked, and save will
    // refuse it.
    if (level <= PetRules::SUIT_LEVEL && type == PetRules::SKIN_TYPE) {
        PetRules::updateBubbleDescription(
            this, tivoro::MUI::getString_MUI(tivoro::MUI::PET_CLOAKROOM_MALL_UNLOCK_TITLE),
            PetRules::lines(
                tivoro::MUI::getString_MUI(tivoro::MUI::PET_CLOAKROOM_MALL_SKIN_UNLOCK_DESCRIPTION)));
    }
}

void PetCloakRoom::save() {
    const FigureKey skin = getCalculator().getFigureKeyByType(PetRules::SKIN_TYPE);
    // An invalid or transparent id means that no skin is worn, and such an outfit may be saved at
    // any level. With a real skin at SUIT_LEVEL or below, the toast appears and Wardrobe::save is
    // not reached.
    if (skin.getId() != FigureKey::INVALID_ID && skin.getId() != FigureKey::TRANSPARENT_ID &&
        PetRules::level() <= PetRules::SUIT_LEVEL) {
        ShopWidgets::showToast(this,
                               tivoro::MUI::getString_MUI(tivoro::MUI::PET_CLOAKROOM_LEVEL_6_TO_SAVE_SKIN),
                               ShopWidgets::SHOP_TOAST_HOLD_SECONDS);
        return;
    }
    Wardrobe::save();
}

RecycleLayer* PetCloakRoom::createRecycleLayer() {
    return createFilledRecycleLayer<PetCloakRoomRecycle>();
}

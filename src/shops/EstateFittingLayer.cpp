/*
 * Lets houses and gardens on sale be tried on the plot before checkout. buildStage creates the
 * slots and a calculator of the layer's own, both starting from the couple's present estate. Each
 * click then updates the calculator, the slot and the buy button, while the person manager's
 * estate stays as it was. Locked items may be tried on, but checkConditionForBuy refuses a choice
 * that holds one.
 */
#include "shops/EstateFittingLayer.h"

#include "actors/PersonManager.h"
#include "common/MUI.h"
#include "shops/Estate.h"
#include "shops/EstatePicture.h"
#include "shops/ShopWidgets.h"

#include <engine/Create.h>
#include <engine/Sprite.h>

namespace {

std::string soldOut(int) {
    return {};
}

} // namespace

const ShopFittingLayer::Shape& EstateFittingLayer::shape() {
    // The category lists, the flags and the tab texts all run house first, then garden, matching
    // the Category enum.
    static const Shape estate{
        {{"house"}, {"garden"}},
        {{true, true}, {1080, 426}, {0, 158}, 15, 2, soldOut, true, true},
        0,
        46,
    };
    return estate;
}

EstateFittingLayer::EstateFittingLayer() : ShopFittingLayer(shape()) {}

// Defined here, where FigureCalculator is a complete type, as deleting it through mCalculator
// requires.
EstateFittingLayer::~EstateFittingLayer() = default;

EstateFittingLayer* EstateFittingLayer::create() {
    return engine::create<EstateFittingLayer>();
}

void EstateFittingLayer::buildBackdrop() {
    Estate::addPlot(this);
    ShopWidgets::addSprite(this, ShopTexts::BANNER_PICTURE, {540, Estate::BANNER_Y});
}

void EstateFittingLayer::buildTabs() {
    getGrid().createTextTabs({tivoro::MUI::getString_MUI(tivoro::MUI::ESTATE_COLUMN_TEXT_HOUSE),
                              tivoro::MUI::getString_MUI(tivoro::MUI::ESTATE_COLUMN_TEXT_GARDEN)},
                             Estate::BANNER_Y);
}

void EstateFittingLayer::buildStage() {
    mHouseHolder = EstatePicture::createHouseSlot();
    addChild(mHouseHolder);
    mGardenHolder = EstatePicture::createGardenSlot();
    addChild(mGardenHolder);
    // One snapshot feeds both the slots and the calculator, so they start in agreement.
    const std::vector<FigureKey> estate = PersonManager::getInstance()->mEstateCalculator.getFigures();
    for (const FigureKey& key : estate) {
        updateEstateForFigureKey(key);
    }
    // mCalculator is null before this point, so itemClicked and getCalculator may be used only
    // after the stage is built.
    mCalculator = std::make_unique<FigureCalculator>(ShopRecords::ESTATE_OWNER);
    mCalculator->dress(estate);
}

void EstateFittingLayer::updateEstateForFigureKey(const FigureKey& key) {
    EstatePicture::showInSlot(mHouseHolder, mGardenHolder, key);
}

void EstateFittingLayer::itemClicked(int category, int index) {
    const SaleItem* found = itemAt(category, index);
    if (found == nullptr) {
        return;
    }
    // A copy, so the item does not depend on the list behind the pointer while the try-on runs.
    const SaleItem item = *found;
    // Must be read before tryOnWith changes the selection: an item already chosen is being taken
    // off, so its slot gets the transparent key.
    const bool chosen = isFigureKeySelected(item.key);
    tryOnWith(*mCalculator, item);
    updateEstateForFigureKey(
        chosen ? FigureKey(item.key.getOwner(), item.key.getType(), FigureKey::TRANSPARENT_ID) : item.key);
    updateBuyButton();
}

bool EstateFittingLayer::isSelectedFigureAvailiable() const {
    return !getSelectedKeys().empty() && !isAnyChosenLocked();
}

// An empty result means that buying is allowed. Once the choice is known to be unavailable and not
// empty, a locked item is the only cause left.
std::string EstateFittingLayer::checkConditionForBuy() const {
    if (isSelectedFigureAvailiable()) {
        return {};
    }
    return getSelectedKeys().empty() ? tivoro::MUI::getString_MUI(tivoro::MUI::CLOAKROOM_MALL_NO_ITEM_CHOOSEN)
                                     : tivoro::MUI::getString_MUI(tivoro::MUI::ESTATE_MALL_ITEM_LCOKED);
}

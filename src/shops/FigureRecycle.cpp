/*
 * Prepares the selling-back layers for clothes, pet items and estate items. The shared
 * setRecycleData turns owned items into display entries and asks each subclass two things: how a
 * key is written as named members, and whether the item is in use. The subclasses also choose
 * their tabs. The estate one goes further and draws its own pictures, rebuilding the key from the
 * members stored in the entry.
 */
#include "shops/FigureRecycle.h"

#include "actors/CatManager.h"
#include "actors/FigureCalculator.h"
#include "actors/PersonManager.h"
#include "common/MUI.h"
#include "shops/EstatePicture.h"
#include "shops/ShopTexts.h"
#include "shops/ShopWidgets.h"

#include <engine/Create.h>

#include <algorithm>

namespace {

bool contains(const std::vector<FigureKey>& keys, const FigureKey& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

constexpr float CLOTHES_TAB_Y = 73;
constexpr float PET_TAB_Y = 72;
constexpr int CLOTHES_TAB_COLUMNS = 6;
constexpr int PET_TAB_COLUMNS = 7;

} // namespace

// lists points to the first of count adjacent vectors, one for each tab.
void FigureRecycle::setRecycleData(const std::vector<OwnedItem>* lists, int count) {
    // A negative count gives no categories, and the loop below does not run either.
    std::vector<std::vector<RecycleEntry>> entries(count > 0 ? static_cast<size_t>(count) : 0);
    for (int c = 0; c < count; ++c) {
        for (const OwnedItem& item : lists[c]) {
            RecycleEntry entry;
            entry.members = itemMembers(item.key);
            entry.preview = FigureCalculator::getPreviewFileName(item.key);
            entry.number = item.number;
            entry.recycleRate = item.recycleRate;
            entry.price = item.price;
            entry.isDiamond = item.isDiamond;
            // Taken once, when the entry is made; a later change of outfit does not alter it.
            entry.inUse = isFigureInUsing(item.key);
            // Category order is kept: items of lists[2] land in entries[2], and an empty list
            // leaves an empty category.
            entries[static_cast<size_t>(c)].push_back(std::move(entry));
        }
    }
    // The qualified name calls the base version, which takes the finished entries by move.
    RecycleLayer::setRecycleData(std::move(entries));
}

// The icons run from hair to ornaments and must keep the order of the lists passed to
// setRecycleData. The empty second list is where the estate layer puts text tabs.
CloakRoomRecycle::CloakRoomRecycle()
    : FigureRecycle(ShopTexts::CLOAK_ROOM,
                    {{"default/cloakRoom/hair_icon.png", "default/cloakRoom/face_icon.png",
                      "default/cloakRoom/tshirt_icon.png", "default/cloakRoom/pants_icon.png",
                      "default/cloakRoom/shoes_icon.png", "default/cloakRoom/ornament_icon.png"},
                     {},
                     CLOTHES_TAB_COLUMNS,
                     CLOTHES_TAB_Y}) {}

CloakRoomRecycle* CloakRoomRecycle::create() {
    return engine::create<CloakRoomRecycle>();
}

bool CloakRoomRecycle::isFigureInUsing(const FigureKey& key) const {
    const PersonManager* manager = PersonManager::getInstance();
    // Without a current person nothing counts as in use.
    return manager->mMe != nullptr && contains(manager->mMe->getFigures(), key);
}

std::vector<std::pair<std::string, std::string>> CloakRoomRecycle::itemMembers(const FigureKey& key) const {
    return {{ShopRecords::SEX, key.getOwner()},
            {ShopRecords::TYPE, key.getType()},
            {ShopRecords::NAME, key.getId()}};
}

PetCloakRoomRecycle::PetCloakRoomRecycle()
    : FigureRecycle(ShopTexts::PET_CLOAK_ROOM,
                    {{"default/cloakRoom/tshirt_icon.png", "default/cloakRoom/ornament_icon.png",
                      "default/petCloakRoom/skin_icon.png"},
                     {},
                     PET_TAB_COLUMNS,
                     PET_TAB_Y}) {}

PetCloakRoomRecycle* PetCloakRoomRecycle::create() {
    return engine::create<PetCloakRoomRecycle>();
}

bool PetCloakRoomRecycle::isFigureInUsing(const FigureKey& key) const {
    const CatManager* manager = CatManager::getInstance();
    // The cat house is held apart from the cat's figures, so it is compared first and is
    // recognised even when there is no cat.
    if (manager->mCatHouse.getValue() == key) {
        return true;
    }
    return manager->getCat() != nullptr && contains(manager->getCat()->getFigures(), key);
}

std::vector<std::pair<std::string, std::string>>
PetCloakRoomRecycle::itemMembers(const FigureKey& key) const {
    // A pet key's owner is its species, where a clothes key's owner is the sex.
    return {{ShopRecords::SPECIES, key.getOwner()},
            {ShopRecords::TYPE, key.getType()},
            {ShopRecords::ID, key.getId()}};
}

// Uses text tabs in place of icons; the labels are fetched when the layer is constructed.
EstateRecycle::EstateRecycle()
    : FigureRecycle(ShopTexts::ESTATE, {{},
                                        {tivoro::MUI::getString_MUI(tivoro::MUI::ESTATE_COLUMN_TEXT_HOUSE),
                                         tivoro::MUI::getString_MUI(tivoro::MUI::ESTATE_COLUMN_TEXT_GARDEN)},
                                        PET_TAB_COLUMNS,
                                        PET_TAB_Y}) {}

EstateRecycle* EstateRecycle::create() {
    return engine::create<EstateRecycle>();
}

bool EstateRecycle::isFigureInUsing(const FigureKey& key) const {
    return contains(PersonManager::getInstance()->mEstateCalculator.getFigures(), key);
}

std::vector<std::pair<std::string, std::string>> EstateRecycle::itemMembers(const FigureKey& key) const {
    // No owner is stored, since every estate key shares one; createPicture puts it back.
    return {{ShopRecords::ID, key.getId()}, {ShopRecords::TYPE, key.getType()}};
}

std::string EstateRecycle::slotPictureName(int slot) const {
    return IMAGE_NODE + std::to_string(slot);
}

// The last two parameters are ignored: each picture gets the same square of PICTURE_SIZE.
engine::Node* EstateRecycle::createPicture(const RecycleEntry& entry, int, float) {
    auto* node = engine::Node::create();
    node->setContentSize({PICTURE_SIZE, PICTURE_SIZE});
    node->setAnchorPoint({0.5f, 0.5f});
    std::string id;
    std::string type;
    // Works because an estate entry holds just an id and a type: a name other than ID is taken as
    // the type. A third member in itemMembers would overwrite it.
    for (const auto& [name, value] : entry.members) {
        (name == ShopRecords::ID ? id : type) = value;
    }
    setImageViewForFigureKey(node, FigureKey(ShopRecords::ESTATE_OWNER, type, id), PICTURE_SIZE);
    return node;
}

void EstateRecycle::setImageViewForFigureKey(engine::Node* node, const FigureKey& key, float size) {
    // Created before anything is removed, so a key without a readable configuration leaves the
    // node's old picture in place.
    engine::Node* picture = EstatePicture::create(key);
    if (picture == nullptr) {
        return;
    }
    // Both names are cleared because the earlier picture may have been of the other kind.
    node->removeChildByName(EstatePicture::ANIMATION_NAME);
    node->removeChildByName(EstatePicture::IMAGE_NAME);
    // A still picture is centred, so a size of 200 puts it at 100, 100. An armature, or the empty
    // node standing in for one, is anchored at its lower left corner and keeps its default
    // position.
    if (picture->getName() == EstatePicture::IMAGE_NAME) {
        picture->setAnchorPoint({0.5f, 0.5f});
        picture->setPosition(size / 2, size / 2);
    } else {
        picture->setAnchorPoint({0, 0});
    }
    ShopWidgets::scaleLongestSideTo(picture, size);
    node->addChild(picture);
}

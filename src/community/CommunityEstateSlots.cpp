/*
 * Turns a list of neighbours into house and garden nodes on the tile map. setNeighborInfo sorts
 * the list by slot and passes each slot's estates to setNeighborEstate, which picks one house and
 * one garden key, and draw replaces the old nodes. Cells become points and z orders through the
 * two functions given to the constructor, so the class knows nothing of the map's geometry. The
 * slots keep raw pointers to nodes added to the parent, which therefore must not be removed behind
 * this class's back.
 */
#include "community/CommunityEstateSlots.h"

#include "actors/FigureItem.h"
#include "actors/FigureResourceManager.h"
#include "common/AssetPath.h"
#include "common/ConfigFile.h"
#include "common/JsonReader.h"
#include "community/CommunityFiles.h"
#include "community/CommunityScenery.h"

#include <engine/Sprite.h>
#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureAnimation.h>
#include <engine/armature/ArmatureDataManager.h>

#include <rapidjson/document.h>

#include <utility>

// Each entry is a column and a row, indexed by the slot itself. Entry 0 is not drawn by this
// class, as isSlot starts at 1.
const std::array<engine::Vec2, CommunityEstateSlots::SLOT_COUNT + 1> CommunityEstateSlots::HOUSE_CELLS = {
    {{18, 35},
     {23, 44},
     {27, 52},
     {19, 22},
     {23, 30},
     {27, 38},
     {21, 13},
     {25, 20},
     {28, 27},
     {14, 14},
     {18, 6}}};
// Two rows further down in the same column. On the staggered grid rows lie half a tile apart, so
// slot 1's garden at (23, 46) is one full tile below its house at (23, 44).
const engine::Vec2 CommunityEstateSlots::GARDEN_OFFSET{0.0f, 2.0f};
// Has no entry for slot 0, so it is indexed by slot - 1, unlike HOUSE_CELLS: slot 3 takes entry 2,
// "houseBlue".
const std::array<const char*, CommunityEstateSlots::SLOT_COUNT> CommunityEstateSlots::DEFAULT_HOUSES = {
    "houseBlue", "houseYellow", "houseBlue", "houseYellow", "houseYellow",
    "houseBlue", "houseYellow", "houseBlue", "houseYellow", "houseYellow"};

CommunityEstateSlots::CommunityEstateSlots(engine::Node* parent,
                                           std::function<engine::Vec2(const engine::Vec2&)> place,
                                           std::function<int(const engine::Vec2&)> zOrderAt)
    : mParent(parent), mPlace(std::move(place)), mZOrderAt(std::move(zOrderAt)) {}

void CommunityEstateSlots::setNeighborInfo(const std::vector<CommunityNeighborInfo>& neighbors) {
    // Points into the caller's list and is used only during this call. If two neighbours carry the
    // same serial number, the later one takes the slot.
    std::array<const CommunityNeighborInfo*, SLOT_COUNT + 1> bySlot{};
    for (const CommunityNeighborInfo& neighbor : neighbors) {
        if (isSlot(neighbor.serialNum)) {
            bySlot[static_cast<size_t>(neighbor.serialNum)] = &neighbor;
        }
    }
    // Visits all ten slots and not just those in the list, so a neighbour missing from the new
    // list is cleared from the slot.
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
        const CommunityNeighborInfo* neighbor = bySlot[static_cast<size_t>(slot)];
        Slot& entry = mSlots[static_cast<size_t>(slot)];
        // Stored beside the id so that a neighbour whose id equals NO_NEIGHBOR still counts as
        // present.
        entry.occupied = neighbor != nullptr;
        entry.neighborId = neighbor != nullptr ? neighbor->neighborId : NO_NEIGHBOR;
        setNeighborEstate(slot, neighbor != nullptr ? neighbor->estates : std::vector<FigureKey>{});
    }
}

void CommunityEstateSlots::setNeighborEstate(int slot, const FigureKey& estate) {
    // Replaces the whole pair: given only a house key, the slot's garden goes back to the default.
    setNeighborEstate(slot, std::vector<FigureKey>{estate});
}

void CommunityEstateSlots::setNeighborEstate(int slot, const std::vector<FigureKey>& estates) {
    if (!isSlot(slot)) {
        return;
    }
    // Start from the defaults and let matching keys override them. Among several keys of one type
    // the last wins, and other types are ignored.
    FigureKey house(ESTATE_OWNER, HOUSE, DEFAULT_HOUSES[static_cast<size_t>(slot - 1)]);
    FigureKey garden(ESTATE_OWNER, GARDEN, DEFAULT_GARDEN);
    for (const FigureKey& key : estates) {
        // A key that cannot stand in a path keeps the slot's default.
        if (key.getOwner() != ESTATE_OWNER || !AssetPath::isSafePart(key.getId())) {
            continue;
        }
        if (key.getType() == HOUSE) {
            house = key;
        } else if (key.getType() == GARDEN) {
            garden = key;
        }
    }
    // Both nodes are rebuilt on each call, even when their keys have not changed.
    draw(slot, GARDEN, garden);
    draw(slot, HOUSE, house);
}

engine::Node* CommunityEstateSlots::createEstateDisplay(const FigureKey& key) {
    const std::string relative = FigureItem::constructRelativePath(key);
    const std::string folder =
        relative.empty() ? std::string() : FigureResourceManager::getInstance()->constructPath(relative);
    rapidjson::Document config;
    if (!folder.empty() && ConfigFile::load(folder + CONFIG_FILE, config) == ConfigFile::Outcome::PARSED &&
        config.IsObject()) {
        const std::string& type = key.getType();
        // Compared as text: a missing value counts as "false", while any other text, even "0",
        // selects the armature.
        if (JsonReader::stringOr(config, IS_ARMATURE, FALSE_TEXT) != FALSE_TEXT) {
            // The folder must end in a separator, as names are appended directly. For a house the
            // armature files start with "house/house" inside it, while the plain picture is
            // "house.png" in the folder itself.
            const std::string prefix = folder + type + "/" + type;
            if (auto* armature =
                    CommunityFiles::loadArmature(prefix + CommunityScenery::ARMATURE_ATLAS_SUFFIX,
                                                 prefix + CommunityScenery::ARMATURE_PLIST_SUFFIX,
                                                 prefix + CommunityScenery::ARMATURE_FILE_SUFFIX, type)) {
                armature->getAnimation()->play(ARMATURE_MOVEMENT);
                armature->setAnchorPoint({0.5f, 0.0f});
                return armature;
            }
        } else if (engine::Sprite* sprite = engine::Sprite::create(folder + type + ".png")) {
            sprite->setAnchorPoint({0.5f, 0.0f});
            return sprite;
        }
    }
    // Reached when the config, the armature or the picture fails to load; a failed armature does
    // not fall back to the picture. This can be null too, which draw checks for.
    engine::Sprite* standIn = engine::Sprite::create(CommunityFiles::asset(CommunityFiles::TRANSPARENT));
    if (standIn != nullptr) {
        standIn->setAnchorPoint({0.5f, 0.0f});
    }
    return standIn;
}

// Indexes the arrays without a check, so the caller must have tested the slot, as
// setNeighborEstate does.
void CommunityEstateSlots::draw(int slot, const std::string& type, const FigureKey& key) {
    Slot& entry = mSlots[static_cast<size_t>(slot)];
    // A reference to the slot's own pointer, so the assignments below update the slot.
    engine::Node*& held = type == HOUSE ? entry.house : entry.garden;
    if (held != nullptr) {
        held->removeFromParent();
        // Cleared at once, so that an early return below leaves null in the slot and not a pointer
        // to a removed node.
        held = nullptr;
    }
    engine::Node* display = createEstateDisplay(key);
    if (display == nullptr || mParent == nullptr) {
        return;
    }
    const engine::Vec2 cell =
        HOUSE_CELLS[static_cast<size_t>(slot)] + (type == HOUSE ? engine::Vec2() : GARDEN_OFFSET);
    const engine::Vec2 point = mPlace(cell);
    // The displays are anchored at the middle of their bottom edge, so this point is where the
    // house or garden stands.
    display->setPosition(point);
    display->setName((type == HOUSE ? HOUSE_NODE_PREFIX : GARDEN_NODE_PREFIX) + std::to_string(slot));
    mParent->addChild(display, mZOrderAt(point));
    held = display;
}

int CommunityEstateSlots::getNeighborId(int slot) const {
    // Out-of-range slots are answered here without touching the array, and the getters below do
    // the same.
    return isSlot(slot) ? mSlots[static_cast<size_t>(slot)].neighborId : NO_NEIGHBOR;
}

bool CommunityEstateSlots::hasNeighbor(int slot) const {
    return isSlot(slot) && mSlots[static_cast<size_t>(slot)].occupied;
}

engine::Node* CommunityEstateSlots::getHouse(int slot) const {
    return isSlot(slot) ? mSlots[static_cast<size_t>(slot)].house : nullptr;
}

engine::Node* CommunityEstateSlots::getGarden(int slot) const {
    return isSlot(slot) ? mSlots[static_cast<size_t>(slot)].garden : nullptr;
}

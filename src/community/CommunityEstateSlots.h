#pragma once

#include "actors/FigureKey.h"
#include "community/CommunityNeighborInfo.h"

#include <engine/Geometry.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

// The ten neighbour house slots of the town (slot 0 is our own house): each keeps the neighbour's id
// and draws the neighbour's house and garden at the slot's places on the tile map, with the default
// estates where the neighbour has none. Both the town's map and its chat view draw them.
class CommunityEstateSlots {
public:
    static constexpr int SLOT_COUNT = 10;
    static constexpr const char* HOUSE = "house";
    static constexpr const char* GARDEN = "garden";
    static constexpr const char* DEFAULT_GARDEN = "gardenGreen";
    static constexpr const char* ESTATE_OWNER = "estate";
    static constexpr const char* CONFIG_FILE = "config.json";
    static constexpr const char* IS_ARMATURE = "IS_ARMATURE";
    static constexpr const char* FALSE_TEXT = "false";
    static constexpr const char* ARMATURE_MOVEMENT = "Animation1";
    static constexpr const char* HOUSE_NODE_PREFIX = "neighborHouse_";
    static constexpr const char* GARDEN_NODE_PREFIX = "neighborGarden_";
    // The houses' cells by slot, 0 being ours; the gardens lie before the houses.
    static const std::array<engine::Vec2, SLOT_COUNT + 1> HOUSE_CELLS;
    static const engine::Vec2 GARDEN_OFFSET;
    static const std::array<const char*, SLOT_COUNT> DEFAULT_HOUSES;
    static constexpr int NO_NEIGHBOR = 0;

    // parent: the tile map; place: a cell to its point; zOrderAt: the order of a point.
    CommunityEstateSlots(engine::Node* parent, std::function<engine::Vec2(const engine::Vec2&)> place,
                         std::function<int(const engine::Vec2&)> zOrderAt);

    // Slots 1 to 10 by serial number; other serial numbers are skipped, slots not named get the defaults
    // and no neighbour.
    void setNeighborInfo(const std::vector<CommunityNeighborInfo>& neighbors);
    void setNeighborEstate(int slot, const std::vector<FigureKey>& estates);
    void setNeighborEstate(int slot, const FigureKey& estate);
    // The neighbour id of a slot; NO_NEIGHBOR when none lives there or the slot is out of range.
    int getNeighborId(int slot) const;
    bool hasNeighbor(int slot) const;
    engine::Node* getHouse(int slot) const;
    engine::Node* getGarden(int slot) const;
    static bool isSlot(int slot) { return slot >= 1 && slot <= SLOT_COUNT; }

private:
    struct Slot {
        int neighborId = NO_NEIGHBOR;
        bool occupied = false;
        engine::Node* house = nullptr;
        engine::Node* garden = nullptr;
    };

    // The picture or armature of an estate item; a transparent stand-in when it cannot be drawn.
    static engine::Node* createEstateDisplay(const FigureKey& key);
    void draw(int slot, const std::string& type, const FigureKey& key);

    engine::Node* mParent;
    std::function<engine::Vec2(const engine::Vec2&)> mPlace;
    std::function<int(const engine::Vec2&)> mZOrderAt;
    std::array<Slot, SLOT_COUNT + 1> mSlots;
};

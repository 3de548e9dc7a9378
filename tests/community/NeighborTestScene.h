#pragma once

#include "LiveMapTestScene.h"

#include "community/NeighborHouseMap.h"

#include <rapidjson/document.h>

#include <string>

namespace communitytest {

// The live maps' scene (asset root with the default carpets, managers, spy, manual clock) for the
// neighbour's maps, with writers for the visit's requests.
class NeighborTestScene : public housetest::LiveMapTestScene {
protected:
    // The reason the map gives for a CONTENT written as JSON.
    static std::string request(NeighborHouseMap* map, const std::string& content) {
        rapidjson::Document json;
        json.Parse(content.c_str());
        return map->handlePlatformMessage(json);
    }
    // A "setFurniture" CONTENT (house items) with one floor item of id "t" per (tag, type, x, y).
    struct Placed {
        const char* tag;
        const char* type;
        int x;
        int y;
    };
    static std::string furniture(const std::vector<Placed>& items, const char* member = "HOUSE_ITEMS");
    // The map on the running scene after one frame.
    template <typename Map> Map* show() {
        Map* map = Map::create();
        if (map != nullptr) {
            mScene->addChild(map);
        }
        stagetest::FrameDriver::step();
        mSpy.clear();
        return map;
    }
    // The item with the tag; null when none has it.
    static HouseObject* itemTagged(const NeighborHouseMap* map, const std::string& tag);
};

} // namespace communitytest

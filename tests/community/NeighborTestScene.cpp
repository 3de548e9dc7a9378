/*
 * Writes the furniture request as text and finds placed items by their tag. Tags and types are
 * inserted without escaping, so they must not hold quotes or backslashes.
 */
#include "NeighborTestScene.h"

namespace communitytest {

std::string NeighborTestScene::furniture(const std::vector<Placed>& items, const char* member) {
    std::string json = R"({"OPERATION":"setFurniture",")";
    json += member;
    json += R"(":[)";
    for (size_t i = 0; i < items.size(); ++i) {
        // The comma goes before each item but the first, so an empty list still gives a valid
        // "[]".
        json += i == 0 ? "" : ",";
        json += R"({"TAG":")";
        json += items[i].tag;
        json += R"(","ID":"t","TYPE":")";
        json += items[i].type;
        json += R"(","X":")";
        json += std::to_string(items[i].x);
        json += R"(","Y":")";
        json += std::to_string(items[i].y);
        json += R"(","Z":"-1","FLIPPINGX":"false"})";
    }
    json += "]}";
    return json;
}

HouseObject* NeighborTestScene::itemTagged(const NeighborHouseMap* map, const std::string& tag) {
    for (const engine::RefPtr<HouseObject>& object : map->getHouseObjects()) {
        if (object->getObjectTag() == tag) {
            return object.get();
        }
    }
    return nullptr;
}

} // namespace communitytest

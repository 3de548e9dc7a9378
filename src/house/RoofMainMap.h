#pragma once

#include "house/LiveHouseMap.h"
#include "rooms/BalconyPropManager.h"

#include <rapidjson/document.h>

#include <string>

// The live map of the roof module "roof": the couple's roof garden with its carpet, the handrail along
// its back edges, the balcony's sky over it, the swings, the pet nest and the day's props (the pet's mess,
// fallen leaves) to pick up. A tap on a swing asks for my seat on it at once; a tap on the floor while I
// sit gets me up. The props share one daily budget with the balcony's, under the same keys. Frame thread
// only.
class RoofMainMap : public LiveHouseMap {
public:
    static constexpr const char* SCENE = "roof";
    static constexpr const char* CARPET_FILE = "carpet8x8.tmx";
    static constexpr const char* SWING_TYPE = "swing";
    static constexpr const char* WEATHER_LAYER = "WEATHER_LAYER";
    static constexpr int32_t WEATHER_Z_ORDER = 1;
    static constexpr float FLOOR_OFFSET_Y = -240.0f;
    static constexpr float MAP_LAYER_SCALE = 1.2f;
    static constexpr float MAX_MAP_SCALE = 1.6666666f;
    static constexpr float START_SCALE = 1.67f;
    static const engine::Vec2 START_ORIGIN;
    static const engine::Vec2 CHAT_TASK_ARROW_POINT;
    static const engine::Vec2 PERSON_TASK_ARROW_POINT;
    static constexpr float PET_SHIT_SCALE = 0.6f;
    static constexpr float FALLEN_LEAVES_SCALE = 0.4f;
    static const Traits TRAITS;

    // Null when init fails; autoreleased.
    static RoofMainMap* create();

    // Hands each object member, in order, to the weather component; false at the first one it refuses.
    // True without a weather component.
    bool setWeatherAttrs(const rapidjson::Value& attrs);
    // The same for the weather component of any map layer.
    static bool setWeatherAttrsOn(engine::Node* mapLayer, const rapidjson::Value& attrs);
    // Adds the weather component to a map layer, standing at the floor's back corner.
    static void addWeather(engine::Node* mapLayer, const engine::Vec2& backCorner);
    // The key's handrail, or the default theme's when the key has none.
    void setHandrail(const HouseItem::Key& key);
    // May leave one prop of each kind on a free cell, within the day's budget.
    void timeForPetShit(const BalconyPropManager::Date& today);
    void timeForFallenLeaves(const BalconyPropManager::Date& today);
    // The same operation as the house map's start position at an item's action point.
    bool tagLocPlusActionPointIndex_to_pos(const std::string& tag, int32_t index, engine::Vec2& out);

protected:
    friend class engine::Creation;
    RoofMainMap();

    void applyDress(const HouseItem::Key& key) override;
    void addSceneNodes() override;
    void onInitFinished() override;
    void handleItemClick(HouseObject* object, const engine::Vec2& q, const engine::Vec2& m) override;
    void handleGroundClick(const engine::Vec2& m) override;
    void showMeStatusMenu(PersonStatus::Status status) override;

private:
    void timeForProp(const BalconyPropManager::Prop& prop, float scale,
                     const BalconyPropManager::Date& today);
    static void sendPickup(const BalconyPropManager::Prop& prop);
};

#pragma once

#include "house/LiveHouseMap.h"

#include <rapidjson/document.h>

#include <string>
#include <vector>

// The live map of the house module "house": the couple's house with its carpet, wallpaper and items, on
// which both avatars and the pet stand, walk and use the furniture. Taps on items open the item menus or
// the host's views; the door leads to the seaside town; the host's attributes for the item components
// are applied and kept, to be applied again whenever the layout is loaded again. While my partner has
// never logged in, a prompt over the partner invites them. Frame thread only.
class HouseMainMap : public LiveHouseMap {
public:
    static constexpr const char* SCENE = "house";
    static constexpr const char* CARPET_FILE = "carpet16x16.tmx";
    static constexpr const char* BED_TYPE = "bed";
    static constexpr const char* CHAIR_TYPE = "chair";
    static constexpr const char* BATHTUB_TYPE = "bathtub";
    static constexpr const char* DOOR_TYPE = "door";
    static constexpr const char* MAP_TYPE = "map";
    static constexpr const char* WINDOW_TYPE = "window";
    static constexpr float FLOOR_OFFSET_Y = -200.0f;
    static constexpr float MAP_LAYER_SCALE = 0.61f;
    static constexpr float MAX_MAP_SCALE = 3.278688f;
    static constexpr float START_SCALE = 2.37f;
    static const engine::Vec2 START_ORIGIN;
    static constexpr int32_t MENU_Z_ORDER_MARGIN = 1000;
    static const engine::Vec2 CHAT_TASK_ARROW_POINT;
    static const engine::Vec2 PERSON_TASK_ARROW_POINT;
    // The items whose components take the host's attributes.
    static const std::vector<const char*> ATTRIBUTE_COMPONENTS;
    static const Traits TRAITS;

    // Null when init fails; autoreleased.
    static HouseMainMap* create();

    // Hides the picture of every placed game; always true.
    bool removeGameHandle();
    // Applies the attributes to every placed item of the component's type and keeps them for a later
    // reload; false when a component refused one (the rest are left out).
    bool setHouseObjectAttrs(const std::string& component, const rapidjson::Value& attrs);
    using HouseMap::setWallpaper;
    // The key's wallpaper, or the default theme's when the key has none.
    void setWallpaper(const HouseItem::Key& key);

    const std::vector<std::string>& getAttrComponents() const { return mAttrComponents; }
    const std::vector<std::string>& getAttrJsons() const { return mAttrJsons; }

protected:
    friend class engine::Creation;
    HouseMainMap();

    void applyDress(const HouseItem::Key& key) override;
    void onLayoutReloaded() override;
    void onInitFinished() override;
    void onActorsPlaced() override;
    bool updateSceneSubject(Subject* subject) override;
    void handleItemClick(HouseObject* object, const engine::Vec2& q, const engine::Vec2& m) override;
    void handleGroundClick(const engine::Vec2& m) override;
    void showMeStatusMenu(PersonStatus::Status status) override;
    // The bed's, chair's or bathtub's menu for the action point at index, shown at m as the open item
    // menu; null when none could be made.
    BaseObjectMenu* showFurnitureMenu(HouseObject* object, int32_t index, const engine::Vec2& m);

private:
    using ItemTap = void (HouseMainMap::*)(HouseObject* object, const engine::Vec2& q, const engine::Vec2& m);
    struct ItemTapEntry {
        std::string type;
        ItemTap tap;
    };
    // What a tap on an item of each type does.
    static const std::vector<ItemTapEntry>& itemTaps();

    void onFurnitureTapped(HouseObject* object, const engine::Vec2& q, const engine::Vec2& m);
    void onPetNestTapped(HouseObject* object, const engine::Vec2& q, const engine::Vec2& m);
    void onDoorTapped(HouseObject* object, const engine::Vec2& q, const engine::Vec2& m);
    void onViewTapped(HouseObject* object, const engine::Vec2& q, const engine::Vec2& m);
    void onMoneyboxTapped(HouseObject* object, const engine::Vec2& q, const engine::Vec2& m);
    void onCommunityTapped(HouseObject* object, const engine::Vec2& q, const engine::Vec2& m);
    void onBlanketTapped(HouseObject* object, const engine::Vec2& q, const engine::Vec2& m);
    // Any other item: the exclamation, then the tap goes to the floor.
    void onOtherTapped(const engine::Vec2& m);
    // The invitation prompt over a partner who never logged in, or none.
    void updateInvitation();
    void applyRecordedAttrs();
    bool applyAttrs(const std::string& component, const rapidjson::Value& attrs);

    bool mIsReplayingAttrs = false;
    std::vector<std::string> mAttrComponents;
    std::vector<std::string> mAttrJsons;
};

#pragma once

#include "house/MapTouchTracker.h"
#include "ui/SceneModule.h"

#include <engine/Geometry.h>

#include <rapidjson/document.h>

#include <string>

class NeighborHouseMap;

namespace engine::ui {
class Text;
}

// The scene module of a visit to a neighbour: loaded as "neighborHouse" or "neighborLivingRoom", it
// always speaks as "neighborHouse". It shows one read-only map at a time, the neighbour's house or roof,
// with the visit's controls (back, to the seaside town, a random neighbour, and the house and roof tabs,
// which only ask the host), turns touches into pans, pinches and taps on the map, and passes the host's
// requests on to it. A "showLocation" builds the other map anew and gives it the visit's first
// "loadModule" again. Frame thread only.
class NeighborHouse : public SceneModule {
public:
    static constexpr const char* MODULE_NAME = "neighborHouse";
    // The host's second name for the same module.
    static constexpr const char* LIVING_ROOM_MODULE_NAME = "neighborLivingRoom";

    static constexpr const char* OPERATION_SHOW_LOCATION = "showLocation";
    static constexpr const char* OPERATION_SET_HAS_SUPPORTED = "setHasSupported";
    static constexpr const char* OPERATION_TRANSITION_BACK = "transitionBack";
    static constexpr const char* OPERATION_RANDOM_VISIT = "randomVisitNeighbor";
    static constexpr const char* LOCATION = "LOCATION";
    static constexpr const char* LOCATION_HOUSE = "house";
    static constexpr const char* HAS_SUPPORTED = "HAS_SUPPORTED";
    static constexpr const char* TRUE_TEXT = "true";
    static constexpr const char* VIEW_SEASIDE_TOWN = "seasideTown";
    static constexpr const char* VIEW_HOUSE = "neighborHouse";
    static constexpr const char* VIEW_ROOF = "neighborRoof";

    static constexpr const char* MISSING_HAS_SUPPORTED_OR_NEIGHBOR_ID =
        "missing HAS_SUPPORTED or NEIGHBOR_ID";
    static constexpr const char* INVALID_NEIGHBOR_ID = "invalid NEIGHBOR_ID";
    static constexpr const char* NO_MAP = "error: can not handle message because there is no house or roof";
    static constexpr const char* REPLAY_SKIPPED_LOG =
        "[NeighborHouse] no \"loadModule\" yet: nothing to replay\n";

    // Under the asset folder.
    static constexpr const char* BACK_BUTTON = "default/neighborHouse/back_button.png";
    static constexpr const char* SEASIDE_TOWN_BUTTON = "default/neighborHouse/seasideTown_button.png";
    static constexpr const char* RANDOM_VISIT_BUTTON = "default/neighborHouse/randomVisit_button.png";
    static constexpr const char* TAB_BAR = "default/house/scene_tab.png";
    static constexpr const char* TAB_ELLIPSE = "default/house/orange_ellipse.png";

    static constexpr float BACK_BUTTON_MARGIN_X = 40.0f;
    static constexpr float TOP_ROW_Y = 1835.0f;
    static constexpr float BACK_BUTTON_SCALE = 0.9f;
    static const engine::Vec2 SEASIDE_TOWN_POSITION;
    static const engine::Vec2 RANDOM_VISIT_POSITION;
    static constexpr float TAB_BAR_X = 320.0f;
    static const engine::Vec2 HOUSE_TAB;
    static const engine::Vec2 ROOF_TAB;
    static constexpr float TAB_FONT_SIZE = 50.0f;
    static constexpr int CONTROL_Z_ORDER = 2147483647;
    static constexpr int TAB_ELLIPSE_Z_ORDER = 1;
    static constexpr int TAB_TEXT_Z_ORDER = 2;
    static constexpr int TAB_BUTTON_Z_ORDER = 3;

    // Null when init fails; autoreleased.
    static NeighborHouse* create();
    ~NeighborHouse() override;
    bool init() override;

    // The text entry point: keeps the first "loadModule", answers "showLocation" itself and gives every
    // other request to the content handler.
    void handlePlatformMessage(const PlatformMessage& message) override;
    std::string handlePlatformMessage(const rapidjson::Value& content) override;

    // Shows the house or the roof; nothing when it is shown already.
    void switchLocation(bool toHouse);

    // Null while the roof is shown.
    NeighborHouseMap* getHouseMap() const { return mHouseMap; }
    // Null while the house is shown.
    NeighborHouseMap* getRoofMap() const { return mRoofMap; }
    MapTouchTracker::State getTouchState() const { return mTouches.getState(); }
    const std::string& getNeighborId() const { return mNeighborId; }
    bool hasSupported() const { return mHasSupported; }
    // The CONTENT of the first "loadModule", as compact JSON; "" before one came.
    const std::string& getLoadModuleContent() const { return mLoadModuleContent; }

protected:
    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;

private:
    friend class engine::Creation;
    NeighborHouse();

    std::string setNeighborId(const rapidjson::Value& content);
    std::string setHasSupported(const rapidjson::Value& content);
    NeighborHouseMap* shownMap() const;
    void addControls();
    void addTabBar();
    void listenToTouches();

    MapTouchTracker mTouches;
    NeighborHouseMap* mHouseMap = nullptr;
    NeighborHouseMap* mRoofMap = nullptr;
    engine::Node* mTabEllipse = nullptr;
    engine::ui::Text* mHouseTabLabel = nullptr;
    engine::ui::Text* mRoofTabLabel = nullptr;
    std::string mLoadModuleContent;
    bool mIsLoadingModule = false;
    std::string mNeighborId;
    bool mHasSupported = false;
};

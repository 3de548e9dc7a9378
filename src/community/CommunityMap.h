#pragma once

#include "actors/Ground.h"
#include "actors/RoleManager.h"
#include "common/ScopedObservation.h"
#include "community/CommunityEstateSlots.h"
#include "community/CommunityNeighborInfo.h"
#include "community/Obstruction.h"
#include "rooms/TaskSubject.h"

#include <engine/Geometry.h>
#include <engine/Node.h>

#include <memory>
#include <string>
#include <vector>

class CatMenu;
class NeighborNpcManager;
class Npc;
class PersonMenu;
class PropManager;

namespace engine {
class TMXTiledMap;
}

// A bench of the town: the side its sitter faces, the seat, and the cells that count as the bench when
// tapped (the first is the cell walked to).
struct CommunityChairInfo {
    bool facesLeft = false;
    GridMap::Grid benchGrid;
    std::vector<GridMap::Grid> tapGrids;
};

// The walkable seaside town: the tile map with its buildings, trees and facilities, the couple and the
// pet, the townsfolk, the neighbours' houses, the beach props, the treasure box and the mailbox. It is
// the town's ground: the actors stand and walk on its staggered floor grid. Taps enter buildings, ask
// for neighbours, walk me or seat me on a bench; one finger pans and two zoom; the camera keeps me in
// view and flies to the couple before the chat view. The actors belong to their managers: the map holds
// them while it is on the scene and gives them back when it leaves. Frame thread only.
class CommunityMap : public engine::Node, public Ground {
public:
    using NeighborInfo = CommunityNeighborInfo;

    static constexpr float MIN_MAP_SCALE = 1.0f;
    static constexpr float MAX_MAP_SCALE = 2.5f;
    static constexpr float ROLE_TO_MAP_SCALE_FACTOR = 0.35f;
    static const GridMap::Grid gDoorGrid;
    static const GridMap::Grid gInvisibleGrid;
    static bool gForceSpouseUsingLastPosition;

    static constexpr const char* SCENE_NAME = "seasideTown";
    static constexpr const char* NEIGHBOR_FILE = "default/community/neighbor.json";
    static constexpr const char* LAYER_OBSTRUCTION = "obstruction";
    static constexpr const char* LAYER_CANNOT_STOP = "cannotStop";
    static constexpr const char* LAYER_PROP_AREA = "propArea";
    static constexpr const char* LAYER_CLICK_AREA = "clickArea";
    static constexpr const char* PROP_AREA_NAME = "propAreaName";
    static constexpr const char* PROP_AREA_BEACH = "beach";
    static constexpr const char* CLICK_OBJECT = "clickObject";
    static constexpr const char* NEIGHBOR_PARSE_ERROR_LOG = "GetParseError%s\n";
    static constexpr const char* TIME_LOG[4] = {"time0 : %ld\n", "time1 : %ld\n", "time2 : %ld\n",
                                                "end : %ld\n"};
    // Stands in for a missing tile map: one bare cell, so that the map still answers and nothing hangs.
    static constexpr const char* EMPTY_TILE_MAP =
        "<map orientation=\"staggered\" width=\"1\" height=\"1\" tilewidth=\"2\" tileheight=\"1\"/>";
    static constexpr const char* NO_TILE_MAP_LOG = "CommunityMap: the tile map \"%s\" is missing\n";
    static const engine::Color4B BACKGROUND_COLOR;
    static constexpr float NPC_DELAY = 0.2f;
    static constexpr const char* NPC_KEY = "CommunityMap::initAllNPC";
    static constexpr const char* TREASURE_KEY = "CommunityMap::refreshTreasureBox";
    static constexpr float TREASURE_INTERVAL = 10.0f;
    static constexpr int NAME_FONT_SIZE = 35;
    static constexpr int MENU_Z_MARGIN = 10;
    // Random placement draws this often before it scans the grid.
    static constexpr int RANDOM_DRAWS = 1024;
    // The building labels and their places on the tile map.
    struct BuildingLabel {
        const char* picture;
        engine::Vec2 place;
    };
    static const BuildingLabel BUILDING_LABELS[9];
    static constexpr const char* LABEL_FOLDER = "default/community/label/";
    // Where the townsfolk are put, in order of creation.
    struct NpcPlace {
        const char* kind;
        GridMap::Grid cell;
    };
    static const NpcPlace NPC_PLACES[7];

    // Clicks, walking and the camera.
    static const CommunityChairInfo CHAIRS[3];
    // The building door cells my person is put on when walking in, by click area.
    struct ClickArea {
        const char* name;
        // Transition sent ("" for none); the pet and house areas decide themselves.
        const char* toView;
        bool walksIn;
        bool guestWalksIn;
        GridMap::Grid door;
    };
    static const ClickArea CLICK_AREAS[];
    static constexpr const char* AREA_LOVER_HOUSE = "loverHouse";
    static constexpr const char* AREA_PETSHOP = "petshop";
    static constexpr const char* AREA_RANDOM_NEIGHBOR = "randomNeighborHouse";
    static constexpr const char* AREA_PET_BATTLE = "petBattle";
    static constexpr const char* VIEW_HOUSE = "house";
    static constexpr const char* VIEW_PET_CLOAK_ROOM = "petCloakRoomMall";
    static constexpr const char* VIEW_PET_FIGHT = "petFightGame";
    static constexpr const char* VIEW_MAILBOX = "mailbox";
    static constexpr const char* OPERATION_SHOW_NEIGHBOR_INFO = "showNeighborInfo";
    static constexpr const char* OPERATION_RANDOM_VISIT = "randomVisitNeighbor";
    static constexpr const char* OPERATION_TO_ADOPT_PET = "toAdoptPetView";
    static constexpr const char* OPERATION_FEED_CAT = "feedCat";
    static constexpr const char* OPERATION_PICKUP_TREASURE = "pickupTreasure";
    static constexpr const char* NEIGHBOR_ID = "NEIGHBOR_ID";
    static constexpr const char* TREASURE = "TREASURE";
    static constexpr const char* TREASURE_VALUE = "treasureBox";
    static constexpr int HOUSE_DISTANCE = 5;
    static constexpr float CAMERA_SPEED = 500.0f;
    static constexpr float MAX_TRANSIT_SECONDS = 0.3f;
    static constexpr float TRANSIT_ARRIVAL = 2.0f;
    static constexpr const char* TRANSITCHAT_EVENT = "TRANSITCHAT_EVENT";
    // My person keeps this far from the screen's edges.
    static constexpr float FOCUS_MARGIN = 200.0f;
    // Where my person shows when the map is built, as shares of the visible size.
    static const engine::Vec2 START_SCREEN_SHARE;

    // The extras.
    static constexpr const char* TREASURE_BOX_NAME = "treasureBox";
    static constexpr const char* TREASURE_BOX_PICTURE = "default/community/pic/treasure_box.png";
    static constexpr const char* TREASURE_LIGHT_PICTURE = "default/livingRoom/treasureLight.png";
    static constexpr const char* TREASURE_COUNT_KEY = "community_treasureBoxNum_date";
    static constexpr int TREASURE_CHANCE = 80;
    static constexpr int MAX_TREASURE_INDEX = 4;
    static constexpr float TREASURE_TURN_SECONDS = 4.0f;
    static constexpr float TREASURE_NEAR_DISTANCE = 400.0f;
    static constexpr const char* MAIL_OBJECT = "mail";
    static constexpr const char* MAILBOX_BUTTON_NAME = "MAILBOX_BUTTON_NAME";
    static constexpr const char* MAIL_BUTTON_NAME = "MAIL_BUTTON_NAME";
    static constexpr const char* MAILBOX_PICTURE = "default/community/label/mailbox.png";
    static constexpr const char* MAILBOX_OPENED_PICTURE = "default/community/label/mailbox_opened.png";
    static constexpr const char* MAILBOX_SYSTEM_PICTURE =
        "default/community/label/mailbox_system_message.png";
    // Up to this many messages the mailbox shows itself opened; more, the system picture.
    static constexpr int MAILBOX_OPENED_LIMIT = 9;
    static constexpr const char* ACTIVITY_NAME = "newad";
    static constexpr const char* ACTIVITY_LABEL_PICTURE = "default/community/label/activityClickLabel.png";
    static constexpr const char* ACTIVITY_BOARD = "board";
    // Decoded activity pictures larger than this on either side are refused.
    static constexpr int MAX_PICTURE_SIDE = 4096;
    static constexpr const char* GUIDE_VIEW_NAME = "GUIDE_VIEW";
    static constexpr const char* SPOUSE_BUBBLE_NAME = "SPOUSE_BUBBLE";
    static constexpr const char* CAT_BUBBLE_NAME = "CAT_BUBBLE";
    static constexpr int BUBBLE_FONT_SIZE = 40;
    static const engine::Vec2 BUBBLE_OFFSET;

    static CommunityMap* create();
    ~CommunityMap() override;

    bool init() override;
    // Every frame: the actors' order, the camera's focus, the chat transit, the bubbles.
    void update(float dt) override;
    void cleanup() override;

    void update(Subject* subject) override;
    GridMap::Grid getRandomFreeGrid() override;
    std::string getCurSceneName() override { return SCENE_NAME; }
    PersonStatusBehaviour* createPersonStatus(Person* person, const PersonStatus& status) override;

    // Building the map.
    void initObjectLayerToTileMap();
    void initAllObstructionsZOrder();
    int getSpriteZOrderAtGLPos(const engine::Vec2& point) const;
    void initGridMapStatus();
    void initGridMapNeighborFromFile();
    bool isInsideOfGridMap(const GridMap::Grid& cell) const;
    void initAllNPC();
    void initAllProps();
    void setBuildingLabelVisible(bool visible);

    // Clicks and walking.
    void handleClick(const engine::Vec2& screenPoint);
    std::string getClickAreaNameAtGrid(const GridMap::Grid& cell) const;
    Points calcPathWhenClicked(const GridMap::Grid& target);
    static int detectNearbyLoverHouseBaseOnGrid(const GridMap::Grid& cell);
    static bool detectChairGrid(const GridMap::Grid& cell, CommunityChairInfo& info);
    void personClickedCallback(Person* person);
    void catClickedCallback(Cat* cat);
    void closeAllMenu();
    void checkActionBackFromChat();
    // The guide's task as the map last saw it; a tap that does the task ends it.
    void handleTaskGuide();
    void doneTaskGuide(TaskSubject::Task task);
    TaskSubject::Task getCurTaskGuide() const { return mCurTaskGuide; }

    // Camera.
    void handleSlip(const engine::Vec2& delta);
    void mapSlip(const engine::Vec2& delta);
    void handleScale(const engine::Vec2& first, const engine::Vec2& second, float factor);
    engine::Vec2 screenPosToGLPos(const engine::Vec2& screenPoint) const;
    void updateAutoFocusToScreen(float dt);
    void updatePersonLocalZOrder(float dt);
    float handleTransitToChatMode();
    float transitToChatMode();
    void updateTransitingToChat(float dt);
    float getMapScale() const { return mMapScale; }
    void setMapScale(float scale);
    engine::Vec2 getMapOrigin() const;
    void setMapOrigin(const engine::Vec2& origin);

    // The extras.
    void setNeighborInfo(const std::vector<NeighborInfo>& neighbors);
    void setNeighborEstate(int slot, const std::vector<FigureKey>& estates);
    void setNeighborEstate(int slot, const FigureKey& estate);
    void refreshTreasureBox(float dt);
    void setTreasureBoxEnable(bool enabled);
    void setMailboxMessageNum(int count);
    // An absolute path or an asset name; a path that climbs with ".." or does not decode shows nothing.
    void showActivityView(const std::string& picture, bool showClickMe);
    void showGuideView(bool isOldUser);
    void createSpouseBubble(bool visible);
    void createCatBubble(bool visible);
    void updateBubble();
    static std::string treasureCountKey();

    engine::TMXTiledMap* getTileMap() const { return mTileMap; }
    CoordinateGridConvertor* getConvertor() const { return mConvertor.get(); }
    const std::vector<Obstruction*>& getObstructions() const { return mObstructions; }
    const std::vector<Npc*>& getNpcs() const { return mNpcs; }
    const std::vector<engine::Node*>& getProps() const { return mProps; }
    const CommunityEstateSlots* getEstateSlots() const { return mEstateSlots.get(); }
    NeighborNpcManager* getNeighborNpcManager() const { return mNeighborNpcs.get(); }
    bool isTransitingToChat() const { return mIsTransitingToChat; }
    bool isTreasureBoxEnabled() const { return mTreasureBoxEnabled; }
    bool wasClicked() const { return mClicked; }
    PersonMenu* getMeMenu() const { return mMeMenu; }
    engine::Node* getBubbleHolder() const { return mBubbleHolder; }

private:
    friend class engine::Creation;
    CommunityMap();

    void addActors();
    void placeActors();
    void addMenusAndNames();
    void addBuildingLabels();
    void startCamera();
    // The cell's tile gid in the layer, 0 when the layer or the tile is missing.
    uint32_t tileAt(const char* layer, const GridMap::Grid& cell) const;
    std::string tileProperty(uint32_t gid, const char* name) const;
    void walkInto(const GridMap::Grid& door);
    void handleClickArea(const ClickArea& area, const GridMap::Grid& cell);
    void walkMe(const GridMap::Grid& cell);
    void clampOrigin();
    engine::Vec2 chatTarget() const;
    Person* focusedPerson() const;
    void placeTreasureBox();
    void pickUpTreasureBox();
    void tapSpouseBubble();
    RoleManager::Status roles() const;
    void leave();

    engine::TMXTiledMap* mTileMap = nullptr;
    float mMapScale = MIN_MAP_SCALE;
    engine::Size mMapSize;
    engine::Size mTileSize;
    engine::Size mMapPixelSize;
    std::vector<Obstruction*> mObstructions;
    std::vector<Npc*> mNpcs;
    std::vector<engine::Node*> mProps;
    std::vector<engine::Node*> mLabels;
    std::unique_ptr<CommunityEstateSlots> mEstateSlots;
    std::unique_ptr<NeighborNpcManager> mNeighborNpcs;
    std::unique_ptr<PropManager> mPropManager;
    CatMenu* mCatMenu = nullptr;
    PersonMenu* mMeMenu = nullptr;
    PersonMenu* mSpouseMenu = nullptr;
    engine::Node* mBubbleHolder = nullptr;
    engine::Node* mMeName = nullptr;
    engine::Node* mSpouseName = nullptr;
    bool mClicked = false;
    bool mIsTransitingToChat = false;
    bool mFocusOnMe = true;
    float mTransitTotal = 0.0f;
    float mTransitRemaining = 0.0f;
    float mTransitStartScale = MIN_MAP_SCALE;
    bool mTreasureBoxEnabled = false;
    bool mLeft = false;
    TaskSubject::Task mCurTaskGuide = TaskSubject::DONE;
    std::vector<ScopedObservation> mMapObservations;
};

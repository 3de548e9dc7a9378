#pragma once

#include "actors/Ground.h"
#include "actors/HouseItem.h"
#include "actors/HouseObject.h"
#include "actors/PersonStatus.h"
#include "actors/RoleManager.h"
#include "common/ScopedObservation.h"
#include "house/HouseMap.h"
#include "rooms/TaskSubject.h"

#include <engine/Geometry.h>
#include <engine/RefPtr.h>
#include <engine/ui/Widget.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class BaseObjectMenu;
class CatMenu;
class HouseObjectSubject;
class PersonManager;
class PersonMenu;

// What the live house and roof maps share: an isometric map (HouseMap) that is at the same time the
// ground of its scene. It owns the walking grid built from the placed items, puts the couple and the pet
// at the action points of the items their statuses name, keeps their drawing order among the items every
// frame, turns taps into item menus, walks and avatar menus, moves the camera for the chat view, lends
// the actors to the chat view and takes them back, and shows the guide's task arrows. The actors and
// their managers' subjects belong to the managers; the map only holds the actors as children of its map
// layer and gives them back when it leaves the scene. Each scene gives its traits and its own taps.
// Frame thread only.
class LiveHouseMap : public HouseMap, public Ground {
public:
    // A posture at a placed item's action point: how the person sits there.
    struct ItemPosture {
        enum class Facing {
            // Faces left when the item is not mirrored.
            AWAY,
            // The boy faces left when the item is mirrored, the girl when it is not.
            BY_SEX,
            // At a two-point item each point faces its own way; the boy then turns about.
            SHOWER,
        };
        PersonStatus::Status status;
        // On an item of one cell the person walks to the item's own cell.
        bool seatsOnOwnCell;
        Facing facing;
        // The point is taken once seated rather than at the start.
        bool occupiesWhenSeated;
        // Getting up turns the person away from the item.
        bool turnsOnStop;
    };

    // An arrow for a guide task.
    struct TaskArrow {
        enum class Holder {
            // At the first placed item of the type.
            ITEM,
            // At the outer edge of the first placed item of the type (its mirrored side when mirrored).
            ITEM_EDGE,
            // On the map node itself, in screen points.
            MAP,
            // On my avatar, moving with it.
            MY_PERSON,
        };
        TaskSubject::Task task;
        Holder holder;
        const char* itemType;
        engine::Vec2 point;
        int direction;
    };

    // What tells the house from the roof.
    struct Traits {
        const char* scene;
        HouseObjectSubject PersonManager::*layout;
        std::vector<HouseItem::PosKey> (*defaultDress)();
        // The floor tile map's file in a carpet's folder.
        const char* carpetFile;
        // Besides the carpet, the one other record type that dresses the map rather than standing on it.
        const char* dressType;
        float floorOffsetY;
        float mapLayerScale;
        float maxMapScale;
        float startScale;
        engine::Vec2 startOrigin;
        // Added to the z order of the avatar and pet menus above the items.
        int32_t menuZOrderMargin;
        // A tap closes every menu before anything else; otherwise only the item menu.
        bool tapClosesAllMenus;
        // A pet on a treasure hunt whose time is over is collected by a tap.
        bool collectsTreasureHunt;
        // A sleeping partner offers the wake menu.
        bool offersWakeMenu;
        // A pet that cannot sleep at its nest keeps the sleep status on the plain ground; otherwise it
        // is free.
        bool sleepFallbackKeepsStatus;
        std::vector<ItemPosture> postures;
        std::vector<TaskArrow> arrows;
    };

    static const GridMap::Grid gDoorGrid;
    static const GridMap::Grid gInvisibleGrid;
    static constexpr float WALK_SECONDS_PER_UNIT = 0.005f;
    static constexpr int32_t ACTOR_Z_ORDER = 1000;
    static constexpr int32_t ITEM_MENU_Z_ORDER = 10000;
    static constexpr int32_t TOP_Z_ORDER = 2147483647;
    // The drawing order answered for a blocked cell; actors keep theirs there.
    static constexpr int32_t BLOCKED_CELL_Z_ORDER = -100;
    // Item menus take this share of the map layer's scale.
    static constexpr float ITEM_MENU_SCALE = 0.9f;
    static const engine::Vec2 PET_NEST_MENU_ANCHOR;
    static const engine::Vec2 SLEEPING_PET_MENU_OFFSET;
    // The chat view places my avatar at (width x 5 / 6, height / 9) of the visible size.
    static constexpr float CHAT_TARGET_X_SHARE = 5.0f / 6.0f;
    static constexpr float CHAT_TARGET_Y_SHARE = 1.0f / 9.0f;
    static constexpr float CHAT_ZOOM = 3.2f;
    // Points per second at zoom 1.
    static constexpr float CHAT_CAMERA_SPEED = 500.0f;
    static constexpr float CHAT_MAX_TRANSIT_SECONDS = 0.3f;
    // The share of the zoom's origin change that the camera follows each frame.
    static constexpr float CHAT_ORIGIN_FOLLOW = 0.25f;
    static constexpr float CHAT_ARRIVAL_DISTANCE = 2.0f;

    ~LiveHouseMap() override;

    bool init() override;
    // Every frame: the actors' drawing order, then the chat transit.
    void update(float delta) override;
    // Leaving the scene gives the actors back: see leave().
    void cleanup() override;

    void update(Subject* subject) override;
    std::string getCurSceneName() override;
    PersonStatusBehaviour* createPersonStatus(Person* person, const PersonStatus& status) override;
    CatStatusBehaviour* createCatStatus(Cat* cat, const CatStatus& status) override;
    BaseAction* createCouplePersonAction(bool isMine, const Person::Action& action) override;

    // A tap at a screen point.
    void handleClick(const engine::Vec2& screenPoint);
    // Starts the camera move for the chat view; its length in seconds.
    float handleTransitToChatMode();
    // Lends the actors to the chat view; a second call before exitChatMode changes nothing.
    void enterChatMode();
    // Takes the actors back, with the layout the host sent meanwhile; nothing outside chat mode.
    void exitChatMode();
    // An empty list changes nothing.
    void setDressWithItemVector(const std::vector<HouseItem::PosKey>& records);
    void initFloorGridStatus();
    void closeAllMenu();
    // No action runs, and the cell is a free cell of the grid.
    bool validGroundClicked(const GridMap::Grid& cell);
    void suspendAndCleanupStatusAndAction();
    // useRandom: the actors start on random free cells rather than near where they were last.
    void initPersonStatus(bool useRandom);
    using HouseMap::setCarpet;
    // The key's floor tile map, or the default theme's when the key has none.
    void setCarpet(const HouseItem::Key& key);
    void personClickedCallback(Person* person);
    void catClickedCallback(Cat* cat);
    // A drag that starts on an avatar pans the map.
    void buttonTouchedCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void handleTaskGuide();
    // Only while the guide's task is that task: the arrow goes and the task becomes "done", sent nowhere.
    void doneTaskGuide(TaskSubject::Task task);

    // The centre of the free cell nearest to the item's action point; false when no item has the tag or
    // the index is not one of its points.
    bool tagLocPlusActionPointIndex_to_initPos(const std::string& tag, int32_t index, engine::Vec2& out);
    // The right column top to bottom, then the bottom row right to left.
    std::vector<GridMap::Grid> getBorderGrids() const;
    // The drawing order of an actor standing at a map-layer point.
    int32_t getSpriteZOrderAtGLPos(const engine::Vec2& point);
    void updatePersonLocalZOrder(float dt);

    bool isChatMode() const { return mIsChatMode; }
    bool isTransitingToChat() const { return mIsTransitingToChat; }
    BaseObjectMenu* getObjectMenu() const { return mObjectMenu; }
    PersonMenu* getMeMenu() const { return mMeMenu; }
    PersonMenu* getSpouseMenu() const { return mSpouseMenu; }
    CatMenu* getCatMenu() const { return mCatMenu; }
    engine::Node* getTaskGuideNode() const { return mTaskGuideNode.get(); }
    engine::Node* getMapLayer() const { return mMapLayer; }
    float getMapScale() const { return mMapScale; }
    const engine::Vec2& getMapOrigin() const { return mMapOrigin; }
    // The placed item with the tag; null when none has it.
    HouseObject* findObjectByTag(const std::string& tag) const;
    bool isMeAutoZOrder() const { return mIsMeAutoZOrder; }
    bool isSpouseAutoZOrder() const { return mIsSpouseAutoZOrder; }
    bool isCatAutoZOrder() const { return mIsCatAutoZOrder; }

protected:
    explicit LiveHouseMap(const Traits& traits);

    // Puts the other dressing record on the map (the wallpaper, the handrail).
    virtual void applyDress(const HouseItem::Key& key) = 0;
    // Runs once in init, after the first layout and before the walking grid.
    virtual void addSceneNodes() {}
    // Runs whenever a layout was loaded again, before the actors come back.
    virtual void onLayoutReloaded() {}
    // Runs once at the end of init, before the task arrow shows.
    virtual void onInitFinished() {}
    // Runs after the actors were put on the map.
    virtual void onActorsPlaced() {}
    // A subject that only this scene observes: handles it and answers true.
    virtual bool updateSceneSubject(Subject* /*subject*/) { return false; }
    // A tap that hit the item at the map-layer point m; q is the tap in the item picture's space, mirrored
    // with the item.
    virtual void handleItemClick(HouseObject* object, const engine::Vec2& q, const engine::Vec2& m) = 0;
    // A tap on the floor at the map-layer point.
    virtual void handleGroundClick(const engine::Vec2& m) = 0;
    // My avatar was tapped while holding a status other than standing.
    virtual void showMeStatusMenu(PersonStatus::Status status) = 0;

    // The reconciled roles as the scene the map shows (getCurSceneName) sees them.
    RoleManager::Status roles();
    PersonStatus::Status myStatus();
    // Keeps the map attached to the subject until it leaves the scene.
    void observe(Subject* subject);
    // The item picture's position moved by the action point from the item's base point.
    static engine::Vec2 actionPointPosition(HouseObject* object, int32_t index);
    // The free action point nearest to q (the lower index on equal distances); -1 when none is free.
    static int32_t nearestFreeActionPoint(HouseObject* object, const engine::Vec2& q);
    static bool hasFreeActionPoint(HouseObject* object);
    // The built-in default theme's folder for an item type, ending in "/".
    static std::string defaultThemeFolder(const std::string& type);
    // The first placed item of the type; null when there is none.
    HouseObject* findObjectByType(const std::string& type) const;

    // The bouncing exclamation mark at a map-layer point.
    void showExclamation(const engine::Vec2& m);
    // Shows the menu at m as the open item menu.
    void showObjectMenu(BaseObjectMenu* menu, const engine::Vec2& m, float scale);
    void removeObjectMenu();
    // The pet nest's menu at m, or the adoption view when the couple keeps no pet.
    void openPetNestMenu(HouseObject* nest, const engine::Vec2& m, bool anchored);
    // My avatar carries the pet to the cell once it has picked the pet up.
    void carryPetTo(const GridMap::Grid& cell);
    void walkMeTo(const GridMap::Grid& cell);
    // The cell itself when it is a valid tap target, else the free cell nearest to it.
    GridMap::Grid groundTarget(const GridMap::Grid& cell);
    void sendMeStatus(PersonStatus::Status status, const std::string& tag, int32_t index);

    const Traits& mTraits;

    engine::RefPtr<engine::Node> mTaskGuideNode;
    Person* mMe = nullptr;
    Person* mSpouse = nullptr;
    Cat* mCat = nullptr;
    CatMenu* mCatMenu = nullptr;
    PersonMenu* mMeMenu = nullptr;
    PersonMenu* mSpouseMenu = nullptr;
    BaseObjectMenu* mObjectMenu = nullptr;
    bool mIsMeAutoZOrder = true;
    bool mIsSpouseAutoZOrder = true;
    bool mIsCatAutoZOrder = true;
    bool mIsTransitingToChat = false;
    float mTransitDuration = 0.0f;
    float mTransitRemaining = 0.0f;
    float mTransitStartScale = 1.0f;
    engine::Vec2 mSavedMePos;
    engine::Vec2 mSavedSpousePos;
    engine::Vec2 mSavedCatPos;
    bool mIsChatMode = false;
    // A layout arrived during chat mode; it is loaded when the actors come back.
    bool mIsLayoutDirty = false;

private:
    void addMenus();
    void addActor(engine::Node* actor);
    void placeActors(bool useRandom);
    // For a layout without a carpet on a map without a floor.
    void layDefaultCarpet();
    // The current layout, or the default one when the host set none.
    std::vector<HouseItem::PosKey> currentLayout() const;
    // The layout loaded again, with the walking grid.
    void reloadLayout();
    void onLayoutChanged();
    void onMeMenuExpand();
    void onSpouseMenuExpand();
    engine::Vec2 decidePersonInitPosition(const PersonStatus& status, const engine::Vec2& saved,
                                          bool useRandom);
    engine::Vec2 decideCatInitPosition(const CatStatus& status, const engine::Vec2& saved, bool useRandom);
    engine::Vec2 nearSavedOrRandom(const engine::Vec2& saved, bool useRandom);
    const ItemPosture* postureOf(PersonStatus::Status status) const;
    // The posture at the status's item, or null when the item cannot take it.
    PersonStatusBehaviour* createItemPosture(Person* person, const PersonStatus& status,
                                             const ItemPosture& posture);
    PersonStatusBehaviour* createStandFallback(Person* person);
    CatStatusBehaviour* createNestSleep(Cat* cat, const CatStatus& status);
    CatStatusBehaviour* createCatLeave(Cat* cat);
    bool& autoZOrderFlagOf(const Person* person);
    // The item with the tag that has a free action point at index.
    HouseObject* itemWithFreePoint(const std::string& tag, int32_t index) const;
    void showMeMenu(Person* mine);
    void showSpouseMenu(Person* partner);
    float transitToChatMode();
    void updateTransitingToChat(float dt);
    engine::Vec2 chatTarget() const;
    void removeTaskGuide();
    engine::Node* createTaskArrow(const TaskArrow& arrow);
    void clearActorCallbacks();
    // Me, my partner and the pet; null for those that do not exist.
    static std::array<engine::Node*, 3> actors();
    // The actors at their own scale, shown, for whoever takes them next.
    static void releaseActors();
    // Ends everything the map started on the actors and gives them back; runs once.
    void leave();

    std::vector<ScopedObservation> mMapObservations;
    bool mLeft = false;
};

#pragma once

#include "actors/Ground.h"
#include "actors/HouseItem.h"
#include "actors/HouseObject.h"
#include "actors/PersonStatus.h"
#include "common/OperationTable.h"
#include "house/HouseMap.h"

#include <engine/Geometry.h>
#include <engine/RefPtr.h>

#include <rapidjson/document.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Boy;
class Cat;
class Girl;
class Person;

// A neighbour's house as a read-only map during a visit: the neighbour's layout (nothing can be moved or
// bought), the neighbour couple and their pet strolling on it, and my own avatar, who walks where I tap,
// sits on the seats and leaves by the door. The host dresses it through the content handler; it offers
// support on one of the neighbours, thanks for it, and writes the couple's group photo for the album. It
// follows none of the managers' subjects: what it shows comes from the visit's own requests. Frame
// thread only.
class NeighborHouseMap : public HouseMap, public Ground {
public:
    static constexpr const char* MODULE_NAME = "neighborHouse";
    static constexpr const char* SCENE = "neighborHouse";
    static constexpr const char* SEASIDE_TOWN = "seasideTown";
    static constexpr const char* TV_VIEW = "tv";

    static constexpr const char* OPERATION_SET_COMPONENT_ATTRS = "setComponentAttrs";
    static constexpr const char* OPERATION_DRESS_FIGURE = "dressFigure";
    static constexpr const char* OPERATION_SET_PET_SPECIES = "setPetSpecies";
    static constexpr const char* OPERATION_SET_PET_USING_ITEMS = "setPetUsingItems";
    static constexpr const char* OPERATION_SET_PET_LEVEL = "setPetLevel";
    static constexpr const char* OPERATION_SET_NEIGHBOR_ID = "setNeighborId";
    static constexpr const char* OPERATION_SET_NAME = "setName";
    static constexpr const char* OPERATION_SET_FURNITURE = "setFurniture";
    static constexpr const char* OPERATION_SUPPORT_NEIGHBOR = "supportNeighbor";
    static constexpr const char* OPERATION_SHOW_NEIGHBOR_INFO = "showNeighborInfo";

    static constexpr const char* COMPONENT = "COMPONENT";
    static constexpr const char* ATTRS = "ATTRS";
    static constexpr const char* BOY = "BOY";
    static constexpr const char* GIRL = "GIRL";
    static constexpr const char* SEX = "SEX";
    static constexpr const char* TYPE = "TYPE";
    static constexpr const char* NAME = "NAME";
    static constexpr const char* ID = "ID";
    static constexpr const char* SPECIES = "SPECIES";
    static constexpr const char* ITEMS = "ITEMS";
    static constexpr const char* LEVEL = "LEVEL";
    static constexpr const char* NEIGHBOR_ID = "NEIGHBOR_ID";
    static constexpr const char* WHO = "WHO";
    static constexpr const char* WHO_BOY = "boy";
    static constexpr const char* SPECIES_CAT = "cat";
    static constexpr const char* SPECIES_DOG = "dog";
    // Pet items of this type stand in the pet's house, not on the pet.
    static constexpr const char* PET_HOUSE_TYPE = "house";

    static constexpr const char* MISSING_COMPONENT_OR_ATTRS = "missing COMPONENT or ATTRS";
    static constexpr const char* SET_COMPONENT_ATTRS_FAILED = "setComponentAttrs failed";
    static constexpr const char* MISSING_BOY_OR_GIRL = "missing BOY or GIRL";
    static constexpr const char* MISSING_SPECIES = "missing SPECIES";
    static constexpr const char* MISSING_ITEMS = "missing ITEMS";
    static constexpr const char* MISSING_LEVEL = "missing LEVEL";
    static constexpr const char* LEVEL_NOT_POSITIVE = "LEVEL <= 0";
    static constexpr const char* MISSING_NEIGHBOR_ID = "missing NEIGHBOR_ID";
    static constexpr const char* MISSING_WHO_OR_NAME = "missing WHO or NAME";
    static constexpr const char* INITIAL_NEIGHBOR_ID = "-1";

    static constexpr const char* PERSON_NAME_NODE = "PERSON_NAME_NODE";
    static constexpr float NAME_FONT_SIZE = 35.0f;
    static const engine::Vec2 NAME_POSITION;
    static constexpr const char* SUPPORT_NODE_NAME = "SUPPORT_NODE_NAME";
    // Under the asset folder.
    static constexpr const char* SUPPORT_BUTTON = "default/neighborHouse/support_button.png";
    static const engine::Vec2 SUPPORT_POSITION;
    static constexpr float THANK_SECONDS = 2.0f;
    static constexpr float THANK_REST_SECONDS = 0.5f;
    static constexpr const char* PHOTO_FILE = "neighborPhotoGroup.png";

    static constexpr float WALK_SECONDS_PER_UNIT = 0.005f;
    static constexpr int32_t ACTOR_Z_ORDER = 1000;
    static constexpr int32_t BLOCKED_CELL_Z_ORDER = -100;
    // The pet's first idle wait: at least this many seconds, plus a draw below the spread.
    static constexpr long CAT_IDLE_MIN_SECONDS = 10;
    static constexpr long CAT_IDLE_SPREAD_SECONDS = 50;
    static const GridMap::Grid gDoorGrid;
    static const GridMap::Grid gInvisibleGrid;

    // Null when init fails; autoreleased.
    static NeighborHouseMap* create();
    ~NeighborHouseMap() override;

    bool init() override;
    // Every frame: the actors' drawing order among the items.
    void update(float delta) override;
    void cleanup() override;

    // The visit follows no manager's subject.
    void update(Subject* subject) override;
    std::string getCurSceneName() override;
    PersonStatusBehaviour* createPersonStatus(Person* person, const PersonStatus& status) override;

    // The content handler: the reason for one request's CONTENT.
    std::string handlePlatformMessage(const rapidjson::Value& content);
    // supported: both neighbours thank, unless the map is being loaded; otherwise the support button over
    // one of them, whose tap runs supportedCallback and tells the host.
    void setHasSupported(bool supported, bool loading, const std::function<void()>& supportedCallback);
    // A tap at a screen point.
    void handleClick(const engine::Vec2& screenPoint);

    // The seat status built at the item's action point; null when the point cannot take me.
    PersonStatusBehaviour* createPersonStatus(Person* person, HouseObject* item, const PersonStatus& status);
    void initFloorGridStatus();
    // Puts the four actors on random free cells with new statuses.
    void initPersonStatus();
    // The drawing order of an actor standing at a map-layer point.
    int32_t getSpriteZOrderAtGLPos(const engine::Vec2& point);

    Person* getMe() const { return mMe; }
    Person* getBoy() const;
    Person* getGirl() const;
    Cat* getCat() const;
    PersonStatusBehaviour* getBoyStatus() const { return mBoyStatus.get(); }
    PersonStatusBehaviour* getGirlStatus() const { return mGirlStatus.get(); }
    const std::string& getNeighborId() const { return mNeighborId; }
    bool isMeWalkable() const { return mIsMeWalkable; }
    // The group photo's full path once written; "" before.
    const std::string& getPhotoPath() const { return mPhotoPath; }
    engine::Node* getMapLayer() const { return mMapLayer; }
    const std::vector<engine::RefPtr<HouseObject>>& getHouseObjects() const { return mHouseObjects; }
    const std::vector<std::string>& getComponentNames() const { return mComponentNames; }

protected:
    // What tells the roof from the house.
    struct Traits {
        std::vector<HouseItem::PosKey> (*defaultDress)();
        HouseItem::PosKey::Scene itemScene;
        const char* itemsMember;
        const char* missingItems;
        const char* carpetFile;
        // Besides the carpet, the record type that dresses the map rather than standing on it.
        const char* dressType;
        // The item a tap seats me on, and the statistic event once seated.
        const char* seatType;
        const char* seatEvent;
        // The door and the television lead out of the map.
        bool hasExits;
        float floorOffsetY;
        float mapLayerScale;
        float maxMapScale;
        float startScale;
        engine::Vec2 startOrigin;
    };

    static const Traits HOUSE_TRAITS;

    friend class engine::Creation;
    NeighborHouseMap();
    explicit NeighborHouseMap(const Traits& traits);

    virtual bool setComponentAttrs(const std::string& name, const rapidjson::Value& attrs);
    virtual std::string handleSetFurniture(const rapidjson::Value& content);
    // Puts the other dressing record on the map: the wallpaper here, the handrail on the roof.
    virtual void applyDress(const HouseItem::Key& key);
    // Runs once in init, after the first layout.
    virtual void addSceneNodes() {}

    // The item's folder as the figure resources find it, or the default theme's for its type.
    static std::string dressFolder(const HouseItem::Key& key);

    const Traits& mTraits;

private:
    using OperationHandler = std::string (NeighborHouseMap::*)(const rapidjson::Value& content);
    static const std::vector<OperationEntry<OperationHandler>>& operations();

    std::string loadModule(const rapidjson::Value& content);
    std::string setComponentAttrsRequest(const rapidjson::Value& content);
    std::string dressFigure(const rapidjson::Value& content);
    std::string setPetSpecies(const rapidjson::Value& content);
    std::string setPetUsingItems(const rapidjson::Value& content);
    std::string setPetLevel(const rapidjson::Value& content);
    std::string setNeighborId(const rapidjson::Value& content);
    std::string setName(const rapidjson::Value& content);
    std::string setFurniture(const rapidjson::Value& content);

    void setDressWithItemVector(const std::vector<HouseItem::PosKey>& records);
    void setCarpet(const HouseItem::Key& key);
    void replayComponentAttrs();
    void addActors();
    void placeActors();
    void thank(Person* neighbor, std::unique_ptr<PersonStatusBehaviour>& status);
    void showSupportButton(Person* neighbor, const std::function<void()>& supportedCallback);
    void makeGroupPhoto();
    void onPhotoWritten(const std::string& path);
    void onItemTapped(HouseObject* item, const engine::Vec2& screenPoint, const engine::Vec2& m);
    void sitOn(HouseObject* item, const engine::Vec2& q);
    void walkMeTo(const engine::Vec2& m);
    void replaceMyStatus(const PersonStatus& status);
    static void sendNeighborOperation(const char* operation, const std::string& neighborId);
    // Ends everything the map started on the actors and gives my avatar back; runs once.
    void leave();

    Person* mMe = nullptr;
    engine::RefPtr<Boy> mBoy;
    engine::RefPtr<Girl> mGirl;
    engine::RefPtr<Cat> mCat;
    std::unique_ptr<PersonStatusBehaviour> mBoyStatus;
    std::unique_ptr<PersonStatusBehaviour> mGirlStatus;
    std::unique_ptr<CatStatusBehaviour> mNeighborCatStatus;
    bool mIsMeWalkable = true;
    bool mActorsAdded = false;
    bool mLeft = false;
    std::string mNeighborId = INITIAL_NEIGHBOR_ID;
    std::string mPhotoPath;
    bool mIsReplayingAttrs = false;
    std::vector<std::string> mComponentNames;
    std::vector<std::string> mComponentAttrs;
};

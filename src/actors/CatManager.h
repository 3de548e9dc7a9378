#pragma once

#include "actors/Cat.h"
#include "actors/CatAction.h"
#include "actors/CatAdoption.h"
#include "actors/CatHouse.h"
#include "actors/CatMessage.h"
#include "actors/CatStatus.h"
#include "bridge/channel/ConventionHandler.h"

#include <engine/RefPtr.h>

#include <string>

// The service module "pet", from "login" to "logout": owns the pet node and the pet's shared state,
// which the grounds and maps observe through the four subjects. Frame thread only.
class CatManager : public ConventionHandler {
public:
    static constexpr const char* MODULE_NAME = "pet";

    static constexpr const char* OPERATION_SET_LEVEL = "setLevel";
    static constexpr const char* OPERATION_PERFORM_ACTION = "performAction";
    static constexpr const char* OPERATION_SET_CAT_SCENE = "setCatScene";
    static constexpr const char* OPERATION_SET_NORMAL_MESSAGE = "setNormalMessage";
    static constexpr const char* OPERATION_SET_FEED_MESSAGE = "setFeedMessage";
    static constexpr const char* OPERATION_SET_CAT_STATUS = "setCatStatus";
    static constexpr const char* OPERATION_SET_SPECIES = "setSpecies";
    static constexpr const char* OPERATION_SET_USING_ITEMS = "setUsingItems";
    static constexpr const char* OPERATION_SET_ADOPTION_STATUS = "setAdoptionStatus";

    static constexpr const char* LEVEL = "LEVEL";
    static constexpr const char* ACTION = "ACTION";
    static constexpr const char* WHO_LAUNCH = "WHO_LAUNCH";
    static constexpr const char* SCENE = "SCENE";
    static constexpr const char* MESSAGE = "MESSAGE";
    static constexpr const char* STATUS = "STATUS";
    static constexpr const char* WHO = "WHO";
    static constexpr const char* TAG_LOC = "TAG_LOC";
    static constexpr const char* REMAIN_SECOND = "REMAIN_SECOND";
    static constexpr const char* SPECIES = "SPECIES";
    static constexpr const char* ITEMS = "ITEMS";
    static constexpr const char* TYPE = "TYPE";
    static constexpr const char* ID = "ID";

    static constexpr const char* WHO_ME = "me";
    static constexpr const char* SPECIES_CAT = "cat";
    static constexpr const char* SPECIES_DOG = "dog";
    static constexpr const char* ADOPTION_KEEPING = "keeping";
    static constexpr const char* ADOPTION_ABANDONED = "abandoned";
    static constexpr const char* SCENE_ROOF = "roof";
    static constexpr const char* SCENE_HOUSE = "house";
    static constexpr const char* SCENE_SEASIDE_TOWN = "seasideTown";

    static constexpr const char* MISSING_LEVEL = "missing LEVEL";
    static constexpr const char* LEVEL_NOT_POSITIVE = "LEVEL <= 0";
    static constexpr const char* MISSING_ACTION_OR_WHO_LAUNCH = "missing ACTION or WHO_LAUNCH";
    static constexpr const char* INVALID_CONTENT_OF_OPERATION = "invalid content of OPERATION: ";
    static constexpr const char* MISSING_SCENE = "missing SCENE";
    static constexpr const char* MISSING_MESSAGE = "missing MESSAGE";
    static constexpr const char* MISSING_STATUS_OR_WHO = "missing STATUS or WHO";
    static constexpr const char* MISSING_REMAIN_SECOND = "missing REMAIN_SECOND";
    static constexpr const char* MISSING_SPECIES = "missing SPECIES";
    static constexpr const char* MISSING_ITEMS = "missing ITEMS";
    static constexpr const char* MISSING_STATUS = "missing STATUS";

    // Creates the manager on first use; the new manager registers itself as "pet".
    static CatManager* getInstance();
    // The manager when it exists; never creates it.
    static CatManager* peekInstance() { return sInstance; }
    // Deletes the manager if there is one; it unregisters "pet" as it goes.
    static void destroyInstance();

    // True while the pet is on a running scene, visible, and its action needs the full frame rate;
    // false without a manager.
    static bool needsFullFrameRate();

    // Tells the role reconciliation's observers that a role of the pet changed.
    static void notifyRoles();

    // Asks the host to play a pet action that I launched.
    void sendActionMessage(Cat::Action action);
    // Moves the pet to a scene without notifying anyone, and tells the host.
    void setAndSendCatSceneMessage(const std::string& scene);
    // Forgets the bubble text and its feed flag, without notifying.
    void clearMessage();

    Cat* getCat() const { return mCat.get(); }

    CatStatus mStatus{CatStatus::FREE, CatStatus::CatDefaultTagLoc, 0};
    std::string mScene = SCENE_ROOF;
    CatAction mCatAction;
    CatMessage mCatMessage;
    CatHouse mCatHouse;
    CatAdoption mCatAdoption;

protected:
    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;

private:
    CatManager();
    ~CatManager() override;

    std::string handleSetLevel(const rapidjson::Value& content);
    std::string handlePerformAction(const rapidjson::Value& content);
    std::string handleSetCatScene(const rapidjson::Value& content);
    std::string handleSetNormalMessage(const rapidjson::Value& content);
    std::string handleSetFeedMessage(const rapidjson::Value& content);
    std::string handleSetCatStatus(const rapidjson::Value& content);
    std::string handleSetSpecies(const rapidjson::Value& content);
    std::string handleSetUsingItems(const rapidjson::Value& content);
    std::string handleSetAdoptionStatus(const rapidjson::Value& content);
    std::string setMessage(const rapidjson::Value& content, bool isFeedMessage);

    static CatManager* sInstance;

    engine::RefPtr<Cat> mCat;
};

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
    static const std::string MODULE_NAME;

    static const std::string OPERATION_SET_LEVEL;
    static const std::string OPERATION_PERFORM_ACTION;
    static const std::string OPERATION_SET_CAT_SCENE;
    static const std::string OPERATION_SET_NORMAL_MESSAGE;
    static const std::string OPERATION_SET_FEED_MESSAGE;
    static const std::string OPERATION_SET_CAT_STATUS;
    static const std::string OPERATION_SET_SPECIES;
    static const std::string OPERATION_SET_USING_ITEMS;
    static const std::string OPERATION_SET_ADOPTION_STATUS;

    static const std::string LEVEL;
    static const std::string ACTION;
    static const std::string WHO_LAUNCH;
    static const std::string SCENE;
    static const std::string MESSAGE;
    static const std::string STATUS;
    static const std::string WHO;
    static const std::string TAG_LOC;
    static const std::string REMAIN_SECOND;
    static const std::string SPECIES;
    static const std::string ITEMS;
    static const std::string TYPE;
    static const std::string ID;

    static const std::string WHO_ME;
    static const std::string SPECIES_CAT;
    static const std::string SPECIES_DOG;
    static const std::string ADOPTION_KEEPING;
    static const std::string ADOPTION_ABANDONED;
    static const std::string SCENE_ROOF;
    static const std::string SCENE_HOUSE;
    static const std::string SCENE_SEASIDE_TOWN;

    static const std::string MISSING_LEVEL;
    static const std::string LEVEL_NOT_POSITIVE;
    static const std::string MISSING_ACTION_OR_WHO_LAUNCH;
    static const std::string INVALID_CONTENT_OF_OPERATION;
    static const std::string MISSING_SCENE;
    static const std::string MISSING_MESSAGE;
    static const std::string MISSING_STATUS_OR_WHO;
    static const std::string MISSING_REMAIN_SECOND;
    static const std::string MISSING_SPECIES;
    static const std::string MISSING_ITEMS;
    static const std::string MISSING_STATUS;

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

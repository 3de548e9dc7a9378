#include "CatTestScene.h"

#include "actors/CatManager.h"
#include "actors/PersonManager.h"
#include "actors/RoleManager.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "common/Observer.h"
#include "common/TimeUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using actorstest::CatTestScene;
using actorstest::hostRequest;
using Items = std::vector<std::pair<const char*, const char*>>;

class NotifyCounter : public Observer {
public:
    void update(Subject*) override { ++count; }
    int count = 0;
};

// Both managers exist, the host is a spy, and the default layouts hold one pet nest each: "dh" in the
// house and "dr" on the roof.
class RoleManagerTest : public CatTestScene {
protected:
    RoleManagerTest() {
        mAssets.writeAsset("stage/default/house/defaultTheme/defaultDressInfo.json", R"({
            "HOUSE_ITEMS": [{"TAG": "dh", "ID": "Tessaroc", "TYPE": "petNest"},
                            {"TAG": "bed1", "ID": "Tessaroc", "TYPE": "bed"}],
            "ROOF_ITEMS": [{"TAG": "dr", "ID": "Tessaroc", "TYPE": "petNest"}]})");
        mPersons = PersonManager::getInstance();
        mPets = CatManager::getInstance();
        RoleManager::getInstance()->attach(&mCounter);
        mSpy.clear();
    }
    ~RoleManagerTest() override {
        RoleManager::getInstance()->detach(&mCounter);
        CatManager::destroyInstance();
        PersonManager::destroyInstance();
    }

    static std::vector<HouseItem::PosKey> placed(const Items& items) {
        std::vector<HouseItem::PosKey> keys;
        for (const auto& [tag, type] : items) {
            HouseItem::PosKey key;
            key.tag = tag;
            key.id = "Tessaroc";
            key.type = type;
            keys.push_back(key);
        }
        return keys;
    }

    // Every request the core sent since the spy was last cleared, as "module CONTENT".
    std::vector<std::string> sent() const { return mSpy.requests(); }

    PersonManager* mPersons = nullptr;
    CatManager* mPets = nullptr;
    NotifyCounter mCounter;
};

struct Reports {
    PersonStatus::Status me = PersonStatus::STAND;
    const char* meScene = "house";
    PersonStatus::Status spouse = PersonStatus::STAND;
    const char* spouseScene = "house";
    CatStatus::Status cat = CatStatus::FREE;
    const char* catTag = "";
    // Seconds left of a hunt, stamped now.
    int32_t catRemain = 0;
    const char* catScene = "roof";
    CatAdoption::State adoption = CatAdoption::KEEPING;
    Items houseItems = {};
    Items roofItems = {};
};

struct Roles {
    PersonStatus::Status me;
    PersonStatus::Status spouse;
    CatStatus::Status cat;
    const char* catScene;
};

struct ReconcileCase {
    const char* id;
    Reports reports;
    Roles expected;
};

TEST_F(RoleManagerTest, ReconcilesTheReportedRoles) {
    using P = PersonStatus;
    using C = CatStatus;
    const Items nestBoth = {{"n1", "petNest"}};
    const std::vector<ReconcileCase> cases = {
        {"sleepOnRoof",
         {.me = P::SLEEP, .meScene = "roof", .spouse = P::SLEEP},
         {P::STAND, P::SLEEP, C::FREE, "roof"}},
        {"eatInLivingRoom",
         {.me = P::EAT, .meScene = "livingRoom", .spouse = P::SHOWER},
         {P::EAT, P::SHOWER, C::FREE, "roof"}},
        {"readInLivingRoom",
         {.me = P::READ, .meScene = "livingRoom", .spouse = P::READ, .spouseScene = "livingRoom"},
         {P::READ, P::READ, C::FREE, "roof"}},
        {"sleepInBedRoom",
         {.me = P::SLEEP, .meScene = "bedRoom", .spouse = P::SLEEP, .spouseScene = "bedRoom"},
         {P::SLEEP, P::SLEEP, C::FREE, "roof"}},
        {"swingOnBalcony",
         {.me = P::SHAKE_LEG_SIT, .meScene = "balcony", .spouse = P::SHAKE_LEG_SIT, .spouseScene = "balcony"},
         {P::SHAKE_LEG_SIT, P::SHAKE_LEG_SIT, C::FREE, "roof"}},
        {"sleepInLivingRoom",
         {.me = P::SLEEP, .meScene = "livingRoom", .spouse = P::SHOWER, .spouseScene = "bedRoom"},
         {P::STAND, P::STAND, C::FREE, "roof"}},
        {"eatInBedRoom",
         {.me = P::EAT, .meScene = "bedRoom", .spouse = P::READ, .spouseScene = "balcony"},
         {P::STAND, P::STAND, C::FREE, "roof"}},
        {"swingInLivingRoom",
         {.me = P::SHAKE_LEG_SIT, .meScene = "livingRoom", .spouse = P::SLEEP, .spouseScene = "balcony"},
         {P::STAND, P::STAND, C::FREE, "roof"}},
        {"readOnRoof", {.spouse = P::READ, .spouseScene = "roof"}, {P::STAND, P::STAND, C::FREE, "roof"}},
        {"swingInHouse",
         {.me = P::SHAKE_LEG_SIT, .spouse = P::SHAKE_LEG_SIT, .spouseScene = "roof"},
         {P::STAND, P::SHAKE_LEG_SIT, C::FREE, "roof"}},
        {"otherPostureAnywhere",
         {.me = P::SAD, .meScene = "seasideTown", .spouse = P::WORK, .spouseScene = "roof"},
         {P::SAD, P::WORK, C::FREE, "roof"}},
        {"noPetFree", {.adoption = CatAdoption::NONE}, {P::STAND, P::STAND, C::FREE, ""}},
        {"noPetFollowing",
         {.cat = C::FOLLOW_ME, .adoption = CatAdoption::NONE},
         {P::STAND, P::STAND, C::FOLLOW_ME, ""}},
        {"abandonedCarried",
         {.cat = C::CARRIED_BY_ME, .catScene = "seasideTown", .adoption = CatAdoption::ABANDONED},
         {P::STAND, P::STAND, C::LEFT, "seasideTown"}},
        {"carriedByFreeMe",
         {.meScene = "roof", .cat = C::CARRIED_BY_ME, .catScene = "house"},
         {P::CARRY_CAT, P::STAND, C::CARRIED_BY_ME, "roof"}},
        {"carriedByCarryingMe",
         {.me = P::CARRY_CAT, .cat = C::CARRIED_BY_ME},
         {P::CARRY_CAT, P::STAND, C::CARRIED_BY_ME, "house"}},
        {"carriedBySadMe",
         {.me = P::SAD, .cat = C::CARRIED_BY_ME, .catScene = "seasideTown"},
         {P::SAD, P::STAND, C::FREE, "seasideTown"}},
        {"carriedBySpouseStoodUp",
         {.spouse = P::SLEEP, .spouseScene = "roof", .cat = C::CARRIED_BY_SPOUSE, .catScene = "house"},
         {P::STAND, P::CARRY_CAT, C::CARRIED_BY_SPOUSE, "roof"}},
        {"carriedByAngrySpouse",
         {.spouse = P::ANGRY, .cat = C::CARRIED_BY_SPOUSE},
         {P::STAND, P::ANGRY, C::FREE, "roof"}},
        {"followsMe",
         {.meScene = "seasideTown", .cat = C::FOLLOW_ME},
         {P::STAND, P::STAND, C::FOLLOW_ME, "seasideTown"}},
        {"followsSpouse",
         {.spouseScene = "roof", .cat = C::FOLLOW_SPOUSE, .catScene = "house"},
         {P::STAND, P::STAND, C::FOLLOW_SPOUSE, "roof"}},
        {"huntGoesOn",
         {.cat = C::GEOCACHE, .catRemain = 600},
         {P::STAND, P::STAND, C::GEOCACHE, "seasideTown"}},
        {"huntOver",
         {.cat = C::GEOCACHE, .catRemain = 0, .catScene = "seasideTown"},
         {P::STAND, P::STAND, C::GEOCACHE, "house"}},
        {"nestInBoth",
         {.cat = C::SLEEP,
          .catTag = "n1",
          .catScene = "seasideTown",
          .houseItems = nestBoth,
          .roofItems = nestBoth},
         {P::STAND, P::STAND, C::SLEEP, "roof"}},
        {"nestInHouse",
         {.cat = C::SLEEP, .catTag = "n1", .houseItems = nestBoth, .roofItems = {{"n2", "petNest"}}},
         {P::STAND, P::STAND, C::SLEEP, "house"}},
        {"tagOfAnotherType",
         {.cat = C::SLEEP,
          .catTag = "n1",
          .catScene = "seasideTown",
          .houseItems = {{"n1", "bed"}},
          .roofItems = {{"n1", "swing"}}},
         {P::STAND, P::STAND, C::FREE, "seasideTown"}},
        {"defaultHouseNest",
         {.cat = C::SLEEP, .catTag = "dh", .roofItems = {{"n2", "petNest"}}},
         {P::STAND, P::STAND, C::SLEEP, "house"}},
        {"defaultRoofNest",
         {.cat = C::SLEEP, .catTag = "dr", .catScene = "house", .houseItems = {{"n2", "petNest"}}},
         {P::STAND, P::STAND, C::SLEEP, "roof"}},
        {"asleepInBalconyNest",
         {.cat = C::SLEEP, .catScene = "balcony", .houseItems = nestBoth, .roofItems = nestBoth},
         {P::STAND, P::STAND, C::SLEEP, "balcony"}},
        {"taggedNestOnBalcony",
         {.cat = C::SLEEP, .catTag = "n1", .catScene = "balcony", .houseItems = nestBoth},
         {P::STAND, P::STAND, C::SLEEP, "house"}},
        {"balconyNestElsewhere",
         {.cat = C::SLEEP, .catScene = "livingRoom", .houseItems = nestBoth, .roofItems = nestBoth},
         {P::STAND, P::STAND, C::FREE, "livingRoom"}},
        {"defaultNestNotPlaced",
         {.cat = C::SLEEP,
          .catTag = "dh",
          .catScene = "seasideTown",
          .houseItems = {{"n2", "petNest"}},
          .roofItems = {{"n3", "petNest"}}},
         {P::STAND, P::STAND, C::FREE, "seasideTown"}},
    };
    for (const ReconcileCase& c : cases) {
        SCOPED_TRACE(c.id);
        const Reports& r = c.reports;
        mPersons->mMeStatus = PersonStatus(r.me, "bed1", 2);
        mPersons->mMeScene = r.meScene;
        mPersons->mSpouseStatus = PersonStatus(r.spouse, "bed1", 1);
        mPersons->mSpouseScene = r.spouseScene;
        mPersons->mHouseObjectSubject.mPosKeys = placed(r.houseItems);
        mPersons->mRoofObjectSubject.mPosKeys = placed(r.roofItems);
        mPets->mStatus = CatStatus(r.cat, r.catTag, r.catRemain, getCurTimeInSeconds());
        mPets->mScene = r.catScene;
        mPets->mCatAdoption.mState = r.adoption;

        const RoleManager::Status roles = RoleManager::getInstance()->parseRoleStatus();
        EXPECT_EQ(roles.meStatus.status, c.expected.me);
        EXPECT_EQ(roles.meScene, r.meScene);
        EXPECT_EQ(roles.spouseStatus.status, c.expected.spouse);
        EXPECT_EQ(roles.spouseScene, r.spouseScene);
        EXPECT_EQ(roles.catStatus.status, c.expected.cat);
        EXPECT_EQ(roles.catScene, c.expected.catScene);
        // A status that stays keeps its place; one that changes, or a carrier's, is at the default place.
        const bool meKeepsPlace = c.expected.me == r.me && r.me != PersonStatus::CARRY_CAT;
        EXPECT_EQ(roles.meStatus.tagLoc, meKeepsPlace ? "bed1" : "");
        EXPECT_EQ(roles.catStatus.tagLoc, c.expected.cat == r.cat ? r.catTag : "");
    }
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(mCounter.count, 0);
}

TEST_F(RoleManagerTest, AScenePutsTheOthersOutOfSightWhenElsewhere) {
    struct Case {
        const char* id;
        const char* scene;
        const char* spouseScene;
        const char* catScene;
        CatAdoption::State adoption;
        PersonStatus::Status spouse;
        CatStatus::Status cat;
    };
    const std::vector<Case> cases = {
        {"allHere", "house", "house", "house", CatAdoption::KEEPING, PersonStatus::ANGRY, CatStatus::FREE},
        {"spouseInHouse", "roof", "house", "roof", CatAdoption::KEEPING, PersonStatus::NOT_IN_SCENE,
         CatStatus::FREE},
        {"petInTown", "house", "house", "seasideTown", CatAdoption::KEEPING, PersonStatus::ANGRY,
         CatStatus::LEFT},
        {"noPetInHouse", "house", "house", "house", CatAdoption::NONE, PersonStatus::ANGRY, CatStatus::LEFT},
        {"noPetOnRoof", "roof", "roof", "roof", CatAdoption::NONE, PersonStatus::ANGRY, CatStatus::LEFT},
        {"noPetInTown", "seasideTown", "house", "seasideTown", CatAdoption::NONE, PersonStatus::NOT_IN_SCENE,
         CatStatus::LEFT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mPersons->mMeStatus = PersonStatus(PersonStatus::SLEEP, "bed1", 2);
        mPersons->mMeScene = "house";
        mPersons->mSpouseStatus = PersonStatus(PersonStatus::ANGRY, "", 0);
        mPersons->mSpouseScene = c.spouseScene;
        mPets->mScene = c.catScene;
        mPets->mCatAdoption.mState = c.adoption;

        const RoleManager::Status roles = RoleManager::getInstance()->parseRoleStatusForScene(c.scene);
        EXPECT_EQ(roles.meStatus.status, PersonStatus::SLEEP);
        EXPECT_EQ(roles.meStatus.tagLoc, "bed1");
        EXPECT_EQ(roles.meScene, "house");
        EXPECT_EQ(roles.spouseStatus.status, c.spouse);
        EXPECT_EQ(roles.catStatus.status, c.cat);
    }
}

TEST_F(RoleManagerTest, RequestsGoToTheHostInOrder) {
    struct Case {
        const char* id;
        PersonStatus::Status me;
        CatStatus::Status cat;
        const char* catScene;
        std::function<void(RoleManager*)> request;
        std::vector<std::string> expected;
        const char* catSceneAfter;
    };
    const std::vector<Case> cases = {
        {"standUpWhileCarrying",
         PersonStatus::CARRY_CAT,
         CatStatus::CARRIED_BY_ME,
         "house",
         [](RoleManager* roles) { roles->sendMeStatusMessage(PersonStatus(PersonStatus::STAND, "", 0)); },
         {R"(pet {"OPERATION":"setCatStatus","STATUS":"free","TAG_LOC":"","WHO":"me"})"},
         "house"},
        {"standUp",
         PersonStatus::SLEEP,
         CatStatus::FOLLOW_ME,
         "house",
         [](RoleManager* roles) { roles->sendMeStatusMessage(PersonStatus(PersonStatus::STAND, "", 0)); },
         {R"(person {"OPERATION":"setPersonStatus","WHO":"me","STATUS":"stand","TAG_LOC":"","ACTION_POINT_INDEX":"0"})"},
         "house"},
        {"sleepAtBed",
         PersonStatus::STAND,
         CatStatus::CARRIED_BY_ME,
         "house",
         [](RoleManager* roles) {
             roles->sendMeStatusMessage(PersonStatus(PersonStatus::SLEEP, "bed1", 12));
         },
         {R"(person {"OPERATION":"setPersonStatus","WHO":"me","STATUS":"sleep","TAG_LOC":"bed1","ACTION_POINT_INDEX":"12"})"},
         "house"},
        {"petToNestElsewhere",
         PersonStatus::STAND,
         CatStatus::FREE,
         "roof",
         [](RoleManager* roles) { roles->sendCatStatusMessage(CatStatus(CatStatus::SLEEP, "n1", 0)); },
         {R"(pet {"OPERATION":"setCatScene","SCENE":"house"})",
          R"(pet {"OPERATION":"setCatStatus","STATUS":"sleep","TAG_LOC":"n1","WHO":"me"})"},
         "house"},
        {"petToNestHere",
         PersonStatus::STAND,
         CatStatus::FREE,
         "house",
         [](RoleManager* roles) { roles->sendCatStatusMessage(CatStatus(CatStatus::SLEEP, "n1", 0)); },
         {R"(pet {"OPERATION":"setCatStatus","STATUS":"sleep","TAG_LOC":"n1","WHO":"me"})"},
         "house"},
        {"petFollowsSpouse",
         PersonStatus::STAND,
         CatStatus::FREE,
         "roof",
         [](RoleManager* roles) { roles->sendCatStatusMessage(CatStatus(CatStatus::FOLLOW_SPOUSE, "", 0)); },
         {R"(pet {"OPERATION":"setCatStatus","STATUS":"follow","TAG_LOC":"","WHO":"spouse"})"},
         "roof"},
        {"petToTown",
         PersonStatus::STAND,
         CatStatus::GEOCACHE,
         "house",
         [](RoleManager* roles) { roles->setAndSendCatSceneMessage("seasideTown"); },
         {R"(pet {"OPERATION":"setCatScene","SCENE":"seasideTown"})"},
         "seasideTown"},
        {"goAloneFreePet",
         PersonStatus::STAND,
         CatStatus::FREE,
         "house",
         [](RoleManager* roles) { roles->setMeScene("roof"); },
         {R"(house {"OPERATION":"transition","TO_VIEW":"roof"})"},
         "house"},
        {"goFollowed",
         PersonStatus::STAND,
         CatStatus::FOLLOW_ME,
         "house",
         [](RoleManager* roles) { roles->setMeScene("seasideTown"); },
         {R"(house {"OPERATION":"transition","TO_VIEW":"seasideTown"})",
          R"(pet {"OPERATION":"setCatScene","SCENE":"seasideTown"})"},
         "seasideTown"},
        {"goCarrying",
         PersonStatus::STAND,
         CatStatus::CARRIED_BY_ME,
         "house",
         [](RoleManager* roles) { roles->setMeScene("roof"); },
         {R"(house {"OPERATION":"transition","TO_VIEW":"roof"})",
          R"(pet {"OPERATION":"setCatScene","SCENE":"roof"})"},
         "roof"},
        {"goWhileBusyCarrying",
         PersonStatus::CARRY_CAT,
         CatStatus::CARRIED_BY_ME,
         "house",
         [](RoleManager* roles) { roles->setMeScene("roof"); },
         {R"(house {"OPERATION":"transition","TO_VIEW":"roof"})",
          R"(pet {"OPERATION":"setCatStatus","STATUS":"free","TAG_LOC":"","WHO":"me"})"},
         "house"},
        {"goWhileSleeping",
         PersonStatus::SLEEP,
         CatStatus::FOLLOW_SPOUSE,
         "house",
         [](RoleManager* roles) { roles->setMeScene("roof"); },
         {R"(house {"OPERATION":"transition","TO_VIEW":"roof"})",
          R"(person {"OPERATION":"setPersonStatus","WHO":"me","STATUS":"stand","TAG_LOC":"","ACTION_POINT_INDEX":"0"})"},
         "house"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mPersons->mMeStatus = PersonStatus(c.me, "bed1", 2);
        mPersons->mMeScene = "house";
        mPets->mStatus = CatStatus(c.cat, "", 0);
        mPets->mScene = c.catScene;
        mSpy.clear();

        c.request(RoleManager::getInstance());
        EXPECT_EQ(sent(), c.expected);
        EXPECT_EQ(mPets->mScene, c.catSceneAfter);
        // Only the host's answer changes the stored statuses.
        EXPECT_EQ(mPersons->mMeStatus.status, c.me);
        EXPECT_EQ(mPets->mStatus.status, c.cat);
    }
    EXPECT_EQ(mCounter.count, 0);
}

TEST_F(RoleManagerTest, HostReportsNotifyTheObservers) {
    StageMessageManager::getInstance()->platformSendMessageToStage(hostRequest(
        "person", R"({"OPERATION":"setPersonStatus","WHO":"spouse","STATUS":"sleep","TAG_LOC":"bed1"})"));
    EXPECT_EQ(mCounter.count, 1);
    StageMessageManager::getInstance()->platformSendMessageToStage(
        hostRequest("person", R"({"OPERATION":"updateSpouseScene","SCENE":"roof"})"));
    EXPECT_EQ(mCounter.count, 2);
    // The sleep the host reported for a spouse on the roof reconciles to standing, seen from the roof.
    RoleManager::Status roles = RoleManager::getInstance()->parseRoleStatusForScene("roof");
    EXPECT_EQ(roles.spouseStatus.status, PersonStatus::STAND);

    StageMessageManager::getInstance()->platformSendMessageToStage(
        hostRequest("pet", R"({"OPERATION":"setCatScene","SCENE":"seasideTown"})"));
    EXPECT_EQ(mCounter.count, 3);
    mPets->mCatAdoption.mState = CatAdoption::KEEPING;
    roles = RoleManager::getInstance()->parseRoleStatusForScene("seasideTown");
    EXPECT_EQ(roles.catStatus.status, CatStatus::FREE);
    EXPECT_EQ(roles.spouseStatus.status, PersonStatus::NOT_IN_SCENE);
}

TEST(RoleManagerWithoutManagersTest, GivesTheInitialRolesAndCreatesNoManager) {
    const RoleManager::Status roles = RoleManager::getInstance()->parseRoleStatus();
    EXPECT_EQ(roles.meStatus.status, PersonStatus::STAND);
    EXPECT_EQ(roles.spouseStatus.status, PersonStatus::STAND);
    EXPECT_EQ(roles.catStatus, CatStatus(CatStatus::FREE, "", 0));
    EXPECT_EQ(roles.meScene, "");
    EXPECT_EQ(roles.spouseScene, "");
    EXPECT_EQ(roles.catScene, "");
    RoleManager::getInstance()->sendMeStatusMessage(PersonStatus(PersonStatus::STAND, "", 0));
    RoleManager::getInstance()->sendCatStatusMessage(CatStatus(CatStatus::SLEEP, "n1", 0));
    RoleManager::getInstance()->setMeScene("roof");
    EXPECT_EQ(PersonManager::peekInstance(), nullptr);
    EXPECT_EQ(CatManager::peekInstance(), nullptr);
    StageMessageHandler::destroyInstance();
    StageMessageManager::destroyInstance();
}

} // namespace

/*
 * Reconciles the reported roles and sends role changes as content messages. parseRoleStatus()
 * copies the managers' raw values, corrects the persons' postures, then settles who carries the
 * pet, and last derives the pet's scene from the results; each step relies on the one before.
 * parseRoleStatusForScene() narrows that picture to one scene. The sending methods look at the
 * managers' raw reports instead, and they do not change those reports here, except that a pet
 * scene change is handed to CatManager when it exists.
 */
#include "actors/RoleManager.h"

#include "actors/CatManager.h"
#include "actors/HouseItem.h"
#include "actors/PersonManager.h"
#include "bridge/channel/HostSender.h"
#include "bridge/channel/StageMessageHandler.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// Sends CONTENT built from (member, text) pairs in order, expecting no answer.
void sendContent(const std::string& module,
                 std::initializer_list<std::pair<const char*, std::string>> members) {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    for (const auto& [name, value] : members) {
        // Name and text are both copied into the document's allocator, so the content does not
        // depend on the caller's strings.
        content.AddMember(rapidjson::Value(name, allocator), rapidjson::Value(value.c_str(), allocator),
                          allocator);
    }
    StageMessageHandler::getInstance()->sendMessage(module, content);
}

PersonStatus standing() {
    return {PersonStatus::STAND, PersonStatus::PersonDefaultTagLoc,
            PersonStatus::PersonDefaultActionPointIndex};
}

CatStatus freeCat() {
    return {CatStatus::FREE, CatStatus::CatDefaultTagLoc, 0};
}

struct RoomPosture {
    const char* const* scene;
    PersonStatus::Status status;
};

// The postures that a room's own furniture offers: the chairs, the bed and the swing.
const RoomPosture ROOM_POSTURES[] = {
    {&RoleManager::SCENE_LIVING_ROOM, PersonStatus::EAT},
    {&RoleManager::SCENE_LIVING_ROOM, PersonStatus::READ},
    {&RoleManager::SCENE_BED_ROOM, PersonStatus::SLEEP},
    {&RoleManager::SCENE_BALCONY, PersonStatus::SHAKE_LEG_SIT},
};

bool offeredByRoom(PersonStatus::Status status, const std::string& scene) {
    return std::any_of(std::begin(ROOM_POSTURES), std::end(ROOM_POSTURES), [&](const RoomPosture& posture) {
        return posture.status == status && *posture.scene == scene;
    });
}

// Postures that need a piece of furniture of one scene fall back to standing anywhere else.
void standUpOutsideFurnitureScene(PersonStatus& status, const std::string& scene) {
    // Rooms are asked first, so EAT survives in "livingRoom". Elsewhere EAT, READ, SLEEP and
    // SHOWER need DEFAULT_SCENE, and SHAKE_LEG_SIT needs SCENE_ROOF. SHOWER has no room entry, so
    // DEFAULT_SCENE alone keeps it. Statuses such as SAD or WORK pass through in every scene.
    const PersonStatus::Status s = status.status;
    if (offeredByRoom(s, scene)) {
        return;
    }
    const bool houseOnly = s == PersonStatus::SLEEP || s == PersonStatus::EAT || s == PersonStatus::READ ||
                           s == PersonStatus::SHOWER;
    if ((houseOnly && scene != PersonManager::DEFAULT_SCENE) ||
        (s == PersonStatus::SHAKE_LEG_SIT && scene != CatManager::SCENE_ROOF)) {
        // Replaces the whole status, so the tag and action point of the furniture are dropped too.
        status = standing();
    }
}

// The balcony's own nest is no placed item: the pet sent there sleeps at the default place in "balcony".
bool asleepInBalconyNest(const CatStatus& cat, const std::string& catScene) {
    return cat.status == CatStatus::SLEEP && cat.tagLoc == CatStatus::CatDefaultTagLoc &&
           catScene == RoleManager::SCENE_BALCONY;
}

// A carried pet stays carried only while its carrier is free or already carrying it; otherwise it is put
// down.
void settleCarriedCat(CatStatus& cat, CatStatus::Status carriedBy, PersonStatus& carrier) {
    if (cat.status != carriedBy) {
        return;
    }
    // The carrier's status is rewritten even if it is CARRY_CAT already, which clears any tag and
    // action point. A carrier with another status, such as SAD, keeps it and the pet becomes FREE.
    if (carrier.status == PersonStatus::STAND || carrier.status == PersonStatus::CARRY_CAT) {
        carrier = {PersonStatus::CARRY_CAT, PersonStatus::PersonDefaultTagLoc,
                   PersonStatus::PersonDefaultActionPointIndex};
    } else {
        cat = freeCat();
    }
}

// The placed items, or the default layout when nothing is placed.
bool holdsNest(const std::vector<HouseItem::PosKey>& placed, std::vector<HouseItem::PosKey> (*defaults)(),
               const std::string& tag) {
    // Both the tag and the type must match: a tag that now belongs to another kind of item is no
    // nest.
    const std::vector<HouseItem::PosKey> items = placed.empty() ? defaults() : placed;
    return std::any_of(items.begin(), items.end(), [&tag](const HouseItem::PosKey& item) {
        return item.tag == tag && item.type == RoleManager::PET_NEST_TYPE;
    });
}

} // namespace

RoleManager* RoleManager::getInstance() {
    static RoleManager* instance = new RoleManager();
    return instance;
}

RoleManager::Status RoleManager::parseRoleStatus() const {
    Status roles;
    // Shared empty list for when there is no PersonManager; holdsNest() then searches the default
    // layouts.
    static const std::vector<HouseItem::PosKey> noItems;
    const std::vector<HouseItem::PosKey>* houseItems = &noItems;
    const std::vector<HouseItem::PosKey>* roofItems = &noItems;
    if (const PersonManager* persons = PersonManager::peekInstance()) {
        roles.meStatus = persons->mMeStatus;
        roles.spouseStatus = persons->mSpouseStatus;
        roles.meScene = persons->mMeScene;
        roles.spouseScene = persons->mSpouseScene;
        houseItems = &persons->mHouseObjectSubject.mPosKeys;
        roofItems = &persons->mRoofObjectSubject.mPosKeys;
    }
    // Stays NONE without a CatManager, which leaves catScene empty at the end.
    CatAdoption::State adoption = CatAdoption::NONE;
    int32_t remainSecond = 0;
    if (const CatManager* pets = CatManager::peekInstance()) {
        roles.catStatus = pets->mStatus;
        roles.catScene = pets->mScene;
        adoption = pets->mCatAdoption.mState;
        remainSecond = pets->mStatus.getRemainSecond();
    }

    // Must come before the pet is settled: a carrier whose posture does not fit the scene is stood
    // up here and can then go on carrying the pet.
    standUpOutsideFurnitureScene(roles.meStatus, roles.meScene);
    standUpOutsideFurnitureScene(roles.spouseStatus, roles.spouseScene);
    // Done before settling, so that a pet that has left turns nobody into its carrier.
    if (adoption == CatAdoption::ABANDONED) {
        roles.catStatus = {CatStatus::LEFT, CatStatus::CatDefaultTagLoc, 0};
    }
    settleCarriedCat(roles.catStatus, CatStatus::CARRIED_BY_ME, roles.meStatus);
    settleCarriedCat(roles.catStatus, CatStatus::CARRIED_BY_SPOUSE, roles.spouseStatus);

    // A carried or following pet takes its person's scene, whatever scene was reported for it.
    // Statuses without a case, such as FREE and LEFT, keep the reported one.
    switch (roles.catStatus.status) {
    case CatStatus::CARRIED_BY_ME:
    case CatStatus::FOLLOW_ME:
        roles.catScene = roles.meScene;
        break;
    case CatStatus::CARRIED_BY_SPOUSE:
    case CatStatus::FOLLOW_SPOUSE:
        roles.catScene = roles.spouseScene;
        break;
    case CatStatus::GEOCACHE:
        // One second left still counts as away; at 0 the pet is back in the house.
        roles.catScene = remainSecond >= 1 ? CatManager::SCENE_SEASIDE_TOWN : CatManager::SCENE_HOUSE;
        break;
    case CatStatus::SLEEP: {
        // Checked before the nest search, which looks only at placed or default items and could
        // set the pet free.
        if (asleepInBalconyNest(roles.catStatus, roles.catScene)) {
            break;
        }
        const std::string& tag = roles.catStatus.tagLoc;
        const bool inHouse = holdsNest(*houseItems, &HouseItem::getHouseDefaultDress, tag);
        const bool onRoof = holdsNest(*roofItems, &HouseItem::getRoofDefaultDress, tag);
        if (inHouse) {
            roles.catScene = CatManager::SCENE_HOUSE;
        }
        // Tested after the house, so the roof wins if both hold a nest with this tag.
        if (onRoof) {
            roles.catScene = CatManager::SCENE_ROOF;
        }
        // The nest is gone: the pet is set free and stays in its reported scene.
        if (!inHouse && !onRoof) {
            roles.catStatus = freeCat();
        }
        break;
    }
    default:
        break;
    }

    // Last, so that no pet status can bring a pet the couple does not keep into a scene.
    if (adoption == CatAdoption::NONE) {
        roles.catScene.clear();
    }
    return roles;
}

RoleManager::Status RoleManager::parseRoleStatusForScene(const std::string& scene) const {
    Status roles = parseRoleStatus();
    if (roles.spouseScene != scene) {
        roles.spouseStatus = {PersonStatus::NOT_IN_SCENE, PersonStatus::PersonDefaultTagLoc,
                              PersonStatus::PersonDefaultActionPointIndex};
    }
    if (roles.catScene != scene) {
        roles.catStatus = {CatStatus::LEFT, CatStatus::CatDefaultTagLoc, 0};
    }
    return roles;
}

void RoleManager::sendMeStatusMessage(const PersonStatus& status) {
    const CatManager* pets = CatManager::peekInstance();
    if (status.status == PersonStatus::STAND && pets != nullptr &&
        pets->mStatus.status == CatStatus::CARRIED_BY_ME) {
        // Only the pet's message goes out, none for my status. FREE is not SLEEP, so this call
        // does not move the pet to another scene either.
        sendCatStatusMessage(freeCat());
        return;
    }
    sendContent(PersonManager::MODULE_NAME,
                {{StageMessageHandler::OPERATION, PersonManager::OPERATION_SET_PERSON_STATUS},
                 {PersonManager::WHO, PersonManager::WHO_ME},
                 {PersonManager::STATUS, PersonStatus::parseStatusToProtocolName(status.status)},
                 {PersonManager::TAG_LOC, status.tagLoc},
                 {PersonManager::ACTION_POINT_INDEX, std::to_string(status.actionPointIndex)}});
}

void RoleManager::sendCatStatusMessage(const CatStatus& status) {
    const CatManager* pets = CatManager::peekInstance();
    const PersonManager* persons = PersonManager::peekInstance();
    // The scene message precedes the status message, so the pet is in my scene when it is told to
    // sleep. If either manager is missing there are no scenes to compare, and only the status is
    // sent.
    if (status.status == CatStatus::SLEEP && pets != nullptr && persons != nullptr &&
        pets->mScene != persons->mMeScene) {
        setAndSendCatSceneMessage(persons->mMeScene);
    }
    const auto [statusText, whoText] = CatStatus::parseStatusToProtocolNames(status.status);
    sendContent(CatManager::MODULE_NAME,
                {{StageMessageHandler::OPERATION, CatManager::OPERATION_SET_CAT_STATUS},
                 {CatManager::STATUS, statusText},
                 {CatManager::TAG_LOC, status.tagLoc},
                 {CatManager::WHO, whoText}});
}

void RoleManager::setAndSendCatSceneMessage(const std::string& scene) {
    // An existing manager handles the change itself; otherwise the bare message is sent from here.
    if (CatManager* pets = CatManager::peekInstance()) {
        pets->setAndSendCatSceneMessage(scene);
        return;
    }
    sendContent(
        CatManager::MODULE_NAME,
        {{StageMessageHandler::OPERATION, CatManager::OPERATION_SET_CAT_SCENE}, {CatManager::SCENE, scene}});
}

void RoleManager::setMeScene(const std::string& scene) {
    const PersonManager* persons = PersonManager::peekInstance();
    const CatManager* pets = CatManager::peekInstance();
    // Read once up front, so that the pet's move and the standing up below are decided on the same
    // status. A missing manager counts as standing.
    const bool meStanding = persons == nullptr || persons->mMeStatus.status == PersonStatus::STAND;
    tivoro::sendTransitionMessage(persons != nullptr ? persons->mMeScene : std::string(), scene);
    if (pets != nullptr && (pets->mStatus.status == CatStatus::FOLLOW_ME ||
                            (pets->mStatus.status == CatStatus::CARRIED_BY_ME && meStanding))) {
        setAndSendCatSceneMessage(scene);
    }
    if (!meStanding) {
        sendMeStatusMessage(standing());
    }
}

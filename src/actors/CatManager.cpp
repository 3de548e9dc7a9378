/*
 * Takes the host's pet operations, checks their members, updates the pet node or the shared state,
 * and answers with a success or error text. Each handler reads its required members before it
 * changes anything, so a message with one missing leaves the state as it was. Where a handler
 * notifies, it does so after its writes, so observers find the new values in place. Messages to
 * the host go through one helper that builds the content from name and text pairs.
 */
#include "actors/CatManager.h"

#include "actors/RoleManager.h"
#include "bridge/channel/StageMessageHandler.h"
#include "common/JsonReader.h"
#include "common/StringUtils.h"
#include "common/TimeUtils.h"

#include <array>
#include <initializer_list>
#include <utility>

CatManager* CatManager::sInstance = nullptr;

namespace {

// Sends CONTENT built from (member, text) pairs in order for module "pet", expecting no answer.
void sendPetMessage(std::initializer_list<std::pair<const char*, const char*>> members) {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    for (const auto& [name, value] : members) {
        // Both strings are copied into the document's allocator, so the content does not depend on
        // how long the caller's text lives.
        content.AddMember(rapidjson::Value(name, allocator), rapidjson::Value(value, allocator), allocator);
    }
    StageMessageHandler::getInstance()->sendMessage(CatManager::MODULE_NAME, content);
}

} // namespace

CatManager* CatManager::getInstance() {
    if (sInstance == nullptr) {
        // sInstance stays null until the constructor returns, so code reached from the constructor
        // must not call getInstance(), which would start building a second manager.
        sInstance = new CatManager();
    }
    return sInstance;
}

void CatManager::destroyInstance() {
    // Deleting null does nothing, so no check is needed. A later getInstance() builds a new
    // manager with default state.
    delete sInstance;
    sInstance = nullptr;
}

CatManager::CatManager() : mCat(Cat::create()) {
    StageMessageHandler::getInstance()->registerMessageHandler(MODULE_NAME, this);
}

CatManager::~CatManager() {
    StageMessageHandler::getInstance()->unRegisterMessageHandler(MODULE_NAME);
}

bool CatManager::needsFullFrameRate() {
    // Looks at the pointer instead of calling getInstance(), so that asking about the frame rate
    // does not create a pet.
    if (sInstance == nullptr) {
        return false;
    }
    const Cat* cat = sInstance->mCat.get();
    return cat->isRunning() && cat->isVisible() && !Cat::canActionUseLowFrameRate(cat->getCurrentAction());
}

void CatManager::notifyRoles() {
    RoleManager::getInstance()->notify();
}

void CatManager::sendActionMessage(Cat::Action action) {
    const std::string protocolName = Cat::parseActionToProtocolName(action);
    sendPetMessage({{StageMessageHandler::OPERATION, OPERATION_PERFORM_ACTION},
                    {WHO_LAUNCH, WHO_ME},
                    {ACTION, protocolName.c_str()}});
}

void CatManager::setAndSendCatSceneMessage(const std::string& scene) {
    // The scene is stored without a notification, which lets handleSetCatStatus change status and
    // scene and then notify once for both.
    mScene = scene;
    sendPetMessage({{StageMessageHandler::OPERATION, OPERATION_SET_CAT_SCENE}, {SCENE, scene.c_str()}});
}

void CatManager::clearMessage() {
    mCatMessage.mMessage.clear();
    mCatMessage.mIsFeedMessage = false;
}

std::string CatManager::handleOperation(const std::string& operation, const rapidjson::Value& content) {
    // The array size is written out: a row too many fails to compile, while a row too few leaves a
    // value-initialised one at the end. Change the number together with the rows.
    static const std::array<Operation<CatManager>, 9> operations{{
        {OPERATION_SET_LEVEL, &CatManager::handleSetLevel},
        {OPERATION_PERFORM_ACTION, &CatManager::handlePerformAction},
        {OPERATION_SET_CAT_SCENE, &CatManager::handleSetCatScene},
        {OPERATION_SET_NORMAL_MESSAGE, &CatManager::handleSetNormalMessage},
        {OPERATION_SET_FEED_MESSAGE, &CatManager::handleSetFeedMessage},
        {OPERATION_SET_CAT_STATUS, &CatManager::handleSetCatStatus},
        {OPERATION_SET_SPECIES, &CatManager::handleSetSpecies},
        {OPERATION_SET_USING_ITEMS, &CatManager::handleSetUsingItems},
        {OPERATION_SET_ADOPTION_STATUS, &CatManager::handleSetAdoptionStatus},
    }};
    return runOperation(*this, operations, operation, content);
}

std::string CatManager::handleSetLevel(const rapidjson::Value& content) {
    std::string text;
    if (!JsonReader::readString(content, LEVEL, text)) {
        return MISSING_LEVEL;
    }
    const int level = stringToInt(text);
    // Only the lower bound is refused here. A LEVEL of "20" passes and setLevel takes it as 15.
    if (level <= 0) {
        return LEVEL_NOT_POSITIVE;
    }
    mCat->setLevel(level);
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string CatManager::handlePerformAction(const rapidjson::Value& content) {
    std::string actionName;
    std::string who;
    if (!JsonReader::readString(content, ACTION, actionName) ||
        !JsonReader::readString(content, WHO_LAUNCH, who)) {
        return MISSING_ACTION_OR_WHO_LAUNCH;
    }
    const Cat::Action action = Cat::parseProtocolNameToAction(actionName);
    // An unknown name parses to NONE, and so does "pk", so neither enters the queue. During
    // GEOCACHE no action is queued at all, whoever launched it.
    if (action == Cat::NONE || mStatus.status == CatStatus::GEOCACHE) {
        return std::string(INVALID_CONTENT_OF_OPERATION) + OPERATION_PERFORM_ACTION;
    }
    // Any launcher text other than "me" counts as not mine. The queue does not notify by itself,
    // hence the call that follows.
    mCatAction.addAction(who == WHO_ME, action);
    mCatAction.notify();
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string CatManager::handleSetCatScene(const rapidjson::Value& content) {
    std::string scene;
    if (!JsonReader::readString(content, SCENE, scene)) {
        return MISSING_SCENE;
    }
    mScene = scene;
    notifyRoles();
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string CatManager::setMessage(const rapidjson::Value& content, bool isFeedMessage) {
    std::string message;
    if (!JsonReader::readString(content, MESSAGE, message)) {
        return MISSING_MESSAGE;
    }
    // Text and feed flag are both set before the notification, so observers do not see new text
    // with the old flag.
    mCatMessage.mMessage = message;
    mCatMessage.mIsFeedMessage = isFeedMessage;
    mCatMessage.notify();
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string CatManager::handleSetNormalMessage(const rapidjson::Value& content) {
    return setMessage(content, false);
}

std::string CatManager::handleSetFeedMessage(const rapidjson::Value& content) {
    return setMessage(content, true);
}

std::string CatManager::handleSetCatStatus(const rapidjson::Value& content) {
    std::string statusName;
    std::string who;
    if (!JsonReader::readString(content, STATUS, statusName) || !JsonReader::readString(content, WHO, who)) {
        return MISSING_STATUS_OR_WHO;
    }
    const CatStatus::Status status = CatStatus::parseProtocolNameToStatus(statusName, who);
    const std::string tagLoc = JsonReader::stringOr(content, TAG_LOC, CatStatus::CatDefaultTagLoc);
    if (status == CatStatus::GEOCACHE) {
        std::string remainText;
        // A missing REMAIN_SECOND returns before mStatus is assigned, so the earlier status stays
        // in force.
        if (!JsonReader::readString(content, REMAIN_SECOND, remainText)) {
            return MISSING_REMAIN_SECOND;
        }
        const int32_t remain = stringToInt(remainText);
        // The remaining seconds are stored with the time they arrived, because the number alone
        // goes out of date.
        mStatus = CatStatus(status, tagLoc, remain, getCurTimeInSeconds());
        // A remain of 1 or more puts the pet in the seaside town, 0 or less in the house. The host
        // is told of the scene here, and the observers through notifyRoles() below.
        setAndSendCatSceneMessage(remain >= 1 ? SCENE_SEASIDE_TOWN : SCENE_HOUSE);
    } else {
        // Other statuses carry no remaining time and leave mScene as it is.
        mStatus = CatStatus(status, tagLoc, 0);
    }
    notifyRoles();
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string CatManager::handleSetSpecies(const rapidjson::Value& content) {
    std::string species;
    if (!JsonReader::readString(content, SPECIES, species)) {
        return MISSING_SPECIES;
    }
    const Cat::Species current = mCat->getSpecies();
    // setSpecies replaces the outfit and skin with transparent ones, so it runs only on a real
    // change. Sending "cat" to a cat, or an unknown word, answers success and changes nothing.
    if (species == SPECIES_CAT && current == Cat::DOG) {
        mCat->setSpecies(Cat::CAT);
    } else if (species == SPECIES_DOG && current != Cat::DOG) {
        mCat->setSpecies(Cat::DOG);
    } else {
        return StageMessageHandler::HANDLE_SUCCESS;
    }
    // The nest follows the species by taking that species' transparent nest key. setValue keeps
    // the old nest if either picture is missing.
    mCatHouse.setValue(FigureKey(species, CatHouse::HOUSE_TYPE, FigureKey::TRANSPARENT_ID));
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string CatManager::handleSetUsingItems(const rapidjson::Value& content) {
    const rapidjson::Value* items = JsonReader::find(content, ITEMS);
    if (items == nullptr || !items->IsArray()) {
        return MISSING_ITEMS;
    }
    for (const rapidjson::Value& item : items->GetArray()) {
        const FigureKey key(JsonReader::stringOr(item, SPECIES), JsonReader::stringOr(item, TYPE),
                            JsonReader::stringOr(item, ID));
        // Nest items share the list with the worn ones but belong to CatHouse, so they are split
        // off by type.
        if (key.getType() == CatHouse::HOUSE_TYPE) {
            mCatHouse.setValue(key);
            // This runs even when setValue refused the key, so observers should read the stored
            // nest and not assume it changed.
            mCatHouse.notify();
        } else {
            mCat->dressFigure(key);
        }
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string CatManager::handleSetAdoptionStatus(const rapidjson::Value& content) {
    std::string state;
    if (!JsonReader::readString(content, STATUS, state)) {
        return MISSING_STATUS;
    }
    // Any other text, not only an empty one, is taken as NONE and still answered with success.
    mCatAdoption.mState = state == ADOPTION_KEEPING     ? CatAdoption::KEEPING
                          : state == ADOPTION_ABANDONED ? CatAdoption::ABANDONED
                                                        : CatAdoption::NONE;
    mCatAdoption.notify();
    return StageMessageHandler::HANDLE_SUCCESS;
}

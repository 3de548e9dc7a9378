/*
 * Runs one room's scene from its traits: fixed components that stay, and either a ground or a chat
 * view on top of them. The constructor subscribes to the furniture and guide subjects, and init
 * then builds the ground mode and paints it. Each mode switch takes the old view down before it
 * builds the new one, then applies attributes and furniture pictures again, because new components
 * start without them. Taps on components go to the host as transitions and may end a guide task.
 * Components are found by name throughout, and a missing one is usually skipped.
 */
#include "rooms/RoomModule.h"

#include "actors/FurnitureCalculator.h"
#include "actors/FurnitureKey.h"
#include "actors/PersonManager.h"
#include "bridge/channel/HostSender.h"
#include "bridge/channel/StageMessageHandler.h"
#include "common/JsonReader.h"
#include "common/JsonUtils.h"
#include "rooms/BedRoomGround.h"
#include "rooms/GuideManager.h"
#include "rooms/GuideWidgets.h"
#include "rooms/RoomChat.h"
#include "rooms/RoomGround.h"
#include "rooms/components/Floor.h"
#include "rooms/components/Memorial.h"
#include "rooms/components/Television.h"
#include "ui/ComponentButton.h"

#include <engine/Log.h>

#include <array>

RoomModule::RoomModule(const Traits& traits)
    : SceneModule(traits.moduleName, FrameRate::FOLLOW_ACTORS), mTraits(traits) {
    // Without a PersonManager there is no furniture observation, and paintAllFurniture then does
    // nothing.
    if (PersonManager* persons = PersonManager::peekInstance()) {
        persons->mMeScene = mTraits.moduleName;
        mFurnitureObservation.observe(&persons->mFurnitureSubject, this);
    }
    GuideManager* guide = GuideManager::peekInstance();
    // A room without arrows does not follow the guide at all, so its task observation has no
    // subject.
    if (guide != nullptr && !mTraits.taskArrows.empty()) {
        mTaskObservation.observe(&guide->mTaskSubject, this);
    }
}

RoomModule::~RoomModule() = default;

bool RoomModule::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    for (const ComponentEntry& entry : mTraits.fixedComponents) {
        addComponent(entry);
    }
    tivoro::ComponentButton* floor = getComponentByName(tivoro::Floor::NAME);
    if (floor != nullptr && !mTraits.floorDefaultPicture.empty()) {
        floor->setDefaultBackgroundPicture(mTraits.floorDefaultPicture);
    }
    for (const std::string& name : mTraits.tappedFixedComponents) {
        if (tivoro::ComponentButton* component = getComponentByName(name)) {
            // The name is captured by value, because the listener outlives this loop.
            component->setClickEventListener(
                [this, name](tivoro::ComponentButton*) { onComponentTapped(name); });
        }
    }
    loadGroundMode();
    initRoom();
    // Painting skips components it cannot find, without an error, so it has to follow every step
    // that adds some.
    paintAllFurniture();
    if (mTaskObservation.getSubject() != nullptr) {
        // The arrow of the current task shows at once.
        mTaskObservation.getSubject()->notify();
    }
    return true;
}

std::string RoomModule::handleOperation(const std::string& operation, const rapidjson::Value& content) {
    static const std::array<Operation<RoomModule>, 3> operations{{
        {OPERATION_SET_COMPONENT_ATTRS, &RoomModule::setComponentAttrs},
        {OPERATION_ENTER_CHAT_MODE, &RoomModule::enterChatMode},
        {OPERATION_EXIT_CHAT_MODE, &RoomModule::exitChatMode},
    }};
    // Asked before the shared table, so a room's own operation wins if it bears the same name as
    // one of the three. An empty name means the room has none, and its handler is then not
    // touched.
    const Operation<RoomModule>& extra = mTraits.extraOperation;
    if (!extra.operation.empty() && operation == extra.operation) {
        return (this->*extra.handler)(content);
    }
    return runOperation(*this, operations, operation, content);
}

bool RoomModule::shouldRecord(const std::string& component) const {
    // At most one component is excluded; with no name set, every component is recorded.
    return mTraits.neverRecorded.empty() || component != mTraits.neverRecorded;
}

// At most one view exists at a time, since each switch clears one pointer before it sets the
// other. The list is empty when the room has no factory for the current mode.
std::vector<engine::Node*> RoomModule::componentViews() const {
    if (mGround != nullptr) {
        return {mGround};
    }
    if (mChat != nullptr) {
        return {mChat};
    }
    return {};
}

std::string RoomModule::enterChatMode(const rapidjson::Value&) {
    // A second switch would build a second view around avatars that the first one holds.
    if (mIsChatMode) {
        engine::log(REPEATED_SWITCH_LOG, getModuleName().c_str(), OPERATION_ENTER_CHAT_MODE);
        return StageMessageHandler::HANDLE_SUCCESS;
    }
    // The ground leaves first: a RoomGround gives the couple and the pet back when it is cleaned
    // up, and the chat view must not be built while they are still held.
    unloadGroundMode();
    // The mode changes even if no chat view can be made, so exitChatMode still leads back to the
    // ground.
    mIsChatMode = true;
    mChat = mTraits.createChat != nullptr ? mTraits.createChat() : nullptr;
    if (mChat != nullptr) {
        addChild(mChat, mTraits.chatZOrder);
    }
    loadComponentsAttrs();
    paintAllFurniture();
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string RoomModule::exitChatMode(const rapidjson::Value&) {
    if (!mIsChatMode) {
        engine::log(REPEATED_SWITCH_LOG, getModuleName().c_str(), OPERATION_EXIT_CHAT_MODE);
        return StageMessageHandler::HANDLE_SUCCESS;
    }
    // The same order as on the way in: the old view is gone before loadGroundMode builds the next
    // one.
    if (mChat != nullptr) {
        mChat->removeFromParentAndCleanup(true);
        mChat = nullptr;
    }
    mIsChatMode = false;
    loadGroundMode();
    loadComponentsAttrs();
    paintAllFurniture();
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string RoomModule::removeTv(const rapidjson::Value&) {
    // One cast covers both a television that is absent and a component of another type under its
    // name.
    auto* television = dynamic_cast<tivoro::Television*>(getComponentByName(tivoro::Television::NAME));
    if (television == nullptr) {
        return CANNOT_FIND_TELEVISION;
    }
    television->removeFromParentAndCleanup(true);
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string RoomModule::removeGame(const rapidjson::Value& content) {
    // In chat mode there is no ground, so the request is refused before it is recorded.
    if (mGround == nullptr) {
        return NO_BED_ROOM_GROUND;
    }
    // Recorded, so that the game stays away after the next switch.
    recordRequest(content);
    // The request is already recorded at this point, so it stays on record even when this floor
    // has no game to give up and the answer is a failure.
    auto* bedRoom = dynamic_cast<BedRoomGround*>(mGround);
    if (bedRoom == nullptr || !bedRoom->removeGame()) {
        return std::string(OPERATION_REMOVE_GAME) + FAILED;
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

// Answers null when the piece cannot be created. All entries share order 0, so their sequence in
// the traits decides which is drawn in front.
engine::Node* RoomModule::addComponent(const ComponentEntry& entry) {
    engine::Node* node = entry.create();
    if (node != nullptr) {
        addChild(node, 0, entry.name);
    }
    return node;
}

void RoomModule::loadGroundMode() {
    for (const ComponentEntry& entry : mTraits.groundModeComponents) {
        // An entry that is not a ComponentButton is still added, but gets no tap listener.
        if (auto* component = dynamic_cast<tivoro::ComponentButton*>(addComponent(entry))) {
            const std::string name = entry.name;
            component->setClickEventListener(
                [this, name](tivoro::ComponentButton*) { onComponentTapped(name); });
        }
    }
    // Reset before the callers paint, so a furniture picture for the same component is set
    // afterwards and stays.
    for (const std::string& name : mTraits.emptiedBackgrounds) {
        if (tivoro::ComponentButton* component = getComponentByName(name)) {
            component->setAttr(tivoro::ComponentButton::ATTR_BACKGROUND_PICTURE, std::string());
        }
    }
    mGround = mTraits.createGround != nullptr ? mTraits.createGround() : nullptr;
    if (mGround != nullptr) {
        addChild(mGround, mTraits.groundZOrder);
    }
}

void RoomModule::unloadGroundMode() {
    if (mGround != nullptr) {
        mGround->removeFromParentAndCleanup(true);
        // The parent may have held the last reference, so the pointer is dropped at once;
        // componentViews and removeGame also read null as "no ground".
        mGround = nullptr;
    }
    // Only the ground mode's own components go; the fixed ones stay for the chat. loadGroundMode
    // creates these anew, so leaving one here would give two children of one name.
    for (const ComponentEntry& entry : mTraits.groundModeComponents) {
        removeNamedChild(entry.name);
    }
}

// Each tap entry chooses whether its task ends before or after the host hears of the tap, hence
// the two passes around the message. Entries whose task is not the current one change nothing, so
// a component may have several.
void RoomModule::onComponentTapped(const std::string& name) {
    for (const TapTask& tap : mTraits.tapTasks) {
        if (tap.beforeTransition && tap.component == name) {
            doneTaskGuide(tap.task);
        }
    }
    tivoro::sendTransitionMessage(getModuleName(), name);
    for (const TapTask& tap : mTraits.tapTasks) {
        if (!tap.beforeTransition && tap.component == name) {
            doneTaskGuide(tap.task);
        }
    }
}

void RoomModule::update(Subject* subject) {
    if (subject == nullptr) {
        return;
    }
    PersonManager* persons = PersonManager::peekInstance();
    // Subjects are told apart by address. A null task subject cannot match by accident, because a
    // null argument has already returned.
    if (persons != nullptr && subject == &persons->mFurnitureSubject) {
        updateFurnitureForKeys(persons->mFurnitureCalculator.getAllKeysWithoutSuit());
    } else if (subject == mTaskObservation.getSubject()) {
        handleTaskGuide();
    }
}

void RoomModule::paintAllFurniture() {
    // Goes through update as a real notification would, but reaches only this module and not the
    // subject's other observers.
    if (Subject* furniture = mFurnitureObservation.getSubject()) {
        update(furniture);
    }
}

void RoomModule::updateFurnitureForKeys(const std::vector<Furniture::Key>& keys) {
    for (const Furniture::Key& key : keys) {
        updateFurnitureForKey(key);
    }
}

void RoomModule::updateFurnitureForKey(const Furniture::Key& key) {
    if (key.isSuit()) {
        // A suit paints every slot of the room: its parts, and the default pieces where it has none.
        Furniture::Calculator suit;
        suit.selectKey(key);
        // The parts come back through updateFurnitureForKey. The recursion ends only because
        // getAllKeysWithoutSuit gives no suit keys.
        updateFurnitureForKeys(suit.getAllKeysWithoutSuit());
        return;
    }
    // Keys of other rooms are passed over here, so callers may hand in the whole list unfiltered.
    const PaintedType* painted =
        key.getRoom() == mTraits.furnitureRoom ? findPaintedType(key.getType()) : nullptr;
    if (painted == nullptr) {
        return;
    }
    // One type may paint several components, each from a picture named after the component. One
    // that the current mode lacks is skipped and the others are still painted.
    for (const std::string& name : painted->componentNames()) {
        tivoro::ComponentButton* component = getComponentByName(name);
        if (component == nullptr) {
            continue;
        }
        component->setBackgroundPicture(Furniture::Calculator::getFilePath(key, name + PICTURE_SUFFIX));
        if (dynamic_cast<tivoro::Memorial*>(component) != nullptr) {
            paintCalendarDigits(component, key);
        }
    }
}

void RoomModule::paintCalendarDigits(tivoro::ComponentButton* calendar, const Furniture::Key& key) {
    const std::string file = Furniture::Calculator::getFilePath(key, FURNITURE_CONFIG_FILE);
    rapidjson::Document config;
    // The order matters: the file is read only if there is a path, and the document examined only
    // once it has loaded. On any failure the calendar keeps the digit colour it has, as it does
    // when the member is absent.
    if (file.empty() || !tivoro::loadJsonFromFile(config, file) || !config.IsObject()) {
        return;
    }
    const std::string& member = tivoro::Memorial::ATTR_NAME_DIGIT_COLOR;
    if (const rapidjson::Value* colour = JsonReader::find(config, member.c_str())) {
        calendar->setAttr(member, *colour);
    }
}

const RoomModule::PaintedType* RoomModule::findPaintedType(const std::string& type) const {
    for (const PaintedType& painted : mTraits.paintedTypes) {
        if (painted.type == type) {
            // The first entry of that type wins. The pointer leads into the traits and is not the
            // caller's to free.
            return &painted;
        }
    }
    return nullptr;
}

void RoomModule::removeNamedChild(const std::string& name) {
    if (engine::Node* child = getChildByName(name)) {
        child->removeFromParentAndCleanup(true);
    }
}

void RoomModule::handleTaskGuide() {
    // The old arrow goes first, whatever the new task is: two notifications of the same task leave
    // one arrow, and a task without an arrow here leaves none.
    removeNamedChild(TaskSubject::GUIDE_TASK_NODE_NAME);
    const GuideManager* guide = GuideManager::peekInstance();
    mCurTaskGuide = guide != nullptr ? guide->mTaskSubject.mTask : TaskSubject::DONE;
    for (const TaskArrow& arrow : mTraits.taskArrows) {
        if (arrow.task == mCurTaskGuide) {
            addChild(tivoro::createTaskGuide(arrow.point, arrow.direction), TaskSubject::GUIDE_TASK_Z_ORDER,
                     TaskSubject::GUIDE_TASK_NODE_NAME);
            // Only the first matching entry is shown, which keeps the node's name unique for
            // removeNamedChild.
            return;
        }
    }
}

void RoomModule::doneTaskGuide(TaskSubject::Task task) {
    // Only the task this room has taken over from the guide can be ended, so a tap cannot finish
    // one that is not current.
    if (mTraits.taskArrows.empty() || task != mCurTaskGuide) {
        return;
    }
    removeNamedChild(TaskSubject::GUIDE_TASK_NODE_NAME);
    mCurTaskGuide = TaskSubject::DONE;
    if (GuideManager* guide = GuideManager::peekInstance()) {
        // Written straight into the subject without notify, so handleTaskGuide does not run. That
        // is why the arrow and mCurTaskGuide are cleared by hand above.
        guide->mTaskSubject.mTask = TaskSubject::DONE;
    }
}

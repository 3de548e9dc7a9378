/*
 * Runs a chat scene by joining a backdrop, the couple and the host's component requests. init
 * attaches to the chat action, builds the room and then shows the avatars; update passes reports
 * on to the couple. Both cleanup and the destructor end the stay, and whichever comes first does
 * the work.
 */
#include "rooms/ChatModule.h"

#include "actors/PersonManager.h"
#include "bridge/channel/StageMessageHandler.h"
#include "ui/ComponentButton.h"

#include <array>
#include <utility>

// Only a reference to the backdrop list is kept, so the list must outlive the module; a
// function-local static does.
ChatModule::ChatModule(std::string moduleName, const std::vector<ChatBackdrop::Piece>& backdrop)
    : SceneModule(std::move(moduleName), FrameRate::FOLLOW_ACTORS), mBackdrop(backdrop) {
    if (PersonManager* persons = PersonManager::peekInstance()) {
        persons->mMeScene = getModuleName();
    }
}

ChatModule::~ChatModule() {
    // Covers a module deleted without cleanup, for example when init fails.
    mCouple.leave(this, this, false);
}

bool ChatModule::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // Must precede show, which returns without avatars while no manager is stored.
    mCouple.attach(this);
    initBackground();
    mCouple.show(this, {AVATAR_Z_ORDER, false});
    return true;
}

void ChatModule::initBackground() {
    ChatBackdrop::addPieces(this, mBackdrop);
}

void ChatModule::playActionWithIsMeSponsor(bool isMeSponsor, const std::string& actionName) {
    mCouple.playAction(isMeSponsor, actionName);
}

void ChatModule::update(Subject* subject) {
    mCouple.playReported(subject);
}

void ChatModule::cleanup() {
    // Before the children are cleaned up: the avatars go back with their own timers and actions intact.
    mCouple.leave(this, this, false);
    SceneModule::cleanup();
}

std::string ChatModule::handleOperation(const std::string& operation, const rapidjson::Value& content) {
    static const std::array<Operation<ChatModule>, 1> operations{{
        {OPERATION_SET_COMPONENT_ATTRS, &ChatModule::applyComponentAttrs},
    }};
    return runOperation(*this, operations, operation, content);
}

std::string ChatModule::applyComponentAttrs(const rapidjson::Value& content) {
    std::string name;
    const rapidjson::Value* attrs = readComponentRequest(content, name);
    if (attrs == nullptr) {
        return MISSING_COMPONENT_OR_ATTRS;
    }
    // A cast of null gives null, so an unknown name and a child that is not a ComponentButton get
    // the same answer: INVALID_COMPONENT followed by the name.
    auto* component = dynamic_cast<tivoro::ComponentButton*>(getChildByName(name));
    if (component == nullptr) {
        return INVALID_COMPONENT + name;
    }
    component->setAttrs(*attrs);
    return StageMessageHandler::HANDLE_SUCCESS;
}

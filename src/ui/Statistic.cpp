/*
 * Ties one lazily created instance to the message bridge: construction registers it under the
 * module name, destruction takes the registration back, and events leave as small JSON objects.
 */
#include "ui/Statistic.h"

Statistic* Statistic::sInstance = nullptr;

Statistic* Statistic::getInstance() {
    if (!sInstance) {
        sInstance = new Statistic();
    }
    return sInstance;
}

void Statistic::destroyInstance() {
    delete sInstance;
    // Cleared so that the next getInstance builds and registers a new instance instead of
    // returning the deleted one.
    sInstance = nullptr;
}

Statistic::Statistic() {
    StageMessageHandler::getInstance()->registerMessageHandler(MODULE_NAME, this);
}

Statistic::~Statistic() {
    StageMessageHandler::getInstance()->unRegisterMessageHandler(MODULE_NAME);
}

void Statistic::statisticEvent(const std::string& event) {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    content.AddMember(rapidjson::StringRef(StageMessageHandler::OPERATION),
                      rapidjson::Value(OPERATION_STATISTIC_EVENT, allocator), allocator);
    // StringRef stores only a pointer to the constant key, while the event text is copied into the
    // document through the allocator.
    content.AddMember(rapidjson::StringRef(KEY_EVENT), rapidjson::Value(event.c_str(), allocator), allocator);
    StageMessageHandler::getInstance()->sendMessage(MODULE_NAME, content);
}

std::string Statistic::handlePlatformMessage(const rapidjson::Value&) {
    return REASON_REFUSED;
}

std::string Statistic::handleOperation(const std::string&, const rapidjson::Value&) {
    return REASON_REFUSED;
}

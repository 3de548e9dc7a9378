/*
 * Applies the host's attribute requests to named components and keeps serialized copies so they
 * can be applied again. A live request goes from the operation table to setComponentAttrs, which
 * reads it, records it and then looks the component up. loadComponentsAttrs feeds the stored
 * copies back through handlePlatformMessage, so a replay runs the same code.
 * mIsRecordComponentsAttrs links the two: it is off while a stored request is being handled, which
 * keeps a replay from growing the record it reads.
 */
#include "ui/SceneModule.h"

#include "common/JsonReader.h"
#include "common/JsonUtils.h"
#include "ui/ComponentButton.h"

#include <engine/Log.h>

#include <array>
#include <utility>

SceneModule::SceneModule(std::string moduleName, FrameRate frameRate)
    : mModuleName(std::move(moduleName)), mFrameRate(frameRate) {}

std::string SceneModule::handleOperation(const std::string& operation, const rapidjson::Value& content) {
    static const std::array<Operation<SceneModule>, 1> operations{{
        {OPERATION_SET_COMPONENT_ATTRS, &SceneModule::setComponentAttrs},
    }};
    return runOperation(*this, operations, operation, content);
}

const rapidjson::Value* SceneModule::readComponentRequest(const rapidjson::Value& content,
                                                          std::string& name) {
    const rapidjson::Value* attrs = JsonReader::find(content, ATTRS);
    // name may already be filled when null comes back for a missing ATTRS, so callers test the
    // pointer and not the name.
    return JsonReader::readString(content, COMPONENT, name) ? attrs : nullptr;
}

std::string SceneModule::setComponentAttrs(const rapidjson::Value& content) {
    std::string name;
    const rapidjson::Value* attrs = readComponentRequest(content, name);
    if (attrs == nullptr) {
        return MISSING_COMPONENT_OR_ATTRS;
    }
    // Recorded before the lookup: a component that is missing now may be there after the next switch.
    if (shouldRecord(name)) {
        recordRequest(content);
    }
    tivoro::ComponentButton* component = getComponentByName(name);
    if (component == nullptr) {
        return INVALID_COMPONENT + name;
    }
    if (!component->setAttrs(*attrs)) {
        // The reply reads "setComponentAttrs failed". The request stays in the record even so,
        // because it was stored before the component saw it.
        return std::string(OPERATION_SET_COMPONENT_ATTRS) + FAILED;
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

void SceneModule::recordRequest(const rapidjson::Value& content) {
    if (!mIsRecordComponentsAttrs) {
        return;
    }
    // Every switch replays the whole record: the host must not be able to grow it without end.
    if (mComponentsAttrs.size() >= MAX_RECORDED_REQUESTS) {
        engine::log(RECORD_FULL_LOG, mModuleName.c_str(), MAX_RECORDED_REQUESTS);
        // With 1024 entries stored, one erase and one append leave 1024, and the rest keep their
        // order of arrival.
        mComponentsAttrs.erase(mComponentsAttrs.begin());
    }
    mComponentsAttrs.push_back(tivoro::jsonValueToString(content));
}

bool SceneModule::shouldRecord(const std::string&) const {
    return true;
}

std::vector<engine::Node*> SceneModule::componentViews() const {
    return {};
}

tivoro::ComponentButton* SceneModule::getComponentByName(const std::string& name) const {
    engine::Node* node = getChildByName(name);
    if (node == nullptr) {
        for (engine::Node* view : componentViews()) {
            if (view != nullptr && (node = view->getChildByName(name)) != nullptr) {
                break;
            }
        }
    }
    // The cast gives null for a null node and for a node of another type, so callers have one kind
    // of miss to handle.
    return dynamic_cast<tivoro::ComponentButton*>(node);
}

void SceneModule::loadComponentsAttrs() {
    // By index, with the length read again each time: a replayed request may append to the record.
    for (size_t i = 0; i < mComponentsAttrs.size(); ++i) {
        rapidjson::Document request;
        JsonReader::parse(request, mComponentsAttrs[i]);
        if (request.HasParseError() || !request.IsObject()) {
            // An entry that is no JSON object is passed over but stays in the record.
            continue;
        }
        mIsRecordComponentsAttrs = false;
        handlePlatformMessage(static_cast<const rapidjson::Value&>(request));
        mIsRecordComponentsAttrs = true;
    }
}

#pragma once

#include "bridge/channel/ConventionHandler.h"

#include <engine/Layer.h>

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace tivoro {
class ComponentButton;
}

// The base of every scene module: a layer that is the module's message handler. It holds the module's
// name, answers by the Handler convention through the module's operation table, records the host's
// "setComponentAttrs" requests and replays them when the module's view changes, finds components by
// name, and tells the module host how to choose the frame rate while the module is shown. Views are built
// by the modules themselves. Engine thread only.
class SceneModule : public engine::Layer, public ConventionHandler {
public:
    // How the module host sets the frame rate while the module is on top of the stack.
    enum class FrameRate {
        // Always the low rate, whatever the actors do (the wardrobes and their malls).
        LOW,
        // The rate the actors need (StageManager::tryUpdateFPS).
        FOLLOW_ACTORS,
    };

    static constexpr const char* OPERATION_SET_COMPONENT_ATTRS = "setComponentAttrs";
    static constexpr const char* COMPONENT = "COMPONENT";
    static constexpr const char* ATTRS = "ATTRS";
    static constexpr const char* MISSING_COMPONENT_OR_ATTRS = "missing COMPONENT or ATTRS";
    static constexpr const char* INVALID_COMPONENT = "invalid COMPONENT: ";
    static constexpr const char* FAILED = " failed";
    // The record keeps this many requests in arrival order; past that the oldest is dropped.
    static constexpr size_t MAX_RECORDED_REQUESTS = 1024;
    static constexpr const char* RECORD_FULL_LOG =
        "%s: more than %zu recorded requests, the oldest one dropped\n";

    const std::string& getModuleName() const { return mModuleName; }
    FrameRate getFrameRate() const { return mFrameRate; }

    // A direct child of the module with that node name, else one among the children of the module's
    // current views (componentViews), in their order; null when none is found or it is no component.
    tivoro::ComponentButton* getComponentByName(const std::string& name) const;

    // Replays the recorded requests, oldest first, as contents of their own; they answer nobody and
    // are not recorded again.
    void loadComponentsAttrs();
    // The recorded requests, each the whole CONTENT written as compact JSON, in arrival order.
    const std::vector<std::string>& getComponentsAttrs() const { return mComponentsAttrs; }

protected:
    SceneModule(std::string moduleName, FrameRate frameRate);

    // Only "setComponentAttrs"; a module with operations of its own gives its table, which may hold
    // &SceneModule::setComponentAttrs.
    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;

    // "setComponentAttrs": records the request (shouldRecord), then gives ATTRS to the named component.
    std::string setComponentAttrs(const rapidjson::Value& content);
    // The ATTRS of a "setComponentAttrs" content, with its COMPONENT in name; null when either is missing.
    static const rapidjson::Value* readComponentRequest(const rapidjson::Value& content, std::string& name);
    // Appends the content to the record unless the record is being replayed; a full record drops its
    // oldest entry first, with a log line.
    void recordRequest(const rapidjson::Value& content);
    // Whether a "setComponentAttrs" request is recorded; true unless a module says otherwise.
    virtual bool shouldRecord(const std::string& component) const;
    // The nodes whose children are searched after the module's own; none in the base.
    virtual std::vector<engine::Node*> componentViews() const;

private:
    std::string mModuleName;
    FrameRate mFrameRate;
    std::vector<std::string> mComponentsAttrs;
    bool mIsRecordComponentsAttrs = true;
};

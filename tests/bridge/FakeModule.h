#pragma once

#include "bridge/StageMessageHandler.h"

#include <engine/Layer.h>

#include <string>
#include <vector>

namespace stagetest {

// A scene module for the module host's tests: records what it is handed and answers by the Handler
// convention, knowing one operation, "setValue" (needs "VALUE").
class FakeModule : public engine::Layer, public StageMessageHandler::Handler {
public:
    static FakeModule* create();

    void handlePlatformMessage(const std::string& text) override;
    std::string handleContent(const rapidjson::Value& content);

    std::vector<std::string> received;
    std::vector<std::string> applied;
    // Names of the FakeModule instances destroyed so far, by their node name.
    static std::vector<std::string>& destroyed();

protected:
    ~FakeModule() override;
};

} // namespace stagetest

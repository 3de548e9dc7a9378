#pragma once

#include "ui/SceneModule.h"

#include <string>
#include <vector>

namespace stagetest {

// A scene module for the module host's tests: records what it is handed and answers by the Handler
// convention, knowing one operation, "setValue" (needs "VALUE").
class FakeModule : public SceneModule {
public:
    static FakeModule* create(FrameRate frameRate = FrameRate::FOLLOW_ACTORS);

    void handlePlatformMessage(const PlatformMessage& message) override;
    using ConventionHandler::handlePlatformMessage;
    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;

    std::vector<std::string> received;
    std::vector<std::string> applied;
    // Names of the FakeModule instances destroyed so far, by their node name.
    static std::vector<std::string>& destroyed();

protected:
    friend class engine::Creation;
    explicit FakeModule(FrameRate frameRate) : SceneModule("fake", frameRate) {}
    ~FakeModule() override;
};

} // namespace stagetest

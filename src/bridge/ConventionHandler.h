#pragma once

#include "bridge/StageMessageHandler.h"

#include <rapidjson/document.h>

#include <string>

// A module that answers host requests by the Handler convention: the envelope is checked, CONTENT goes
// to the content handler, and the answer is "succ" exactly when the reason is HANDLE_SUCCESS.
// A "loadModule" content applies each INIT_DATA object as a content of its own and succeeds; every
// other operation goes to handleOperation.
class ConventionHandler : public StageMessageHandler::Handler {
public:
    void handlePlatformMessage(const std::string& text) override;
    // The content handler: returns the reason text for one CONTENT object.
    virtual std::string handlePlatformMessage(const rapidjson::Value& content);

protected:
    // One of the module's own operations; "invalid OPERATION: " + operation for any it does not know.
    virtual std::string handleOperation(const std::string& operation, const rapidjson::Value& content) = 0;
};

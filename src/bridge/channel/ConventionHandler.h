#pragma once

#include "bridge/channel/StageMessageHandler.h"
#include "common/OperationTable.h"

#include <rapidjson/document.h>

#include <string>

// A module that answers host requests by the Handler convention, the one place where it is kept: the
// envelope is checked, CONTENT goes to the content handler, and the request is answered once, "succ"
// exactly when the reason is HANDLE_SUCCESS. A "loadModule" content applies each INIT_DATA object as a
// content of its own and succeeds; every other operation goes to handleOperation.
class ConventionHandler : public StageMessageHandler::Handler {
public:
    // INIT_DATA elements that are "loadModule" requests themselves are applied this deep at most.
    static constexpr int MAX_INIT_DATA_DEPTH = 8;
    static constexpr const char* INIT_DATA_TOO_DEEP = "loadModule nested deeper than %d, INIT_DATA skipped\n";

    void handlePlatformMessage(const PlatformMessage& message) override;
    using StageMessageHandler::Handler::handlePlatformMessage;
    // The content handler: returns the reason text for one CONTENT object.
    virtual std::string handlePlatformMessage(const rapidjson::Value& content);

    // The CONTENT of a request whose envelope holds all four members. Otherwise null, with the
    // failure logged and, where the envelope allows it, answered "Error parsing message".
    static const rapidjson::Value* acceptRequest(const PlatformMessage& message);
    static void answer(const PlatformMessage& message, const std::string& reason);

protected:
    // A row of a module's operation table: the operation's content handler.
    template <class Module>
    using Operation = OperationEntry<std::string (Module::*)(const rapidjson::Value& content)>;

    // One of the module's own operations; "invalid OPERATION: " + operation for any it does not know.
    virtual std::string handleOperation(const std::string& operation, const rapidjson::Value& content) = 0;

    // handleOperation by the module's table.
    template <class Module, class Table>
    static std::string runOperation(Module& module, const Table& table, const std::string& operation,
                                    const rapidjson::Value& content) {
        const auto* handler = findOperation(table, operation);
        return handler != nullptr ? (module.**handler)(content)
                                  : StageMessageHandler::INVALID_OPERATION + operation;
    }

private:
    // Nesting of "loadModule" contents being applied, across every module; engine thread only.
    static int sInitDataDepth;
};

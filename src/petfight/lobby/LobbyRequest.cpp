/*
 * Small helpers that build a request's JSON content, read the result and reason of its reply, and
 * look up texts and the login state.
 */
#include "petfight/lobby/LobbyRequest.h"

#include "common/JsonReader.h"
#include "petfight/data/GameManager.h"
#include "petfight/data/MUI.h"
#include "petfight/net/Protocol.h"

std::string LobbyRequest::mui(const char* key) {
    return game::MUI::getString_MUI(key);
}

rapidjson::Document LobbyRequest::content(const char* operation) {
    rapidjson::Document made(rapidjson::kObjectType);
    // StringRef stores the pointer and copies nothing, so operation must outlive the document; a
    // string literal does.
    made.AddMember(rapidjson::StringRef(game::Protocol::OPERATION), rapidjson::StringRef(operation),
                   made.GetAllocator());
    return made;
}

void LobbyRequest::addField(rapidjson::Document& content, const char* key, const std::string& value) {
    // The value is copied into the document's allocator and may be a temporary, while the key is
    // only referenced and must outlive the document.
    content.AddMember(rapidjson::StringRef(key), rapidjson::Value(value.c_str(), content.GetAllocator()),
                      content.GetAllocator());
}

bool LobbyRequest::succeeded(const rapidjson::Value& reply) {
    return JsonReader::stringOr(reply, game::Protocol::RESULT) == game::GameDataSync::RESULT_SUCC;
}

std::string LobbyRequest::reason(const rapidjson::Value& reply) {
    return JsonReader::stringOr(reply, game::Protocol::REASON);
}

bool LobbyRequest::isLoggedIn() {
    return game::GameManager::getInstance()->getLoggedIn().mValue;
}

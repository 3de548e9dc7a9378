#pragma once

#include <rapidjson/document.h>

#include <string>

// What the lobby's screens build their requests and read their replies with.
class LobbyRequest {
public:
    // The text of a key of the game's texts.
    static std::string mui(const char* key);
    // A request content holding its operation.
    static rapidjson::Document content(const char* operation);
    static void addField(rapidjson::Document& content, const char* key, const std::string& value);
    // The reply's result is "succ".
    static bool succeeded(const rapidjson::Value& reply);
    // The reply's reason; "" when it has none.
    static std::string reason(const rapidjson::Value& reply);
    // The game is logged in.
    static bool isLoggedIn();
};

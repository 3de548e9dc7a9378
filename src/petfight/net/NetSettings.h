#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace game {

// The scrambler's tables, shared with the server. The substitution table must undo itself
// (sBox[sBox[b]] == b for every b); key bytes 0 to 14 are used, byte 15 is spare.
struct ScramblerTables {
    std::array<uint8_t, 256> sBox{};
    std::array<uint8_t, 16> key{};

    bool isValid() const;
};

// Deployment settings of the pet-fight connection. The built-in values are defaults that a deployment
// replaces at start-up, before any connection is opened (set is not synchronised with the socket threads).
struct NetSettings {
    static constexpr int DEFAULT_SERVER_PORT = 9000;
    static constexpr float DEFAULT_CONNECT_TIMEOUT_SECONDS = 20.0f;
    static constexpr float DEFAULT_CONNECT_ATTEMPT_SECONDS = 10.0f;
    static constexpr float DEFAULT_SEND_TIMEOUT_SECONDS = 5.0f;

    std::string testServerHost;
    std::string productionServerHost;
    int serverPort = DEFAULT_SERVER_PORT;
    float connectTimeoutSeconds = DEFAULT_CONNECT_TIMEOUT_SECONDS;
    // Longest wait for one connect's handshake; past it the attempt fails and the back-off goes on.
    // Negative: no bound. A client reads both bounds when it is created.
    float connectAttemptSeconds = DEFAULT_CONNECT_ATTEMPT_SECONDS;
    // Longest a frame's send may wait for the server to take it; past it the connection counts as broken
    // and is reconnected. Negative: no bound.
    float sendTimeoutSeconds = DEFAULT_SEND_TIMEOUT_SECONDS;
    ScramblerTables scrambler;

    // The built-in defaults.
    static NetSettings defaults();
    // The settings in force.
    static const NetSettings& get();
    // Replaces the settings in force; false (and nothing changes) when the scrambler tables are invalid.
    static bool set(const NetSettings& settings);
};

} // namespace game

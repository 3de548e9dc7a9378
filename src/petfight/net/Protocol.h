#pragma once

namespace game {

// Keys of the pet-fight envelope and of its content.
struct Protocol {
    static constexpr const char* PCK_ID = "pck_id";
    static constexpr const char* MODULE = "module";
    static constexpr const char* CONTENT = "content";
    static constexpr const char* OPERATION = "operation";
    static constexpr const char* RESULT = "result";
    static constexpr const char* REASON = "reason";
};

// Server modules.
inline constexpr const char* GAME_MAIN = "main";
inline constexpr const char* GAME_FIGHT_1Pvs1P = "fight_1Pvs1P";
inline constexpr const char* GAME_FIGHT_HONEY = "fight_honey";
inline constexpr const char* GAME_VERIFY_VERSION = "control";
inline constexpr const char* GAME_MALL = "mall";
inline constexpr const char* GAME_NEWS = "news";
inline constexpr const char* GAME_RANK = "rank";

// The client version sent at login, and the key-value store key that keeps it.
inline constexpr const char* CLIENT_VERSION = "1.0.5";
inline constexpr const char* CLIENT_VERSION_KEY = "game::CLIENT_VERSION_KEY";

} // namespace game

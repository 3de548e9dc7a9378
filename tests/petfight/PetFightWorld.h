#pragma once

#include "fakeserver/LobbyPlay.h"
#include "petfight/PetFightGame.h"
#include "petfight/lobby/LobbyPrompts.h"
#include "petfight/net/NetTestSupport.h"
#include "support/HostSpy.h"
#include "support/TempDir.h"

#include <engine/RefPtr.h>

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Scene;
}

namespace game {
class GameManager;
}

namespace petfighttest {

// The game against the fake server on loopback: a scene at the game's design, the module loaded on it,
// settings pointing at the server, texts that read as their keys, and the host's side recorded. The
// server plays the lobby from its world; the test moves the frames and the clock by hand.
class PetFightWorld : public nettest::ManagerNetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the module (once) and puts it on the scene.
    PetFightGame* load();
    // "setAccountInfo" for the account; waits until its connection's first attempt has run.
    std::string account(const std::string& sex = "girl", const std::string& name = "lily");
    // Polls the module's messages until the condition holds (bounded).
    bool pump(const std::function<bool()>& condition);
    // Loads, logs in and waits until the lobby page shows and every start-up reply has arrived.
    void enterLobby();
    // Frames of the first connection whose content has that operation.
    size_t requests(const std::string& operation, size_t connection = 0) const;
    // The content of the last frame with that operation on the connection, parsed ({} when none).
    rapidjson::Document lastRequest(const std::string& operation, size_t connection = 0) const;
    // A push of the "main" module on the first connection, handled before it returns.
    void push(const std::string& content, const std::string& module = "main");
    // The last prompt shown, or a blank one.
    LobbyPrompts::Shown lastPrompt() const;
    // Presses button i of the last prompt.
    void pressPrompt(size_t button);
    engine::Node* son() const { return mGame->getSonLayer(); }
    static game::GameManager* manager();
    // A string member of a JSON object; "" when it is missing or no string.
    static std::string member(const rapidjson::Value& object, const char* name);

    stagetest::TempDir mDir;
    stagetest::HostSpy mHost;
    std::unique_ptr<fakeserver::LobbyPlay> mLobby;
    std::unique_ptr<nettest::ScopedNetSettings> mSettings;
    engine::Scene* mScene = nullptr;
    engine::RefPtr<PetFightGame> mGame;
};

} // namespace petfighttest

#pragma once

#include <memory>

namespace fakeserver {
class FakeFightPlay;
class FakePetFightServer;
class LobbyPlay;
} // namespace fakeserver

namespace game {
struct NetSettings;
}

// The pet-fight fake server inside the desktop host: it listens on a free loopback port, plays the
// game's protocol (the lobby and the random-match fight), and the game's connection settings point at it
// while it runs; they are given back and the server stopped when it goes.
class PetFightServerStandIn {
public:
    static constexpr const char* LOOPBACK = "127.0.0.1";

    PetFightServerStandIn();
    ~PetFightServerStandIn();
    PetFightServerStandIn(const PetFightServerStandIn&) = delete;
    PetFightServerStandIn& operator=(const PetFightServerStandIn&) = delete;

    bool start();
    unsigned port() const;

    // Hands what the game's connection received to the game, without moving time (nothing when no game
    // connection exists).
    static void pollGame();

private:
    std::unique_ptr<fakeserver::FakePetFightServer> mServer;
    std::unique_ptr<fakeserver::LobbyPlay> mLobby;
    std::unique_ptr<fakeserver::FakeFightPlay> mFight;
    std::unique_ptr<game::NetSettings> mPrevious;
};

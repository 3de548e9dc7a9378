#pragma once

#include "fakeserver/FakeHttpServer.h"
#include "fakeserver/FakePetFightServer.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace fakeserver {

// What the fake server knows of the player and the lobby; its replies are built from it.
struct LobbyWorld {
    // One resource package offered by the version reply.
    struct Package {
        std::string host;
        std::string name;
        int resourceVersionId = 0;
        std::string size = "0";
    };
    struct News {
        std::string date;
        std::string title;
        std::string content;
        std::string type;
        bool hasReceivedAward = false;
    };
    struct Rank {
        int rank = 0;
        std::string species;
        std::string petName;
        int level = 1;
        int score = 0;
    };

    static constexpr int ENERGY_PRICE = 50;

    bool canPlay = true;
    std::vector<Package> packages;
    // "succ" or the error word of the login reply.
    std::string loginResult = "succ";
    std::string loginReason;
    std::string curModule = "main";
    std::string petName = "Biscuit";
    std::string species = "cat";
    int level = 3;
    std::vector<std::string> skills = {"poison", "freeze"};
    int candy = 1000;
    int diamond = 100;
    int energy = 10;
    int recoverSeconds = 300;
    std::string myName = "Ann";
    std::string spouseName = "Bo";
    int myTotal = 10;
    int myWins = 4;
    int spouseTotal = 5;
    int spouseWins = 5;
    int honeyTotal = 3;
    int myHoneyWins = 2;
    int spouseHoneyWins = 1;
    std::vector<News> news;
    std::vector<Rank> ranks;
    int myRank = 0;
    bool hasAward = false;
    bool hasChargedDiamond = false;
    bool isInviting = false;
    std::string opponentStatus = "in";
    // A refusal word for the purchases ("" lets them succeed when the balance suffices).
    std::string purchaseRefusal;
    bool newsAwardRefused = false;
};

// The lobby's side of the pet-fight protocol on a fake server: version check (with resource packages it
// serves over loopback HTTP), login, heartbeat, the data syncs, purchases, news awards and invitations,
// each answered from the world. Replies of the operations put on hold are kept until released, so a test
// decides when they arrive.
class LobbyPlay {
public:
    static constexpr const char* SUCC = "succ";
    static constexpr const char* BALANCE_NOT_ENOUGH = "balance_not_enough";

    explicit LobbyPlay(FakePetFightServer& server);

    void setWorld(const LobbyWorld& world);
    LobbyWorld world() const;

    // Replies to the operation are held from now on (true) or sent at once again (false).
    void hold(const std::string& operation, bool held);
    // Sends every held reply on the connection, in arrival order; returns how many were sent.
    size_t releaseHeld(size_t connection);
    size_t heldCount() const;

    // Serves the bytes as a resource package over loopback HTTP and offers it in the version replies from
    // now on, with its size in megabytes; false when no HTTP port could be had.
    bool offerPackage(const std::string& name, const std::string& bytes, int resourceVersionId);

    // The login reply's content for the world as it stands.
    static std::string loginReply(const LobbyWorld& world);

private:
    struct State;

    void answer(const char* module, const char* operation,
                std::string (*build)(LobbyWorld& world, const rapidjson::Value& content));

    FakePetFightServer& mServer;
    std::shared_ptr<State> mState;
    // Made with the first package offered.
    std::unique_ptr<FakeHttpServer> mPackages;
};

} // namespace fakeserver

#pragma once

#include "fakeserver/FakePetFightServer.h"

#include <mutex>
#include <string>
#include <vector>

namespace fakeserver {

// The random-match part of the fake server: matching, the fight data, rounds that alternate between
// the client (whose walks it follows) and a scripted opponent (who walks one grid and throws at once),
// attack results, surrender and the game over once a pet's blood is gone. Installs its responders on the
// server it is given, which must outlive it. Faults: a silent matcher, rounds pushed out of order, a game
// over for another fight's module.
class FakeFightPlay {
public:
    static constexpr const char* MODULE = "fight_1Pvs1P";
    static constexpr int ROUND_SECONDS = 12;
    static constexpr int FULL_BLOOD = 100;
    // Blood a throw of the client takes (the server does not take the client's word for a hit) / a hit
    // of the scripted opponent takes.
    static constexpr int MY_HIT_DAMAGE = 40;
    static constexpr int OPPONENT_HIT_DAMAGE = 10;
    static constexpr int STAR_CHANGE_WIN = 3;
    static constexpr int STAR_CHANGE_SURRENDER = -3;
    static constexpr int AWARD_CANDY = 50;
    static constexpr int CANDY_AFTER_AWARD = 1050;

    struct Options {
        // Wind of every round (the client's view of its own rounds).
        int wind = 2;
        // Whether the scripted opponent's throws hit.
        bool opponentHits = true;
        // Whether a match is ever found.
        bool matchFound = true;
        // The first round is the client's.
        bool clientFirst = true;
    };

    explicit FakeFightPlay(FakePetFightServer& server);
    FakeFightPlay(FakePetFightServer& server, Options options);
    ~FakeFightPlay();
    FakeFightPlay(const FakeFightPlay&) = delete;
    FakeFightPlay& operator=(const FakeFightPlay&) = delete;

    // The server side of the state, for tests.
    int currentRound() const;
    int myBlood() const;
    int opponentBlood() const;
    bool isOver() const;
    // The round pushes sent, in order, as their round ids.
    std::vector<int> roundsPushed() const;

    // Faults: a round push of an old round id (what a late duplicate looks like), and a game over that
    // names the partner fight.
    void pushStaleRound(int roundId);
    void pushGameOverOfOtherFight();

private:
    std::string startRoundContent(int roundId, bool clientsRound) const;
    std::string attackResultBlock() const;
    void nextRound();
    void finish(bool clientWon, const char* condition);
    size_t lastConnection() const;

    FakePetFightServer& mServer;
    Options mOptions;
    mutable std::mutex mMutex;
    int mRound = 0;
    bool mClientsRound = false;
    int mMyBlood = FULL_BLOOD;
    int mOpponentBlood = FULL_BLOOD;
    bool mOver = false;
    int mRoundsFought = 0;
    // The opponent's column in its own view, and the client's.
    int mOpponentColumn = 5;
    int mMyColumn = 5;
    int mMyRow = 2;
    std::vector<int> mRoundsPushed;
};

} // namespace fakeserver

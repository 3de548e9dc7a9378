#pragma once

#include "petfight/battle/Fight_1Pvs1P_base.h"

#include <functional>

namespace battletest {

// Plays one side of a fight against a server on loopback the way a player would: in each of my rounds
// (a one-grid walk towards the net in the first, then a throw with the bar held 1.2 s), letting the
// opponent's rounds and every animation run frame by frame. Before each frame the network is let to
// answer every request the fight waits on, without moving time.
class FightPlayer {
public:
    // advance moves the clock and the frame loop together; poll runs the message manager's poll once.
    FightPlayer(game::Fight_1Pvs1P_base* fight, std::function<void(float)> advance,
                std::function<void()> poll)
        : mFight(fight), mAdvance(std::move(advance)), mPoll(std::move(poll)) {}

    // False when the server stays quiet for the bound.
    bool settle();
    // Until stop holds, the frame bound is reached or the server stops answering.
    void playUntil(const std::function<bool()>& stop);
    void walkOneGridTowardsTheNet();
    int throws() const { return mThrows; }

    static constexpr float FRAME = 1.0f / 60.0f;
    static constexpr float HOLD_SECONDS = 1.2f;
    static constexpr int MAX_STEPS = 20000;

private:
    game::Fight_1Pvs1P_base* mFight;
    std::function<void(float)> mAdvance;
    std::function<void()> mPoll;
    bool mWalked = false;
    int mThrows = 0;
};

} // namespace battletest

/*
 * Moves a fight on in two kinds of time: settle polls in real time until no request is pending,
 * then playUntil advances game time by a frame or a held throw. When settle times out, playUntil
 * just returns, so a caller has to check its own condition afterwards.
 */
#include "FightPlayer.h"

#include "petfight/battle/GamePet.h"

#include <chrono>
#include <thread>

namespace battletest {

namespace {

constexpr std::chrono::milliseconds SETTLE_BOUND{2000};

} // namespace

bool FightPlayer::settle() {
    const auto end = std::chrono::steady_clock::now() + SETTLE_BOUND;
    while (std::chrono::steady_clock::now() < end) {
        mPoll();
        if (mFight->getPendingRequestCount() == 0) {
            return true;
        }
        std::this_thread::yield();
    }
    return false;
}

void FightPlayer::walkOneGridTowardsTheNet() {
    const GridMap::Grid grid = mFight->pointToGrid(mFight->getMyPet().pet->getPosition());
    // The opponent's side has the negative x, so a smaller x is nearer the net.
    mFight->tapField(mFight->gridToPoint(GridMap::Grid(grid.x - 1, grid.y)));
}

void FightPlayer::playUntil(const std::function<bool()>& stop) {
    for (int step = 0; step < MAX_STEPS && !stop(); ++step) {
        if (!settle()) {
            return;
        }
        const game::Fight_1Pvs1P_base::RoundData& round = mFight->getRound();
        if (mFight->getState() == game::Fight_1Pvs1P_base::ROUND_RUNNING && round.isMyRound &&
            !round.pressed && !mFight->getMyPet().moving) {
            if (!mWalked) {
                mWalked = true;
                walkOneGridTowardsTheNet();
                // No time passes here: the next pass settles first, and the moving flag holds the
                // throw back until the walk is over.
                continue;
            }
            mFight->forceOnTouchBeganCallback(nullptr);
            // Lets the answer to the press arrive before the hold time runs.
            if (!settle()) {
                return;
            }
            mAdvance(HOLD_SECONDS);
            mFight->forceOnTouchEndedCallback(nullptr);
            ++mThrows;
            continue;
        }
        mAdvance(FRAME);
    }
}

} // namespace battletest

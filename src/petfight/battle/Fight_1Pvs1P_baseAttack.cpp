// The fight's walks on the field, the power bar and the show of a throw.
#include "petfight/battle/Fight_1Pvs1P_base.h"

#include "common/JsonReader.h"
#include "common/StringUtils.h"
#include "common/TimeUtils.h"
#include "petfight/battle/Ballistics.h"
#include "petfight/battle/BattleResources.h"
#include "petfight/battle/GameIds.h"
#include "petfight/battle/GamePet.h"
#include "petfight/data/GameManager.h"
#include "petfight/data/GameResManager.h"
#include "petfight/data/GameSetting.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/ProgressTimer.h>
#include <engine/Sprite.h>
#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureAnimation.h>
#include <engine/ui/Button.h>

#include <cfloat>

namespace game {

namespace {

// Runs what the player sees on the field during a round: walks, the power press and the throws. A
// walk is a cell path turned into points and played by petMove, which ends in a callback. Pressing
// the power button starts the bar, and releasing it turns the bar's percentage into a force,
// builds the shell tracks and hands over to execCurAttack. From there a throw passes through
// attackBegin, updateShellBegin, updateShellPos, updateShellEnd and endOneThrow, until the
// calculator reports the last one finished. mAttack carries the start, target, force and tracks
// between these steps, so it must be filled before execCurAttack runs.
constexpr float FRAME_SECONDS = 1.0f / 60.0f;
constexpr const char* HIT_ANIMATION = "hitAnimation";
constexpr const char* BOMB_ANIMATION = "bombAnimation";
constexpr const char* SKILL_BUTTON = "fight/skill_button.png";
constexpr const char* PROP_BUTTON = "fight/prop_button.png";
constexpr float BUTTON_BAR_Y = 70.0f;
constexpr float BUTTON_BAR_FIRST_X = 560.0f;
constexpr float BUTTON_BAR_STEP = 130.0f;
constexpr float BUTTON_FONT_SIZE = 22.0f;
constexpr int SHELL_Z = 50;

// Plays an armature's action once at a point of the field, then removes it.
void playOnceAt(engine::Node* field, const char* name, const engine::Vec2& point) {
    engine::Node* node = BattleResources::createArmature(name);
    // The cast decides whether there is anything to play. A node that is no armature still gets
    // its place on the field and its timed removal.
    if (auto* armature = dynamic_cast<engine::armature::Armature*>(node)) {
        armature->getAnimation()->play(AttackAnimationCalculator::ACTION_EXECUTE);
    }
    node->setPosition(point);
    // The node lives for one second whatever the animation's length, so a longer animation would
    // be cut off there. Without RemoveSelf each hit would leave a node behind on the field.
    node->runAction(
        engine::Sequence::create(engine::DelayTime::create(1.0f), engine::RemoveSelf::create(), nullptr));
    field->addChild(node, SHELL_Z + 1);
}

} // namespace

// --- Walking ------------------------------------------------------------------------------------------

std::vector<GridMap::Grid> Fight_1Pvs1P_base::symmetryGridPath(const std::vector<GridMap::Grid>& path) {
    std::vector<GridMap::Grid> mirrored;
    mirrored.reserve(path.size());
    // The order of the cells is kept, so the first one is still where the walk starts.
    for (const GridMap::Grid& grid : path) {
        mirrored.push_back(symmetryGridX(grid));
    }
    return mirrored;
}

std::vector<engine::Vec2> Fight_1Pvs1P_base::gridPathToPointPath(const std::vector<GridMap::Grid>& path) {
    std::vector<engine::Vec2> points;
    points.reserve(path.size());
    for (const GridMap::Grid& grid : path) {
        points.push_back(gridToPoint(grid));
    }
    return points;
}

// Keeps the cells up to and including the step that uses up the time. With steps of 0.4 seconds
// and a limit of 1, the sums are 0.4, 0.8 and 1.2, so three steps stay and the result has four
// cells. The test comes after the push, so even a limit of zero keeps one step. A path of fewer
// than two cells gives an empty result, which callers take as no walk.
std::vector<GridMap::Grid> Fight_1Pvs1P_base::cutPathByTime(const std::vector<GridMap::Grid>& path,
                                                            int seconds) {
    if (path.size() < 2) {
        return {};
    }
    std::vector<GridMap::Grid> cut{path.front()};
    float distance = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) {
        distance += gridToPoint(path[i - 1]).distance(gridToPoint(path[i]));
        cut.push_back(path[i]);
        // The factor gives seconds per unit of distance and is the one petMove uses for its
        // durations, so the time counted here is the time the walk takes.
        if (distance * DISTANCE_TO_SECOND_FACTOR >= static_cast<float>(seconds)) {
            break;
        }
    }
    return cut;
}

// A tap counts only on a valid cell, in my own running round, while the countdown still runs. The
// countdown test matters on its own: a power press calls roundEnd, and the pet must not walk off
// while the bar is moving.
void Fight_1Pvs1P_base::tapField(const engine::Vec2& point) {
    const GridMap::Grid grid = pointToGrid(point);
    if (!mGridMap->validGrid(grid) || !isCountdownRunning() || !mRound.isMyRound || mState != ROUND_RUNNING) {
        return;
    }
    engine::log(LOG_MOVE, grid.x, grid.y);
    myPetMoveTo(grid);
}

void Fight_1Pvs1P_base::myPetMoveTo(const GridMap::Grid& target) {
    const GridMap::Grid from = pointToGrid(mMyPet.pet->getPosition());
    std::vector<GridMap::Grid> path = mGridMap->searchPath(from, target);
    // Seconds left are the round's allowance counted from its start: 10 seconds from a start at
    // 100 leave 7 at time 103.
    const int seconds = mRound.remainSeconds + mRound.roundStart - getCurTimeInSeconds();
    // The path is cut before it is either shown or sent, so the message ends at the same cell as
    // the walk seen here.
    path = cutPathByTime(path, seconds);
    if (path.size() < 2) {
        return;
    }
    // The button stays hidden for the whole walk, so a throw cannot be started between two cells.
    // The callback brings it back.
    mPowerButton->setVisible(false);
    mMyPet.moving = true;
    // This callback runs on arrival, so until then gridX and gridY keep the cell the pet set out
    // from. My pet ends facing left, towards the opponent, whichever way its last step went.
    petMove(true, gridPathToPointPath(path), [this](GamePet* pet) {
        pet->setFacingRight(false);
        pet->play(GamePet::STAND);
        mMyPet.moving = false;
        const GridMap::Grid grid = pointToGrid(pet->getPosition());
        mMyPet.gridX = grid.x;
        mMyPet.gridY = grid.y;
        // Only while the round still takes input: a power press or the time-out has ended it.
        if (isCountdownRunning()) {
            mPowerButton->setVisible(true);
        }
    });
    sendMessage_myPetMove(path);
}

void Fight_1Pvs1P_base::opponentPetMoveTo(const GridMap::Grid& target) {
    if (!mOpponentPet.pet) {
        return;
    }
    // The target arrives in the opponent's own coordinates, unmirrored. The pet's current cell is
    // therefore mirrored into them, the path is searched there, and the finished path is mirrored
    // back for display. Mixing the two systems would search from one side of the field to the
    // other.
    const GridMap::Grid from = symmetryGridX(pointToGrid(mOpponentPet.pet->getPosition()));
    const std::vector<GridMap::Grid> path = symmetryGridPath(mGridMap->searchPath(from, target));
    if (path.size() < 2) {
        return;
    }
    mOpponentPet.moving = true;
    petMove(false, gridPathToPointPath(path), [this](GamePet* pet) {
        pet->setFacingRight(true);
        pet->play(GamePet::STAND);
        mOpponentPet.moving = false;
        const GridMap::Grid grid = pointToGrid(pet->getPosition());
        mOpponentPet.gridX = grid.x;
        mOpponentPet.gridY = grid.y;
    });
}

// Plays a walk as one action sequence on the pet: a turn and a move for each segment, then the
// callback. The first point is taken as the place where the pet already stands and is not moved
// to. With fewer than two points the callback runs at once, before this method returns. Without a
// pet it does not run at all, so callers that set a moving flag must have a pet.
void Fight_1Pvs1P_base::petMove(bool mine, const std::vector<engine::Vec2>& points,
                                const std::function<void(GamePet*)>& done) {
    GamePet* pet = (mine ? mMyPet : mOpponentPet).pet;
    if (!pet) {
        return;
    }
    // Stopping the old walk also drops its final callback. The new walk's callback then has to
    // clear the moving flag and store the cell for both.
    pet->stopAllActions();
    if (points.size() < 2) {
        done(pet);
        return;
    }
    pet->play(GamePet::WALK);
    std::vector<engine::FiniteTimeAction*> steps;
    for (size_t k = 1; k < points.size(); ++k) {
        const float length = points[k - 1].distance(points[k]);
        // Segments too short to see are skipped. No error builds up from this, as each MoveTo aims
        // at an absolute point.
        if (length < MIN_SEGMENT) {
            continue;
        }
        const float dx = points[k].x - points[k - 1].x;
        // A purely vertical step has no direction to face, so the pet keeps the way it looked
        // before.
        if (dx > FLT_EPSILON || dx < -FLT_EPSILON) {
            const bool right = dx > 0.0f;
            // Turning is itself a step of the sequence, so the pet turns when it reaches the
            // segment and not when the walk is planned.
            steps.push_back(engine::CallFunc::create([pet, right]() { pet->setFacingRight(right); }));
        }
        steps.push_back(engine::MoveTo::create(length * DISTANCE_TO_SECOND_FACTOR, points[k]));
    }
    // The callback is captured by copy, because the caller's function object may be gone by the
    // time the walk ends.
    steps.push_back(engine::CallFunc::create([pet, done]() { done(pet); }));
    pet->runAction(engine::Sequence::create(steps));
}

// --- Power bar ----------------------------------------------------------------------------------------

void Fight_1Pvs1P_base::forceOnTouchBeganCallback(engine::Ref*) {
    if (mRound.pressed || !mRound.isMyRound || mState != ROUND_RUNNING) {
        return;
    }
    // Set before anything else, so a second press is refused until the release or powerAutoEnd
    // clears it.
    mRound.pressed = true;
    mPowerBar->stopAllActions();
    mPowerBar->setPercentage(0.0f);
    roundEnd(true);
    mPowerBar->setVisible(true);
    // The bar climbs to its top and falls back to zero, and the release takes whatever it shows. A
    // press held through both halves reaches powerAutoEnd and counts as a time-out, not as a throw
    // of force 0.
    mPowerBar->runAction(
        engine::Sequence::create(engine::ProgressTo::create(POWER_HALF_SECONDS, POWER_TOP_PERCENT),
                                 engine::ProgressTo::create(POWER_HALF_SECONDS, 0.0f),
                                 engine::CallFunc::create([this]() { powerAutoEnd(); }), nullptr));
    sendMessage_myPetPressedBegin();
    if (mMyPet.pet && mMyPet.pet->getCurAction() != GamePet::CAST) {
        mMyPet.pet->play(GamePet::AIM);
    }
}

void Fight_1Pvs1P_base::powerAutoEnd() {
    // Clearing the flag makes the release that still follows return at its first test, so it
    // cannot start a throw after the time-out.
    mRound.pressed = false;
    mPowerBar->setVisible(false);
    mPowerButton->setVisible(false);
    handleRoundTimeout();
}

void Fight_1Pvs1P_base::forceOnTouchEndedCallback(engine::Ref*) {
    if (!mRound.pressed) {
        return;
    }
    mRound.pressed = false;
    // Stopping the actions freezes the percentage for the reading below and also removes the
    // pending powerAutoEnd, which would otherwise end the round a second time.
    mPowerBar->stopAllActions();
    mPowerBar->setVisible(false);
    mPowerButton->setVisible(false);
    // The product is cut to a whole number before it is clamped, so 57.9 becomes 57 and anything
    // above 100 becomes 100.
    const int force = std::clamp(static_cast<int>(mPowerBar->getPercentage() * FORCE_PER_PERCENT), 0, 100);
    handleMyPetAttack(force);
}

// --- Throws -------------------------------------------------------------------------------------------

void Fight_1Pvs1P_base::handleMyPetAttack(int force) {
    roundEnd(false);
    const GridMap::Grid mine = pointToGrid(mMyPet.pet->getPosition());
    const GridMap::Grid theirs = pointToGrid(mOpponentPet.pet->getPosition());
    mAttack.attackerIsMe = true;
    mAttack.force = force;
    // The throw starts from the point of the pet's cell, not from its exact position. The same
    // cell goes out in the message, and a receiver can rebuild the start from it.
    mAttack.start = gridToPoint(mine);
    mAttack.target = gridToPoint(theirs);
    // The tracks read the side, force, start and target set above, and the hit percentage is in
    // turn read from the tracks, so this order has to stay.
    setupShellTracks();
    mAttack.hitPercentage = getHitPercentageByShell();
    execCurAttack();
    sendMessage_myPetAttack(mine, force, mAttack.hitPercentage);
}

void Fight_1Pvs1P_base::setupShellTracks() {
    // My shells fly to the left and the opponent's to the right. Speed and wind take the same
    // sign, so equal force and wind level give mirrored flights for the two sides.
    const float sign = mAttack.attackerIsMe ? -1.0f : 1.0f;
    const float vx = forcePercentageToSpeedX(mAttack.force) * sign;
    const float vy = forcePercentageToSpeedY(mAttack.force);
    const float ax = windLevelToAccelerateSpeedX(mRound.windLevel) * sign;
    // The net takes the y of the throw's start, so it stands in the row the shell is thrown from.
    const engine::Vec2 net(NET_X, mAttack.start.y);
    mAttack.tracks.clear();
    mAttack.tracks.emplace_back(mAttack.start, mAttack.target, vx, vy, ax, ACCELERATE_SPEED_Y, net,
                                mAttack.netSize);
    // A shotgun adds a faster and a slower shell to the normal one, three tracks in all. Only the
    // launch speed is scaled; wind and gravity act on them alike.
    if (attacker().usingProp == prop::SHOTGUN) {
        for (const float factor : {SHOTGUN_FAST, SHOTGUN_SLOW}) {
            mAttack.tracks.emplace_back(mAttack.start, mAttack.target, vx * factor, vy * factor, ax,
                                        ACCELERATE_SPEED_Y, net, mAttack.netSize);
        }
    }
}

// Each track's share loses its fraction before it is added, so three shells of 33.5 give 99 and
// not 100. With several tracks the sum is not capped here.
int Fight_1Pvs1P_base::getHitPercentageByShell() const {
    int sum = 0;
    for (const ShellTrack& track : mAttack.tracks) {
        sum += static_cast<int>(track.hitPercentage);
    }
    return sum;
}

void Fight_1Pvs1P_base::execCurAttack() {
    engine::log(LOG_THROWS, mCalculator.getMaxThrowTime());
    if (isCountdownRunning()) {
        roundEnd(true);
    }
    mCalculator.setIsMyPetAttacking(mAttack.attackerIsMe);
    mCalculator.setHitPercentage(mAttack.hitPercentage);
    GamePet* thrower = attacker().pet;
    const auto begin = [this](GamePet* pet) {
        if (pet->getCurAction() != GamePet::CAST) {
            pet->play(GamePet::STAND);
        }
        attackBegin(true);
    };
    // A thrower that already stands at the start begins at once. Otherwise it walks there first,
    // and the throw begins in the walk's callback.
    if (thrower->getPosition().distance(mAttack.start) < MIN_SEGMENT) {
        begin(thrower);
        return;
    }
    petMove(mAttack.attackerIsMe, {thrower->getPosition(), mAttack.start}, begin);
}

void Fight_1Pvs1P_base::attackBegin(bool first) {
    mState = SHELL_FLYING;
    mAttackAnimationRunning = true;
    GamePet* thrower = attacker().pet;
    // The first throw goes straight to the shells, while each later one plays the aiming action
    // and waits for its length first.
    if (first) {
        thrower->play(GamePet::STAND);
        thrower->setFacingRight(!mAttack.attackerIsMe);
        updateShellBegin();
        return;
    }
    thrower->play(GamePet::AIM);
    thrower->runAction(
        engine::Sequence::create(engine::DelayTime::create(GamePet::actionToSecond(GamePet::AIM)),
                                 engine::CallFunc::create([this, thrower]() {
                                     thrower->play(GamePet::STAND);
                                     updateShellBegin();
                                 }),
                                 nullptr));
}

void Fight_1Pvs1P_base::updateShellBegin() {
    GameManager::getInstance()->getGameSetting().playEffectMusic(GameSetting::FIGHT_THROW_SHELL);
    mAttack.flightTime = 0.0f;
    for (PetData* pet : {&mMyPet, &mOpponentPet}) {
        // Lower rows get a higher order and are drawn in front: on a map 10 high, row 2 gets 8 and
        // row 5 gets 5.
        pet->pet->setLocalZOrder(mGridMap->getHeight() - pointToGrid(pet->pet->getPosition()).y);
    }
    for (engine::Sprite* shell : mShells) {
        shell->removeFromParent();
    }
    mShells.clear();
    const std::string picture = mCalculator.getShellPath();
    // One sprite is made per track, and updateShellPos pairs them by index, so both lists must
    // keep the same length and order.
    for (size_t i = 0; i < mAttack.tracks.size(); ++i) {
        auto* shell = engine::Sprite::create(picture);
        shell->setScale(mCalculator.getShellScaleFactor());
        shell->setPosition(mAttack.start);
        mField->addChild(shell, SHELL_Z);
        mShells.push_back(shell);
    }
    // The schedule has to exist before the direct call below. That call shows the first step
    // without waiting for a frame, and it may already finish a very short flight and unschedule
    // the key.
    schedule([this](float dt) { updateShellPos(dt); }, SHELL_KEY);
    updateShellPos(FRAME_SECONDS);
}

// Moves all shells by one time step. They share one clock but end separately, and the throw ends
// when the longest track has run out, so the pet's reaction waits for the last shell.
void Fight_1Pvs1P_base::updateShellPos(float dt) {
    const float before = mAttack.flightTime;
    mAttack.flightTime += dt;
    float longest = 0.0f;
    for (size_t i = 0; i < mAttack.tracks.size(); ++i) {
        const ShellTrack& track = mAttack.tracks[i];
        const float total = track.getTotalTime();
        longest = std::max(longest, total);
        if (mAttack.flightTime < total) {
            mShells[i]->setPosition(track.getPos(mAttack.flightTime));
            continue;
        }
        // A shell whose flight ended stays hidden: its track would put it back at the start.
        mShells[i]->setVisible(false);
        // Comparing the time before and after the step makes the hit show just once, in the step
        // that passes the end. With a total of 1.20, a step from 1.19 to 1.21 shows it, and the
        // next one starts at 1.21 and does not.
        if (before < total && track.hitPercentage >= 1.0f) {
            const engine::Vec2 end = track.getPoints().empty() ? track.target : track.getPoints().back();
            playOnceAt(mField, HIT_ANIMATION, end);
            if (attacker().usingProp == prop::BOMB) {
                engine::log("%s", LOG_BOMB);
                playOnceAt(mField, BOMB_ANIMATION, end);
            }
        }
    }
    if (mAttack.flightTime >= longest) {
        unschedule(SHELL_KEY);
        updateShellEnd();
    }
}

void Fight_1Pvs1P_base::updateShellEnd() {
    GamePet* target = defender().pet;
    const GamePet::Action action = mCalculator.getDefendPetHitAction();
    target->play(action);
    // The hit sound is left out when the calculator answers with a jump.
    if (action != GamePet::JUMP) {
        GameManager::getInstance()->getGameSetting().playEffectMusic(GameSetting::FIGHT_HIT);
    }
    std::vector<std::string> armatures;
    std::vector<std::string> actions;
    // The two lists are filled side by side: actions[i] is played on armatures[i]. The effects are
    // children of the pet, so they move with it, and they go when its reaction ends.
    if (mCalculator.shouldDefendPetPlayHitAnimation(armatures, actions)) {
        for (size_t i = 0; i < armatures.size(); ++i) {
            engine::Node* node = BattleResources::createArmature(armatures[i]);
            if (auto* armature = dynamic_cast<engine::armature::Armature*>(node)) {
                armature->getAnimation()->play(actions[i]);
            }
            node->runAction(
                engine::Sequence::create(engine::DelayTime::create(GamePet::actionToSecond(action)),
                                         engine::RemoveSelf::create(), nullptr));
            target->addChild(node);
        }
    }
    // The wait runs on the fight and not on the pet, so a stopAllActions on the pet cannot cancel
    // the end of the throw.
    runAction(engine::Sequence::create(engine::DelayTime::create(GamePet::actionToSecond(action)),
                                       engine::CallFunc::create([this]() { endOneThrow(); }), nullptr));
}

void Fight_1Pvs1P_base::endOneThrow() {
    defender().pet->play(GamePet::STAND);
    // The finished throw must be counted before the calculator is asked whether any are left. A
    // further throw reuses the tracks already in mAttack.
    mCalculator.finishOneThrow();
    if (mCalculator.isAllThrowFinish()) {
        attackEnd(false);
    } else {
        attackBegin(false);
    }
}

// Called from two sides, the end of the animation and the server's reply, which can come in either
// order. The animation's end finishes the attack only if the result is confirmed or the game is
// over; the reply finishes it only if no animation is running. Otherwise the side that came first
// leaves the work to the other.
void Fight_1Pvs1P_base::attackEnd(bool fromReply) {
    if (!fromReply) {
        mAttackAnimationRunning = false;
        // A game over that came during the throw ends it without waiting for the attack's reply.
        if (mCalculator.isConfirmedByServer() || mResult.over) {
            finishAttack();
        }
        return;
    }
    if (!mAttackAnimationRunning) {
        finishAttack();
    }
}

void Fight_1Pvs1P_base::finishAttack() {
    // Statuses and blood are copied to the pets only here, so the panels do not give the outcome
    // away while shells are still flying.
    const auto finalStep = [this]() {
        defender().pet->play(GamePet::STAND);
        mMyPet.statuses.setAllStatus(mCalculator.getMyPet().statuses);
        mOpponentPet.statuses.setAllStatus(mCalculator.getOpponentPet().statuses);
        mMyPet.leftBlood = mAttack.myBloodAfter;
        mOpponentPet.leftBlood = mAttack.opponentBloodAfter;
        refreshPetPanel(mMyPet);
        refreshPetPanel(mOpponentPet);
        if (mResult.over) {
            showFightResult(true);
        } else {
            sendMessage_doneAndRequestRound();
        }
    };
    // The pretended death is shown before the panels change, so the final step is put off until
    // its delay has passed.
    if (mCalculator.shouldDefendPetPlayPretendDeath()) {
        defender().pet->play(GamePet::PRETEND_DEATH);
        runAction(engine::Sequence::create(engine::DelayTime::create(PRETEND_DEATH_DELAY),
                                           engine::CallFunc::create(finalStep), nullptr));
        return;
    }
    finalStep();
}

void Fight_1Pvs1P_base::takeAttackResult(const rapidjson::Value& content) {
    // A refused attack brings no result to show, so the next round is asked for straight away and
    // nothing is read from the reply.
    if (JsonReader::view(content, RESULT) != SUCC) {
        sendMessage_doneAndRequestRound();
        return;
    }
    readAttackResult(content);
    mCalculator.confirmedByServer(true);
    attackEnd(true);
}

// Stores the outcome without showing it: blood waits in mAttack, and skills, props and statuses
// wait in the calculator until finishAttack. For my throw this runs when the reply arrives, which
// can be in mid-flight; for the opponent's it runs before the first shell is made.
void Fight_1Pvs1P_base::readAttackResult(const rapidjson::Value& content) {
    for (const bool mine : {true, false}) {
        const rapidjson::Value& block = JsonReader::objectOr(content, mine ? MY_PET : OPPONENT_PET);
        (mine ? mAttack.myBloodAfter : mAttack.opponentBloodAfter) =
            stringToInt(JsonReader::stringOr(block, LEFT_BLOOD));
        AttackAnimationCalculator::PetData& calc =
            mine ? mCalculator.getMyPet() : mCalculator.getOpponentPet();
        // Only the first id of each list is used, and an empty or absent list gives an empty
        // string, which clears what was set before.
        const auto first = [&block](const char* name) {
            const std::vector<std::string> ids = readIds(block, name);
            return ids.empty() ? std::string() : ids.front();
        };
        calc.activeSkill = first("during_attack_active_skill");
        calc.passiveSkill = first("during_attack_passive_skill");
        calc.prop = first("during_attack_prop");
        calc.statuses = readIds(block, "after_attack_status");
    }
}

void Fight_1Pvs1P_base::takeOpponentAttack(const rapidjson::Value& content) {
    if (!mOpponentPet.pet || !mMyPet.pet) {
        return;
    }
    if (isCountdownRunning()) {
        roundEnd(false);
    }
    mAttackAnimationRunning = false;
    mAttack.attackerIsMe = false;
    mAttack.force = std::clamp(stringToInt(JsonReader::stringOr(content, FORCE)), 0, 100);
    // The opponent's hit percentage comes from the message and is not worked out from the tracks.
    // Only negative values are raised to zero, as several shells may add up to more than 100.
    mAttack.hitPercentage = std::max(0, stringToInt(JsonReader::stringOr(content, HIT_PERCENTAGE)));
    mAttack.start = gridToPoint(symmetryGridX(readGrid(JsonReader::objectOr(content, GRID))));
    mAttack.target = mMyPet.pet->getPosition();
    readAttackResult(content);
    mCalculator.confirmedByServer(false);
    // Needs the side, force, start and target set above. The tracks here serve to show the flight.
    setupShellTracks();
    execCurAttack();
}

// --- Skill and prop buttons ---------------------------------------------------------------------------

void Fight_1Pvs1P_base::refreshSkillAndPropButtons() {
    mButtonBar->removeAllChildren();
    float x = BUTTON_BAR_FIRST_X;
    // Captures x by reference, which is fine because it is only called within this method. Each
    // button moves x on, so two skills stand at 560 and 690 and the first prop follows at 820.
    const auto addButton = [this, &x](const char* picture, const std::string& id, bool enabled,
                                      bool isSkill) {
        auto* button = engine::ui::Button::create(GameResManager::getAbsPath_gui(picture));
        button->setName(id);
        button->setPosition(engine::Vec2(x, BUTTON_BAR_Y));
        button->setTitleText(id);
        button->setTitleFontSize(BUTTON_FONT_SIZE);
        button->setEnabled(enabled);
        button->setBright(enabled);
        // The listener outlives this call, so it keeps its own copy of the id. It tests the round
        // again at the click, since the button may have been built under a different state.
        button->addClickEventListener([this, id, isSkill](engine::Ref*) {
            if (!mRound.isMyRound || mState != ROUND_RUNNING || mRound.pressed) {
                return;
            }
            if (isSkill) {
                sendMessage_myPetUseSkill(id);
            } else {
                sendMessage_myPetUseProp(id);
            }
        });
        mButtonBar->addChild(button);
        x += BUTTON_BAR_STEP;
    };
    for (const std::string& skill : mMyPet.skills) {
        addButton(SKILL_BUTTON, skill, mCalculator.getMyPet().activeSkill.empty(), true);
    }
    for (const std::string& slot : mMyPet.props) {
        // Used-up slots are empty strings and take no room in the bar.
        if (!slot.empty()) {
            addButton(PROP_BUTTON, slot, mMyPet.usingProp.empty(), false);
        }
    }
}

} // namespace game

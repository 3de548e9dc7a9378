/*
 * Acts out chat actions as chains of tagged actions on the avatars, guarded by a free flag for
 * each person. playAction checks the flags and sexes, then plays either a single action or a
 * couple move in which the sponsor walks over, both act, and the sponsor walks home. Each chain
 * ends by freeing the person and restarting its random stand. That stand runs on scheduler timers
 * instead, which belong to the controller and go with it.
 */
#include "rooms/ChatPersonController.h"

#include "actors/ActionClassify.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/RefPtr.h>
#include <engine/Scheduler.h>

#include <array>
#include <cmath>
#include <utility>

// One couple action: how far beside the partner the sponsor stops, how long both act, what each plays
// and the z-orders set before they play (0 leaves one as it is).
struct ChatPersonController::CoupleMove {
    Person::Action action;
    // A distance without direction; playCouple picks the side of the partner.
    float offset;
    // Negative: the seconds of the action itself.
    float seconds;
    Person::Action sponsorPlays;
    // The partner's part is chosen by the partner's sex: a touched man plays DOG, a touched woman
    // CAT.
    Person::Action malePartnerPlays;
    Person::Action femalePartnerPlays;
    // sponsorZ is applied first. A non-zero femaleZ then sets both persons by sex and overrides
    // it; with femaleZ at 0, maleZ is not read.
    int sponsorZ;
    int femaleZ;
    int maleZ;
};

namespace {

using Move = ChatPersonController::CoupleMove;
constexpr float OWN_SECONDS = -1.0f;

// The actions listed here are exactly those that need both persons. In the HUG row the woman gets
// 115 and the man 105, whoever started it, so she is drawn in front.
constexpr std::array<Move, 6> COUPLE_MOVES{{
    {Person::CONCERN, 170, 2.0f, Person::CONCERN, Person::SAD, Person::SAD, 0, 0, 0},
    {Person::KISS, 200, OWN_SECONDS, Person::KISS, Person::KISSED, Person::KISSED, 120, 0, 0},
    {Person::HUG, 200, OWN_SECONDS, Person::HUG, Person::HUG, Person::HUG, 0, 115, 105},
    {Person::TOUCH, 200, OWN_SECONDS, Person::TOUCH, Person::DOG, Person::CAT, 105, 0, 0},
    {Person::HURT, 260, OWN_SECONDS, Person::HURT, Person::SORRY, Person::SORRY, 0, 0, 0},
    {Person::HAND_IN_HAND, 210, OWN_SECONDS, Person::HAND_IN_HAND, Person::HAND_IN_HAND, Person::HAND_IN_HAND,
     105, 0, 0},
}};

const Move* findMove(Person::Action action) {
    for (const Move& move : COUPLE_MOVES) {
        if (move.action == action) {
            return &move;
        }
    }
    return nullptr;
}

// Half of lrand48's range: a draw below it is the first stand.
constexpr long HALF_RANDOM_RANGE = 1L << 30;

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

// Runs the step on the person after the delay, as a choreography action of the person. The step reaches
// the controller only while there is one, so a step left behind never creates a new one.
void runAfter(Person* person, float seconds, std::function<void(ChatPersonController&)> step) {
    auto* sequence = engine::Sequence::create(
        engine::DelayTime::create(seconds), engine::CallFunc::create([step = std::move(step)] {
            if (ChatPersonController* controller = ChatPersonController::peekInstance()) {
                step(*controller);
            }
        }));
    // The tag lets stopChoreography cancel a pending step when the avatar is given back.
    sequence->setTag(ChatPersonController::CHOREOGRAPHY_TAG);
    person->runAction(sequence);
}

} // namespace

ChatPersonController* ChatPersonController::sInstance = nullptr;

ChatPersonController* ChatPersonController::getInstance() {
    if (sInstance == nullptr) {
        sInstance = new ChatPersonController();
    }
    return sInstance;
}

ChatPersonController* ChatPersonController::peekInstance() {
    return sInstance;
}

void ChatPersonController::releaseInstance() {
    // The pointer is cleared before the delete, so peekInstance already gives null while the
    // destructor runs. With no instance this deletes null, which does nothing.
    delete std::exchange(sInstance, nullptr);
}

void ChatPersonController::stopChoreography(Person* person) {
    if (person != nullptr) {
        person->stopAllActionsByTag(CHOREOGRAPHY_TAG);
    }
}

ChatPersonController::ChatPersonController() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    mMeHomePosition = engine::Vec2(visible.width * 5 / 6, visible.height / 9);
    mSpouseHomePosition = engine::Vec2(visible.width / 6, visible.height / 9);
}

// The stand timers capture this controller, so both must go before it does. The keys have to match
// those of randomStandKey. During shutdown there may be no director left to ask.
ChatPersonController::~ChatPersonController() {
    if (engine::Director* director = engine::Director::getInstanceOrNull()) {
        director->getScheduler()->unschedule(std::string(RANDOM_STAND_KEY) + ME_SUFFIX, this);
        director->getScheduler()->unschedule(std::string(RANDOM_STAND_KEY) + SPOUSE_SUFFIX, this);
    }
}

// The sign of the x scale mirrors the picture, so only its size is replaced: with AVATAR_SCALE at
// 0.8, an x scale of -1 becomes -0.8.
void ChatPersonController::scaleKeepingFacing(Person* person) {
    const float sign = person->getScaleX() < 0.0f ? -1.0f : 1.0f;
    person->setScaleX(sign * AVATAR_SCALE);
    person->setScaleY(AVATAR_SCALE);
}

bool ChatPersonController::isCoupleAction(Person::Action action) {
    return findMove(action) != nullptr;
}

bool ChatPersonController::isFree(const Person* person) const {
    return person->mIsMe ? mIsMeFree : mIsSpouseFree;
}

void ChatPersonController::setFree(const Person* person, bool free) {
    (person->mIsMe ? mIsMeFree : mIsSpouseFree) = free;
}

const engine::Vec2& ChatPersonController::getHomePosition(const Person* person) const {
    return person->mIsMe ? mMeHomePosition : mSpouseHomePosition;
}

// One key for each person, so that restarting one person's stand timer leaves the other's running.
std::string ChatPersonController::randomStandKey(const Person* person) {
    return std::string(RANDOM_STAND_KEY) + (person->mIsMe ? ME_SUFFIX : SPOUSE_SUFFIX);
}

// A single action needs only a free sponsor, so the partner may be absent or busy; a couple action
// needs both present and free. Some actions also depend on the sponsor's sex: a man cannot start
// HURT, nor a woman DOG. The rule binds the sponsor alone, so a partner's answering part is not
// checked.
bool ChatPersonController::canPlayAction(const Person* me, const Person* partner, Person::Action action,
                                         bool isMeSponsor) const {
    const Person* sponsor = isMeSponsor ? me : partner;
    const Person* target = isMeSponsor ? partner : me;
    if (sponsor == nullptr || !isFree(sponsor)) {
        return false;
    }
    if (isCoupleAction(action) && (target == nullptr || !isFree(target))) {
        return false;
    }
    switch (action) {
    case Person::DOG:
        return sponsor->isMale();
    case Person::CAT:
    case Person::HURT:
    case Person::BIGAUNT:
        return !sponsor->isMale();
    default:
        return true;
    }
}

void ChatPersonController::playAction(Person* me, Person* partner, Person::Action action, bool isMeSponsor) {
    if (!canPlayAction(me, partner, action, isMeSponsor)) {
        return;
    }
    Person* sponsor = isMeSponsor ? me : partner;
    Person* target = isMeSponsor ? partner : me;
    if (const Move* move = findMove(action)) {
        playCouple(sponsor, target, *move);
        return;
    }
    playSingleAction(sponsor, action, SINGLE_ACTION_SECONDS);
}

// Marks the person busy, and the delayed change to the normal stand frees it again. A negative
// length counts as 0.
void ChatPersonController::playSingleAction(Person* person, Person::Action action, float seconds) {
    setFree(person, false);
    person->play(action);
    changeToNormalStandDelayTime(person, seconds < 0.0f ? 0.0f : seconds);
}

void ChatPersonController::changeToNormalStandDelayTime(Person* person, float seconds) {
    runAfter(person, seconds > 0.0f ? seconds : 0.0f, [person](ChatPersonController& controller) {
        // Freed first, because playRandomStand refuses a busy person and would only drop its
        // timer.
        controller.setFree(person, true);
        controller.playRandomStand(0.0f, person);
        scaleKeepingFacing(person);
        // Undoes the z-order that a couple move may have set.
        person->setLocalZOrder(STAND_Z_ORDER);
    });
}

float ChatPersonController::walk(Person* person, const engine::Vec2& target, bool turnOnArrival) {
    return walkThen(person, target, turnOnArrival, nullptr);
}

// Walks at constant speed, timed by the horizontal distance alone, and returns the seconds needed.
// On arrival the person is free again before the follow-up runs, so a follow-up that plays an
// action must mark the person busy itself, as playSingleAction does.
float ChatPersonController::walkThen(Person* person, const engine::Vec2& target, bool turnOnArrival,
                                     std::function<void(ChatPersonController&)> then) {
    const float seconds = std::fabs(target.x - person->getPositionX()) / WALK_SPEED;
    // While the person is busy, a stand timer that fires removes itself instead of replacing the
    // walking picture.
    setFree(person, false);
    // Also drops a pending change to the normal stand, which would otherwise free the person in
    // mid-walk.
    person->stopAllActions();
    person->play(Person::WALK);
    auto* arrive = engine::CallFunc::create([person, turnOnArrival, then = std::move(then)] {
        ChatPersonController* controller = peekInstance();
        if (controller == nullptr) {
            return;
        }
        // Set before the follow-up, so the z-orders of a couple move are not overwritten.
        person->setLocalZOrder(STAND_Z_ORDER);
        controller->setFree(person, true);
        if (turnOnArrival) {
            // Flipping the sign turns the avatar round; the stand change that follows keeps the
            // new facing.
            person->setScaleX(-person->getScaleX());
            controller->changeToNormalStandDelayTime(person, 0.0f);
        }
        if (then) {
            then(*controller);
        }
    });
    auto* sequence = engine::Sequence::create(engine::MoveTo::create(seconds, target), arrive);
    sequence->setTag(CHOREOGRAPHY_TAG);
    person->runAction(sequence);
    return seconds;
}

void ChatPersonController::carefor(Person* sponsor, Person* partner) {
    // This and the next five methods start their move without the checks of canPlayAction, so both
    // persons must be non-null. Each dereferences its table entry directly, so its row must stay
    // in COUPLE_MOVES.
    playCouple(sponsor, partner, *findMove(Person::CONCERN));
}

void ChatPersonController::kiss(Person* sponsor, Person* partner) {
    playCouple(sponsor, partner, *findMove(Person::KISS));
}

void ChatPersonController::hug(Person* sponsor, Person* partner) {
    playCouple(sponsor, partner, *findMove(Person::HUG));
}

void ChatPersonController::touch(Person* sponsor, Person* partner) {
    playCouple(sponsor, partner, *findMove(Person::TOUCH));
}

void ChatPersonController::abuse(Person* sponsor, Person* partner) {
    playCouple(sponsor, partner, *findMove(Person::HURT));
}

void ChatPersonController::hand(Person* sponsor, Person* partner) {
    playCouple(sponsor, partner, *findMove(Person::HAND_IN_HAND));
}

// Plays a move in three stages, each started by the end of the one before: the walk to the
// partner, the acting of both for the same time, and the sponsor's walk home.
void ChatPersonController::playCouple(Person* sponsor, Person* partner, const CoupleMove& move) {
    setFree(sponsor, false);
    const engine::Vec2 partnerAt = partner->getPosition();
    const float middle = engine::Director::getInstance()->getVisibleSize().width / 2;
    // Stops on the side towards the middle of the screen. With a width of 1080 and a KISS offset
    // of 200, a partner at 180 is approached to 380, and one at 900 to 700.
    const engine::Vec2 beside(partnerAt.x > middle ? partnerAt.x - move.offset : partnerAt.x + move.offset,
                              partnerAt.y);
    const float seconds =
        move.seconds < 0.0f ? ActionClassify::personActionToSecond(move.action) : move.seconds;
    // Capturing the move by reference works because it is a row of the constant table, which lives
    // as long as the program.
    walkThen(sponsor, beside, false, [sponsor, partner, &move, seconds](ChatPersonController& controller) {
        if (move.sponsorZ != 0) {
            sponsor->setLocalZOrder(move.sponsorZ);
        }
        if (move.femaleZ != 0) {
            for (Person* person : {sponsor, partner}) {
                person->setLocalZOrder(person->isMale() ? move.maleZ : move.femaleZ);
            }
        }
        controller.playSingleAction(sponsor, move.sponsorPlays, seconds);
        controller.playSingleAction(
            partner, partner->isMale() ? move.malePartnerPlays : move.femalePartnerPlays, seconds);
        // Added after the sponsor's own stand change of the same length, so it runs after it.
        runAfter(sponsor, seconds, [sponsor, partner](ChatPersonController& later) {
            later.changeToNormalStandDelayTime(partner, 0.0f);
            // Turned for the way back; the turn on arrival flips the sign again, so the sponsor
            // ends up facing as before the move.
            sponsor->setScaleX(-sponsor->getScaleX());
            later.walk(sponsor, later.getHomePosition(sponsor), true);
        });
    });
}

// Picks one of two stands with even chances and schedules itself again after a random delay, so
// the avatar keeps changing pose until it is busy or the controller goes. For a busy person it
// only removes the timer, and the next change to the normal stand starts the cycle again.
void ChatPersonController::playRandomStand(float, Person* person) {
    const std::string key = randomStandKey(person);
    if (!isFree(person)) {
        scheduler()->unschedule(key, this);
        return;
    }
    person->play(engine::Random::next() < HALF_RANDOM_RANGE ? Person::STAND : Person::STAND_2);
    // Removes a timer still waiting from an earlier direct call, so each person has at most one.
    scheduler()->unschedule(key, this);
    const long delay = MIN_STAND_DELAY + engine::Random::below(MAX_STAND_DELAY - MIN_STAND_DELAY + 1);
    // The timer holds its own reference, which keeps the person alive until it fires or is
    // unscheduled.
    engine::RefPtr<Person> held(person);
    scheduler()->scheduleOnce([this, held](float elapsed) { playRandomStand(elapsed, held.get()); }, this,
                              static_cast<float>(delay), key);
}

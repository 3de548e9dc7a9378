#pragma once

#include "actors/Person.h"

#include <engine/Geometry.h>

#include <functional>

#include <string>

// Acts out the chat actions on the couple's two avatars in a chat view: a mood played by one partner for
// a moment, or a couple action in which the sponsor walks up to the other, both play their parts and the
// sponsor walks home again. Between actions each avatar changes its idle stand every 15 to 30 s. One per
// process, shared by every chat view; each view releases it when it goes. Which flag and home position
// belong to an avatar follows from its is-me flag. Frame thread only.
class ChatPersonController {
public:
    // The random-stand timer keys are this followed by the suffix of the avatar.
    static constexpr const char* RANDOM_STAND_KEY = "RandomStand";
    static constexpr const char* ME_SUFFIX = "Me";
    static constexpr const char* SPOUSE_SUFFIX = "Spouse";
    // Units per second, counted along x only.
    static constexpr float WALK_SPEED = 512.0f;
    static constexpr float SINGLE_ACTION_SECONDS = 2.5f;
    static constexpr float AVATAR_SCALE = 0.9f;
    static constexpr int STAND_Z_ORDER = 110;
    // Whole seconds between two idle stands, both inclusive.
    static constexpr long MIN_STAND_DELAY = 15;
    static constexpr long MAX_STAND_DELAY = 30;
    // Tag of every action that the controller and the chat views run on an avatar.
    static constexpr int CHOREOGRAPHY_TAG = 0xC4A7;

    // Created on first call, with both avatars free and the home positions of the visible area.
    static ChatPersonController* getInstance();
    // Null when there is none; never creates one.
    static ChatPersonController* peekInstance();
    // Destroys the instance, if any: its random-stand timers stop.
    static void releaseInstance();
    // Stops the walks and delayed stand changes running on the avatar. A view calls it for both avatars
    // when it goes, so that nothing it started acts on them in the next scene.
    static void stopChoreography(Person* person);

    static bool isCoupleAction(Person::Action action);
    // Scales the avatar to 0.9, keeping the sign of its x scale (the way it faces).
    static void scaleKeepingFacing(Person* person);

    // The sponsor must be free, and so must the other for a couple action; some moods belong to one sex.
    bool canPlayAction(const Person* me, const Person* partner, Person::Action action,
                       bool isMeSponsor) const;
    // Plays a mood for 2.5 s or runs the couple action's choreography; nothing when it cannot be played.
    void playAction(Person* me, Person* partner, Person::Action action, bool isMeSponsor);

    // The person is busy while it plays the action, then returns to its stand after the seconds.
    void playSingleAction(Person* person, Person::Action action, float seconds);
    // After the seconds (0 when not positive) the person is free again and back in its random stand,
    // scaled to 0.9 facing as before, at z-order 110.
    void changeToNormalStandDelayTime(Person* person, float seconds);
    // Walks the person to the target, busy until it arrives; returns the walking time in seconds.
    float walk(Person* person, const engine::Vec2& target, bool turnOnArrival);

    // The couple actions, each with its sponsor and its partner.
    void carefor(Person* sponsor, Person* partner);
    void kiss(Person* sponsor, Person* partner);
    void hug(Person* sponsor, Person* partner);
    void touch(Person* sponsor, Person* partner);
    void abuse(Person* sponsor, Person* partner);
    void hand(Person* sponsor, Person* partner);

    // Plays one of the two stands and draws the time of the next one; a busy person's timer is cancelled
    // instead. The elapsed time of the timer plays no part.
    void playRandomStand(float elapsed, Person* person);

    bool isFree(const Person* person) const;
    const engine::Vec2& getHomePosition(const Person* person) const;

    ChatPersonController(const ChatPersonController&) = delete;
    ChatPersonController& operator=(const ChatPersonController&) = delete;

    struct CoupleMove;

private:
    ChatPersonController();
    ~ChatPersonController();

    void setFree(const Person* person, bool free);
    void playCouple(Person* sponsor, Person* partner, const CoupleMove& move);
    // Like walk, with a step that runs right after the arrival.
    float walkThen(Person* person, const engine::Vec2& target, bool turnOnArrival,
                   std::function<void(ChatPersonController&)> then);
    static std::string randomStandKey(const Person* person);

    bool mIsMeFree = true;
    bool mIsSpouseFree = true;
    engine::Vec2 mMeHomePosition;
    engine::Vec2 mSpouseHomePosition;

    static ChatPersonController* sInstance;
};

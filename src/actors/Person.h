#pragma once

#include "actors/FigureItem.h"
#include "actors/FigureKey.h"

#include <engine/Geometry.h>
#include <engine/Node.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::armature {
class Armature;
}

namespace tivoro {
class Button;
}

// The on-screen avatar of one partner: a skeletal armature (held by Boy or Girl), a touch area and a
// speech bubble; it wears figure keys as picture skins on the armature's bones. It also holds the
// numbered actions and their protocol texts. Frame thread only.
class Person : public engine::Node {
public:
    enum Action : int32_t {
        NONE = 0,
        WALK = 1,
        STAND = 2,
        STAND_2 = 3,
        MISS = 4,
        SAD = 5,
        EAT = 6,
        READ = 7,
        ANGRY = 8,
        CONCERN = 9,
        SORRY = 10,
        DOG = 11,
        CAT = 12,
        KISS = 13,
        KISSED = 14,
        TOUCH = 15,
        TOUCHED = 16,
        HURT = 17,
        HUG = 18,
        STAND_HUG = 19,
        STAND_HUGGED = 20,
        WASHBOARD = 21,
        SHAMELESS = 22,
        SLEEP = 23,
        BAD = 24,
        WAKEUP = 25,
        HAPPY = 26,
        SICK = 27,
        TIRED = 28,
        NIGHT = 29,
        BYE = 30,
        SMILE = 31,
        FULL = 32,
        WHY = 33,
        SPEECHLESS = 34,
        REFUSE = 35,
        BIGAUNT = 36,
        SURPRISED = 37,
        HAND_IN_HAND = 38,
        POSE = 39,
        SHAKE_LEG_SIT = 40,
        SHOWER = 41,
        WORK = 42,
        ENTERTAINMENT = 43,
        CHEER = 44,
        UNNAMED_45 = 45,
        PICKUP_CAT = 46,
        CARRY_CAT = 47,
        TOUCH_CAT = 48,
        PLAY_CAT = 49,
    };

    static constexpr Action FIRST_ACTION = WALK;
    static constexpr Action LAST_ACTION = PLAY_CAT;

    // The host's text for an action; actions without one are written as "walk".
    static std::string parseActionToProtocolName(Action action);
    // Exact, case-sensitive; an unknown text gives NONE.
    static Action parseProtocolNameToAction(const std::string& name);
    // Idle poses and activities that look the same at the module host's low frame rate.
    static bool canActionUseLowFrameRate(Action action);

    using ClickCallback = std::function<void(Person*)>;

    // The scene x at which the bubble changes side.
    static constexpr float DEFAULT_BUBBLE_REFERENCE_LINE_X = 540.0f;
    static constexpr int BUBBLE_LINE_WIDTH = 8;
    static constexpr int BUBBLE_FONT_SIZE = 40;
    static constexpr const char* TRANSPARENT_PICTURE = "stage/default/transparent.png";
    static const engine::Color4B BOY_BUBBLE_COLOR;
    static const engine::Color4B GIRL_BUBBLE_COLOR;
    static constexpr const char* BUBBLE_UPDATE_KEY = "Person::updateBubbleMessageWhenMoving";
    static constexpr const char* ACTION_FOLDER = "stage/person/livingRoom/";
    static constexpr const char* OWNER_BOY = "boy";
    static constexpr const char* OWNER_GIRL = "girl";
    // The outfit every avatar wears after init.
    static constexpr const char* DEFAULT_SUIT_ID = "childe";

    ~Person() override;

    bool init() override;
    virtual void setMessage(const std::string& text);
    // The worn keys in ascending type name.
    virtual std::vector<FigureKey> getFigures() const;
    // Ignored unless the key's owner is this avatar's ("boy" or "girl"); an outfit dresses its parts.
    virtual void dressFigure(const FigureKey& key);
    void dressFigures(const std::vector<FigureKey>& keys);
    virtual bool isFacingLeft() const = 0;
    virtual void setFaceLeft(bool left) = 0;
    virtual void play(Action action) = 0;
    // Plays the action from its last frame on.
    virtual void playLastFrame(Action action) = 0;
    virtual void setBoneSkin(const FigureItem::BoneConfig& config) = 0;

    // Runs every frame once a message was shown: rebuilds the bubble when the person crossed the side line.
    void updateBubbleMessageWhenMoving(float dt);

    Action getAction() const { return mAction; }
    bool isMale() const { return mIsMale; }
    const std::string& getMessage() const { return mMessage; }
    engine::Node* getBubbleNode() const { return mBubbleNode; }
    tivoro::Button* getTouchButton() const { return mTouchButton; }

    ClickCallback mClickCallback;
    Action mAction = NONE;
    bool mIsMale = true;
    bool mIsMe = false;
    float mBubbleSideX = DEFAULT_BUBBLE_REFERENCE_LINE_X;
    bool mIsBubbleFacingLeft = false;

protected:
    // What tells the boy from the girl.
    struct Kind {
        const char* armatureName;
        const char* const* owner;
        // True when a negative scale x makes the armature face left.
        bool facesLeftWhenMirrored;
        engine::Vec2 shakeLegSitTouch;
        engine::Vec2 shakeLegSitBubble;
        bool isBoy;
    };

    // The animation that an action shows on an avatar of the kind; "" plays nothing.
    static std::string animationNameOf(const Kind& kind, Action action);
    // Registers the kind's armature files, creates the armature, forgets the armature file again, adds it
    // as a child and retains it. A missing file gives an empty armature and a log line.
    engine::armature::Armature* loadArmature(const Kind& kind);
    // Wears the transparent item of every outfit type of the owner, then the default outfit.
    void dressDefaults(const Kind& kind);
    void playOn(engine::armature::Armature* armature, const Kind& kind, Action action);
    void playLastFrameOn(engine::armature::Armature* armature, const Kind& kind, Action action);
    static bool isFacingLeftOf(const engine::armature::Armature* armature, const Kind& kind);
    static void setFaceLeftOf(engine::armature::Armature* armature, const Kind& kind, bool left);
    // Plays the movement when the armature has one of that name; otherwise the current one goes on.
    static void play(engine::armature::Armature* armature, const std::string& animationName);

private:
    static constexpr int DELAYED_ANIMATION_TAG = 0x5E5E;

    void onBubbleTapped();

    engine::Node* mBubbleNode = nullptr;
    tivoro::Button* mTouchButton = nullptr;
    std::map<std::string, FigureKey> mFigures;
    std::string mMessage;
};

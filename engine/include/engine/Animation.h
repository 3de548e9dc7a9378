#pragma once

#include <engine/ActionInterval.h>
#include <engine/RefPtr.h>
#include <engine/SpriteFrame.h>
#include <engine/Value.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// One frame of a frame animation: a sprite frame shown for a number of delay units.
class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits,
                                  const ValueMap& userInfo = ValueMap());

    SpriteFrame* getSpriteFrame() const { return mSpriteFrame.get(); }
    float getDelayUnits() const { return mDelayUnits; }
    const ValueMap& getUserInfo() const { return mUserInfo; }

private:
    friend class engine::Creation;
    AnimationFrame() = default;

    RefPtr<SpriteFrame> mSpriteFrame;
    float mDelayUnits = 1.0f;
    ValueMap mUserInfo;
};

// A sequence of frames, each lasting its delay units times the delay per unit (seconds), played `loops`
// times.
class Animation : public Ref {
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit = 0.0f, unsigned loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    // A frame of the whole picture; false (with the loader's log line) when it cannot be loaded.
    bool addSpriteFrameWithFile(const std::string& filename);
    void addFrame(AnimationFrame* frame);
    const std::vector<RefPtr<AnimationFrame>>& getFrames() const { return mFrames; }

    void setDelayPerUnit(float seconds) { mDelayPerUnit = seconds; }
    float getDelayPerUnit() const { return mDelayPerUnit; }
    float getTotalDelayUnits() const { return mTotalDelayUnits; }
    // Seconds of one loop.
    float getDuration() const { return mTotalDelayUnits * mDelayPerUnit; }
    void setLoops(unsigned loops) { mLoops = loops; }
    unsigned getLoops() const { return mLoops; }
    // Whether the sprite goes back to the frame it showed before, once the animation stops.
    void setRestoreOriginalFrame(bool restore) { mRestoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return mRestoreOriginalFrame; }

private:
    friend class engine::Creation;
    Animation() = default;

    std::vector<RefPtr<AnimationFrame>> mFrames;
    float mDelayPerUnit = 0.0f;
    float mTotalDelayUnits = 0.0f;
    unsigned mLoops = 1;
    bool mRestoreOriginalFrame = false;
};

// Plays an animation on a sprite target (other targets are left alone).
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animation* getAnimation() const { return mAnimation.get(); }
    // The index of the frame shown last, or -1 before the first.
    int getCurrentFrameIndex() const { return mCurrentFrame; }

private:
    friend class engine::Creation;
    Animate() = default;

    RefPtr<Animation> mAnimation;
    std::vector<float> mSplitTimes;
    RefPtr<SpriteFrame> mOriginalFrame;
    int mCurrentFrame = -1;
    unsigned mExecutedLoops = 0;
};

// Animations by name. Frame thread only.
class AnimationCache {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    void addAnimation(Animation* animation, const std::string& name);
    // Null when none has the name.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);

private:
    AnimationCache() = default;

    std::unordered_map<std::string, RefPtr<Animation>> mAnimations;
};

} // namespace engine

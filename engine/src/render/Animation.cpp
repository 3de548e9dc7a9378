/*
 * Builds frame animations, plays them on sprites and keeps named ones for reuse. An Animation
 * gathers frames with their lengths in delay units. Animate::create turns those lengths into start
 * fractions of one pass, and update maps the action's progress onto them to pick the sprite's
 * frame. stop puts the earlier frame back if startWithTarget saved one. The cache is a single
 * object built on first use.
 */
#include <engine/Animation.h>

#include <engine/Create.h>
#include <engine/Sprite.h>

#include <cmath>

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits, const ValueMap& userInfo) {
    auto* made = engine::create<AnimationFrame>();
    made->mSpriteFrame = frame;
    made->mDelayUnits = delayUnits;
    made->mUserInfo = userInfo;
    return made;
}

Animation* Animation::create() {
    return engine::create<Animation>();
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    Animation* made = create();
    // Null entries are skipped by addSpriteFrame, so the animation can hold fewer frames than the
    // vector.
    for (SpriteFrame* frame : frames) {
        made->addSpriteFrame(frame);
    }
    made->mDelayPerUnit = delayPerUnit;
    made->mLoops = loops;
    return made;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) {
        // One delay unit each, so frames added this way last equally long.
        addFrame(AnimationFrame::create(frame, 1.0f));
    }
}

bool Animation::addSpriteFrameWithFile(const std::string& filename) {
    SpriteFrame* frame = SpriteFrame::create(filename, Rect::ZERO);
    addSpriteFrame(frame);
    return frame != nullptr;
}

void Animation::addFrame(AnimationFrame* frame) {
    if (frame) {
        mFrames.emplace_back(frame);
        mTotalDelayUnits += frame->getDelayUnits();
    }
}

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        return nullptr;
    }
    auto* made = engine::create<Animate>();
    made->mAnimation = animation;
    // A loop count of 0 plays once, and 3 loops take three times the animation's duration.
    made->initWithDuration(animation->getDuration() *
                           static_cast<float>(std::max(1u, animation->getLoops())));
    // Split times are the fractions of a pass at which frames start: delays 1, 1 and 2 give 0,
    // 0.25 and 0.5. They are computed once, so frames added to the animation later get none.
    float accumulated = 0.0f;
    float total = animation->getTotalDelayUnits();
    for (const auto& frame : animation->getFrames()) {
        made->mSplitTimes.push_back(total > 0.0f ? accumulated / total : 0.0f);
        accumulated += frame->getDelayUnits();
    }
    return made;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    mOriginalFrame = (sprite && mAnimation->getRestoreOriginalFrame()) ? sprite->getSpriteFrame() : nullptr;
    // -1 matches no index, so the first update sets a frame even when that is frame 0.
    mCurrentFrame = -1;
    mExecutedLoops = 0;
}

void Animate::stop() {
    if (mOriginalFrame) {
        // Restoring comes before the base stop because it still needs the target.
        if (auto* sprite = dynamic_cast<Sprite*>(getTarget())) {
            sprite->setSpriteFrame(mOriginalFrame.get());
        }
        mOriginalFrame = nullptr;
    }
    ActionInterval::stop();
}

void Animate::update(float t) {
    const auto& frames = mAnimation->getFrames();
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    if (frames.empty() || !sprite) {
        return;
    }
    unsigned loops = std::max(1u, mAnimation->getLoops());
    float scaled = t * static_cast<float>(loops);
    // With 2 loops, t = 0.75 gives scaled = 1.5: pass 1, halfway through.
    auto loop = static_cast<unsigned>(std::floor(scaled));
    if (loop > mExecutedLoops) {
        mExecutedLoops = loop;
        // Forces the frame to be set again in a new pass, even when the index is the same, as with
        // a single frame.
        mCurrentFrame = -1;
    }
    // At the very end the fraction would drop to 0 and select the first frame again, so it is
    // pinned to 1.
    float within = t >= 1.0f ? 1.0f : scaled - std::floor(scaled);
    int index = 0;
    for (size_t i = 0; i < mSplitTimes.size(); ++i) {
        if (mSplitTimes[i] <= within) {
            index = static_cast<int>(i);
        }
    }
    if (t >= 1.0f) {
        index = static_cast<int>(frames.size()) - 1;
    }
    if (index != mCurrentFrame) {
        sprite->setSpriteFrame(frames[static_cast<size_t>(index)]->getSpriteFrame());
        mCurrentFrame = index;
    }
}

namespace {

// Returned by reference, so destroyInstance resets the same pointer that getInstance fills, and a
// later getInstance builds a new cache.
AnimationCache*& cacheSlot() {
    static AnimationCache* instance = nullptr;
    return instance;
}

} // namespace

AnimationCache* AnimationCache::getInstance() {
    AnimationCache*& slot = cacheSlot();
    if (!slot) {
        slot = new AnimationCache();
    }
    return slot;
}

void AnimationCache::destroyInstance() {
    delete cacheSlot();
    cacheSlot() = nullptr;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (animation) {
        // An animation already stored under this name is replaced.
        mAnimations[name] = animation;
    }
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto found = mAnimations.find(name);
    return found == mAnimations.end() ? nullptr : found->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) {
    mAnimations.erase(name);
}

} // namespace engine

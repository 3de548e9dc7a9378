/*
 * Plays movements on an armature's bones by sampling keyframe tracks at a running frame position,
 * and reports progress through callbacks. startMovement() resets the state and resolves one track
 * per bone; update() then turns time into frames, wraps or ends the movement, poses the bones
 * through applyPose() and raises the events of the frames reached. A callback may start another
 * movement, so mGeneration is compared around callbacks, and update() drops its remaining work
 * when it has changed. Positions, blend lengths and event times are counted in frames, not
 * seconds.
 */
#include <engine/armature/ArmatureAnimation.h>

#include <engine/Log.h>
#include <engine/armature/Armature.h>

#include <algorithm>
#include <cmath>

namespace engine::armature {

namespace {

float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

BoneTransform lerp(const BoneTransform& from, const BoneTransform& to, float t) {
    return BoneTransform{lerp(from.x, to.x, t), lerp(from.y, to.y, t), lerp(from.rotation, to.rotation, t),
                         lerp(from.scaleX, to.scaleX, t), lerp(from.scaleY, to.scaleY, t)};
}

// The keyframe in force at a frame and how far the transform has moved towards the next one.
struct Sample {
    const FrameData* frame;
    BoneTransform transform;
};

// Needs at least one keyframe, in rising frame order. With tweened keyframes at 0 and 10, a
// position of 4 lies 0.4 of the way between them. The divisor cannot be zero, because next lies
// strictly after the position and current does not. Ahead of the first keyframe, its pose is held.
Sample sample(const TrackData& track, float at) {
    const std::vector<FrameData>& frames = track.frames;
    auto next = std::upper_bound(frames.begin(), frames.end(), at, [](float value, const FrameData& frame) {
        return value < static_cast<float>(frame.frame);
    });
    if (next == frames.begin()) {
        return Sample{&frames.front(), frames.front().transform};
    }
    const FrameData& current = *(next - 1);
    if (next == frames.end() || !current.tween) {
        return Sample{&current, current.transform};
    }
    const float t =
        (at - static_cast<float>(current.frame)) / static_cast<float>(next->frame - current.frame);
    return Sample{&current, lerp(current.transform, next->transform, t)};
}

} // namespace

ArmatureAnimation::ArmatureAnimation(Armature* armature, ArmatureData* data)
    : mArmature(armature), mData(data) {}

void ArmatureAnimation::play(const std::string& movementName, int durationTo, int loop) {
    const MovementData* movement = mData->getMovement(movementName);
    if (movement == nullptr) {
        log(LOG_NO_MOVEMENT, mData->name.c_str(), movementName.c_str());
        return;
    }
    startMovement(movement, durationTo, loop);
}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int loop) {
    if (index < 0 || static_cast<size_t>(index) >= mData->movements.size()) {
        log(LOG_NO_MOVEMENT, mData->name.c_str(), std::to_string(index).c_str());
        return;
    }
    startMovement(&mData->movements[static_cast<size_t>(index)], durationTo, loop);
}

// A negative durationTo or loop takes the movement's own value; otherwise loop 0 plays once and a
// positive one repeats.
void ArmatureAnimation::startMovement(const MovementData* movement, int durationTo, int loop) {
    ++mGeneration;
    mMovement = movement;
    mLoop = loop < 0 ? movement->loop : loop > 0;
    mFrame = 0;
    // One before frame 0, so that events on frame 0 still count as not yet raised.
    mLastEventFrame = -1;
    mPlaying = true;
    mPaused = false;
    mComplete = false;
    mBlendFrames = static_cast<float>(durationTo < 0 ? movement->blend : durationTo);
    mBlendElapsed = 0;
    mBlendFrom.clear();
    // The old pose must be saved before applyPose() overwrites it. Display indices in the data
    // start at -1, so -2 matches none and the first pose sets the display again.
    for (Bone* bone : mArmature->getBones()) {
        mBlendFrom.push_back(bone->getBoneTransform());
        bone->mAnimationDisplay = -2;
    }
    mTracks.clear();
    for (const BoneData& bone : mData->bones) {
        const TrackData* track = movement->getTrack(bone.name);
        // An empty track becomes null because sample() needs a keyframe; applyPose() uses the
        // setup pose for a null track.
        mTracks.push_back(track != nullptr && !track->frames.empty() ? track : nullptr);
    }
    applyPose();
    // Comes last, since the callback may start another movement whose state must not be
    // overwritten here.
    raiseMovementEvent(MovementEventType::START);
}

void ArmatureAnimation::gotoAndPlay(int frameIndex) {
    if (mMovement == nullptr) {
        return;
    }
    mFrame = static_cast<float>(std::clamp(frameIndex, 0, mMovement->duration - 1));
    // Events on the target frame are still raised by the next update that advances; those before
    // it are skipped.
    mLastEventFrame = static_cast<int>(mFrame) - 1;
    mBlendFrames = 0;
    mPlaying = true;
    mPaused = false;
    mComplete = false;
    applyPose();
}

void ArmatureAnimation::gotoAndPause(int frameIndex) {
    gotoAndPlay(frameIndex);
    // Set after the call, because gotoAndPlay() clears the pause.
    mPaused = mMovement != nullptr;
}

void ArmatureAnimation::pause() {
    mPaused = true;
}

void ArmatureAnimation::resume() {
    mPaused = false;
}

// resume() does not undo this, as update() also needs mPlaying. The movement and frame position
// are kept.
void ArmatureAnimation::stop() {
    mPlaying = false;
    mPaused = false;
}

bool ArmatureAnimation::hasMovement(const std::string& movementName) const {
    return mData->getMovement(movementName) != nullptr;
}

int ArmatureAnimation::getMovementCount() const {
    return static_cast<int>(mData->movements.size());
}

std::vector<std::string> ArmatureAnimation::getMovementNames() const {
    return mData->getMovementNames();
}

int ArmatureAnimation::getRawDuration() const {
    return mMovement == nullptr ? 0 : mMovement->duration;
}

const std::string& ArmatureAnimation::getCurrentMovementID() const {
    static const std::string none;
    return mMovement == nullptr ? none : mMovement->name;
}

int ArmatureAnimation::getCurrentFrameIndex() const {
    return static_cast<int>(mFrame);
}

void ArmatureAnimation::update(float dt) {
    if (mMovement == nullptr || !mPlaying || mPaused || dt <= 0) {
        return;
    }
    // Callbacks may drop the last other reference to the armature.
    RefPtr<Node> keepAlive(mArmature);
    RefPtr<ArmatureAnimation> keepSelf(this);
    // For example, 0.1 s at 30 frames per second and a speed scale of 2 gives 6 frames.
    const float advance = dt * mData->frameRate * mSpeedScale;
    if (advance <= 0) {
        return;
    }
    mBlendElapsed += advance;
    mFrame += advance;
    const int duration = mMovement->duration;
    if (mLoop) {
        // A long step may pass the end more than once. With a duration of 10, position 13 first
        // raises what is left up to frame 9, then wraps to 3; the events of frames 0 to 3 follow
        // below, after the pose is set.
        while (mFrame >= static_cast<float>(duration)) {
            if (!raiseFrameEvents(duration - 1)) {
                return;
            }
            mFrame -= static_cast<float>(duration);
            mLastEventFrame = -1;
            if (!raiseMovementEvent(MovementEventType::LOOP_COMPLETE)) {
                return;
            }
        }
    } else if (mFrame >= static_cast<float>(duration - 1)) {
        mFrame = static_cast<float>(duration - 1);
        applyPose();
        // A false result means that a callback started another movement, which must not be marked
        // as ended. For the same reason mPlaying is cleared before COMPLETE is raised, not after
        // it.
        if (!raiseFrameEvents(duration - 1)) {
            return;
        }
        mPlaying = false;
        mComplete = true;
        raiseMovementEvent(MovementEventType::COMPLETE);
        return;
    }
    applyPose();
    raiseFrameEvents(static_cast<int>(mFrame));
}

// Raises the events after mLastEventFrame up to and including frame, in the order the movement
// lists them: from 3 to 6 it raises those on 4, 5 and 6. The mark moves even without a callback,
// so one set later does not get past events. Returns false once a callback has started another
// movement.
bool ArmatureAnimation::raiseFrameEvents(int frame) {
    const unsigned generation = mGeneration;
    const MovementData* movement = mMovement;
    const int from = mLastEventFrame;
    mLastEventFrame = std::max(mLastEventFrame, frame);
    if (!mFrameCallback) {
        return true;
    }
    for (const EventData& event : movement->events) {
        if (event.frame <= from || event.frame > frame) {
            continue;
        }
        FrameEventCallback callback = mFrameCallback;
        callback(event.bone.empty() ? nullptr : mArmature->getBone(event.bone), event.name, event.frame,
                 static_cast<int>(mFrame));
        if (generation != mGeneration) {
            return false;
        }
    }
    return true;
}

bool ArmatureAnimation::raiseMovementEvent(MovementEventType type) {
    if (!mMovementCallback) {
        return true;
    }
    const unsigned generation = mGeneration;
    const std::string name = mMovement->name;
    MovementEventCallback callback = mMovementCallback;
    callback(mArmature, type, name);
    return generation == mGeneration;
}

// Only the transform is blended: 2 of 8 blend frames gives 0.25 of the way from the saved pose to
// the sampled one. Display, z order and opacity switch at once.
void ArmatureAnimation::applyPose() {
    if (mMovement == nullptr) {
        return;
    }
    const std::vector<Bone*>& bones = mArmature->getBones();
    const float blend = mBlendFrames > 0 ? std::min(mBlendElapsed / mBlendFrames, 1.0f) : 1.0f;
    for (size_t i = 0; i < bones.size() && i < mData->bones.size(); ++i) {
        Bone* bone = bones[i];
        const BoneData& setup = mData->bones[i];
        const TrackData* track = i < mTracks.size() ? mTracks[i] : nullptr;
        BoneTransform target = setup.transform;
        int display = setup.display;
        int z = setup.z;
        int opacity = 255;
        if (track != nullptr) {
            const Sample at = sample(*track, mFrame);
            target = at.transform;
            display = at.frame->display;
            z = at.frame->z;
            opacity = at.frame->opacity;
        }
        bone->applyTransform(blend < 1.0f && i < mBlendFrom.size() ? lerp(mBlendFrom[i], target, blend)
                                                                   : target);
        if (bone->getLocalZOrder() != z) {
            bone->setLocalZOrder(z);
        }
        bone->setOpacity(static_cast<uint8_t>(opacity));
        // Compared with the index last chosen here, not with what the bone shows, so a display set
        // by other code is not reset on every update.
        if (display != bone->mAnimationDisplay) {
            bone->mAnimationDisplay = display;
            bone->changeDisplayWithIndex(display);
        }
    }
}

} // namespace engine::armature

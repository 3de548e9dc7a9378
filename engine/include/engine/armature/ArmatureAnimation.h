#pragma once

#include <engine/Ref.h>
#include <engine/RefPtr.h>
#include <engine/armature/ArmatureData.h>

#include <functional>
#include <string>
#include <vector>

namespace engine::armature {

class Armature;
class Bone;

enum class MovementEventType { START, COMPLETE, LOOP_COMPLETE };

// Plays an armature's movements on the armature's frame clock (the frame loop's dt times the data's
// frame rate times the speed scale). Owned by its armature.
class ArmatureAnimation : public Ref {
public:
    // Fires on the frame thread: START when play begins, COMPLETE when a movement that does not loop
    // reaches its last frame, LOOP_COMPLETE each time a looping one wraps.
    using MovementEventCallback =
        std::function<void(Armature* armature, MovementEventType type, const std::string& movementName)>;
    // Fires when playback reaches an event's frame (bone null for a movement-wide event).
    using FrameEventCallback = std::function<void(Bone* bone, const std::string& eventName,
                                                  int originFrameIndex, int currentFrameIndex)>;

    ArmatureAnimation(Armature* armature, ArmatureData* data);

    // durationTo: blend frames, -1 for the movement's own; loop: -1 as the movement says, 0 once,
    // above 0 looping. An unknown name logs one line and leaves the current movement playing.
    void play(const std::string& movementName, int durationTo = -1, int loop = -1);
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    // Jumps to a frame of the current movement (clamped to it) and plays on, or stays there.
    void gotoAndPlay(int frameIndex);
    void gotoAndPause(int frameIndex);
    void pause();
    void resume();
    void stop();

    bool hasMovement(const std::string& movementName) const;
    int getMovementCount() const;
    std::vector<std::string> getMovementNames() const;
    const ArmatureData* getAnimationData() const { return mData.get(); }
    // Frames of the current movement (0 with none playing).
    int getRawDuration() const;
    const std::string& getCurrentMovementID() const;
    int getCurrentFrameIndex() const;
    bool isPlaying() const { return mPlaying && !mPaused; }
    bool isPaused() const { return mPaused; }
    bool isComplete() const { return mComplete; }
    void setSpeedScale(float speedScale) { mSpeedScale = speedScale; }
    float getSpeedScale() const { return mSpeedScale; }

    void setMovementEventCallFunc(MovementEventCallback callback) { mMovementCallback = std::move(callback); }
    void setFrameEventCallFunc(FrameEventCallback callback) { mFrameCallback = std::move(callback); }

    // Advances by dt seconds; called by the armature once per frame.
    void update(float dt);
    // Poses every bone for the current frame.
    void applyPose();

    static constexpr const char* LOG_NO_MOVEMENT = "Armature: \"%s\" has no movement \"%s\"";

private:
    void startMovement(const MovementData* movement, int durationTo, int loop);
    // Raises the events of whole frames after mLastEventFrame up to frame; false when a callback
    // replaced the movement.
    bool raiseFrameEvents(int frame);
    bool raiseMovementEvent(MovementEventType type);

    Armature* mArmature;
    RefPtr<ArmatureData> mData;
    const MovementData* mMovement = nullptr;
    float mFrame = 0;
    int mLastEventFrame = -1;
    bool mLoop = false;
    bool mPlaying = false;
    bool mPaused = false;
    bool mComplete = false;
    float mSpeedScale = 1;
    float mBlendFrames = 0;
    float mBlendElapsed = 0;
    std::vector<BoneTransform> mBlendFrom;
    // The current movement's track of each bone (by the data's bone order), null for none.
    std::vector<const TrackData*> mTracks;
    // Bumped by every play, so an update notices a callback that started another movement.
    unsigned mGeneration = 0;
    MovementEventCallback mMovementCallback;
    FrameEventCallback mFrameCallback;
};

} // namespace engine::armature

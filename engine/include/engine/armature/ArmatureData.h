#pragma once

#include <engine/Ref.h>
#include <engine/RefPtr.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace engine::armature {

// A bone's local transform relative to its parent bone: points (y up), degrees clockwise, scale factors.
struct BoneTransform {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};

// A bone of the setup pose and the atlas frame names of its displays (index = display index).
struct BoneData {
    std::string name;
    std::string parent;
    BoneTransform transform;
    int z = 0;
    int display = 0;
    std::vector<std::string> displays;
};

// A keyframe of one bone. With tween set, the transform moves linearly towards the next keyframe;
// display, z and opacity hold until the next keyframe.
struct FrameData {
    int frame = 0;
    BoneTransform transform;
    int display = 0;
    int z = 0;
    int opacity = 255;
    bool tween = true;
};

struct TrackData {
    std::string bone;
    std::vector<FrameData> frames;
};

// A named event of a movement, raised when playback reaches its frame; bone may be empty.
struct EventData {
    int frame = 0;
    std::string name;
    std::string bone;
};

// One animation of an armature: its length in frames (frames 0 to duration - 1), whether it loops,
// and the frames over which it blends in from the pose it replaces.
struct MovementData {
    std::string name;
    int duration = 1;
    bool loop = false;
    int blend = 0;
    std::vector<TrackData> tracks;
    std::vector<EventData> events;

    // Null when the bone has no track in this movement.
    const TrackData* getTrack(const std::string& bone) const;
};

// Everything an armature is made from; shared by the data cache and every armature made from it.
class ArmatureData : public Ref {
public:
    std::string name;
    // Frames per second of every movement.
    float frameRate = 24;
    // Parents come before their children.
    std::vector<BoneData> bones;
    std::vector<MovementData> movements;

    const BoneData* getBone(const std::string& boneName) const;
    // Null when there is no movement of that name.
    const MovementData* getMovement(const std::string& movementName) const;
    int getMovementIndex(const std::string& movementName) const;
    std::vector<std::string> getMovementNames() const;
};

} // namespace engine::armature

/*
 * Finds tracks, bones and movements by name with linear searches, where the first match wins and
 * an unknown name gives null or -1.
 */
#include <engine/armature/ArmatureData.h>

namespace engine::armature {

// The result points into the tracks vector, so it holds only while that vector is neither changed
// nor destroyed.
const TrackData* MovementData::getTrack(const std::string& bone) const {
    for (const TrackData& track : tracks) {
        if (track.bone == bone) {
            return &track;
        }
    }
    return nullptr;
}

const BoneData* ArmatureData::getBone(const std::string& boneName) const {
    for (const BoneData& bone : bones) {
        if (bone.name == boneName) {
            return &bone;
        }
    }
    return nullptr;
}

const MovementData* ArmatureData::getMovement(const std::string& movementName) const {
    const int index = getMovementIndex(movementName);
    return index < 0 ? nullptr : &movements[static_cast<size_t>(index)];
}

// The index is the position in movements, the same one that ArmatureAnimation::playWithIndex()
// takes.
int ArmatureData::getMovementIndex(const std::string& movementName) const {
    for (size_t i = 0; i < movements.size(); ++i) {
        if (movements[i].name == movementName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<std::string> ArmatureData::getMovementNames() const {
    std::vector<std::string> names;
    names.reserve(movements.size());
    for (const MovementData& movement : movements) {
        names.push_back(movement.name);
    }
    return names;
}

} // namespace engine::armature

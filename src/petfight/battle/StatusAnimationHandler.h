#pragma once

#include <engine/Node.h>
#include <engine/RefPtr.h>

#include <string>
#include <vector>

namespace game {

// A pet's lasting statuses, each shown by one looping armature on the pet's node. Nothing is shown while
// no target node is set.
class StatusAnimationHandler {
public:
    static constexpr const char* ARMATURE_PROJECT = "ARMATURE_PROJECT";
    static constexpr const char* ARMATURE_ACTION = "ARMATURE_ACTION";
    static constexpr const char* LOG_NO_ARMATURE = "StatusAnimationHandler: status \"%s\" names no armature";

    // The node the armatures are added to (retained).
    void setTargetNode(engine::Node* node) { mTargetNode = node; }
    engine::Node* getTargetNode() const { return mTargetNode.get(); }

    // True when the status's resource folder holds its configuration file.
    static bool validStatus(const std::string& statusId);
    bool hasStatus(const std::string& statusId) const;
    std::vector<std::string> getAllStatus() const { return mStatusIds; }
    // Only a valid status not shown yet, and only with a target node: plays the armature its configuration
    // names, looping, on the target node. A configuration without a usable armature shows an empty one.
    void addStatus(const std::string& statusId);
    void setAllStatus(const std::vector<std::string>& statusIds);
    // Takes every armature off the target node and forgets the statuses; does nothing without a target.
    void removeAllStatus();

private:
    std::vector<std::string> mStatusIds;
    // Parallel to mStatusIds.
    std::vector<engine::RefPtr<engine::Node>> mArmatures;
    engine::RefPtr<engine::Node> mTargetNode;
};

} // namespace game

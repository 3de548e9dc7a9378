#pragma once

#include <engine/Node.h>
#include <engine/RefPtr.h>
#include <engine/armature/ArmatureData.h>

#include <string>
#include <vector>

namespace engine::armature {

class Armature;

// One bone of an armature: a node moved by the armature's animation, showing one of its displays
// (any node, usually a Skin) centred on the bone's origin. Child bones are child nodes drawn by their
// local z among their siblings; the display sits at z 0 below siblings of equal z.
class Bone : public Node {
public:
    static Bone* create(const std::string& name);

    // Puts a display at an index (the list grows with empty slots as needed), replacing the one there;
    // a display shown at that index is swapped at once. A negative index or null display is ignored.
    void addDisplay(Node* display, int index);
    // Shows the display at an index; -1 (or an empty slot, or past the end) shows none.
    void changeDisplayWithIndex(int index, bool force = false);
    void removeDisplay(int index);
    // The display being shown, null when none.
    Node* getDisplayRenderNode() const;
    int getDisplayIndex() const { return mDisplayIndex; }
    size_t getDisplayCount() const { return mDisplays.size(); }

    Bone* getParentBone() const { return mParentBone; }
    Armature* getArmature() const { return mArmature; }

    // For the armature and its animation.
    void setArmature(Armature* armature, Bone* parent);
    void applyTransform(const BoneTransform& transform);
    BoneTransform getBoneTransform() const;

private:
    friend class ArmatureAnimation;

    friend class engine::Creation;
    Bone() = default;
    bool initWithName(const std::string& name);
    void showCurrentDisplay();

    std::vector<RefPtr<Node>> mDisplays;
    int mDisplayIndex = -1;
    Node* mDisplayHolder = nullptr;
    Bone* mParentBone = nullptr;
    Armature* mArmature = nullptr;
    // The display the animation chose last, so a display set by code is only replaced at a keyframe
    // that chooses another one.
    int mAnimationDisplay = -2;
};

} // namespace engine::armature

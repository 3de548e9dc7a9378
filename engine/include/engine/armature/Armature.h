#pragma once

#include <engine/Node.h>
#include <engine/RefPtr.h>
#include <engine/armature/ArmatureAnimation.h>
#include <engine/armature/ArmatureData.h>
#include <engine/armature/Bone.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace engine::armature {

// A skeletal animation node made from cached armature data. Its content size is the box of the setup
// pose's displays, with that box's lower left at the node's (0, 0); the anchor is (0.5, 0.5). The
// animation runs on the frame loop while the armature is in the running scene.
class Armature : public Node {
public:
    // Never null: an unknown name gives an empty armature (no bones, no movements) and one log line.
    static Armature* create(const std::string& name);

    const std::string& getArmatureName() const { return mName; }
    ArmatureAnimation* getAnimation() const { return mAnimation.get(); }
    const ArmatureData* getArmatureData() const { return mData.get(); }
    // Null when the armature has no bone of that name.
    Bone* getBone(const std::string& boneName) const;
    // Bones in the data's order (parents first).
    const std::vector<Bone*>& getBones() const { return mBones; }

    void onEnter() override;
    void update(float dt) override;

    static constexpr const char* LOG_UNKNOWN = "Armature: no armature data named \"%s\"";

private:
    friend class engine::Creation;
    Armature() = default;
    bool initWithName(const std::string& name);
    void buildBones();
    void fitContent();

    std::string mName;
    RefPtr<ArmatureData> mData;
    RefPtr<ArmatureAnimation> mAnimation;
    Node* mRoot = nullptr;
    std::vector<Bone*> mBones;
    std::unordered_map<std::string, Bone*> mBonesByName;
};

} // namespace engine::armature

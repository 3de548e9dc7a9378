/*
 * Builds a tree of bones from armature data found by name and plays movements on it. Setup runs in
 * a fixed order: the bones are created under mRoot in their setup pose, the content box is
 * measured from that pose, and the animation object comes last because it works on the finished
 * bones. mBones keeps the order of the data's bones, and ArmatureAnimation pairs the two lists by
 * index. Once the node is entered, the scheduled update() hands each time step to the animation.
 */
#include <engine/armature/Armature.h>

#include <engine/Create.h>
#include <engine/Log.h>
#include <engine/armature/ArmatureDataManager.h>
#include <engine/armature/Skin.h>

namespace engine::armature {

Armature* Armature::create(const std::string& name) {
    return engine::createWith<Armature>(&Armature::initWithName, name);
}

bool Armature::initWithName(const std::string& name) {
    Node::init();
    mName = name;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    mData = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (!mData) {
        log(LOG_UNKNOWN, name.c_str());
        // An empty armature still answers every call.
        mData = adoptRef(new ArmatureData());
        mData->name = name;
    }
    mRoot = Node::create();
    mRoot->setCascadeOpacityEnabled(true);
    mRoot->setCascadeColorEnabled(true);
    addChild(mRoot);
    buildBones();
    fitContent();
    mAnimation = adoptRef(new ArmatureAnimation(this, mData.get()));
    return true;
}

void Armature::buildBones() {
    for (const BoneData& data : mData->bones) {
        Bone* bone = Bone::create(data.name);
        // Relies on the data listing a parent before its children: a name not built yet gives
        // null, and the bone then hangs on mRoot.
        Bone* parent = data.parent.empty() ? nullptr : getBone(data.parent);
        bone->setArmature(this, parent);
        bone->applyTransform(data.transform);
        for (size_t i = 0; i < data.displays.size(); ++i) {
            bone->addDisplay(Skin::createWithSpriteFrameName(data.displays[i]), static_cast<int>(i));
        }
        bone->changeDisplayWithIndex(data.display, true);
        (parent != nullptr ? static_cast<Node*>(parent) : mRoot)->addChild(bone, data.z);
        mBones.push_back(bone);
        mBonesByName[data.name] = bone;
    }
}

// The content box is the setup pose's displays; the bones are moved so that its lower left is (0, 0).
void Armature::fitContent() {
    Rect box;
    bool any = false;
    for (Bone* bone : mBones) {
        Node* display = bone->getDisplayRenderNode();
        if (display == nullptr || display->getContentSize().width <= 0 ||
            display->getContentSize().height <= 0) {
            continue;
        }
        AffineTransform toRoot = bone->getNodeToParentTransform();
        // Climbs to the top of the bone chain, so the display's box ends up in mRoot's
        // coordinates.
        for (Bone* parent = bone->getParentBone(); parent != nullptr; parent = parent->getParentBone()) {
            toRoot = toRoot.concat(parent->getNodeToParentTransform());
        }
        const Rect rect = toRoot.applyToRect(display->getBoundingBox());
        // The first box is taken as it is, so the default Rect never enters the union. A result at
        // (-30, -10) of 60 by 80 puts mRoot at (30, 10).
        box = any ? box.unionWithRect(rect) : rect;
        any = true;
    }
    mRoot->setPosition(Vec2(-box.origin.x, -box.origin.y));
    setContentSize(box.size);
}

Bone* Armature::getBone(const std::string& boneName) const {
    const auto found = mBonesByName.find(boneName);
    return found == mBonesByName.end() ? nullptr : found->second;
}

void Armature::onEnter() {
    Node::onEnter();
    // Scheduled on every entry: a removal with clean-up drops the update, and the armature may be
    // added again (avatars move between scenes).
    scheduleUpdate();
}

void Armature::update(float dt) {
    mAnimation->update(dt);
}

} // namespace engine::armature

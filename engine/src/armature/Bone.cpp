/*
 * Keeps a bone's displays in an indexed list and shows at most one of them, as the child of a
 * holder node. Adding, removing and switching change the list or the index, then leave it to
 * showCurrentDisplay to bring the holder in line. The armature and parent bone are only recorded
 * here.
 */
#include <engine/armature/Bone.h>

#include <engine/Create.h>

namespace engine::armature {

Bone* Bone::create(const std::string& name) {
    return engine::createWith<Bone>(&Bone::initWithName, name);
}

bool Bone::initWithName(const std::string& name) {
    if (!Node::init()) {
        return false;
    }
    setName(name);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    // Made before any child bone so that the display keeps its place among siblings of equal z.
    mDisplayHolder = Node::create();
    mDisplayHolder->setCascadeOpacityEnabled(true);
    mDisplayHolder->setCascadeColorEnabled(true);
    addChild(mDisplayHolder, 0);
    return true;
}

void Bone::setArmature(Armature* armature, Bone* parent) {
    mArmature = armature;
    mParentBone = parent;
}

void Bone::addDisplay(Node* display, int index) {
    if (display == nullptr || index < 0) {
        return;
    }
    // Displays may come in any order: index 3 on an empty list makes four slots, and 0 to 2 stay
    // null until filled.
    if (static_cast<size_t>(index) >= mDisplays.size()) {
        mDisplays.resize(static_cast<size_t>(index) + 1);
    }
    mDisplays[static_cast<size_t>(index)] = display;
    if (index == mDisplayIndex) {
        showCurrentDisplay();
    }
}

void Bone::removeDisplay(int index) {
    if (index < 0 || static_cast<size_t>(index) >= mDisplays.size()) {
        return;
    }
    // Emptied, not erased, so later displays keep their indices.
    mDisplays[static_cast<size_t>(index)] = nullptr;
    if (index == mDisplayIndex) {
        showCurrentDisplay();
    }
}

void Bone::changeDisplayWithIndex(int index, bool force) {
    if (index == mDisplayIndex && !force) {
        return;
    }
    // An index past the end is kept and shows nothing until addDisplay fills that slot.
    mDisplayIndex = index < 0 ? -1 : index;
    showCurrentDisplay();
}

Node* Bone::getDisplayRenderNode() const {
    if (mDisplayIndex < 0 || static_cast<size_t>(mDisplayIndex) >= mDisplays.size()) {
        return nullptr;
    }
    return mDisplays[static_cast<size_t>(mDisplayIndex)].get();
}

void Bone::showCurrentDisplay() {
    Node* display = getDisplayRenderNode();
    const std::vector<Node*> shown = mDisplayHolder->getChildren();
    // Even a forced change ends here when the right display is already attached.
    if (shown.size() == 1 && shown.front() == display) {
        return;
    }
    // No cleanup, since the display stays in mDisplays and may be shown again.
    mDisplayHolder->removeAllChildrenWithCleanup(false);
    if (display != nullptr) {
        // A display moved here from another bone leaves that one.
        if (display->getParent() != nullptr) {
            display->removeFromParentAndCleanup(false);
        }
        mDisplayHolder->addChild(display);
    }
}

void Bone::applyTransform(const BoneTransform& transform) {
    setPosition(transform.x, transform.y);
    setRotation(transform.rotation);
    setScaleX(transform.scaleX);
    setScaleY(transform.scaleY);
}

BoneTransform Bone::getBoneTransform() const {
    return BoneTransform{getPositionX(), getPositionY(), getRotation(), getScaleX(), getScaleY()};
}

} // namespace engine::armature

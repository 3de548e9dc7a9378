/*
 * Binds the shared Person behaviour to one armature by handing that armature and KIND to Person's
 * helpers. init has to succeed before the other calls, because it loads the armature they work on.
 */
#include "actors/Boy.h"

#include "actors/BoneSkin.h"

#include <engine/Create.h>
#include <engine/armature/Armature.h>

const Person::Kind Boy::KIND{"boyaction", &Person::OWNER_BOY, true, {30.0f, 155.0f}, {20.0f, 320.0f}, true};

Boy* Boy::create() {
    return engine::create<Boy>();
}

Boy::~Boy() {
    // Still null when Person::init failed before the armature was loaded.
    if (mArmature != nullptr) {
        mArmature->release();
    }
}

bool Boy::init() {
    if (!Person::init()) {
        return false;
    }
    mArmature = loadArmature(KIND);
    mIsMale = true;
    dressDefaults(KIND);
    return true;
}

bool Boy::isFacingLeft() const {
    return isFacingLeftOf(mArmature, KIND);
}

void Boy::setFaceLeft(bool left) {
    setFaceLeftOf(mArmature, KIND, left);
}

void Boy::play(Action action) {
    playOn(mArmature, KIND, action);
}

void Boy::playLastFrame(Action action) {
    playLastFrameOn(mArmature, KIND, action);
}

void Boy::setBoneSkin(const FigureItem::BoneConfig& config) {
    BoneSkin::apply(mArmature, config);
}

/*
 * Binds the shared avatar code of Person to one armature: the overrides pass mArmature and KIND to
 * the base helpers, and setBoneSkin hands the armature to BoneSkin. Call init first, since it
 * loads the armature.
 */
#include "actors/Girl.h"

#include "actors/BoneSkin.h"

#include <engine/Create.h>
#include <engine/armature/Armature.h>

const Person::Kind Girl::KIND{"girlaction",    &Person::OWNER_GIRL, false,
                              {65.0f, 140.0f}, {100.0f, 290.0f},    false};

Girl* Girl::create() {
    return engine::create<Girl>();
}

Girl::~Girl() {
    // Null when Person::init failed, because init then returns before loading the armature.
    if (mArmature != nullptr) {
        mArmature->release();
    }
}

bool Girl::init() {
    if (!Person::init()) {
        return false;
    }
    mArmature = loadArmature(KIND);
    mIsMale = false;
    dressDefaults(KIND);
    return true;
}

bool Girl::isFacingLeft() const {
    return isFacingLeftOf(mArmature, KIND);
}

void Girl::setFaceLeft(bool left) {
    setFaceLeftOf(mArmature, KIND, left);
}

void Girl::play(Action action) {
    playOn(mArmature, KIND, action);
}

void Girl::playLastFrame(Action action) {
    playLastFrameOn(mArmature, KIND, action);
}

void Girl::setBoneSkin(const FigureItem::BoneConfig& config) {
    BoneSkin::apply(mArmature, config);
}

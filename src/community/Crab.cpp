/*
 * Sets up the crab's armature and tap area on top of Npc and maps walking and standing to its
 * single movement. The tap area does nothing until setClickedCallback gives it a listener.
 */
#include "community/Crab.h"

#include "community/CommunityFiles.h"
#include "community/CommunityGridMap.h"
#include "ui/Button.h"

#include <engine/Create.h>
#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureAnimation.h>
#include <engine/armature/ArmatureDataManager.h>

const engine::Size Crab::CLICK_SIZE{53.0f, 37.0f};

Crab* Crab::create() {
    return engine::Creation::create<Crab>();
}

bool Crab::init() {
    if (!Npc::init()) {
        return false;
    }
    mArmature = CommunityFiles::loadArmature(CommunityFiles::asset(ARMATURE_ATLAS),
                                             CommunityFiles::asset(ARMATURE_PLIST),
                                             CommunityFiles::asset(ARMATURE_FILE), ARMATURE_NAME);
    // A missing armature does not fail init: the crab is then invisible but still exists, which is
    // why the play methods test the pointer.
    if (mArmature != nullptr) {
        mArmature->setAnchorPoint({0.0f, 0.0f});
        addChild(mArmature);
    }
    mClickArea->setPosition(engine::Vec2());
    mClickArea->setAnchorPoint({0.0f, 0.0f});
    mClickArea->setContentSize(CLICK_SIZE);
    mClickArea->addClickEventListener(nullptr);
    return true;
}

void Crab::playWalk() {
    if (mArmature != nullptr) {
        mArmature->getAnimation()->play(MOVEMENT_WALK);
    }
}

// There is no movement for standing, so the walk is simply stopped.
void Crab::playStand() {
    if (mArmature != nullptr) {
        mArmature->getAnimation()->stop();
    }
}

GridMap::Grid Crab::getNearRandomFreeGrid() {
    return drawNearGrid(CommunityGridMap::PROP_AREA);
}

void Crab::setClickedCallback(const std::function<void(Crab*)>& callback) {
    // An empty function would throw when called on a tap, so it removes the listener instead.
    if (!callback) {
        mClickArea->addClickEventListener(nullptr);
        return;
    }
    mClickArea->addClickEventListener([this, callback](engine::Ref*) { callback(this); });
}

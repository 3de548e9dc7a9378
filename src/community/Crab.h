#pragma once

#include "community/Npc.h"

#include <functional>

namespace engine::armature {
class Armature;
}

// The beach crab: a small armature that scuttles about the beach and never speaks; a tap picks it up.
class Crab : public Npc {
public:
    static constexpr const char* ARMATURE_NAME = "crab";
    static constexpr const char* ARMATURE_ATLAS = "default/community/pic/crab/crab0.png";
    static constexpr const char* ARMATURE_PLIST = "default/community/pic/crab/crab0.plist";
    static constexpr const char* ARMATURE_FILE = "default/community/pic/crab/crab.ExportJson";
    static constexpr const char* MOVEMENT_WALK = "Animation1";
    static const engine::Size CLICK_SIZE;

    static Crab* create();
    bool init() override;
    bool isFacingLeft() override { return true; }
    // Its picture already faces both ways: turning it would only flip it again on every segment.
    void setFaceLeft(bool /*faceLeft*/) override {}
    void setMessage(const std::string& /*text*/) override {}
    void playWalk() override;
    void playStand() override;
    void playRandomAction() override { playStand(); }
    // Stays on the beach.
    GridMap::Grid getNearRandomFreeGrid() override;
    void setClickedCallback(const std::function<void(Crab*)>& callback);

    engine::armature::Armature* getArmature() const { return mArmature; }

private:
    engine::armature::Armature* mArmature = nullptr;
};

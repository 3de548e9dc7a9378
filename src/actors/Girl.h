#pragma once

#include "actors/Person.h"

// The girl's avatar on the "girlaction" armature, drawn facing left: a positive scale x keeps her facing
// left.
class Girl : public Person {
public:
    static Girl* create();

    bool init() override;
    bool isFacingLeft() const override;
    void setFaceLeft(bool left) override;
    void play(Action action) override;
    void playLastFrame(Action action) override;
    void setBoneSkin(const FigureItem::BoneConfig& config) override;

    // Never null after init (an empty armature when its files are missing).
    engine::armature::Armature* getArmature() const { return mArmature; }

private:
    friend class engine::Creation;
    Girl() = default;
    ~Girl() override;

    static const Kind KIND;

    engine::armature::Armature* mArmature = nullptr;
};

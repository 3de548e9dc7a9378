#pragma once

#include "actors/Person.h"

// The boy's avatar on the "boyaction" armature, drawn facing right: a negative scale x turns him left.
class Boy : public Person {
public:
    static Boy* create();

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
    Boy() = default;
    ~Boy() override;

    static const Kind KIND;

    engine::armature::Armature* mArmature = nullptr;
};

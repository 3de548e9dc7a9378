#pragma once

#include "house/ComponentSprite.h"

#include <engine/Geometry.h>

namespace HouseComponent {

// The gift box: it shows its picture at once and jumps for new messages.
class Giftbox : public ComponentSprite {
public:
    static const std::string TYPE;
    static const std::string DEFAULT_PICTURE;

    static Giftbox* create();
    bool init() override;

    using ComponentSprite::setAttr;
    // "newMessageNum" only.
    bool setAttr(const std::string& name, const std::string& value) override;

private:
    friend class engine::Creation;
    Giftbox() = default;

    engine::Vec2 mRestPosition;
};

} // namespace HouseComponent

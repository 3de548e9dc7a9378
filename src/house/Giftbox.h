#pragma once

#include "house/ComponentSprite.h"

#include <engine/Geometry.h>

namespace HouseComponent {

// The gift box: it shows its picture at once and jumps for new messages.
class Giftbox : public ComponentSprite {
public:
    static constexpr const char* TYPE = "giftbox";
    static constexpr const char* DEFAULT_PICTURE = "default/house/defaultTheme/Tessaroc/giftbox/giftbox.png";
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

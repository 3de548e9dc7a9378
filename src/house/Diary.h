/*
 * Declares a house sprite that answers a single attribute, a message count, with a jump.
 */
#pragma once

#include "house/ComponentSprite.h"

#include <engine/Geometry.h>

namespace HouseComponent {

// The diary: it jumps for new messages.
class Diary : public ComponentSprite {
public:
    static constexpr const char* TYPE = "diary";
    static constexpr const char* DEFAULT_PICTURE = "default/house/defaultTheme/Tessaroc/diary/diary.png";
    static Diary* create();
    bool init() override;

    using ComponentSprite::setAttr;
    // "newMessageNum" only.
    bool setAttr(const std::string& name, const std::string& value) override;

private:
    // Lets the engine's creation helper behind create() reach the private constructor.
    friend class engine::Creation;
    Diary() = default;

    // Passed to the badge animation on each change.
    engine::Vec2 mRestPosition;
};

} // namespace HouseComponent

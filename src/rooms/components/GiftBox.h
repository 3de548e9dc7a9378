#pragma once

#include "rooms/components/AttentionComponent.h"

namespace tivoro {

// The bedroom's gift box; it jumps while there are gifts.
class GiftBox : public AttentionComponent {
public:
    static constexpr const char* NAME = "giftbox";
    static const std::string DEFAULT_PICTURE;
    // The button's rest position.
    static const engine::Vec2 POSITION;
    static const float JUMP_SECONDS;

    static GiftBox* create();
    bool init() override;

    using ComponentButton::setAttr;
    // "newMessageNum" only.
    bool setAttr(const std::string& name, const std::string& value) override;

    void startAnimation() override;
    // Puts the box back at once.
    void stopAnimation() override;
};

} // namespace tivoro

#pragma once

#include "rooms/components/AttentionComponent.h"

namespace tivoro {

// The couple's diary on the desk; it jumps while there are new entries.
class Diary : public AttentionComponent {
public:
    static constexpr const char* NAME = "diary";
    static const std::string DEFAULT_PICTURE;
    // The button's rest position.
    static const engine::Vec2 POSITION;
    static const int BUTTON_Z;
    static const float JUMP_SECONDS;

    static Diary* create();
    bool init() override;

    void startAnimation() override;
    void stopAnimation() override;
};

} // namespace tivoro

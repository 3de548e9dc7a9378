#pragma once

#include "rooms/components/RoomComponent.h"

namespace tivoro {

// The bedroom's shop entrance on the bedside table.
class InAppPurchase : public RoomComponent {
public:
    static constexpr const char* NAME = "inAppPurchase";
    static const std::string DEFAULT_PICTURE;
    static const engine::Vec2 POSITION;

    static InAppPurchase* create();
    bool init() override;
};

} // namespace tivoro

#pragma once

#include "rooms/components/ComponentArmature.h"
#include "rooms/components/RoomComponent.h"

namespace tivoro {

// The living-room television: a still picture, or an advertisement playing while there is news, under
// a transparent tap area.
class Television : public RoomComponent {
public:
    static constexpr const char* NAME = "television";
    // The name of the still picture or the playing armature, a child of the component.
    static constexpr const char* TV_NODE_NAME = "TV_NODE_NAME";
    static const std::string DEFAULT_PICTURE;
    static const ComponentArmature ARMATURE;
    static constexpr const char* MOVEMENT_PLAY = "ADplay";
    static const engine::Vec2 POSITION;
    static const engine::Size HIT_AREA;
    static const int BUTTON_Z;

    static Television* create();
    bool init() override;

    using ComponentButton::setAttr;
    // "backgroundPicture" and "newMessageNum": "0" shows the still picture, any other count plays the
    // advertisement.
    bool setAttr(const std::string& name, const std::string& value) override;
};

} // namespace tivoro

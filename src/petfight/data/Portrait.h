#pragma once

#include <engine/Geometry.h>

#include <string>

namespace engine {
class Node;
}

namespace game {

// The round head photo of a player: the photo cut by the portrait stencil over the portrait frame,
// scaled so that the stencil covers size. Never null; a missing picture leaves that part empty, and a
// missing stencil leaves the node unscaled (one log line).
engine::Node* createPortrait(const std::string& photoPath, const engine::Size& size);

struct Portrait {
    static constexpr const char* FRAME = "portrait/frame.png";
    static constexpr const char* STENCIL = "portrait/stencil.png";
    static constexpr float ALPHA_THRESHOLD = 0.5f;
    static constexpr const char* LOG_NO_STENCIL = "\n[createPortrait] stencil \"%s\" has no size";
};

} // namespace game

#pragma once

#include <engine/Sprite.h>

#include <string>

namespace engine::armature {

// A picture shown as a bone's display. Like a sprite, a missing picture gives an empty skin (0 x 0)
// and one log line, never null.
class Skin : public Sprite {
public:
    static Skin* create();
    static Skin* create(const std::string& pictureFile);
    static Skin* createWithSpriteFrameName(const std::string& frameName);

protected:
    friend class engine::Creation;
    Skin() = default;
};

} // namespace engine::armature

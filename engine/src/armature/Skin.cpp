#include <engine/armature/Skin.h>

#include <engine/Create.h>

namespace engine::armature {

Skin* Skin::create() {
    return engine::create<Skin>();
}

Skin* Skin::create(const std::string& pictureFile) {
    // A picture that cannot be loaded still gives an empty skin.
    return engine::createWith<Skin>([&](Skin& skin) { skin.initWithFile(pictureFile); });
}

Skin* Skin::createWithSpriteFrameName(const std::string& frameName) {
    auto* skin = engine::create<Skin>();
    skin->setSpriteFrame(frameName);
    return skin;
}

} // namespace engine::armature

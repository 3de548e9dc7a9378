#include <engine/armature/Skin.h>

namespace engine::armature {

namespace {

template <typename Init>
Skin* made(Skin* skin, Init init)
{
    init(skin);
    skin->autorelease();
    return skin;
}

} // namespace

Skin* Skin::create()
{
    return made(new Skin(), [](Skin* skin) { skin->init(); });
}

Skin* Skin::create(const std::string& pictureFile)
{
    return made(new Skin(), [&](Skin* skin) { skin->initWithFile(pictureFile); });
}

Skin* Skin::createWithSpriteFrameName(const std::string& frameName)
{
    return made(new Skin(), [&](Skin* skin) {
        skin->init();
        skin->setSpriteFrame(frameName);
    });
}

} // namespace engine::armature

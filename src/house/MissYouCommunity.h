#pragma once

#include "house/ComponentSprite.h"

namespace engine::armature {
class Armature;
}

namespace HouseComponent {

// The community entrance of the default theme: an animation that shows whether there is news.
class MissYouCommunity : public ComponentSprite {
public:
    static constexpr const char* TYPE = "communityWobboEntrance";
    static constexpr const char* ARMATURE_FOLDER =
        "default/house/defaultTheme/Tessaroc/communityWobboEntrance/";
    static constexpr const char* ARMATURE_NAME = "communityWobboEntrance";
    static constexpr const char* NORMAL_MOVEMENT = "normal";
    static constexpr const char* NEWS_MOVEMENT = "news";
    static constexpr float ARMATURE_SCALE = 0.5f;
    static constexpr float ARMATURE_X = 42.0f;
    static constexpr float ARMATURE_Y = 90.0f;

    static MissYouCommunity* create();
    bool init() override;

    using ComponentSprite::setAttr;
    // "newMessageNum" only.
    bool setAttr(const std::string& name, const std::string& value) override;

    // Read by the live map when the entrance is tapped.
    bool hasNews() const { return mHasNews; }
    // Null when the entrance's files are missing.
    engine::armature::Armature* getEntrance() const { return mEntrance; }

private:
    friend class engine::Creation;
    MissYouCommunity() = default;

    engine::armature::Armature* mEntrance = nullptr;
    bool mHasNews = false;
};

} // namespace HouseComponent

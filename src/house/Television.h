#pragma once

#include "house/ComponentSprite.h"

namespace HouseComponent {

// The television (type HouseItem::TV_TYPE): an animation that plays an advertisement loop while the host
// reports one.
class Television : public ComponentSprite {
public:
    static constexpr const char* ARMATURE_NAME = "TVAnimation";
    // The default theme's television, used whenever a folder lacks one of its files.
    static constexpr const char* DEFAULT_ARMATURE_FOLDER = "default/house/defaultTheme/Tessaroc/tv/";
    static constexpr const char* NO_AD_MOVEMENT = "noAD";
    static constexpr const char* AD_MOVEMENT = "ADplay";
    static Television* create();
    bool init() override;

    using ComponentSprite::setAttr;
    // "newMessageNum" only.
    bool setAttr(const std::string& name, const std::string& value) override;

    // Shows the television armature of folder (ending in "/"), placed at its config's BASE_POINT. A folder
    // without all four files ("TVAnimation0.png", "TVAnimation0.plist", "TVAnimation.ExportJson",
    // "config.json") is replaced by the default one.
    void setBackgroundArmaturePath(std::string& folder);

    bool hasAdvert() const { return mHasAdvert; }

private:
    friend class engine::Creation;
    Television() = default;

    bool mHasAdvert = false;
};

} // namespace HouseComponent

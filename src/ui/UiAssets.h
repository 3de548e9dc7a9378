#pragma once

#include <engine/Geometry.h>

#include <string>

namespace tivoro {

// Pictures, font and colours that several widgets of the kit share. Picture names are
// relative to the asset root and carry the packaged asset folder.
struct UiAssets {
    static constexpr const char* ASSET_FOLDER = "stage/";
    // Invisible picture for backdrops and tap areas.
    static const std::string TRANSPARENT;
    static const std::string TRANSPARENT_30;
    static const std::string POPUP_BACKGROUND;
    static const std::string POPUP_BUTTON;
    static const std::string POPUP_DISMISS_BUTTON;
    static const std::string PET_NOT_ENOUGH_LEVEL_BOX;
    static const std::string CANDY_ICON;
    static const std::string DIAMOND_ICON;
    // Font name handed to labels that use the system font.
    static constexpr const char* SYSTEM_FONT = "sans-serif";
    // Pink of message, popup and amount texts.
    static const engine::Color4B PINK;
    static const engine::Color4B WHITE;
};

} // namespace tivoro

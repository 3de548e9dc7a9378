/*
 * Defines the shared picture names and colours, with the asset folder put in front of each name.
 * The strings are built during static initialisation, in no fixed order against other source
 * files, so initialisers elsewhere must not read them.
 */
#include "ui/UiAssets.h"

namespace tivoro {

const std::string UiAssets::TRANSPARENT = std::string(ASSET_FOLDER) + "default/transparent.png";
// The percent sign is part of the file name, so this string must not be used as a printf format.
const std::string UiAssets::TRANSPARENT_30 = std::string(ASSET_FOLDER) + "default/transparent30%.png";
const std::string UiAssets::POPUP_BACKGROUND =
    std::string(ASSET_FOLDER) + "default/common/popup_layer_bg.png";
const std::string UiAssets::POPUP_BUTTON =
    std::string(ASSET_FOLDER) + "default/common/popup_layer_button.png";
const std::string UiAssets::POPUP_DISMISS_BUTTON =
    std::string(ASSET_FOLDER) + "default/common/popup_layer_dismissBtn.png";
const std::string UiAssets::PET_NOT_ENOUGH_LEVEL_BOX =
    std::string(ASSET_FOLDER) + "default/petCloakRoom/petNotEnoughLevelMessageBox.png";
const std::string UiAssets::CANDY_ICON = std::string(ASSET_FOLDER) + "default/cloakRoomMall/candy.png";
const std::string UiAssets::DIAMOND_ICON = std::string(ASSET_FOLDER) + "default/cloakRoomMall/diamond.png";
// Red, green, blue and alpha, where 255 in the last place means opaque.
const engine::Color4B UiAssets::PINK{249, 98, 130, 255};
const engine::Color4B UiAssets::WHITE{255, 255, 255, 255};

} // namespace tivoro

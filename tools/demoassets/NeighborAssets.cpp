// The files a visit to a neighbour reads beyond the house and roof maps': the visit's buttons, the
// support button over a neighbour, and the photo session's frame for the couple's group photo.
#include "AssetRegistry.h"

namespace demoassets {

AreaAssets neighborAssets() {
    AreaAssets assets;
    assets.pictures = {
        {"default/neighborHouse/back_button.png", 140, 140, Kind::BUTTON, "back"},
        {"default/neighborHouse/seasideTown_button.png", 150, 150, Kind::BUTTON, "town"},
        {"default/neighborHouse/randomVisit_button.png", 150, 150, Kind::BUTTON, "random"},
        {"default/neighborHouse/support_button.png", 220, 110, Kind::BUTTON, "support"},
        {"default/cloakRoom/photoSessionBackground.png", 500, 500, Kind::SKY, "photo"},
        {"default/cloakRoom/photoSessionForeground.png", 500, 500, Kind::WINDOW, ""},
    };
    return assets;
}

} // namespace demoassets

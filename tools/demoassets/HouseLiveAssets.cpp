// The files the live house and roof maps read beyond the map base's and the decorating maps': the
// exclamation over a tap that cannot be followed.
#include "AssetRegistry.h"

namespace demoassets {

AreaAssets houseLiveAssets() {
    AreaAssets assets;
    assets.pictures = {
        {"default/house/exclamation.png", 40, 90, Kind::BADGE, "!"},
    };
    return assets;
}

} // namespace demoassets

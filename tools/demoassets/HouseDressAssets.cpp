// The files the decorating maps read beside the house map's: the selection circle and its buttons, and the
// default theme's roof handrail.
#include "AssetRegistry.h"

#include <string>

namespace demoassets {

namespace {

const std::string HANDRAIL = "default/house/defaultTheme/Tessaroc/handrail/";

// Four pieces along the roof's two back edges, each four columns of the 8 x 8 roof (tiles 256 x 128) long;
// a piece's centre stands 248 points above the edge, so this height puts its lower side on the edge.
constexpr int HANDRAIL_PIECES = 4;
constexpr int HANDRAIL_WIDTH = 512;
constexpr int HANDRAIL_HEIGHT = 496;

void addHandrail(AreaAssets& assets) {
    std::string config = "{";
    for (int piece = 1; piece <= HANDRAIL_PIECES; ++piece) {
        const std::string name = "handrail_" + std::to_string(piece) + ".png";
        assets.pictures.push_back({HANDRAIL + name, HANDRAIL_WIDTH, HANDRAIL_HEIGHT, Kind::FURNITURE,
                                   "handrail " + std::to_string(piece)});
        config += (piece == 1 ? "\"" : ", \"") + std::to_string(piece) + "\": \"" + name + "\"";
    }
    assets.texts.push_back({HANDRAIL + "config.json", config + "}\n"});
}

} // namespace

AreaAssets houseDressAssets() {
    AreaAssets assets;
    assets.pictures = {
        // The stencil of the circle's ring: opaque inside the circle.
        {"default/house/big_circle.png", 300, 300, Kind::BUTTON, " "},
        {"default/house/cancel_button.png", 110, 110, Kind::BUTTON, "cancel"},
        {"default/house/sure_button.png", 110, 110, Kind::BUTTON, "sure"},
        {"default/house/sure_button_disable.png", 110, 110, Kind::BUTTON, "no"},
        {"default/house/move_button.png", 110, 110, Kind::BUTTON, "move"},
        {"default/house/flip_button.png", 110, 110, Kind::BUTTON, "flip"},
    };
    addHandrail(assets);
    return assets;
}

} // namespace demoassets

#pragma once

#include "DemoAsset.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace demoassets {

// One list of files per area of the game, each in a file of its own (RoomAssets.cpp, ...).
AreaAssets roomAssets();
AreaAssets houseControlAssets();
AreaAssets roomGroundAssets();
AreaAssets houseAssets();
AreaAssets houseLiveAssets();
AreaAssets houseDressAssets();
AreaAssets shopAssets();
AreaAssets roomModuleAssets();
AreaAssets houseGuideAssets();
AreaAssets furnitureAssets();
AreaAssets houseMallAssets();
AreaAssets gashaponAssets();
AreaAssets houseDecorAssets();
AreaAssets communityAssets();
AreaAssets petFightLobbyAssets();
AreaAssets petFightBattleAssets();
AreaAssets neighborAssets();

// A plist of one dictionary of texts by key, in the order given: an area's "config/MUI.plist" (the areas'
// are joined into one), or a list of type names.
std::string localisedTextsPlist(const std::vector<std::pair<const char*, const char*>>& texts);

// A placeholder picture named below a folder; addPicturesBelow adds each as folder + path.
struct PictureBelow {
    const char* path;
    int width;
    int height;
    Kind kind;
    const char* label;
};
void addPicturesBelow(AreaAssets& assets, const std::string& folder, std::span<const PictureBelow> pictures);

struct Area {
    const char* name;
    AreaAssets (*list)();
};

// Every area, in the order its files are written.
const std::vector<Area>& areas();

// The files of every area together. A path that two areas list alike is kept once; listed with
// different contents it is a conflict, reported in `conflicts` (one line each) and kept as the
// first area lists it.
AreaAssets allAssets(std::vector<std::string>* conflicts = nullptr);

} // namespace demoassets

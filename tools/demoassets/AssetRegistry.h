#pragma once

#include "DemoAsset.h"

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

// The localised texts file "config/MUI.plist" of an area: a dictionary of the keys and their texts.
std::string localisedTextsPlist(const std::vector<std::pair<const char*, const char*>>& texts);
AreaAssets houseDecorAssets();
AreaAssets communityAssets();
AreaAssets petFightLobbyAssets();
AreaAssets petFightBattleAssets();
AreaAssets neighborAssets();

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

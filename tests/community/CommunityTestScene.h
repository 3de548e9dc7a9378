#pragma once

#include "../rooms/RoomTestScene.h"

#include <engine/Clock.h>

#include <string>
#include <vector>

class Community;
class CommunityMap;

namespace communitytest {

// The rooms' running scene over the demo asset pack (the town's map, its neighbour file and pictures),
// with a fixed clock and a seeded random source. The town module is loaded as the module host loads it.
class CommunityTestScene : public roomstest::RoomTestScene {
protected:
    CommunityTestScene();
    ~CommunityTestScene() override;

    // The module, created, on the scene, after one frame; the spy cleared.
    Community* loadTown();
    // The reason the module answers for a CONTENT text.
    std::string request(const std::string& content) const;
    // A tap on a cell of the map, as the map's touch handling passes it on.
    void tapCell(int x, int y) const;

    engine::ManualClock mClock;
    engine::ScopedClock mClockScope{mClock};
    Community* mTown = nullptr;
};

} // namespace communitytest

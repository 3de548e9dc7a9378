#pragma once

#include "RoomTestScene.h"

#include "actors/CatStatus.h"
#include "actors/GridMap.h"
#include "actors/PersonStatus.h"

#include <engine/Clock.h>
#include <engine/Geometry.h>
#include <engine/Scene.h>

#include <deque>
#include <string>
#include <vector>

class Cat;
class Person;
class RoomGround;

namespace roomstest {

// The room test scene with what a ground needs: the guide service, a fixed clock (Tuesday 5 March 2024,
// 10:00 local), a writable folder for the settings store, the demo asset pack behind the test's own
// pictures, and furniture pictures whose upper half is opaque and lower half clear (chairs and bed). I am
// the boy, my partner the girl; the pet is adopted. Random numbers come from the engine's seam: seeded,
// or scripted with script().
class GroundTestScene : public RoomTestScene {
protected:
    GroundTestScene();
    ~GroundTestScene() override;

    // Creates the ground and adds it to the running scene; no frame has run yet.
    template <typename Ground> Ground* open() {
        Ground* ground = Ground::create();
        mScene->addChild(ground);
        return ground;
    }

    // Opens the ground of the room named by its scene ("livingRoom", "bedRoom" or "balcony").
    RoomGround* openRoom(const std::string& room);

    // Reports statuses as the host would (without notifying); a partner or pet scene of nullptr is the
    // room's own.
    void report(const std::string& room, PersonStatus::Status me, PersonStatus::Status spouse,
                CatStatus::Status cat = CatStatus::FREE, const char* spouseScene = nullptr,
                const char* catScene = nullptr);
    // Tells the grounds that the reported roles changed.
    static void notifyRoles();
    // The next numbers the engine's random seam gives, in order; once used up, the seeded generator.
    void script(std::initializer_list<long> numbers);
    long scriptedDraws() const { return mDraws; }

    static engine::Vec2 cellPoint(int x, int y);
    static engine::Vec2 cellPoint(const GridMap::Grid& cell) { return cellPoint(cell.x, cell.y); }
    static GridMap::Grid cellOf(const engine::Node* node);
    static void step(float seconds = 1.0f / 60.0f);
    static void stepFor(double seconds);
    // A tap on the opaque (upper) or clear (lower) half of a furniture picture shown by the node.
    static engine::Vec2 opaquePointOf(const engine::Node* node);
    static engine::Vec2 clearPointOf(const engine::Node* node);
    // What the core asked of the host, as "module {content}", since the last clear.
    std::vector<std::string> sent() const { return mSpy.requests(); }
    static std::string myStatusRequest(const std::string& status);
    static std::string transition(const std::string& module, const std::string& view);

    Person* mMe = nullptr;
    Person* mSpouse = nullptr;
    Cat* mCat = nullptr;
    std::string mLeftChairPicture;
    std::string mRightChairPicture;
    std::string mBedPicture;
    engine::ManualClock mClock;

private:
    engine::ScopedClock mClockScope{mClock};
    stagetest::TempDir mWritable;
    std::deque<long> mScript;
    long mDraws = 0;
};

} // namespace roomstest

/*
 * Opens each room with reported statuses and checks the ground it builds: the free and blocked
 * cells, the stacking orders of furniture and menus, and the places the actors take. A report has
 * to come before the room is opened, because the ground reads the statuses from it. The persons
 * and the pet belong to the fixture and move from ground to ground, so a ground is taken out of
 * the scene before the next one opens.
 */
#include "GroundTestScene.h"

#include "actors/Cat.h"
#include "actors/CatManager.h"
#include "actors/CatMenu.h"
#include "actors/Person.h"
#include "actors/PersonManager.h"
#include "actors/PersonMenu.h"
#include "actors/RoleManager.h"
#include "actors/SimpleGridMap.h"
#include "rooms/BalconyGround.h"
#include "rooms/BedRoomGround.h"
#include "rooms/LivingRoomGround.h"

#include <engine/Scene.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using roomstest::GroundTestScene;
using Cells = std::vector<GridMap::Grid>;

class RoomGroundTest : public GroundTestScene {};

// The strip rule leaves 65 of the 100 cells: 15 drop out for x + y above 13 and 20 for a distance
// above 5, with no overlap. The living room's 52 free cells therefore mean that 13 cells inside
// the strip are taken. The listed obstacle cells are a sample of those, and the total catches a
// change in the rest.
TEST_F(RoomGroundTest, FloorIsTheOpenStripLessTheRoomsObstacles) {
    struct Case {
        const char* room;
        Cells obstacleCells;
        int freeCells;
    };
    const std::vector<Case> cases = {
        {"livingRoom", {{0, 0}, {2, 2}, {1, 2}, {4, 1}, {1, 4}}, 52},
        {"bedRoom", {{0, 0}, {3, 2}, {0, 3}, {5, 2}, {6, 2}}, 48},
        {"balcony", {{0, 1}, {1, 3}, {5, 3}, {6, 4}}, 53},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        report(c.room, PersonStatus::STAND, PersonStatus::STAND);
        RoomGround* ground = openRoom(c.room);
        SimpleGridMap* grid = ground->getSimpleGridMap();
        int free = 0;
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 10; ++y) {
                const bool open = std::abs(x - y) <= 5 && x + y <= 13;
                if (!open) {
                    // Cells outside the strip must be blocked in each room, whatever its
                    // furniture.
                    EXPECT_EQ(grid->getGridStatus({x, y}), GridMap::BLOCKED) << x << "," << y;
                }
                // Counts over the whole 10 by 10 square, so a cell wrongly freed outside the strip
                // also changes the total.
                free += grid->getGridStatus({x, y}) == GridMap::FREE ? 1 : 0;
            }
        }
        EXPECT_EQ(free, c.freeCells);
        // Both cells satisfy the strip rule, for example |4 - 8| = 4 and 4 + 8 = 12, but are
        // blocked in all three rooms.
        for (const GridMap::Grid& cell : Cells{{3, 7}, {4, 8}}) {
            EXPECT_EQ(grid->getGridStatus(cell), GridMap::BLOCKED);
        }
        for (const GridMap::Grid& cell : c.obstacleCells) {
            EXPECT_EQ(grid->getGridStatus(cell), GridMap::BLOCKED) << cell.x << "," << cell.y;
        }
        EXPECT_EQ(grid->getObstacles(), ground->getTraits().obstacles);
        // Checks the conversion in both directions, from cell to point and from point back to
        // cell.
        EXPECT_EQ(ground->gridToPoint({0, 0}), cellPoint(0, 0));
        EXPECT_EQ(ground->pointToGrid(cellPoint(3, 5)), GridMap::Grid(3, 5));
        ground->removeFromParent();
    }
}

// Compares names together with z orders, so that a piece of furniture that is missing, doubled or
// moved to another layer fails. Children with names outside the table are ignored.
TEST_F(RoomGroundTest, FurnitureDoorAndMenusStandAtTheirOrders) {
    struct Case {
        const char* room;
        std::vector<std::pair<const char*, int>> children;
    };
    const std::vector<Case> cases = {
        {"livingRoom",
         {{"desk", 2},
          {"diary", 2},
          {"missYouCommunity", 2},
          {"leftchair", 5},
          {"rightchair", 5},
          {"world", 20},
          {"television", 2}}},
        {"bedRoom",
         {{"bed", 2}, {"quilt", 3}, {"bedtable", 3}, {"game", 7}, {"world", 20}, {"inAppPurchase", 3}}},
        {"balcony",
         {{"swingfar", 1},
          {"swingclosed", 4},
          {"world", 20},
          {"CAT_HOUSE_BOTTOM", 8},
          {"CAT_HOUSE_TOP", 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        report(c.room, PersonStatus::STAND, PersonStatus::STAND);
        RoomGround* ground = openRoom(c.room);
        // One entry is added for each matching child. A missing child makes the list shorter than
        // expected and a second child of the same name makes it longer.
        std::vector<std::pair<std::string, int>> found;
        for (engine::Node* child : ground->getChildren()) {
            for (const auto& [name, z] : c.children) {
                if (child->getName() == name) {
                    found.emplace_back(name, child->getLocalZOrder());
                }
            }
        }
        // Copies the names into std::string so that sorting and comparing go by text and not by
        // pointer. Both lists are sorted because the order of the children is not part of the
        // check.
        std::vector<std::pair<std::string, int>> expected(c.children.begin(), c.children.end());
        std::sort(found.begin(), found.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected);
        // The casts give the three menus one common type, which the braced list needs for its type
        // to be deduced.
        for (engine::Node* menu : {static_cast<engine::Node*>(ground->getCatMenu()),
                                   static_cast<engine::Node*>(ground->getMeMenu()),
                                   static_cast<engine::Node*>(ground->getSpouseMenu())}) {
            // ASSERT ends the test here on a null menu, before the next lines dereference it.
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->getParent(), ground);
            EXPECT_EQ(menu->getLocalZOrder(), RoomGround::TOP_Z_ORDER);
        }
        EXPECT_EQ(mMe->getParent(), ground);
        EXPECT_EQ(mSpouse->getParent(), ground);
        EXPECT_EQ(mCat->getParent(), ground);
        // Opening a ground also has to record the room as my person's current scene.
        EXPECT_EQ(mPersons->mMeScene, c.room);
        ground->removeFromParent();
    }
}

} // namespace

namespace {

// Expected places of one actor in one row. Fields left at nullopt or zero are not compared, so a
// row states just what its statuses decide.
struct Placement {
    // Where the actor stands when the ground opens; nullopt: anywhere free.
    std::optional<GridMap::Grid> start;
    // Where the status leaves it once walked.
    std::optional<GridMap::Grid> end;
    // Zero means that the action is not checked; other values are Person or Cat actions, depending
    // on the actor.
    int action = 0;
    bool visible = true;
};

// Checks the end of each walk first and the start afterwards. The start cells are gone once the
// actors have walked, so they are computed again by calling the ground's own placement methods.
TEST_F(RoomGroundTest, StatusesWalkTheActorsToTheirFurniture) {
    using P = PersonStatus;
    using C = CatStatus;
    struct Case {
        const char* id;
        const char* room;
        P::Status me;
        P::Status spouse;
        C::Status cat;
        const char* spouseScene;
        const char* catScene;
        bool boyOnLeftChair;
        Placement mine;
        Placement partner;
        Placement pet;
    };
    // Start and end stay open because a standing actor may be put on any free cell.
    const Placement standing{std::nullopt, std::nullopt, 0, true};
    const Placement petFree{std::nullopt, std::nullopt, 0, true};
    // A partner in another scene walks out through the door and is hidden: in the living room from
    // (2, 7) to (0, 9), in the bedroom from (7, 2) to (9, 0). Both end cells lie outside the
    // walkable strip, as their coordinates differ by 9.
    const std::vector<Case> cases = {
        {"coupleEatsAsLastTime",
         "livingRoom",
         P::EAT,
         P::READ,
         C::FREE,
         nullptr,
         nullptr,
         true,
         {GridMap::Grid(4, 2), GridMap::Grid(4, 1), Person::EAT},
         {GridMap::Grid(2, 4), GridMap::Grid(1, 4), Person::READ},
         petFree},
        {"boySatRightLastTime",
         "livingRoom",
         P::READ,
         P::EAT,
         C::FREE,
         nullptr,
         nullptr,
         false,
         {GridMap::Grid(2, 4), GridMap::Grid(1, 4), Person::READ},
         {GridMap::Grid(4, 2), GridMap::Grid(4, 1), Person::EAT},
         petFree},
        {"livingRoomPartnerAway",
         "livingRoom",
         P::STAND,
         P::EAT,
         C::FREE,
         "bedRoom",
         nullptr,
         true,
         standing,
         {GridMap::Grid(2, 7), GridMap::Grid(0, 9), 0, false},
         petFree},
        {"coupleSleeps",
         "bedRoom",
         P::SLEEP,
         P::SLEEP,
         C::FREE,
         nullptr,
         nullptr,
         true,
         {GridMap::Grid(2, 3), GridMap::Grid(1, 1), Person::SLEEP},
         {GridMap::Grid(2, 3), GridMap::Grid(1, 1), Person::SLEEP},
         petFree},
        {"bedRoomPartnerAway",
         "bedRoom",
         P::STAND,
         P::SLEEP,
         C::FREE,
         "balcony",
         nullptr,
         true,
         standing,
         {GridMap::Grid(7, 2), GridMap::Grid(9, 0), 0, false},
         petFree},
        {"coupleSwings",
         "balcony",
         P::SHAKE_LEG_SIT,
         P::SHAKE_LEG_SIT,
         C::FREE,
         nullptr,
         nullptr,
         true,
         {GridMap::Grid(1, 1), GridMap::Grid(1, 1), Person::SHAKE_LEG_SIT},
         {GridMap::Grid(1, 2), GridMap::Grid(1, 2), Person::SHAKE_LEG_SIT},
         petFree},
        {"petAsleepInNest",
         "balcony",
         P::STAND,
         P::STAND,
         C::SLEEP,
         nullptr,
         nullptr,
         true,
         standing,
         standing,
         {GridMap::Grid(5, 5), GridMap::Grid(6, 3), Cat::SLEEP}},
        {"petElsewhere",
         "balcony",
         P::STAND,
         P::STAND,
         C::FREE,
         nullptr,
         "house",
         true,
         standing,
         standing,
         {GridMap::Grid(2, 7), std::nullopt, 0, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A static member, so it outlasts the ground and has to be set for each row before the
        // room opens. With true my person ends at (4, 1) and the partner at (1, 4); with false the
        // two cells are swapped.
        LivingRoomGround::sIsBoyOnLeftChair = c.boyOnLeftChair;
        report(c.room, c.me, c.spouse, c.cat, c.spouseScene, c.catScene);
        RoomGround* ground = openRoom(c.room);
        // Long enough for the walks to finish, since the cells and actions checked next are those
        // at the end.
        stepFor(6.0);
        // Takes the action as a plain int because persons and the pet report it through different
        // getters.
        const auto checkEnd = [](const engine::Node* actor, const Placement& placement, int action) {
            if (placement.end) {
                EXPECT_EQ(cellOf(actor), *placement.end);
            }
            if (placement.action != 0) {
                EXPECT_EQ(action, placement.action);
            }
        };
        checkEnd(mMe, c.mine, mMe->getAction());
        checkEnd(mSpouse, c.partner, mSpouse->getAction());
        checkEnd(mCat, c.pet, mCat->getCurrentAction());
        EXPECT_EQ(mSpouse->isVisible(), c.partner.visible);
        // Where each would stand when the ground opens with these statuses.
        const RoleManager::Status roles = RoleManager::getInstance()->parseRoleStatusForScene(c.room);
        const auto checkStart = [](const engine::Node* actor, const Placement& placement) {
            if (placement.start) {
                EXPECT_EQ(cellOf(actor), *placement.start);
            }
        };
        // These calls move the actors, so they have to come after the end cells have been checked.
        ground->decidePersonInitPosition(mMe, roles.meStatus);
        checkStart(mMe, c.mine);
        ground->decidePersonInitPosition(mSpouse, roles.spouseStatus);
        checkStart(mSpouse, c.partner);
        ground->decideCatInitPosition(mCat, roles.catStatus);
        checkStart(mCat, c.pet);
        ground->removeFromParent();
        // Removing the ground must show the partner again, also after a row that hid the partner;
        // the same person is used in the next ground.
        EXPECT_TRUE(mSpouse->isVisible());
    }
}

// Compares exact positions, not cells, so the pet has to be at the very point of whoever carries
// it: first my person, then the partner.
TEST_F(RoomGroundTest, ThePetStartsWithItsCarrier) {
    report("livingRoom", PersonStatus::STAND, PersonStatus::STAND, CatStatus::CARRIED_BY_ME);
    open<LivingRoomGround>();
    EXPECT_EQ(mCat->getPosition(), mMe->getPosition());
    // Clears the first ground out of the scene, so that the bedroom opens on its own with the same
    // actors.
    mScene->removeAllChildren();
    report("bedRoom", PersonStatus::STAND, PersonStatus::STAND, CatStatus::CARRIED_BY_SPOUSE);
    open<BedRoomGround>();
    EXPECT_EQ(mCat->getPosition(), mSpouse->getPosition());
}

} // namespace

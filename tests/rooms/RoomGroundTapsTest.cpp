/*
 * Taps one point at a time in a living room, bedroom or balcony ground and checks what the host is
 * sent, which menu opens and where my person ends up. Each table row reports the statuses, opens
 * the room, paints the furniture and pins the actors to known cells before it taps. That order
 * matters: the tap point is computed from the settled scene, and the spy is cleared just before
 * the tap so that messages from the opening do not count. The adoption and login flags live in the
 * managers and outlast a row, so the loop resets them each time.
 */
#include "GroundTestScene.h"

#include "actors/Cat.h"
#include "actors/CatManager.h"
#include "actors/CatMenu.h"
#include "actors/MenuList.h"
#include "actors/Person.h"
#include "actors/PersonManager.h"
#include "actors/PersonMenu.h"
#include "rooms/BalconyGround.h"
#include "rooms/BalconyMenu.h"
#include "rooms/BedRoomGround.h"
#include "rooms/BedRoomMenu.h"
#include "rooms/LivingRoomGround.h"
#include "rooms/LivingRoomMenu.h"
#include "rooms/components/ChairLeft.h"
#include "rooms/components/Potal.h"
#include "support/TouchDriver.h"
#include "ui/Button.h"

#include <engine/ui/Button.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using roomstest::GroundTestScene;
using P = PersonStatus;

// What a tap left open, reduced to one value that a table row can state. ROOM_MENU stands for
// whichever menu the opened room class owns.
enum class Opened { NOTHING, ROOM_MENU, MY_MENU, PARTNER_MENU, PET_MENU, PORTAL_MENU };

// Where my person and the partner stand for a tap, away from the floor cell (5, 5), the blocked cell (3, 7),
// the furniture and the door.
const GridMap::Grid MY_CELL{7, 6};
// The partner is moved here in each row, even when the reported status is SLEEP.
const GridMap::Grid PARTNER_CELL{5, 7};
const GridMap::Grid FLOOR_CELL{5, 5};
// Its coordinates lie well within the floor, yet the grid blocks it, so a tap here must neither
// start a walk nor open a menu.
const GridMap::Grid BLOCKED_CELL{3, 7};
// On the balcony a tap on this cell requests the status shakeLegSit instead of walking my person
// to it.
const GridMap::Grid SWING_CELL{0, 2};
const GridMap::Grid PET_CELL{4, 2};

class RoomGroundTapsTest : public GroundTestScene {
protected:
    // Tells the rooms apart by class. A ground that is neither living room nor bedroom is taken to
    // be the balcony by the static_cast, so a further room class needs its own branch before the
    // last return.
    static bool isRoomMenuOpen(RoomGround* ground) {
        if (auto* living = dynamic_cast<LivingRoomGround*>(ground)) {
            return living->getLivingRoomMenu()->isVisible();
        }
        if (auto* bedroom = dynamic_cast<BedRoomGround*>(ground)) {
            return bedroom->getBedRoomMenu()->isVisible();
        }
        return static_cast<BalconyGround*>(ground)->getBalconyMenu()->isVisible();
    }

    // Collects the open menus instead of returning at the first one, so that two menus open at
    // once fail the size check. EXPECT_LE does not end the call, so the first one found is still
    // returned after such a failure.
    static Opened openedMenu(RoomGround* ground) {
        std::vector<Opened> open;
        if (isRoomMenuOpen(ground)) {
            open.push_back(Opened::ROOM_MENU);
        }
        if (ground->getMeMenu()->isMenuOpened()) {
            open.push_back(Opened::MY_MENU);
        }
        if (ground->getSpouseMenu()->isMenuOpened()) {
            open.push_back(Opened::PARTNER_MENU);
        }
        if (ground->getCatMenu()->isMenuOpened()) {
            open.push_back(Opened::PET_MENU);
        }
        if (ground->getPortal()->isMenuOpened()) {
            open.push_back(Opened::PORTAL_MENU);
        }
        EXPECT_LE(open.size(), 1U);
        return open.empty() ? Opened::NOTHING : open.front();
    }

    // Takes the first child that is an engine button, in child order, and skips other nodes in the
    // list. The picture file name identifies the button; a menu without buttons gives an empty
    // string, which matches no expected name.
    static std::string firstButtonOf(const PersonMenu* menu) {
        for (engine::Node* child : menu->getMenuList()->getChildren()) {
            if (auto* button = dynamic_cast<engine::ui::Button*>(child)) {
                return button->getNormalFile();
            }
        }
        return {};
    }

    // The name must belong to a ComponentButton of the opened room. The inner button is returned
    // because the tap points are computed from its own size and picture.
    static engine::ui::Button* buttonOf(RoomGround* ground, const std::string& name) {
        return dynamic_cast<tivoro::ComponentButton*>(ground->getChildByName(name))->getButton();
    }

    // Shows the room's furniture pictures, as the room paints them: the test's chairs and bed, the
    // default pictures for the rest.
    void paintFurniture(RoomGround* ground) const {
        // A name that yields no ComponentButton in this ground is skipped, which lets one list
        // serve all rooms: the bedroom has a quilt, the living room a desk.
        for (const char* name : {"desk", "diary", "quilt", "bedtable"}) {
            if (auto* component = dynamic_cast<tivoro::ComponentButton*>(ground->getChildByName(name))) {
                EXPECT_TRUE(component->setBackgroundPicture(component->getDefaultBackgroundPicture()));
            }
        }
        // The chair and bed rows depend on these pictures, because they tap an opaque or a clear
        // point of what the button shows.
        for (const auto& [name, picture] :
             {std::pair{"leftchair", mLeftChairPicture}, std::pair{"rightchair", mRightChairPicture},
              std::pair{"bed", mBedPicture}}) {
            if (auto* component = dynamic_cast<tivoro::ComponentButton*>(ground->getChildByName(name))) {
                EXPECT_TRUE(component->setBackgroundPicture(picture));
            }
        }
    }
};

// Rows with an empty message list are as strict as the others: the tap must then send nothing at
// all. A tap on the floor, for example, walks a standing person from (7, 6) to (5, 5), but opens
// my person's menu while eating or asleep and sends a stand request while swinging.
TEST_F(RoomGroundTapsTest, TapsOnTheFloorFurniturePersonsAndPetTellTheHost) {
    using Where = std::function<engine::Vec2(RoomGround*)>;
    const Where floor = [](RoomGround*) { return cellPoint(FLOOR_CELL); };
    // Picks a point by the picture's transparency. An opaque point of the left chair opens the
    // room menu, while a clear point lets the tap through to the floor and my person walks to (4,
    // 0).
    const auto furniture = [](const char* name, bool opaque) {
        return Where([name, opaque](RoomGround* ground) {
            engine::Node* shown = buttonOf(ground, name);
            return opaque ? opaquePointOf(shown) : clearPointOf(shown);
        });
    };
    // Wraps a node lookup into a point lookup. The node is resolved when the row taps, not when
    // the table is built, because the ground does not exist before then and the actors are still
    // to be moved.
    const auto centreOf = [](std::function<const engine::Node*(RoomGround*)> node) {
        return Where([node](RoomGround* ground) {
            const engine::Node* shown = node(ground);
            const engine::Size size = shown->getContentSize();
            return shown->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        });
    };
    const Where me = centreOf([this](RoomGround*) { return mMe->getTouchButton(); });
    const Where partner = centreOf([this](RoomGround*) { return mSpouse->getTouchButton(); });
    const Where pet = centreOf([this](RoomGround*) { return mCat->getTouchButton(); });
    const auto component = [&centreOf](const char* name) {
        return centreOf([name](RoomGround* ground) { return buttonOf(ground, name); });
    };
    // The cast holds for balcony rows alone, so no other room may use this target.
    const Where nest =
        centreOf([](RoomGround* ground) { return static_cast<BalconyGround*>(ground)->getCatHouseTop(); });

    struct Case {
        const char* id;
        const char* room;
        P::Status me;
        Where where;
        std::vector<std::string> sent;
        Opened opened;
        // The cell my person then walks to.
        std::optional<GridMap::Grid> walksTo = std::nullopt;
        // LEFT doubles as the mark for a pet that is not in the room; the loop turns it into a
        // report from another scene.
        CatStatus::Status pet = CatStatus::LEFT;
        // Runs after the flags are reset and before the room is reported and opened, so the ground
        // opens with the changed state.
        std::function<void()> before = nullptr;
        P::Status spouse = P::STAND;
        // The first button of the person menu that opens.
        const char* menuButton = nullptr;
    };
    const auto notAdopted = [this] { mPets->mCatAdoption.mState = CatAdoption::NONE; };
    const auto neverLogined = [this] { mPersons->mSpouseNeverLogined.mValue = true; };
    const std::string toAdopt = R"(pet {"OPERATION":"toAdoptPetView"})";
    // Rows are filled by position, so one that sets a late field such as menuButton has to spell
    // out the defaults of the fields before it.
    const std::vector<Case> cases = {
        {"floorWalks", "livingRoom", P::STAND, floor, {}, Opened::NOTHING, FLOOR_CELL},
        {"blockedCell",
         "livingRoom",
         P::STAND,
         [](RoomGround*) { return cellPoint(BLOCKED_CELL); },
         {},
         Opened::NOTHING},
        {"floorWhileEating",
         "livingRoom",
         P::EAT,
         floor,
         {},
         Opened::MY_MENU,
         std::nullopt,
         CatStatus::LEFT,
         nullptr,
         P::STAND,
         "boyEndButton.png"},
        {"leftChair", "livingRoom", P::STAND, furniture("leftchair", true), {}, Opened::ROOM_MENU},
        {"rightChair", "livingRoom", P::STAND, furniture("rightchair", true), {}, Opened::ROOM_MENU},
        {"clearPartOfChair",
         "livingRoom",
         P::STAND,
         furniture("leftchair", false),
         {},
         Opened::NOTHING,
         GridMap::Grid(4, 0)},
        {"myPerson", "livingRoom", P::STAND, me, {}, Opened::MY_MENU},
        {"partner", "livingRoom", P::STAND, partner, {}, Opened::PARTNER_MENU},
        {"pet", "livingRoom", P::STAND, pet, {}, Opened::PET_MENU, std::nullopt, CatStatus::FREE},
        {"diary",
         "livingRoom",
         P::STAND,
         component("diary"),
         {transition("livingRoom", "diary")},
         Opened::NOTHING},
        {"television",
         "livingRoom",
         P::STAND,
         component("television"),
         {transition("livingRoom", "television")},
         Opened::NOTHING},
        {"door", "livingRoom", P::STAND, component("world"), {}, Opened::PORTAL_MENU},
        {"bed", "bedRoom", P::STAND, furniture("bed", true), {}, Opened::ROOM_MENU},
        {"clearPartOfBed", "bedRoom", P::STAND, furniture("bed", false), {}, Opened::NOTHING},
        {"floorWhileAsleep",
         "bedRoom",
         P::SLEEP,
         floor,
         {},
         Opened::MY_MENU,
         std::nullopt,
         CatStatus::LEFT,
         nullptr,
         P::STAND,
         "boyGetupButton.png"},
        {"partnerAsleep",
         "bedRoom",
         P::STAND,
         partner,
         {},
         Opened::PARTNER_MENU,
         std::nullopt,
         CatStatus::LEFT,
         nullptr,
         P::SLEEP,
         "girlWakeButton.png"},
        {"game", "bedRoom", P::STAND, component("game"), {transition("bedRoom", "game")}, Opened::NOTHING},
        {"shop",
         "bedRoom",
         P::STAND,
         component("inAppPurchase"),
         {transition("bedRoom", "inAppPurchase")},
         Opened::NOTHING},
        {"partnerNeverLogined",
         "bedRoom",
         P::STAND,
         partner,
         {R"(person {"OPERATION":"inviteSpouseToLogin"})"},
         Opened::NOTHING,
         std::nullopt,
         CatStatus::LEFT,
         neverLogined},
        {"bedroomFloorWalks", "bedRoom", P::STAND, floor, {}, Opened::NOTHING, FLOOR_CELL},
        {"swing",
         "balcony",
         P::STAND,
         [](RoomGround*) { return cellPoint(SWING_CELL); },
         {myStatusRequest("shakeLegSit")},
         Opened::NOTHING},
        {"floorWhileSwinging",
         "balcony",
         P::SHAKE_LEG_SIT,
         floor,
         {myStatusRequest("stand")},
         Opened::NOTHING},
        {"balconyFloorWalks", "balcony", P::STAND, floor, {}, Opened::NOTHING, FLOOR_CELL},
        {"nest", "balcony", P::STAND, nest, {}, Opened::ROOM_MENU, std::nullopt, CatStatus::FREE},
        {"nestToAdopt",
         "balcony",
         P::STAND,
         nest,
         {toAdopt},
         Opened::NOTHING,
         std::nullopt,
         CatStatus::FREE,
         notAdopted},
        {"balconyPet", "balcony", P::STAND, pet, {}, Opened::PET_MENU, std::nullopt, CatStatus::FREE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Undoes what an earlier row's before function set; without this, nestToAdopt would make
        // the balconyPet row after it run without an adopted pet.
        mPets->mCatAdoption.mState = CatAdoption::KEEPING;
        mPersons->mSpouseNeverLogined.mValue = false;
        if (c.before) {
            c.before();
        }
        // An absent pet is reported as FREE but in the scene "house", which keeps it out of the
        // opened room.
        const bool petHere = c.pet != CatStatus::LEFT;
        report(c.room, c.me, c.spouse, petHere ? c.pet : CatStatus::FREE, nullptr,
               petHere ? nullptr : "house");
        RoomGround* ground = openRoom(c.room);
        paintFurniture(ground);
        step();
        // Everybody stops where the taps expect them.
        if (c.me == P::STAND) {
            // A walk still running would carry the person on from the cell set next. Persons with
            // another status are left where that status puts them.
            mMe->stopAllActions();
            mMe->setPosition(cellPoint(MY_CELL));
        }
        mSpouse->stopAllActions();
        mSpouse->setPosition(cellPoint(PARTNER_CELL));
        mCat->stopAllActions();
        mCat->setPosition(cellPoint(PET_CELL));
        step();
        mSpy.clear();
        // Computed after the actors were moved, since the person and pet targets follow the
        // current positions.
        const engine::Vec2 point = c.where(ground);
        stagetest::TouchDriver::tap(point.x, point.y);
        EXPECT_EQ(sent(), c.sent);
        EXPECT_EQ(openedMenu(ground), c.opened);
        if (c.menuButton != nullptr) {
            // Any opened value other than MY_MENU selects the partner's menu, so a row may name a
            // button just for these two menus.
            const PersonMenu* menu =
                c.opened == Opened::MY_MENU ? ground->getMeMenu() : ground->getSpouseMenu();
            EXPECT_EQ(firstButtonOf(menu), std::string("stage/person/menu/") + c.menuButton);
        }
        // Gives a walk started by the tap time to finish before the cell is read.
        stepFor(4.0);
        if (c.walksTo) {
            EXPECT_EQ(cellOf(mMe), *c.walksTo);
        } else if (c.me == P::STAND) {
            // A standing person with no target must still be on the starting cell, which shows
            // that the tap did not also count as a floor tap.
            EXPECT_EQ(cellOf(mMe), MY_CELL);
        }
        ground->removeFromParent();
    }
}

} // namespace

// The ways out of a room: the community entrance and the room door with its menu.
#include "ComponentTestScene.h"

#include "actors/CatManager.h"
#include "actors/CatStatus.h"
#include "actors/PersonManager.h"
#include "actors/PersonStatus.h"
#include "bridge/channel/HostSender.h"
#include "rooms/components/MissYouCommunity.h"
#include "rooms/components/Potal.h"

#include <engine/ActionInterval.h>
#include <engine/armature/Armature.h>
#include <engine/ui/Button.h>

#include <string>
#include <vector>

namespace {

using roomstest::ComponentTestScene;
using tivoro::MissYouCommunity;
using tivoro::Potal;

class DoorsTest : public ComponentTestScene {
protected:
    // The tests change the state of these managers, which would otherwise carry over into the next
    // test.
    void TearDown() override {
        CatManager::destroyInstance();
        PersonManager::destroyInstance();
        ComponentTestScene::TearDown();
    }

    // The door as a room sets it up: a tap opens the menu for the room, or closes it.
    Potal* addDoor(void (Potal::*open)()) {
        // The method to open the menu with is passed as a member pointer and captured by value,
        // since the listener is kept beyond this call. The same listener serves both directions:
        // it asks the door whether the menu is open and then closes it or opens it.
        Potal* door = add(Potal::create());
        door->setClickEventListener([open](tivoro::ComponentButton* tapped) {
            auto* potal = static_cast<Potal*>(tapped);
            if (potal->isMenuOpened()) {
                potal->closeMenu();
            } else {
                (potal->*open)();
            }
        });
        return door;
    }

    static void tapButton(const engine::ui::Button* button) {
        // The centre is taken in the button's own coordinates and then converted, so the tap lands
        // right for any anchor, parent or scale.
        const engine::Size size = button->getContentSize();
        tap(button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }
};

TEST_F(DoorsTest, TheCommunityEntranceLeadsToTheCommunityOrItsMailbox) {
    auto* entrance = add(MissYouCommunity::create());
    engine::armature::Armature* armature = entrance->getArmature();
    EXPECT_EQ(armature->getArmatureName(), "communityWobboEntrance");
    EXPECT_EQ(armature->getPosition(), engine::Vec2(700, 950));
    EXPECT_TRUE(entrance->isTapsEnabled());
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "normal");
    // Centred on (706, 910), so the area spans 805 to 1015 in height.
    EXPECT_EQ(entrance->getButton()->getBoundingBox(), engine::Rect(706 - 90, 910 - 105, 180, 210));

    tap({706, 910});
    EXPECT_EQ(sent(), std::vector<std::string>{transition("livingRoom", "missYouCommunity")});

    clearSent();
    ASSERT_TRUE(entrance->setAttr(MissYouCommunity::ATTR_NEW_MESSAGE_NUM, std::string("2")));
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "news");
    // The lower edge stays at 805 while the upper one rises from 1015 to 1115. The point (706,
    // 1100) therefore lies only in this larger area.
    EXPECT_EQ(entrance->getButton()->getBoundingBox(), engine::Rect(706 - 90, 960 - 155, 180, 310));
    // The mail's taller area reaches above the normal one.
    tap({706, 1100});
    EXPECT_EQ(sent(), std::vector<std::string>{transition("livingRoom", "missYouCommunityMailbox")});
    // Opening the mailbox puts the entrance back to normal.
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "normal");
    clearSent();
    // The same point now lies above the area, so silence shows that the tap area shrank along with
    // the movement.
    tap({706, 1100});
    EXPECT_TRUE(sent().empty());

    // A count of "0" on an entrance that is already back to normal must leave it there.
    ASSERT_TRUE(entrance->setAttr(MissYouCommunity::ATTR_NEW_MESSAGE_NUM, std::string("0")));
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "normal");
}

TEST_F(DoorsTest, AnEntranceShownForDisplayOnlySendsNothing) {
    auto* entrance = add(MissYouCommunity::create());
    // Only the sending of messages is switched off. The animation can still be changed, as the end
    // of the test shows.
    entrance->setTapsEnabled(false);
    tap({706, 910});
    // Starts the news state directly, without going through the count attribute.
    entrance->runNewMessageAction();
    // At height 960 the tap is inside both the normal and the news area, so it cannot miss because
    // of the area's size.
    tap({706, 960});
    EXPECT_TRUE(sent().empty());
    // A tap that is ignored must not put the entrance back to normal either, unlike a tap that
    // opens the mailbox.
    EXPECT_EQ(entrance->getArmature()->getAnimation()->getCurrentMovementID(), "news");
}

TEST_F(DoorsTest, TheDoorsMenuOpensAndClosesWithTapsOnTheDoor) {
    Potal* door = addDoor(&Potal::openAtLivingRoom);
    EXPECT_FALSE(door->isMenuOpened());
    for (engine::ui::Button* button :
         {door->getOutdoorButton(), door->getFirstDestinationButton(), door->getSecondDestinationButton()}) {
        EXPECT_FALSE(button->isVisible());
        EXPECT_EQ(button->getZoomScale(), tivoro::ComponentButton::ZOOM_SCALE);
    }
    EXPECT_EQ(door->getOutdoorButton()->getPosition(), engine::Vec2(788, 108));
    EXPECT_EQ(door->getFirstDestinationButton()->getPosition(), engine::Vec2(829, 273));
    EXPECT_EQ(door->getSecondDestinationButton()->getPosition(), engine::Vec2(989, 333));

    // A door that was wiggling stands upright again when tapped.
    door->getButton()->runAction(engine::RotateTo::create(10, 20));
    step(1);
    tapButton(door->getButton());
    EXPECT_TRUE(door->isMenuOpened());
    EXPECT_EQ(door->getButton()->getRotation(), 0);
    // Resetting the rotation alone would not do, since a turn still running would tilt the door
    // again in the next frame.
    EXPECT_EQ(door->getButton()->getNumberOfRunningActions(), 0u);
    for (engine::ui::Button* button :
         {door->getOutdoorButton(), door->getFirstDestinationButton(), door->getSecondDestinationButton()}) {
        EXPECT_TRUE(button->isVisible());
    }
    tapButton(door->getButton());
    EXPECT_FALSE(door->isMenuOpened());
    EXPECT_FALSE(door->getFirstDestinationButton()->isVisible());
    // Opening and closing the menu is a local matter. Only choosing a destination talks to the
    // host.
    EXPECT_TRUE(sent().empty());
}

TEST_F(DoorsTest, EachRoomsMenuLeadsToTheOtherTwoRoomsAndOutdoors) {
    // One room with the two destinations its menu offers: the picture on each button and the scene
    // name sent when it is tapped.
    struct Case {
        // Also serves as my current scene and as the module the messages are sent for, so it must
        // be the room's exact name.
        const char* id;
        void (Potal::*open)();
        std::string first;
        const char* firstScene;
        std::string second;
        const char* secondScene;
    };
    // No room lists itself, and the living room comes first wherever it is offered.
    const std::vector<Case> cases = {
        {"livingRoom", &Potal::openAtLivingRoom, Potal::BED_ROOM_PICTURE, "bedRoom", Potal::BALCONY_PICTURE,
         "balcony"},
        {"bedRoom", &Potal::openAtBedRoom, Potal::LIVING_ROOM_PICTURE, "livingRoom", Potal::BALCONY_PICTURE,
         "balcony"},
        {"balcony", &Potal::openAtBalcony, Potal::LIVING_ROOM_PICTURE, "livingRoom", Potal::BED_ROOM_PICTURE,
         "bedRoom"},
    };
    PersonManager* persons = PersonManager::getInstance();
    CatManager* pets = CatManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        persons->mMeScene = c.id;
        // Both states are set again for each row, because the row before ends with me asleep.
        persons->mMeStatus = PersonStatus(PersonStatus::STAND, "", 0);
        pets->mStatus = CatStatus(CatStatus::FREE, "", 0);
        Potal* door = addDoor(c.open);
        tapButton(door->getButton());
        ASSERT_TRUE(door->isMenuOpened());
        EXPECT_EQ(door->getFirstDestinationButton()->getNormalFile(), c.first);
        EXPECT_EQ(door->getSecondDestinationButton()->getNormalFile(), c.second);
        EXPECT_EQ(door->getOutdoorButton()->getNormalFile(), Potal::OUTDOOR_PICTURE);
        // Makes the list compared at the end begin with the first destination.
        clearSent();

        tapButton(door->getFirstDestinationButton());
        // The menu stays open until the scene changes.
        EXPECT_TRUE(door->isMenuOpened());
        // A pet that follows me comes along.
        pets->mStatus = CatStatus(CatStatus::FOLLOW_ME, "", 0);
        // The menu being still open is what allows a second and a third choice on the same door.
        tapButton(door->getSecondDestinationButton());
        // Leaving while asleep asks the host to stand me up as well.
        pets->mStatus = CatStatus(CatStatus::FREE, "", 0);
        persons->mMeStatus = PersonStatus(PersonStatus::SLEEP, "bed", 0);
        tapButton(door->getOutdoorButton());
        // The whole list is compared, so both order and absence count. The first tap sends only
        // its transition, because the pet is free. The second adds the pet's move to the same
        // scene. The third leads to seasideTown with no pet message, as the pet is free again, and
        // then asks for me to stand.
        EXPECT_EQ(
            sent(),
            (std::vector<std::string>{
                transition(c.id, c.firstScene),
                transition(c.id, c.secondScene),
                std::string(R"(pet {"OPERATION":"setCatScene","SCENE":")") + c.secondScene + "\"}",
                transition(c.id, "seasideTown"),
                R"(person {"OPERATION":"setPersonStatus","WHO":"me","STATUS":"stand","TAG_LOC":"","ACTION_POINT_INDEX":"0"})",
            }));
        // The next row adds a door at the same place, which must not share its taps with this one.
        door->removeFromParent();
    }
}

} // namespace

/*
 * Takes the house map through its hand-over to the chat view and back. handleTransitToChatMode()
 * moves the camera, enterChatMode() takes the avatars and the pet off the map, and exitChatMode()
 * puts them back and catches up on what was sent meanwhile. The tests set the managers' public
 * fields, call notify() on the subject concerned and then look at the map. Frames and time pass
 * through FrameDriver.
 */
#include "LiveMapTestScene.h"

#include "actors/Cat.h"
#include "actors/CatManager.h"
#include "actors/Person.h"
#include "actors/PersonManager.h"
#include "house/MissYouCommunity.h"
#include "rooms/GuideManager.h"
#include "support/ArmatureFixtureBuilder.h"
#include "support/FrameDriver.h"

#include <engine/Director.h>
#include <engine/RefPtr.h>

#include <gtest/gtest.h>

#include <cmath>

namespace housetest {
namespace {

using engine::Vec2;

// The house with the community entrance (a component that shows whether there is news) and a chair.
class LiveMapChatTest : public LiveMapTestScene {
protected:
    // The base SetUp comes first because it makes the managers and the carpet. The pictures and
    // the layout must then be in place before createHouse(), which builds the map from them.
    void SetUp() override {
        LiveMapTestScene::SetUp();
        writeArmature(mAssets, "stage/default/house/defaultTheme/Tessaroc/communityWobboEntrance/",
                      "communityWobboEntrance", "communityWobboEntrance", {"normal", "news"}, 80, 80);
        writeThemeItem("communityWobboEntrance", 1, 1, R"("IS_ARMATURE": "yes")");
        writeFurniture("chair", 1, 1, {{20, 15}});
        writeFurniture("bed", 2, 2, {{20, 15}});
        // The entrance is stored under the default theme's id, since writeThemeItem() put its
        // files there; the chair keeps the id "t" that item() fills in. The explicit false is
        // there just to reach that last parameter.
        mLayout = {item("entrance", "communityWobboEntrance", 10, 2, false, HouseItem::DEFAULT_THEME_ID),
                   item("chair1", "chair", 3, 8)};
        setHouseLayout(mLayout);
        mMap = createHouse();
    }

    // Looks the object up anew at each call, so after a reload it gives the new entrance. Null
    // means either that the tag is not on the map or that its main sprite is of another class.
    const HouseComponent::MissYouCommunity* entrance() const {
        const HouseObject* object = mMap->findObjectByTag("entrance");
        return object ? dynamic_cast<const HouseComponent::MissYouCommunity*>(object->getMainSprite())
                      : nullptr;
    }

    bool setAttrs(const std::string& component, const char* json) {
        rapidjson::Document attrs;
        attrs.Parse(json);
        return mMap->setHouseObjectAttrs(component, attrs);
    }

    std::vector<HouseItem::PosKey> mLayout;
    TestHouseMainMap* mMap = nullptr;
};

TEST_F(LiveMapChatTest, TheCameraZoomsTowardsTheChatViewForAtMostThreeTenthsOfASecond) {
    GuideManager::getInstance()->mTaskSubject.mTask = TaskSubject::CHAT_WITH_SPOUSE;
    GuideManager::getInstance()->mTaskSubject.notify();
    // The guide node has to exist here, or its absence after the transit starts would prove
    // nothing.
    ASSERT_NE(mMap->getTaskGuideNode(), nullptr);
    const float startScale = mMap->getMapScale();
    // Cell (2, 2) lies off the chat target, so there is a way to go and the duration comes out
    // above zero.
    mPersons->mMe->setPosition(mMap->gridToPoint(GridMap::Grid(2, 2)));

    const float duration = mMap->handleTransitToChatMode();
    EXPECT_GT(duration, 0.0f);
    EXPECT_LE(duration, LiveHouseMap::CHAT_MAX_TRANSIT_SECONDS);
    EXPECT_EQ(mPersons->mMe->getAction(), Person::STAND);
    EXPECT_EQ(mPersons->mMe->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(GuideManager::getInstance()->mTaskSubject.mTask, TaskSubject::DONE);
    EXPECT_EQ(mMap->getTaskGuideNode(), nullptr);
    EXPECT_TRUE(mMap->isTransitingToChat());

    stagetest::FrameDriver::seconds(duration + 0.05);
    EXPECT_FALSE(mMap->isTransitingToChat());
    EXPECT_GT(mMap->getMapScale(), startScale);
    EXPECT_LE(mMap->getMapScale(), HouseMainMap::MAX_MAP_SCALE);
}

TEST_F(LiveMapChatTest, AnAvatarAlreadyInPlaceEndsTheTransitAtOnce) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const Vec2 target(visible.width * LiveHouseMap::CHAT_TARGET_X_SHARE,
                      visible.height * LiveHouseMap::CHAT_TARGET_Y_SHARE);
    // The target is a share of the visible screen, while the avatar's position is in map layer
    // coordinates, hence the conversion. With nothing to travel the duration is exactly 0, and
    // neither scale nor origin may change.
    mPersons->mMe->setPosition(mMap->screenPosToMapLayerPos(target));
    const float scale = mMap->getMapScale();
    const Vec2 origin = mMap->getMapOrigin();
    EXPECT_EQ(mMap->handleTransitToChatMode(), 0.0f);
    stagetest::FrameDriver::step();
    EXPECT_FALSE(mMap->isTransitingToChat());
    EXPECT_EQ(mMap->getMapScale(), scale);
    EXPECT_EQ(mMap->getMapOrigin(), origin);
}

TEST_F(LiveMapChatTest, ChatModeLendsTheActorsAndTakesThemBackWhereTheyWere) {
    Person* mine = mPersons->mMe;
    Person* partner = mPersons->mSpouse;
    Cat* cat = mPets->getCat();
    // A walk still running could move the avatar off (5, 12) before its place is saved.
    mine->stopAllActions();
    mine->setPosition(mMap->gridToPoint(GridMap::Grid(5, 12)));

    mMap->enterChatMode();
    EXPECT_TRUE(mMap->isChatMode());
    for (engine::Node* actor : {static_cast<engine::Node*>(mine), static_cast<engine::Node*>(partner),
                                static_cast<engine::Node*>(cat)}) {
        EXPECT_EQ(actor->getParent(), nullptr);
        EXPECT_EQ(actor->getScale(), 1.0f);
        EXPECT_TRUE(actor->isVisible());
    }
    EXPECT_FALSE(mine->mClickCallback);
    EXPECT_FALSE(partner->mClickCallback);
    EXPECT_EQ(mMap->getMeStatus(), nullptr);
    EXPECT_EQ(mMap->getCatStatus(), nullptr);

    // The chat view moves them about; a second switch changes nothing.
    mScene->addChild(mine);
    // Had the second enterChatMode() saved the place again, mSavedMePos would become (900, 213)
    // instead of the point of cell (5, 12).
    mine->setPosition(Vec2(900, 213));
    mMap->enterChatMode();
    EXPECT_EQ(mMap->mSavedMePos, mMap->gridToPoint(GridMap::Grid(5, 12)));
    mSpy.clear();
    mMap->handleClick(screenPointOf(mMap->findObjectByTag("chair1")));
    EXPECT_EQ(mMap->getObjectMenu(), nullptr);
    // Taken off the scene so that exitChatMode() meets the actor without a parent, as
    // enterChatMode() left it.
    mine->removeFromParent();

    mMap->exitChatMode();
    EXPECT_FALSE(mMap->isChatMode());
    EXPECT_EQ(mine->getParent(), mMap->getMapLayer());
    EXPECT_EQ(cat->getParent(), mMap->getMapLayer());
    EXPECT_EQ(mine->getScale(), 0.5f);
    EXPECT_EQ(mMap->pointToGrid(mine->getPosition()), GridMap::Grid(5, 12));
    EXPECT_TRUE(mine->mClickCallback);
    EXPECT_NE(mMap->getMeStatus(), nullptr);
    mMap->exitChatMode();
    EXPECT_EQ(mine->getParent(), mMap->getMapLayer());
}

TEST_F(LiveMapChatTest, ALayoutSentDuringChatModeIsLoadedOnTheWayBack) {
    mMap->enterChatMode();
    std::vector<HouseItem::PosKey> layout = mLayout;
    layout.push_back(item("bed1", "bed", 6, 10));
    setHouseLayout(layout);
    mPersons->mHouseObjectSubject.notify();
    EXPECT_EQ(mMap->findObjectByTag("bed1"), nullptr) << "nothing changes while the chat view shows";

    mMap->exitChatMode();
    ASSERT_NE(mMap->findObjectByTag("bed1"), nullptr);
    // The bed is 2 x 2 at (6, 10) and covers (6, 10) to (7, 11), so this far corner shows that the
    // blocking reaches beyond its first cell.
    EXPECT_EQ(mMap->getGridMap()->getGridStatus(GridMap::Grid(7, 11)), GridMap::BLOCKED);
    EXPECT_EQ(mPersons->mMe->getParent(), mMap->getMapLayer());
}

TEST_F(LiveMapChatTest, ComponentAttributesAreRecordedAndAppliedAgainAfterEveryReload) {
    ASSERT_NE(entrance(), nullptr);
    EXPECT_TRUE(setAttrs("communityWobboEntrance", R"({"newMessageNum": "3"})"));
    EXPECT_TRUE(entrance()->hasNews());
    EXPECT_TRUE(setAttrs("door", R"({"anything": "1"})")) << "a component the map does not show";
    EXPECT_FALSE(setAttrs("communityWobboEntrance", R"({"unknown": "1"})"));
    EXPECT_TRUE(entrance()->hasNews());
    // Three calls, three records: the component the map does not show and the refused attribute
    // are kept as well. The JSON is written out again from the parsed document, which is why the
    // space after the colon is gone.
    ASSERT_EQ(mMap->getAttrComponents().size(), 3u);
    EXPECT_EQ(mMap->getAttrJsons().front(), R"({"newMessageNum":"3"})");

    // The host sends the layout again: a new entrance, told the news again.
    // The old entrance is kept alive, so the new one cannot be given its address.
    engine::RefPtr<HouseComponent::MissYouCommunity> before(
        const_cast<HouseComponent::MissYouCommunity*>(entrance()));
    mPersons->mHouseObjectSubject.notify();
    ASSERT_NE(entrance(), nullptr);
    EXPECT_NE(entrance(), before.get());
    EXPECT_TRUE(entrance()->hasNews());
    EXPECT_EQ(mMap->getAttrComponents().size(), 3u) << "a replay records nothing";

    // And after chat mode, with a layout sent meanwhile.
    mMap->enterChatMode();
    mPersons->mHouseObjectSubject.notify();
    mMap->exitChatMode();
    EXPECT_TRUE(entrance()->hasNews());
}

TEST_F(LiveMapChatTest, ARunningActionEndsWhenTheActorsAreLent) {
    // The first argument tells whose action it is, true for mine. notify() starts the front one,
    // and the partner's waits behind it.
    mPersons->mSingleAction.addAction(true, Person::HAPPY);
    mPersons->mSingleAction.addAction(false, Person::HAPPY);
    mPersons->mSingleAction.notify();
    ASSERT_TRUE(mMap->isActionDoing());
    mMap->enterChatMode();
    EXPECT_FALSE(mMap->isActionDoing());
    EXPECT_EQ(mPersons->mSingleAction.size(), 1u) << "only the running action is dropped";
    mMap->exitChatMode();
    EXPECT_TRUE(mMap->isActionDoing()) << "the next one starts on the way back";
    EXPECT_FALSE(mPersons->mSingleAction.isFrontActionMine()) << "the partner's";
}

} // namespace
} // namespace housetest

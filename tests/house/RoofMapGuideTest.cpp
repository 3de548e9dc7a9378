#include "GuideMapTestScene.h"

#include "actors/Person.h"
#include "actors/PersonManager.h"
#include "house/HouseMap.h"
#include "house/RoofMainMap.h"
#include "house/RoofMapGuide.h"
#include "support/FrameDriver.h"
#include "ui/Button.h"

#include <engine/LayerColor.h>
#include <engine/ReleasePool.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace housetest {
namespace {

using Step = RoofMapGuide::Step;
using P = ProgressSubject;

class RoofMapGuideTest : public GuideMapTestScene {
protected:
    void TearDown() override {
        if (mGuide != nullptr) {
            mGuide->removeFromParent();
            engine::ReleasePool::getInstance().drain();
        }
        GuideMapTestScene::TearDown();
    }

    RoofMapGuide* loadGuide(P::Progress progress) {
        setProgress(progress);
        mGuide = RoofMapGuide::create();
        if (mGuide != nullptr) {
            mGuide->mFinishCallback = [this] { ++mFinished; };
            mScene->addChild(mGuide);
        }
        stagetest::FrameDriver::step();
        mSpy.clear();
        return mGuide;
    }

    RoofMapGuide* mGuide = nullptr;
    int mFinished = 0;
};

// Whatever roof step the host left at, the guide starts at the adoption choice; either choice leads to
// the pet house, whose tap sends the partner's next step; back from it, the seaside town's tap sends the
// last roof step, gives my avatar back and ends the guide.
TEST_F(RoofMapGuideTest, EachPartnerAdoptsThenLeavesForTheSeasideTown) {
    struct Case {
        const char* id;
        P::Progress start;
        engine::Vec2 choice;
        P::Progress back;
        const char* toPetHouse;
        const char* finish;
    };
    const std::vector<Case> cases = {
        {"invitor-adopts", P::INVITOR_START_AT_ROOF, FIRST_OF_TWO_BUTTONS, P::INVITOR_BACK_FROM_PET_HOUSE,
         "invitor_goToPetHouse", "invitor_finishAtRoof"},
        {"invitor-meets", P::INVITOR_START_AT_ROOF, OK_BUTTON, P::INVITOR_BACK_FROM_PET_HOUSE,
         "invitor_goToPetHouse", "invitor_finishAtRoof"},
        {"invitee", P::INVITEE_START_AT_ROOF, FIRST_OF_TWO_BUTTONS, P::INVITEE_BACK_FROM_PET_HOUSE,
         "invitee_goToPetHouse", "invitee_finishAtRoof"},
        // Loaded again after the pet house was asked for, the guide keeps to the inviting partner's road.
        {"invitor-reloaded-at-pet-house", P::INVITOR_GO_TO_PET_HOUSE, FIRST_OF_TWO_BUTTONS,
         P::INVITOR_BACK_FROM_PET_HOUSE, "invitor_goToPetHouse", "invitor_finishAtRoof"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mFinished = 0;
        ASSERT_NE(loadGuide(c.start), nullptr);
        EXPECT_EQ(mGuide->getStep(), Step::ADOPT_PET);
        EXPECT_EQ(mPersons->mMe->getParent(), mGuide->getMapLayer());
        EXPECT_EQ(mPersons->mMe->getPosition(), engine::Vec2(1000.0f, 1000.0f));

        tap(c.choice);
        ASSERT_EQ(mGuide->getStep(), Step::GO_TO_PET_HOUSE);
        // The pet house lies on the map itself, above the guide layer.
        ASSERT_EQ(mGuide->getGuideWidget()->getParent(), mGuide);
        tap({229.0f, 213.0f});
        EXPECT_EQ(sentProgress(), std::vector<std::string>{c.toPetHouse});
        EXPECT_FALSE(mGuide->getGuideWidget()->isVisible());
        mSpy.clear();

        informProgress(c.back);
        EXPECT_EQ(mGuide->getStep(), Step::BETWEEN_BACK_FROM_PET_HOUSE_AND_FINISH_AT_BALCONY);
        stagetest::FrameDriver::seconds(1.0);
        stagetest::FrameDriver::step();
        ASSERT_EQ(mGuide->getStep(), Step::FINISH_AT_BALCONY);
        EXPECT_TRUE(mGuide->getGuideWidget()->isVisible());
        tap(OK_BUTTON);
        EXPECT_EQ(sentProgress(), std::vector<std::string>{c.finish});
        EXPECT_EQ(mFinished, 1);
        EXPECT_EQ(mPersons->mMe->getParent(), nullptr);
        mGuide->removeFromParent();
        mGuide = nullptr;
        engine::ReleasePool::getInstance().drain();
    }
}

TEST_F(RoofMapGuideTest, OnlyTheReturnFromThePetHouseMovesTheGuideOn) {
    ASSERT_NE(loadGuide(P::INVITOR_GO_TO_PET_HOUSE), nullptr);
    for (P::Progress ignored :
         {P::INVITOR_GO_TO_PET_HOUSE, P::INVITOR_FINISH_AT_ROOF, P::INVITOR_START_AT_ROOF}) {
        SCOPED_TRACE(ignored);
        informProgress(ignored);
        EXPECT_EQ(mGuide->getStep(), Step::ADOPT_PET);
    }
    informProgress(P::INVITEE_BACK_FROM_PET_HOUSE);
    EXPECT_EQ(mGuide->getStep(), Step::BETWEEN_BACK_FROM_PET_HOUSE_AND_FINISH_AT_BALCONY);
    EXPECT_FALSE(mGuide->getGuideLayer()->isVisible());
}

// The default roof under the mask: its carpet, the handrail along the back edges, the sky at the back
// corner, and the control bar on the roof's tab.
TEST_F(RoofMapGuideTest, TheRoofShowsItsDefaultDressUnderTheMask) {
    ASSERT_NE(loadGuide(P::INVITOR_START_AT_ROOF), nullptr);
    const engine::Node* handrail = mGuide->getMapLayer()->getChildByName(HouseMap::HANDRAIL_LAYER);
    ASSERT_NE(handrail, nullptr);
    EXPECT_EQ(handrail->getChildrenCount(), 4u);
    EXPECT_NE(mGuide->getMapLayer()->getChildByName(RoofMainMap::WEATHER_LAYER), nullptr);
    EXPECT_NE(mGuide->getMapLayer()->getChildByName(HouseMap::FLOOR_LAYER), nullptr);
    // The start scale lies just past the bound, which holds.
    EXPECT_FLOAT_EQ(mGuide->getMapScale(), RoofMainMap::MAX_MAP_SCALE);
    EXPECT_TRUE(mGuide->getMaskLayer()->isVisible());
    EXPECT_EQ(mGuide->getControlLayer()->getModuleName(), "roof");
    EXPECT_EQ(mGuide->getControlLayer()->getCurScene(), MainControlLayer::ROOF);
    EXPECT_FALSE(mGuide->getControlLayer()->getSeasideTownButton()->isVisible());
}

} // namespace
} // namespace housetest

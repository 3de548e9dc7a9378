/*
 * Places townspeople on a small open floor and checks their speech bubbles, their walking along
 * given paths and their own strolling. The fixture builds the floor once and lends it by pointer
 * to the npcs it places. Time passes just where a test drives frames, so an expectation without a
 * drive before it checks an immediate effect.
 */
#include "CommunityTestScene.h"

#include "community/CommunityCoordGridConvertor.h"
#include "community/CommunityGridMap.h"
#include "community/NpcKinds.h"
#include "support/FrameDriver.h"

#include <engine/ActionInterval.h>
#include <engine/Scene.h>
#include <engine/armature/Armature.h>
#include <engine/armature/Bone.h>
#include <engine/ui/Button.h>
#include <engine/ui/Text.h>

#include <gtest/gtest.h>

namespace communitytest {
namespace {

// A townsperson on the running scene over a small open staggered floor.
class NpcTest : public CommunityTestScene {
protected:
    NpcTest() : mGrid(8, 8), mConvertor(engine::Size(80, 40), engine::Size(8, 8)) {
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                mGrid.setGridStatus({x, y}, GridMap::FREE);
                // Neighbours are a cell's two sides and the cells two rows up and down. The list
                // is not clipped at the edge: (0,0) also gets (-1,0) and (0,-2).
                mGrid.setNeighborForGrid({x, y}, {{x + 1, y}, {x - 1, y}, {x, y + 2}, {x, y - 2}});
            }
        }
    }

    template <typename Kind> Kind* place() {
        Kind* npc = Kind::create();
        // EXPECT, because ASSERT needs a function that returns void; the caller asserts on the
        // returned pointer instead.
        EXPECT_NE(npc, nullptr);
        if (npc != nullptr) {
            // The grid and convertor are handed over before the npc joins the running scene.
            npc->setup(&mGrid, &mConvertor);
            npc->setPosition(mConvertor.gridToPoint({2, 2}));
            mScene->addChild(npc);
        }
        return npc;
    }

    // Depth first, so the labels come in tree order, and the node passed in counts too if it is a
    // label.
    static void collectTexts(const engine::Node* node, std::vector<std::string>& texts) {
        if (const auto* label = dynamic_cast<const engine::ui::Text*>(node)) {
            texts.push_back(label->getString());
        }
        for (const engine::Node* child : node->getChildren()) {
            collectTexts(child, texts);
        }
    }

    CommunityGridMap mGrid;
    CommunityCoordGridConvertor mConvertor;
};

TEST_F(NpcTest, ABubbleHoldsAtMostThreeLinesAndAnEmptyTextHidesIt) {
    OldMan* npc = place<OldMan>();
    ASSERT_NE(npc, nullptr);
    npc->setMessage("one two three four five six seven eight nine ten eleven twelve thirteen fourteen");
    ASSERT_TRUE(npc->getMessageHolder()->isVisible());
    std::vector<std::string> lines;
    collectTexts(npc->getMessageHolder(), lines);
    EXPECT_EQ(lines.size(), FirstNpc::MAX_LINES);
    // The bubble also goes away by itself, within 2.1 seconds.
    stagetest::FrameDriver::seconds(2.1);
    EXPECT_FALSE(npc->getMessageHolder()->isVisible());
    npc->setMessage("hello");
    npc->setMessage("");
    EXPECT_FALSE(npc->getMessageHolder()->isVisible());
}

TEST_F(NpcTest, WalksSkipShortSegmentsAndAOnePointPathArrivesAtOnce) {
    Bachelor* npc = place<Bachelor>();
    ASSERT_NE(npc, nullptr);
    int arrived = 0;
    // No frame is driven before the check, so the callback has to run inside move itself.
    npc->move({npc->getPosition()}, [&arrived](Npc*) { ++arrived; });
    EXPECT_EQ(arrived, 1);
    const engine::Vec2 start = npc->getPosition();
    const float scale = npc->getScaleX();
    // A step to the left shorter than the minimum, then a long one to the right.
    npc->move({start, start + engine::Vec2(-5, 0), start + engine::Vec2(200, 0)},
              [&arrived](Npc*) { ++arrived; });
    stagetest::FrameDriver::seconds(1.0);
    EXPECT_EQ(arrived, 2);
    // An unchanged scale shows that the skipped 5 point step did not turn the figure to the left.
    EXPECT_FLOAT_EQ(npc->getScaleX(), scale);
    EXPECT_NEAR(npc->getPosition().x, start.x + 200, 0.5f);
    EXPECT_EQ(npc->getLastMovement(), "walk");
}

TEST_F(NpcTest, ShopKindsStayWhileStrollersWalkWithinTheirNeighbourhood) {
    StoreAssistant* assistant = place<StoreAssistant>();
    TrafficPolice* police = place<TrafficPolice>();
    ASSERT_NE(assistant, nullptr);
    ASSERT_NE(police, nullptr);
    const engine::Vec2 stays = assistant->getPosition();
    const engine::Vec2 from = police->getPosition();
    stagetest::FrameDriver::seconds(80.0);
    EXPECT_EQ(assistant->getPosition(), stays);
    EXPECT_NE(police->getPosition(), from);
    // At most 480 points from the start after 80 seconds of strolling.
    EXPECT_LE(police->getPosition().distance(from), 6 * 80.0f);
    // Only the body has a picture in the pack: the other bones keep their own displays.
    engine::armature::Bone* body = police->getArmature()->getBone("body");
    ASSERT_NE(body, nullptr);
    EXPECT_NE(body->getDisplayRenderNode(), nullptr);
}

} // namespace
} // namespace communitytest

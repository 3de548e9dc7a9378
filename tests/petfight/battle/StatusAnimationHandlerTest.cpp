/*
 * Drives a StatusAnimationHandler against a bare node that plays the pet, and checks what becomes
 * visible on it. The fixture first writes an armature and one config per status to disk; addStatus
 * and setAllStatus then look up the config by status id and hang an Armature under the target
 * node. The tests read the result from two sides, the handler's own list and the node's children,
 * which have to agree in number and order. A target must be set before statuses are added, since
 * without one nothing is recorded.
 */
#include "BattleAssetRoot.h"

#include "petfight/battle/StatusAnimationHandler.h"

#include "support/ArmatureFixtureBuilder.h"

#include <engine/Log.h>
#include <engine/Node.h>
#include <engine/RefPtr.h>
#include <engine/armature/Armature.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::armature::Armature;
using game::StatusAnimationHandler;

// Statuses "poisoned" and "bleeding" shown by the sample armature ("stand" loops, "wave" plays once),
// and "broken" whose configuration names an armature that does not exist.
class StatusAnimationHandlerTest : public battletest::BattleAssetRoot {
protected:
    // EXPECT_TRUE is used here because the ASSERT macros of GoogleTest return from the function,
    // which a constructor does not allow.
    StatusAnimationHandlerTest() : mPet(engine::Node::create()) {
        EXPECT_TRUE(stagetest::ArmatureFixture::sample("stager").write(mDir.path() + BUILT_IN + "armature/",
                                                                       "stager"));
        writeStatus("poisoned", R"({"ARMATURE_PROJECT":"stager","ARMATURE_ACTION":"stand"})");
        writeStatus("bleeding", R"({"ARMATURE_PROJECT":"stager","ARMATURE_ACTION":"wave"})");
        writeStatus("broken", R"({"ARMATURE_PROJECT":"nothing_here","ARMATURE_ACTION":"stand"})");
    }

    // The cast gives null when the child is some other kind of node. Tests check the children
    // count first, so that the index is in range.
    Armature* shownArmature(size_t index) const {
        return dynamic_cast<Armature*>(mPet->getChildren().at(index));
    }

    // Declared before the handler and so destroyed after it: the node outlives the handler that
    // points at it.
    engine::RefPtr<engine::Node> mPet;
    StatusAnimationHandler mHandler;
};

TEST_F(StatusAnimationHandlerTest, AStatusPlaysItsArmatureOnThePet) {
    mHandler.setTargetNode(mPet.get());
    mHandler.addStatus("poisoned");
    EXPECT_TRUE(mHandler.hasStatus("poisoned"));
    EXPECT_EQ(mHandler.getAllStatus(), std::vector<std::string>{"poisoned"});
    ASSERT_EQ(mPet->getChildrenCount(), 1u);
    Armature* armature = shownArmature(0);
    ASSERT_NE(armature, nullptr);
    EXPECT_EQ(armature->getArmatureName(), "stager");
    // The movement id is the ARMATURE_ACTION of the status's config, so this ties the child to the
    // file written by the fixture.
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "stand");
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
}

TEST_F(StatusAnimationHandlerTest, StatusesThatCannotBeShownChangeNothing) {
    EXPECT_TRUE(StatusAnimationHandler::validStatus("poisoned"));
    // The id itself is valid, yet nothing is kept or queued for later: the status has to be added
    // again once a target is set.
    mHandler.addStatus("poisoned");
    EXPECT_FALSE(mHandler.hasStatus("poisoned")) << "no target node yet";

    mHandler.setTargetNode(mPet.get());
    mHandler.addStatus("poisoned");
    // The first id repeats a shown status. "../status/poisoned" would, if simply joined to the
    // status folder, lead back to a config that exists, so it has to be refused for its form and
    // not for a missing file.
    for (const char* id : {"poisoned", "dizzy", "", "../status/poisoned", "poisoned/..", "armature"}) {
        SCOPED_TRACE(id);
        mHandler.addStatus(id);
        EXPECT_EQ(mHandler.getAllStatus(), std::vector<std::string>{"poisoned"});
        EXPECT_EQ(mPet->getChildrenCount(), 1u);
    }
    EXPECT_FALSE(StatusAnimationHandler::validStatus("dizzy"));
    EXPECT_FALSE(StatusAnimationHandler::validStatus("../status/poisoned"));
}

TEST_F(StatusAnimationHandlerTest, AMissingArmatureShowsAnEmptyOneWithALogLine) {
    mHandler.setTargetNode(mPet.get());
    // The capture must exist before addStatus, or the line about the missing armature would be
    // written before anyone listens.
    engine::LogCapture log;
    mHandler.addStatus("broken");
    // The config is readable, so the status counts as held although its armature is not there. An
    // Armature without bones takes the place, which keeps list and children equal in number.
    EXPECT_TRUE(mHandler.hasStatus("broken"));
    ASSERT_EQ(mPet->getChildrenCount(), 1u);
    ASSERT_NE(shownArmature(0), nullptr);
    EXPECT_TRUE(shownArmature(0)->getBones().empty());
    EXPECT_TRUE(log.contains("nothing_here"));
}

TEST_F(StatusAnimationHandlerTest, SettingAllStatusesReplacesTheShownOnes) {
    mHandler.setTargetNode(mPet.get());
    // The second "bleeding" is dropped and the first keeps its place, so three ids give two
    // children: index 0 plays "wave", index 1 plays "stand".
    mHandler.setAllStatus({"bleeding", "poisoned", "bleeding"});
    EXPECT_EQ(mHandler.getAllStatus(), (std::vector<std::string>{"bleeding", "poisoned"}));
    ASSERT_EQ(mPet->getChildrenCount(), 2u);
    EXPECT_EQ(shownArmature(0)->getAnimation()->getCurrentMovementID(), "wave");
    EXPECT_EQ(shownArmature(1)->getAnimation()->getCurrentMovementID(), "stand");
    // Holding a reference keeps the "bleeding" armature alive after the handler drops it, so that
    // its parent can still be asked for below.
    const engine::RefPtr<engine::Node> firstShown = mPet->getChildren().at(0);

    // An unknown id in the list is skipped without spoiling the rest: "poisoned" stays and "dizzy"
    // is left out.
    mHandler.setAllStatus({"poisoned", "dizzy"});
    EXPECT_EQ(mHandler.getAllStatus(), std::vector<std::string>{"poisoned"});
    ASSERT_EQ(mPet->getChildrenCount(), 1u);
    EXPECT_EQ(firstShown->getParent(), nullptr);

    mHandler.removeAllStatus();
    EXPECT_TRUE(mHandler.getAllStatus().empty());
    EXPECT_EQ(mPet->getChildrenCount(), 0u);
}

TEST_F(StatusAnimationHandlerTest, WithoutATargetRemovingDoesNothing) {
    mHandler.setTargetNode(mPet.get());
    mHandler.addStatus("poisoned");
    // Clearing the target does not take the shown armature off the pet. The removal that follows
    // then has no effect on either side, so list and child still match.
    mHandler.setTargetNode(nullptr);
    mHandler.removeAllStatus();
    EXPECT_EQ(mHandler.getAllStatus(), std::vector<std::string>{"poisoned"});
    EXPECT_EQ(mPet->getChildrenCount(), 1u);
}

TEST_F(StatusAnimationHandlerTest, DownloadedFilesWinOverTheBuiltInOnes) {
    // Only the downloaded resources know the status "dizzy"; their "poisoned" plays another movement.
    mDownloads.text("status/dizzy/config.json", R"({"ARMATURE_PROJECT":"stager","ARMATURE_ACTION":"wave"})");
    // The built-in config of "poisoned" says "stand". Seeing "wave" at index 1 below therefore
    // proves which of the two files was read.
    mDownloads.text("status/poisoned/config.json",
                    R"({"ARMATURE_PROJECT":"stager","ARMATURE_ACTION":"wave"})");
    EXPECT_TRUE(StatusAnimationHandler::validStatus("dizzy"));
    mHandler.setTargetNode(mPet.get());
    mHandler.setAllStatus({"dizzy", "poisoned"});
    EXPECT_EQ(mHandler.getAllStatus(), (std::vector<std::string>{"dizzy", "poisoned"}));
    ASSERT_EQ(mPet->getChildrenCount(), 2u);
    EXPECT_EQ(shownArmature(1)->getAnimation()->getCurrentMovementID(), "wave");
}

} // namespace

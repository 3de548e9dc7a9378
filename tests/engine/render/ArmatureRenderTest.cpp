/*
 * Writes a small armature to disk, loads it through the data manager and checks pixels of the
 * drawn bones, first as built and then mirrored with another head display. The files must be
 * written before they are loaded, and loaded before the armature is created by name.
 */
#include "RenderFixture.h"
#include "support/ArmatureFixtureBuilder.h"

#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureDataManager.h>

namespace {

using engine::armature::Armature;
using engine::armature::ArmatureDataManager;
using stagetest::colors::kBlack;
using stagetest::colors::kBlue;
using stagetest::colors::kGreen;
using stagetest::colors::kRed;

class ArmatureRenderTest : public stagetest::RenderFixture {
protected:
    // The manager is a shared instance, so it is dropped after each test to keep loaded armatures
    // from reaching the next one.
    void TearDown() override {
        ArmatureDataManager::destroyInstance();
        RenderFixture::TearDown();
    }
};

TEST_F(ArmatureRenderTest, BonesDrawTheirDisplaysFromTheAtlas) {
    stagetest::ArmatureFixture fixture = stagetest::ArmatureFixture::sample();
    // The arm hangs off the body to the right, so a mirrored armature shows it on the left.
    fixture.frames.push_back({"arm.png", 4, 2, engine::Color4B(255, 255, 0, 255)});
    fixture.bones.push_back({"arm", "body", 6, 0, 0, 1, 1, 0, 0, {"arm.png"}});
    ASSERT_TRUE(fixture.write(mDir.path(), "stager/stager"));
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(
        "stager/stager0.png", "stager/stager0.plist", "stager/stager.ExportJson"));
    Armature* armature = Armature::create("stager");
    // Box: x -4..8, y 0..18.
    ASSERT_EQ(armature->getContentSize(), engine::Size(12, 18));
    // The box's lower-left corner now sits at the origin, so a column is the local x plus 4.
    // Column 11 is local x 7, inside the arm, which spans 4 to 8.
    armature->setAnchorPoint(engine::Vec2(0, 0));
    engine::Node* root = engine::Node::create();
    root->addChild(armature);
    render(root, 24, 20);
    EXPECT_TRUE(stagetest::near(pixel(4, 3), kRed, 8)) << pixel(4, 3);
    EXPECT_TRUE(stagetest::near(pixel(4, 15), kGreen, 8)) << pixel(4, 15);
    EXPECT_TRUE(stagetest::near(pixel(11, 6), engine::Color4B(255, 255, 0, 255), 8)) << pixel(11, 6);
    EXPECT_TRUE(stagetest::near(pixel(4, 19), kBlack, 0)) << "nothing above the head";

    // Display 1 of the head is blue. Mirroring and then moving by the box width of 12 sends column
    // c to 11 - c, so the head probe goes from 4 to 7 and the arm probe from 11 to 0. Pixel (2, 3)
    // lies in the arm's columns but below the arm.
    armature->getBone("head")->changeDisplayWithIndex(1);
    armature->setScaleX(-1);
    armature->setPosition(12, 0);
    render(root, 24, 20);
    EXPECT_TRUE(stagetest::near(pixel(7, 15), kBlue, 8)) << pixel(7, 15);
    EXPECT_TRUE(stagetest::near(pixel(0, 6), engine::Color4B(255, 255, 0, 255), 8)) << pixel(0, 6);
    EXPECT_TRUE(stagetest::near(pixel(2, 3), kBlack, 0)) << pixel(2, 3);
}

} // namespace

/*
 * Checks the text lookup of MUI and the nodes built by createPortrait against files written into a
 * temporary folder for each test. Paths starting with "assets/" land in the built-in resources and
 * those starting with "writable/petfight/res/" in the downloaded ones, the two places the lookup
 * reads. The text tests vary which tables exist and compare the answers. The portrait tests write
 * a frame, a stencil and a photo first, then inspect the scale and children of the node that comes
 * back.
 */
#include "petfight/data/PetFightDataEnv.h"

#include "petfight/data/MUI.h"
#include "petfight/data/Portrait.h"

#include <engine/ClippingNode.h>
#include <engine/FileUtils.h>
#include <engine/ReleasePool.h>
#include <engine/Sprite.h>

#include <gtest/gtest.h>

namespace {

using game::MUI;
using stagetest::PetFightDataTest;

// Builds the content of a text table for mFiles.plist; a key given twice keeps its last text.
engine::ValueMap table(std::initializer_list<std::pair<const char*, const char*>> texts) {
    engine::ValueMap map;
    for (const auto& [key, text] : texts) {
        map[key] = engine::Value(text);
    }
    return map;
}

using MUITest = PetFightDataTest;

TEST_F(MUITest, KeysHoldTheirOwnNames) {
    EXPECT_EQ(std::string(MUI::KEY_dialogBtn_confirm), "KEY_dialogBtn_confirm");
    EXPECT_EQ(std::string(MUI::KEY_update_updating), "KEY_update_updating");
    EXPECT_EQ(std::string(MUI::KEY_symbol_slight_pause_mark), "KEY_symbol_slight_pause_mark");
}

TEST_F(MUITest, DownloadedTableWinsThenBuiltInThenEmpty) {
    // The downloaded table holds only the candy key, so the confirm key shows that the fallback
    // works key by key: a downloaded table does not hide the whole built-in one.
    mFiles.plist("assets/petfight/config/MUI.plist",
                 table({{"KEY_dialogBtn_confirm", "OK"}, {"KEY_property_candy", "Candy"}}));
    mFiles.plist("writable/petfight/res/config/MUI.plist", table({{"KEY_property_candy", "Sweets"}}));
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"KEY_property_candy", "Sweets"},
        {"KEY_dialogBtn_confirm", "OK"},
        {"KEY_property_diamond", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(MUI::getString_MUI(c.key), c.text);
    }
}

// The steps build on each other without a reset between them: no table, then a broken downloaded
// one, then a good built-in one beside the broken one. A remembered empty answer from the first
// two calls would fail the last.
TEST_F(MUITest, TablesAreReadOnEveryCallAndMissingOrBrokenOnesGiveEmptyTexts) {
    EXPECT_EQ(MUI::getString_MUI(MUI::KEY_property_candy), "");
    mFiles.text("writable/petfight/res/config/MUI.plist", "<plist><dict><key>broken");
    EXPECT_EQ(MUI::getString_MUI(MUI::KEY_property_candy), "");
    mFiles.plist("assets/petfight/config/MUI.plist", table({{"KEY_property_candy", "Candy"}}));
    EXPECT_EQ(MUI::getString_MUI(MUI::KEY_property_candy), "Candy");
}

class PortraitTest : public PetFightDataTest {
protected:
    void SetUp() override {
        PetFightDataTest::SetUp();
        mFiles.picture("assets/petfight/GUI/portrait/frame.png", 110, 110, engine::Color4B{200, 100, 0, 255});
        mFiles.picture("assets/petfight/GUI/portrait/stencil.png", 100, 80, engine::Color4B{0, 0, 0, 255});
        mPhoto = mFiles.picture("photos/head.png", 50, 20, engine::Color4B{0, 0, 255, 255});
    }
    // The pool is drained before the base resets StageCore, so nodes waiting in it are let go
    // while the test's world still stands.
    void TearDown() override {
        engine::ReleasePool::getInstance().drain();
        PetFightDataTest::TearDown();
    }
    std::string mPhoto;
};

TEST_F(PortraitTest, PhotoTakesTheStencilSizeAndTheNodeTheAskedSize) {
    struct Case {
        const char* id;
        engine::Size size;
        float scaleX;
        float scaleY;
    };
    // The node's scale is the asked size divided by the 100 x 80 stencil, each axis on its own: 50
    // / 100 gives 0.5 and 20 / 80 gives 0.25.
    const Case cases[] = {
        {"stencil size", {100, 80}, 1.0f, 1.0f},
        {"doubled width", {200, 80}, 2.0f, 1.0f},
        {"smaller", {50, 20}, 0.5f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        engine::Node* node = game::createPortrait(mPhoto, c.size);
        EXPECT_FLOAT_EQ(node->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(node->getScaleY(), c.scaleY);
        ASSERT_EQ(node->getChildrenCount(), 2u);
        // Child order matters: the frame comes first and keeps its own width of 110, the clipped
        // photo follows.
        auto* frame = dynamic_cast<engine::Sprite*>(node->getChildren()[0]);
        ASSERT_NE(frame, nullptr);
        EXPECT_FLOAT_EQ(frame->getContentSize().width, 110.0f);
        auto* clipper = dynamic_cast<engine::ClippingNode*>(node->getChildren()[1]);
        ASSERT_NE(clipper, nullptr);
        EXPECT_FLOAT_EQ(clipper->getAlphaThreshold(), 0.5f);
        ASSERT_NE(clipper->getStencil(), nullptr);
        EXPECT_FLOAT_EQ(clipper->getStencil()->getContentSize().width, 100.0f);
        ASSERT_EQ(clipper->getChildrenCount(), 1u);
        engine::Node* photo = clipper->getChildren()[0];
        // The 50 x 20 photo is stretched to fill the stencil without keeping its proportions, here
        // by 2 across and 4 down.
        EXPECT_FLOAT_EQ(photo->getContentSize().width * photo->getScaleX(), 100.0f);
        EXPECT_FLOAT_EQ(photo->getContentSize().height * photo->getScaleY(), 80.0f);
    }
}

TEST_F(PortraitTest, MissingPicturesGiveANodeWithoutCrashing) {
    engine::FileUtils::getInstance()->removeFile(assetRoot() + "petfight/GUI/portrait/stencil.png");
    // Without a stencil there is no size to divide by, so the scale stays 1 although 300 x 300 was
    // asked.
    engine::Node* missingStencil = game::createPortrait(mPhoto, {300, 300});
    ASSERT_NE(missingStencil, nullptr);
    EXPECT_FLOAT_EQ(missingStencil->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(missingStencil->getScaleY(), 1.0f);

    mFiles.picture("assets/petfight/GUI/portrait/stencil.png", 100, 80, engine::Color4B{0, 0, 0, 255});
    engine::Node* missingPhoto = game::createPortrait(mDir.file("photos/none.png"), {200, 80});
    ASSERT_NE(missingPhoto, nullptr);
    EXPECT_FLOAT_EQ(missingPhoto->getScaleX(), 2.0f);
}

} // namespace

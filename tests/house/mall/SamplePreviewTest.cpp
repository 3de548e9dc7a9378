// The sample previews on the live house and roof opened from the mall: the sample laid out, its price,
// the buy button and the taps that stay on the preview.
#include "HouseMallTestScene.h"

#include "actors/Person.h"
#include "actors/PersonManager.h"
#include "house/BaseObjectMenu.h"
#include "house/MapExclamation.h"
#include "house/mall/HouseMallPayLayer_sample.h"
#include "house/mall/PreviewHouse.h"
#include "house/mall/PreviewRoof.h"
#include "support/TouchDriver.h"

#include <engine/ui/Button.h>

namespace {

using housemalltest::HouseMallTestScene;

// Each test opens its own preview through the mall and then drives it by taps, by direct calls to
// handleClick or by raw touches.
class SamplePreviewTest : public HouseMallTestScene {
protected:
    // The mall in sample mode with the sample chosen and its preview open.
    template <typename Preview> Preview* preview(const std::string& id) {
        HouseMall* houseMall = loadMall(demoGoods());
        // This tests for a prefix: "rs01" moves the mall to the roof, while "hs01" stays at the
        // house that loadMall has shown. It happens before the samples are read below.
        if (id.rfind("rs", 0) == 0) {
            request("houseMall", R"({"OPERATION":"showLocation","LOCATION":"roof"})");
        }
        houseMall->switchNormalSampleLayer(true);
        // Looking the sample up by id keeps the tests free of the order in which the mall lists
        // its samples. An id that is not listed selects nothing here, so pass one that belongs to
        // the location.
        for (size_t i = 0; i < houseMall->curSamples().size(); ++i) {
            if (houseMall->curSamples()[i].key.id == id) {
                houseMall->selectSampleItem(i);
            }
        }
        // Cleared after the selection, so that the record starts with what the preview button
        // itself sends.
        clearSent();
        houseMall->previewButtonClicked();
        frames(1);
        engine::Layer* layer = houseMall->getPreviewLayer();
        // A preview of another type also comes out as null, which the tests catch with ASSERT_NE.
        return layer->getChildren().empty() ? nullptr : dynamic_cast<Preview*>(layer->getChildren().front());
    }
    static engine::Vec2 screenPointOf(const HouseObject* object) {
        engine::Node* picture = object->getMainSprite();
        const engine::Size size = picture->getContentSize();
        return picture->convertToWorldSpace({size.width / 2, size.height / 2});
    }
};

TEST_F(SamplePreviewTest, LaysOutTheSampleWithItsPriceAndNoDefaultThemeParts) {
    PreviewHouse* house = preview<PreviewHouse>("hs01");
    ASSERT_NE(house, nullptr);
    // Comparing the whole list also proves that the event was sent just once.
    EXPECT_EQ(
        sentWith("statisticEvent"),
        (std::vector<std::string>{
            R"(statistic {"OPERATION":"statisticEvent","EVENT":"furnitureEvent_sampleHouseClickPreview"})"}));
    EXPECT_EQ(house->getCurSceneName(), "houseMall");
    EXPECT_EQ(PersonManager::getInstance()->mMeScene, "houseMall");
    for (const char* tag :
         {"sample_0", "sample_1", "sample_2", "sample_3", "sample_4", "sample_5", "sample_6"}) {
        SCOPED_TRACE(tag);
        EXPECT_NE(house->findObjectByTag(tag), nullptr);
    }
    // With sample_0 to sample_6 found above, this bounds the run of tags at seven pieces.
    EXPECT_EQ(house->findObjectByTag("sample_7"), nullptr);
    EXPECT_EQ(house->findObjectByTag("house_desk"), nullptr);
    // The sum is 845, counted piece by piece with the 120 one twice, and not the 500 for which
    // hs01 is sold. The terms match prices in demoGoods.
    EXPECT_EQ(house->getFullPrice(), 300 + 2 * 120 + 200 + 60 + 5 + 40);
    EXPECT_NE(house->getChildByName(SamplePreview::PAY_SUMMARY_NODE), nullptr);
    EXPECT_EQ(house->previewStatus(), PersonStatus::STAND);
}

TEST_F(SamplePreviewTest, TheBuyButtonRunsTheMallsActionOnlyOnceSet) {
    PreviewRoof* roof = preview<PreviewRoof>("rs01");
    ASSERT_NE(roof, nullptr);
    // A plant twice: its price twice.
    EXPECT_EQ(roof->getFullPrice(), 250 + 2 * 5 + 30);
    clearSent();
    // The action is kept so that the same button can be tapped without it and then with it, which
    // shows that the action alone makes the difference.
    const std::function<void()> buy = roof->mBuyAction;
    roof->mBuyAction = nullptr;
    engine::Node* bar = nullptr;
    for (engine::Node* child : roof->getChildren()) {
        // The bar is recognised by its shape, a child whose own first child is a button. The
        // emptiness check guards front().
        if (!child->getChildren().empty() &&
            dynamic_cast<engine::ui::Button*>(child->getChildren().front())) {
            bar = child;
        }
    }
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(tapNode(bar->getChildren().front()));
    EXPECT_TRUE(sent().empty());
    roof->mBuyAction = buy;
    ASSERT_TRUE(tapNode(bar->getChildren().front()));
    EXPECT_EQ(
        sentWith("statisticEvent"),
        (std::vector<std::string>{
            R"(statistic {"OPERATION":"statisticEvent","EVENT":"furnitureEvent_sampleClickBuyfromBalconyPreview"})"}));
    // The checkout is looked up below the mall, not below the preview.
    EXPECT_NE(checkout<HouseMallPayLayer_sample>(), nullptr);
}

TEST_F(SamplePreviewTest, OnTheRoofTheSwingSeatsMeAndTheFloorGetsMeUp) {
    PreviewRoof* roof = preview<PreviewRoof>("rs01");
    ASSERT_NE(roof, nullptr);
    HouseObject* swing = roof->findObjectByTag("sample_0");
    ASSERT_NE(swing, nullptr);
    clearSent();
    // The click goes straight to the roof, past the touch handling that the last test covers.
    roof->handleClick(screenPointOf(swing));
    EXPECT_EQ(roof->previewStatus(), PersonStatus::SHAKE_LEG_SIT);
    roof->handleClick({540, 300});
    EXPECT_EQ(roof->previewStatus(), PersonStatus::STAND);
    // Nothing of it went to the host.
    EXPECT_TRUE(sent().empty());
}

TEST_F(SamplePreviewTest, FurnitureOpensItsMenuWhoseChoiceStaysOnThePreview) {
    PreviewHouse* house = preview<PreviewHouse>("hs01");
    ASSERT_NE(house, nullptr);
    HouseObject* bed = house->findObjectByTag("sample_0");
    ASSERT_NE(bed, nullptr);
    clearSent();
    house->handleClick(screenPointOf(bed));
    BaseObjectMenu* menu = house->getObjectMenu();
    ASSERT_NE(menu, nullptr);
    // Calling an empty std::function throws, so this has to stop the test first.
    ASSERT_TRUE(menu->mStatusCallback);
    // Stands in for choosing an entry: the callback gets the sleep status with the menu's own tag
    // and action point.
    menu->mStatusCallback(PersonStatus(PersonStatus::SLEEP, menu->mTagLoc, menu->mActionPointIndex));
    EXPECT_EQ(house->previewStatus(), PersonStatus::SLEEP);
    // Lying in bed, a tap on the floor shows the exclamation and offers getting up.
    house->handleClick({540, 300});
    // Unlike the swing, where a floor tap makes the person stand at once, the bed keeps the status
    // until getting up is chosen.
    EXPECT_EQ(house->previewStatus(), PersonStatus::SLEEP);
    EXPECT_NE(house->getMapLayer()->getChildByName(MapExclamation::NODE_NAME), nullptr);
    EXPECT_TRUE(house->getMeMenu()->isMenuOpened());
    EXPECT_TRUE(sent().empty());
}

TEST_F(SamplePreviewTest, AShortDragIsATapAndEveryGestureEndsIdle) {
    PreviewHouse* house = preview<PreviewHouse>("hs01");
    ASSERT_NE(house, nullptr);
    stagetest::TouchDriver::down(600, 900);
    EXPECT_EQ(house->getTouchState(), 1);
    // A move of 5 and 4 stays in state 1, a press that still counts as a tap; the move of 60
    // further down turns it into 2, a drag. The limit lies somewhere between them.
    stagetest::TouchDriver::move(605, 904);
    EXPECT_EQ(house->getTouchState(), 1);
    stagetest::TouchDriver::up(605, 904);
    EXPECT_EQ(house->getTouchState(), 0);
    stagetest::TouchDriver::down(600, 900);
    stagetest::TouchDriver::move(660, 900);
    EXPECT_EQ(house->getTouchState(), 2);
    stagetest::TouchDriver::up(660, 900);
    EXPECT_EQ(house->getTouchState(), 0);
    // The pay bar keeps its touches from the map.
    stagetest::TouchDriver::down(300, 100);
    EXPECT_EQ(house->getTouchState(), 0);
    // Ends the touch so that none is left open after the test.
    stagetest::TouchDriver::up(300, 100);
}

} // namespace

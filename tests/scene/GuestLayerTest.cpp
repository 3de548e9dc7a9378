/*
 * Taps the guest strip and checks both the JSON the host spy records and the pictures the strip
 * shows. Children are reached by index, so the order and positions checked in the first test carry
 * the helpers and the tap points of the others. A tap on a button only sends a message; the sex
 * shown comes from StageManager when the strip is created and from setIsMale afterwards.
 */
#include "scene/GuestLayer.h"

#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "bridge/host/StageManager.h"
#include "support/HostSpy.h"
#include "ui/UiTestScene.h"

#include <engine/Scale9Sprite.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>

#include <string>
#include <vector>

namespace {

const std::string FOLDER = "stage/default/guest/";

// member is pasted in as raw JSON with its quotes, for example "SEX":"girl". Whole strings are
// compared, so the order of the keys counts too.
std::string guestMessage(int seq, const std::string& operation, const std::string& member) {
    return R"({"SEQ_ID":")" + std::to_string(seq) +
           R"(","MODULE":"guest","LEVEL":"scene","CONTENT":{"OPERATION":")" + operation + "\"," + member +
           "}}";
}

class GuestLayerTest : public uitest::UiTestScene {
protected:
    // ShowsTheLoggedInSexFromTheStart writes mIsMeMale into the StageManager singleton; left
    // alive, it would make a later strip in the same process start as a girl.
    void TearDown() override {
        StageManager::destroyInstance();
        StageMessageHandler::destroyInstance();
        StageMessageManager::destroyInstance();
        uitest::UiTestScene::TearDown();
    }

    GuestLayer* addStrip() {
        GuestLayer* strip = GuestLayer::create();
        mScene->addChild(strip);
        return strip;
    }

    // Children 0, 1, 4 and 5 are the buttons. For a child of another type the cast gives null.
    static engine::ui::Button* buttonAt(GuestLayer* strip, size_t index) {
        return dynamic_cast<engine::ui::Button*>(strip->getChildren().at(index));
    }
    static engine::ui::ImageView* sexText(GuestLayer* strip) {
        return dynamic_cast<engine::ui::ImageView*>(strip->getChildren().at(3));
    }

    stagetest::HostSpy spy;
};

TEST_F(GuestLayerTest, StripHoldsItsChildrenInOrderAndSwallowsTouches) {
    bool belowClicked = false;
    auto* below = engine::ui::Button::create(FOLDER + "background.png");
    below->setPosition({40, 40});
    below->addClickEventListener([&](engine::Ref*) { belowClicked = true; });
    mScene->addChild(below);

    // Added after the button and so drawn over it: a click on the button would mean that the strip
    // let the touch through.
    GuestLayer* strip = addStrip();
    EXPECT_EQ(strip->getContentSize(), engine::Size(1080, 222));
    EXPECT_TRUE(strip->isTouchEnabled());
    // The background picture (100 x 50) is stretched over the whole strip.
    EXPECT_EQ(strip->getBackGroundImageFile(), FOLDER + "background.png");
    ASSERT_NE(strip->getBackGroundImage(), nullptr);
    EXPECT_EQ(strip->getBackGroundImage()->getContentSize(), engine::Size(1080, 222));
    ASSERT_EQ(strip->getChildrenCount(), 6u);
    const engine::Vec2 positions[] = {{238, 77}, {646, 77}, {670, 167}, {346, 167}, {726, 167}, {616, 167}};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(strip->getChildren()[i]->getPosition(), positions[i]);
    }
    EXPECT_EQ(buttonAt(strip, 0)->getTitleText(), "登录");
    EXPECT_EQ(buttonAt(strip, 1)->getTitleText(), "注册");
    EXPECT_EQ(buttonAt(strip, 0)->getTitleFontSize(), 60);
    EXPECT_EQ(buttonAt(strip, 4)->getNormalFile(), FOLDER + "boy_button_selected.png");
    EXPECT_EQ(buttonAt(strip, 4)->getDisabledFile(), FOLDER + "boy_button.png");
    EXPECT_EQ(buttonAt(strip, 5)->getDisabledFile(), FOLDER + "girl_button.png");

    tap({40, 40});
    EXPECT_FALSE(belowClicked);
    EXPECT_EQ(spy.count(), 0u);
}

TEST_F(GuestLayerTest, ButtonsAskTheHostToLogInRegisterOrChangeToTheOtherSex) {
    GuestLayer* strip = addStrip();
    // Without a login reader the strip shows a boy.
    EXPECT_EQ(sexText(strip)->getFileName(), FOLDER + "boy_text.png");
    // isBright tells which sex is shown. The dim button shows its disabled picture but still takes
    // taps, as the girl button does below.
    EXPECT_TRUE(buttonAt(strip, 4)->isBright());
    EXPECT_FALSE(buttonAt(strip, 5)->isBright());

    tap({238, 77});
    tap({646, 77});
    tap({726, 167}); // the sex shown: nothing is sent
    tap({616, 167});
    // The numbers run 1, 2, 3 although four taps were made: the tap on the sex already shown uses
    // up no number.
    EXPECT_EQ(spy.texts(), (std::vector<std::string>{guestMessage(1, "transition", R"("TO_VIEW":"login")"),
                                                     guestMessage(2, "transition", R"("TO_VIEW":"register")"),
                                                     guestMessage(3, "changeSex", R"("SEX":"girl")")}));
    // A click changes no picture; only setIsMale does.
    EXPECT_EQ(sexText(strip)->getFileName(), FOLDER + "boy_text.png");
    EXPECT_FALSE(buttonAt(strip, 5)->isBright());

    strip->setIsMale(false);
    EXPECT_EQ(sexText(strip)->getFileName(), FOLDER + "girl_text.png");
    EXPECT_FALSE(buttonAt(strip, 4)->isBright());
    EXPECT_TRUE(buttonAt(strip, 5)->isBright());
    spy.clear();
    tap({616, 167});
    tap({726, 167});
    // Clearing the spy leaves the numbering alone, so the next message is 4. It comes from the
    // second tap, since the girl is now the sex shown.
    EXPECT_EQ(spy.texts(), std::vector<std::string>{guestMessage(4, "changeSex", R"("SEX":"boy")")});
}

TEST_F(GuestLayerTest, ShowsTheLoggedInSexFromTheStart) {
    // Set before the strip is created, because setIsMale is not called here.
    StageManager::getInstance()->mIsMeMale = false;
    GuestLayer* strip = addStrip();
    EXPECT_EQ(sexText(strip)->getFileName(), FOLDER + "girl_text.png");
    EXPECT_TRUE(buttonAt(strip, 5)->isBright());
}

} // namespace

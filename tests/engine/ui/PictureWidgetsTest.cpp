/*
 * Checks buttons, image views and texts by their sizes, the renderers they show, the pixels they
 * paint and the taps they take. SetUp writes one 40 x 20 picture per button face, each in its own
 * colour, so a pixel's colour tells which face was drawn. Buttons made by makeButton are centred
 * on (100, 100) and share one click counter, so the expected counts add up through a test. Log
 * captures are opened just before the step whose messages they are to count.
 */
#include "engine/ui/UiFixture.h"
#include "support/TouchDriver.h"

#include <engine/Label.h>
#include <engine/Log.h>
#include <engine/SpriteFrame.h>
#include <engine/SpriteFrameCache.h>
#include <engine/TextureCache.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Layout.h>
#include <engine/ui/Text.h>

using engine::Color4B;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::ImageView;
using engine::ui::Text;
using stagetest::TouchDriver;

namespace {

// A plain button at (100, 100) covers x 80 to 120 and y 90 to 110. Touch and pixel positions in
// the tests follow from this.
class PictureWidgetsTest : public stagetest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        mNormal = picture("normal.png", 40, 20, Color4B(255, 0, 0, 255));
        mPressed = picture("pressed.png", 40, 20, Color4B(0, 255, 0, 255));
        mDisabled = picture("disabled.png", 40, 20, Color4B(0, 0, 255, 255));
    }

    // A button at (100, 100) counting its clicks.
    Button* makeButton(const std::string& pressed, const std::string& disabled) {
        // Either name may be empty, which gives a button without that face. The normal picture is
        // always mNormal, so its size starts at 40 x 20.
        Button* button = Button::create(mNormal, pressed, disabled);
        button->setPosition(Vec2(100, 100));
        button->addClickEventListener([this](engine::Ref*) { ++mClicks; });
        mScene->addChild(button);
        return button;
    }

    // The faces shown: N normal, P pressed, D disabled.
    static std::string shown(Button* button) {
        // Letters are added for each visible face, so a result of one letter also proves that the
        // other two are hidden.
        std::string faces;
        faces += button->getRendererNormal()->isVisible() ? "N" : "";
        faces += button->getRendererClicked()->isVisible() ? "P" : "";
        faces += button->getRendererDisabled()->isVisible() ? "D" : "";
        return faces;
    }

    std::string mNormal;
    std::string mPressed;
    std::string mDisabled;
    int mClicks = 0;
};

TEST_F(PictureWidgetsTest, NotBrightShowsTheDisabledFaceAndStaysTappable) {
    Button* button = makeButton(mPressed, mDisabled);
    EXPECT_EQ(button->getContentSize(), Size(40, 20));
    EXPECT_EQ(shown(button), "N");

    TouchDriver::down(100, 100);
    EXPECT_EQ(shown(button), "P");
    TouchDriver::up(100, 100);
    EXPECT_EQ(shown(button), "N");
    EXPECT_EQ(mClicks, 1);

    // Brightness changes only the face: the tap that follows still raises the count from 1 to 2,
    // and the button goes back to the disabled face, not the normal one.
    button->setBright(false);
    EXPECT_EQ(shown(button), "D");
    EXPECT_EQ(pixelAt(100, 100), Color4B(0, 0, 255, 255));
    TouchDriver::tap(100, 100);
    EXPECT_EQ(mClicks, 2);
    EXPECT_EQ(shown(button), "D");

    // Enabled is the other switch: the face stays, the taps go.
    button->setBright(true);
    button->setEnabled(false);
    TouchDriver::tap(100, 100);
    EXPECT_EQ(mClicks, 2);
    EXPECT_EQ(shown(button), "N");
    EXPECT_EQ(pixelAt(100, 100), Color4B(255, 0, 0, 255));
}

TEST_F(PictureWidgetsTest, PressZoomsTheFace) {
    struct Case {
        const char* id;
        bool pressedPicture;
        bool pressedAction;
        float zoom;
        float expected;
    };
    // Without a pressed picture the normal face grows by the zoom, 1 + 0.1 = 1.1, even with the
    // action off. With a pressed picture the zoom counts only when the action is on: 1.0 without
    // it, 1 + 0.05 = 1.05 with it.
    const Case cases[] = {
        {"no-pressed-picture", false, false, 0.1f, 1.1f},
        {"no-pressed-picture-zoom-off", false, false, 0.0f, 1.0f},
        {"pressed-picture", true, false, 0.1f, 1.0f},
        {"pressed-picture-action", true, true, 0.05f, 1.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Button* button = makeButton(c.pressedPicture ? mPressed : "", "");
        button->setZoomScale(c.zoom);
        button->setPressedActionEnabled(c.pressedAction);
        button->setTitleText("go");
        TouchDriver::down(100, 100);
        // The face on show during the press depends on whether a pressed picture was given, and
        // the zoom has to be read from that one.
        auto* face = c.pressedPicture ? button->getRendererClicked() : button->getRendererNormal();
        EXPECT_TRUE(face->isVisible());
        EXPECT_FLOAT_EQ(face->getScaleX(), c.expected);
        EXPECT_FLOAT_EQ(button->getTitleRenderer()->getScaleX(), c.expected);
        TouchDriver::up(100, 100);
        EXPECT_FLOAT_EQ(button->getRendererNormal()->getScaleX(), 1.0f);
        // The next case puts its button on the same spot, so this one must leave the scene or both
        // would lie under the touch.
        button->removeFromParent();
    }
}

TEST_F(PictureWidgetsTest, NineSliceButtonTakesTheSizeItIsGiven) {
    Button* button = makeButton(mPressed, "");
    button->setContentSize(Size(200, 80));
    EXPECT_EQ(button->getContentSize(), Size(40, 20)) << "a plain button follows its picture";

    button->setScale9Enabled(true);
    button->setCapInsets(Rect(5, 5, 30, 10));
    // The size has to be given again, since the one set before nine-slice was turned on had no
    // effect.
    button->setContentSize(Size(200, 80));
    EXPECT_EQ(button->getContentSize(), Size(200, 80));
    EXPECT_EQ(button->getRendererNormal()->getContentSize(), Size(200, 80));
    EXPECT_EQ(button->getRendererClicked()->getContentSize(), Size(200, 80));
    EXPECT_EQ(button->getRendererNormal()->getCapInsets(), Rect(5, 5, 30, 10));
    // The face sits at the middle of the button, half of 200 x 80.
    EXPECT_EQ(button->getRendererNormal()->getPosition(), Vec2(100, 40));

    // The whole given size is drawn and takes touches.
    EXPECT_EQ(pixelAt(195, 135), Color4B(255, 0, 0, 255));
    TouchDriver::tap(195, 135);
    EXPECT_EQ(mClicks, 1);
}

TEST_F(PictureWidgetsTest, TitleIsCentredWithItsColourAndSize) {
    Button* button = makeButton("", "");
    button->setTitleText("OK");
    button->setTitleColor(engine::Color3B(249, 98, 130));
    button->setTitleFontSize(60);
    engine::Label* title = button->getTitleRenderer();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(button->getTitleText(), "OK");
    EXPECT_EQ(title->getTextColor(), Color4B(249, 98, 130, 255));
    EXPECT_FLOAT_EQ(title->getSystemFontSize(), 60.0f);
    // Half of the 40 x 20 picture: the title does not change the button's size, even at font size
    // 60.
    EXPECT_EQ(title->getPosition(), Vec2(20, 10));
    EXPECT_TRUE(button->getChildren().empty()) << "faces and title are not children";
}

TEST_F(PictureWidgetsTest, MissingPicturesGiveEmptyWidgetsAndOneLogLineEach) {
    engine::LogCapture capture;
    Button* button = Button::create(mDir.file("nobutton.png"));
    ImageView* image = ImageView::create(mDir.file("noimage.png"));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(button->getContentSize(), Size::ZERO);
    EXPECT_EQ(image->getContentSize(), Size::ZERO);
    EXPECT_EQ(capture.count("nobutton.png"), 1u);
    EXPECT_EQ(capture.count("noimage.png"), 1u);
    mScene->addChild(button);
    mScene->addChild(image);
    // The colour is not used; the call puts both empty widgets through a drawn frame.
    pixelAt(0, 0);
    // An empty button covers no point, not even the one it stands on.
    button->setPosition(Vec2(50, 50));
    button->addClickEventListener([this](engine::Ref*) { ++mClicks; });
    TouchDriver::tap(50, 50);
    EXPECT_EQ(mClicks, 0);
}

// A button whose normal picture is swapped at run time takes the new picture's size and shows it; a
// missing one leaves it empty and untappable, with one log line.
TEST_F(PictureWidgetsTest, SwappingTheNormalPictureResizesTheButton) {
    Button* button = makeButton("", "");
    const std::string wide = picture("wide.png", 60, 30, Color4B(0, 0, 255, 255));
    button->loadTextureNormal(wide);
    EXPECT_EQ(button->getContentSize(), Size(60, 30));
    // A 60 x 30 button covers x 70 to 130 and y 85 to 115. The point (127, 112) is outside the old
    // 40 x 20 area, so both the drawing and the tap prove the new size.
    EXPECT_EQ(pixelAt(127, 112), Color4B(0, 0, 255, 255));
    TouchDriver::tap(127, 112);
    EXPECT_EQ(mClicks, 1);

    engine::LogCapture capture;
    button->loadTextureNormal(mDir.file("gone.png"));
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(button->getContentSize(), Size::ZERO);
    EXPECT_EQ(pixelAt(100, 100), Color4B(0, 0, 0, 255));
    TouchDriver::tap(100, 100);
    EXPECT_EQ(mClicks, 1);

    // A button emptied by a missing picture must recover with the next good one. At (125, 100) the
    // wide picture would still be seen, but the 40 x 20 one ends at x 120.
    button->loadTextureNormal(mNormal);
    EXPECT_EQ(button->getContentSize(), Size(40, 20));
    EXPECT_EQ(pixelAt(100, 100), Color4B(255, 0, 0, 255));
    EXPECT_EQ(pixelAt(125, 100), Color4B(0, 0, 0, 255));
}

TEST_F(PictureWidgetsTest, PicturesComeFromFilesOrNamedFrames) {
    engine::Texture2D* sheet = engine::TextureCache::getInstance()->addImage(mNormal);
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(sheet, Rect(10, 5, 12, 8)), "icon");
    engine::LogCapture capture;
    ImageView* framed = ImageView::create("icon", engine::ui::Widget::PictureSource::SPRITE_FRAME);
    EXPECT_EQ(framed->getContentSize(), Size(12, 8));
    // The frame is a 12 x 8 cut from the 40 x 20 sheet, so the widget takes the cut's size and
    // draws only that part.
    EXPECT_EQ(framed->getVirtualRenderer()->getTextureRect(), Rect(10, 5, 12, 8));
    ImageView* unknown = ImageView::create("nowhere", engine::ui::Widget::PictureSource::SPRITE_FRAME);
    EXPECT_EQ(unknown->getContentSize(), Size::ZERO);
    EXPECT_EQ(capture.count("nowhere"), 1u);
    // The frame cache is a shared instance, and dropping it keeps "icon" from reaching later
    // tests.
    engine::SpriteFrameCache::destroyInstance();
}

TEST_F(PictureWidgetsTest, ImageViewFollowsItsPictureUntilGivenASize) {
    ImageView* image = ImageView::create(mNormal);
    image->setPosition(Vec2(100, 100));
    mScene->addChild(image);
    EXPECT_EQ(image->getContentSize(), Size(40, 20));
    image->setContentSize(Size(10, 10));
    // While the view follows its picture, a size set from outside is ignored, and loading a
    // picture sets the size anew.
    EXPECT_EQ(image->getContentSize(), Size(40, 20));

    image->loadTexture(mDir.file("nothing.png"));
    EXPECT_EQ(image->getContentSize(), Size::ZERO);
    image->loadTexture(mPressed);
    EXPECT_EQ(image->getContentSize(), Size(40, 20));

    // From here the given size wins and the picture is stretched to it. The view spans x 50 to 150
    // and y 70 to 130, so (145, 125) is painted only if the stretching took place.
    image->ignoreContentAdaptWithSize(false);
    image->setContentSize(Size(100, 60));
    EXPECT_EQ(image->getVirtualRenderer()->getContentSize(), Size(100, 60));
    EXPECT_EQ(pixelAt(145, 125), Color4B(0, 255, 0, 255));

    image->setScale9Enabled(true);
    image->setCapInsets(Rect(2, 2, 36, 16));
    EXPECT_EQ(image->getContentSize(), Size(100, 60));
    EXPECT_FALSE(image->getVirtualRenderer()->computeSlices().empty());
}

TEST_F(PictureWidgetsTest, OpacityAndColourReachWhatWidgetsShow) {
    engine::ui::Layout* holder = engine::ui::Layout::create();
    mScene->addChild(holder);
    ImageView* image = ImageView::create(picture("white.png", 20, 20, Color4B::WHITE));
    image->setPosition(Vec2(100, 100));
    holder->addChild(image);
    const Color4B clear = pixelAt(300, 300);

    image->setColor(engine::Color3B(0, 255, 0));
    EXPECT_EQ(pixelAt(100, 100), Color4B(0, 255, 0, 255));
    image->setOpacity(0);
    EXPECT_EQ(pixelAt(100, 100), clear);
    image->setOpacity(255);
    holder->setOpacity(0);
    EXPECT_EQ(pixelAt(100, 100), clear) << "a container fades with its content";
    holder->setOpacity(255);
    holder->setColor(engine::Color3B(0, 0, 255));
    // The image's own green is taken back, so the blue pixel can come only from the holder's
    // colour.
    image->setColor(engine::Color3B::WHITE);
    EXPECT_EQ(pixelAt(100, 100), Color4B(0, 0, 255, 255));
}

TEST_F(PictureWidgetsTest, TextSizeFollowsItsString) {
    Text* text = Text::create("a", "Arial", 40);
    // Text measures depend on the font at hand, so sizes are compared with this first one and not
    // with fixed numbers.
    const Size one = text->getContentSize();
    EXPECT_GT(one.width, 0.0f);
    EXPECT_GT(one.height, 0.0f);
    text->setString("a longer line");
    EXPECT_GT(text->getContentSize().width, one.width);
    text->setFontSize(80);
    EXPECT_GT(text->getContentSize().height, one.height);
    EXPECT_EQ(text->getStringLength(), 13);
    text->setTextColor(Color4B(1, 2, 3, 255));
    EXPECT_EQ(text->getVirtualRenderer()->getTextColor(), Color4B(1, 2, 3, 255));

    text->ignoreContentAdaptWithSize(false);
    // A width of 50 is too narrow for the string at font size 80, so the label has to break it
    // into several lines while the widget keeps its size.
    text->setContentSize(Size(50, 300));
    EXPECT_EQ(text->getContentSize(), Size(50, 300));
    EXPECT_GT(text->getVirtualRenderer()->getStringNumLines(), 1);
}

} // namespace

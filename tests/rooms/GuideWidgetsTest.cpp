/*
 * Builds the guide's text panels, buttons, task arrow and cat house and checks their layout,
 * colours, movement and taps. The fixture writes a small set of pictures and JSON files to a
 * temporary root, makes it a search path and runs a scene whose frame and design sizes match, so
 * touch points can be given in scene coordinates. Layout is mostly read from the widget as it is
 * returned; it is added to the scene once touches or actions are needed. Time passes only through
 * step(), which lets the animation checks name exact moments.
 */
#include "rooms/GuideWidgets.h"
#include "support/FixtureBuilder.h"
#include "support/TempDir.h"

#include <engine/Director.h>
#include <engine/DrawNode.h>
#include <engine/EventDispatcher.h>
#include <engine/FileUtils.h>
#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/LayerColor.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <engine/ui/Button.h>
#include <engine/ui/RichText.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Looks at direct children only and keeps their order, which the tests use to pair widgets with
// expected values. The cast also accepts subclasses. The pointers are borrowed from the node, so
// they are good only while it lives.
template <typename T> std::vector<T*> childrenOf(engine::Node* node) {
    std::vector<T*> found;
    for (engine::Node* child : node->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) {
            found.push_back(typed);
        }
    }
    return found;
}

// A running 1080 x 1920 scene over a temporary asset root holding the guide's fixture files.
class GuideWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        stagetest::FixtureBuilder assets(mRoot.path());
        const engine::Color4B opaque{200, 100, 50, 255};
        assets.picture("stage/default/transparent.png", 4, 4, engine::Color4B{0, 0, 0, 0});
        assets.picture("stage/default/guide/taskArrow.png", 20, 10, opaque);
        assets.picture("stage/default/guide/wobbo_01.png", 30, 30, opaque);
        // The two halves of the cat house get different heights, 60 and 80, and both are present
        // before any widget asks for them.
        assets.picture("stage/person/figure/cat/0/house/bottom.png", 100, 60, opaque);
        assets.picture("stage/person/figure/cat/0/house/top.png", 100, 80, opaque);
        // The files are stored under "stage/", while the tests name them from "default/" on.
        assets.text("stage/default/guide/one.json", guideFile(1));
        assets.text("stage/default/guide/two.json", guideFile(2));
        assets.text("stage/default/guide/three.json", guideFile(3));
        assets.text("stage/default/guide/four.json", guideFile(4));
        // The first line mixes three usable segments with three that are not: one without TEXT, a
        // bare number and a TEXT that is a number. The second entry is not a list of segments at
        // all.
        assets.text("stage/default/guide/colours.json",
                    R"([[{"TEXT":"Tap ","COLOR":"grey"},{"TEXT":"here","COLOR":"red"},{"TEXT":"!"},)"
                    R"({"COLOR":"red"},7,{"TEXT":5}],"not a line"])");
        // One file breaks off in the middle and cannot be parsed; the next parses, but its top
        // level is an object instead of an array.
        assets.text("stage/default/guide/broken.json", "[[{\"TEXT\":");
        assets.text("stage/default/guide/object.json", R"({"TEXT":"a","COLOR":"red"})");
        engine::FileUtils::getInstance()->addSearchPath(mRoot.path(), true);

        auto* director = engine::Director::getInstance();
        director->setFrameSize(1080, 1920);
        director->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::EXACT_FIT);
        mScene = engine::Scene::create();
        director->runWithScene(mScene);
        // A frame of zero length runs before the test body, so actions started later have lost no
        // time.
        director->step(0);
    }

    void TearDown() override {
        // Both singletons would otherwise carry this test's scene and search path into the next
        // one. The temporary directory is a fixture member and is removed after this.
        engine::Director::destroyInstance();
        engine::FileUtils::destroyInstance();
    }

    static std::string line(int index) {
        std::string text = R"([{"TEXT":"line )";
        text += std::to_string(index);
        text += R"(","COLOR":"grey"}])";
        return text;
    }

    // A guide file of that many grey lines; built by appending, which GCC 12 at -O3 does not misread.
    static std::string guideFile(int count) {
        std::string text = "[";
        for (int i = 0; i < count; ++i) {
            // The comma goes in front of every line but the first, so a count of 2 gives two lines
            // with one comma between them, and 0 would give an empty array.
            text += i > 0 ? "," : "";
            text += line(i);
        }
        text += "]";
        return text;
    }

    static void step(float seconds) { engine::Director::getInstance()->step(seconds); }

    // Press and release use the same touch id and point, so they count as one tap without
    // movement.
    static void tap(const engine::Vec2& point) {
        auto* touches = engine::Director::getInstance()->getEventDispatcher();
        touches->touchBegan(1, point);
        touches->touchEnded(1, point);
    }

    stagetest::TempDir mRoot;
    engine::Scene* mScene = nullptr;
};

TEST_F(GuideWidgetsTest, TextPanelPlacesOneRichTextPerLineByTheLineCount) {
    struct Case {
        const char* id;
        const char* file;
        std::vector<float> ys;
    };
    // Lines are 78 apart, and the height of the first depends on how many there are: two start at
    // 248, three at 290, four at 338. A single line also sits at 338. A file that is absent,
    // broken or not an array still gives a full panel, only without lines.
    const Case cases[] = {
        {"one", "default/guide/one.json", {338}},
        {"two", "default/guide/two.json", {248, 170}},
        {"three", "default/guide/three.json", {290, 212, 134}},
        {"four", "default/guide/four.json", {338, 260, 182, 104}},
        {"missing", "default/guide/none.json", {}},
        {"broken", "default/guide/broken.json", {}},
        {"notArray", "default/guide/object.json", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        engine::LayerColor* panel = tivoro::createGuideTextByFile(c.file);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getColor(), (engine::Color3B{255, 250, 236}));
        EXPECT_EQ(panel->getOpacity(), 255);
        EXPECT_EQ(panel->getContentSize().width, 1080);
        EXPECT_EQ(panel->getContentSize().height, 430);
        EXPECT_EQ(panel->getPosition(), engine::Vec2(0, 0));
        const auto lines = childrenOf<engine::ui::RichText>(panel);
        ASSERT_EQ(lines.size(), c.ys.size());
        // Counting all children as well shows that the panel holds nothing besides its lines.
        EXPECT_EQ(panel->getChildrenCount(), c.ys.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            // With this anchor, 470 is the left edge of the text and the expected y is the middle
            // of the line.
            EXPECT_EQ(lines[i]->getAnchorPoint(), engine::Vec2(0, 0.5f));
            EXPECT_EQ(lines[i]->getPosition(), engine::Vec2(470, c.ys[i])) << i;
            EXPECT_EQ(lines[i]->getElementCount(), 1u);
        }
    }
}

TEST_F(GuideWidgetsTest, TextSegmentsAreRedOnlyForRedAndOtherwiseGrey) {
    engine::LayerColor* panel = tivoro::createGuideTextByFile("default/guide/colours.json");
    const auto lines = childrenOf<engine::ui::RichText>(panel);
    // The unusable second entry still counts as a line: it is kept without elements, and the first
    // line stands at 248, the place for two lines.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->getPosition(), engine::Vec2(470, 248));
    EXPECT_EQ(lines[1]->getElementCount(), 0u);
    // The labels are made when the text is laid out, and this panel is never shown, so the layout
    // is asked for here. They are protected children, which getChildren() does not list.
    lines[0]->formatText();
    std::vector<engine::Label*> segments;
    for (engine::Node* node : lines[0]->getProtectedChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(node)) {
            segments.push_back(label);
        }
    }
    struct Expected {
        const char* text;
        engine::Color4B colour;
    };
    // Six entries in the file leave three segments. The last has no COLOR and comes out grey like
    // the one marked grey.
    const Expected expected[] = {
        {"Tap ", {77, 77, 77, 255}},
        {"here", {255, 131, 129, 255}},
        {"!", {77, 77, 77, 255}},
    };
    ASSERT_EQ(segments.size(), std::size(expected));
    for (size_t i = 0; i < segments.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(segments[i]->getString(), expected[i].text);
        EXPECT_EQ(segments[i]->getTextColor(), expected[i].colour);
        EXPECT_EQ(segments[i]->getSystemFontSize(), 52);
    }
}

TEST_F(GuideWidgetsTest, GuideButtonHasItsBarLineAndLabelAndCallsBackWhenTapped) {
    int taps = 0;
    engine::LayerColor* bar = tivoro::createGuideButton("Next", [&] { ++taps; });
    EXPECT_EQ(bar->getColor(), (engine::Color3B{255, 245, 205}));
    EXPECT_EQ(bar->getContentSize().width, 1080);
    EXPECT_EQ(bar->getContentSize().height, 145);

    const auto lines = childrenOf<engine::DrawNode>(bar);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->getPosition(), engine::Vec2(0, 141));
    EXPECT_EQ(lines[0]->getShapeCount(), 1u);

    const auto labels = childrenOf<engine::Label>(bar);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getString(), "Next");
    EXPECT_EQ(labels[0]->getSystemFontSize(), 56);
    EXPECT_EQ(labels[0]->getTextColor(), (engine::Color4B{254, 165, 56, 255}));
    // The centre of the bar: half of 1080 and half of 145. The button below shares it.
    EXPECT_EQ(labels[0]->getPosition(), engine::Vec2(540, 72.5f));

    const auto buttons = childrenOf<engine::ui::Button>(bar);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->getPosition(), engine::Vec2(540, 72.5f));
    // The bounding box includes the button's scale, so this checks the area that is really
    // covered, whatever the size of its picture.
    EXPECT_FLOAT_EQ(buttons[0]->getBoundingBox().size.width, 1080);
    EXPECT_FLOAT_EQ(buttons[0]->getBoundingBox().size.height, 145);

    // The bar now covers y 500 to 645. The first two taps lie near opposite corners, showing that
    // its whole area reacts; the one at 700 is above it.
    bar->setPosition(0, 500);
    mScene->addChild(bar);
    tap(engine::Vec2(10, 505));
    tap(engine::Vec2(1070, 640));
    EXPECT_EQ(taps, 2);
    tap(engine::Vec2(540, 700));
    EXPECT_EQ(taps, 2);

    engine::LayerColor* silent = tivoro::createGuideButton("Quiet", nullptr);
    silent->setPosition(0, 1000);
    mScene->addChild(silent);
    // A button without a callback may still be tapped. There is nothing to compare; the tap just
    // has to pass without a crash.
    tap(engine::Vec2(540, 1070));
}

TEST_F(GuideWidgetsTest, TaskArrowSitsByDirectionAndBobsTowardsThePoint) {
    struct Case {
        const char* id;
        int direction;
        engine::Vec2 offset;
        float rotation;
    };
    // Directions 1 to 3 choose a corner and a rotation. Any other number, here 0 and 7, falls back
    // to the lower left without rotation.
    const Case cases[] = {
        {"upperLeft", 1, {-125, 125}, 90},   {"upperRight", 2, {125, 125}, 180},
        {"lowerRight", 3, {125, -125}, 270}, {"zero", 0, {-125, -125}, 0},
        {"other", 7, {-125, -125}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        engine::Node* guide = tivoro::createTaskGuide(engine::Vec2(300, 400), c.direction);
        mScene->addChild(guide);
        EXPECT_EQ(guide->getPosition(), engine::Vec2(300, 400));
        const auto arrows = childrenOf<engine::Sprite>(guide);
        ASSERT_EQ(arrows.size(), 1u);
        engine::Sprite* arrow = arrows[0];
        EXPECT_EQ(arrow->getContentSize().width, 20);
        EXPECT_EQ(arrow->getPosition(), c.offset);
        EXPECT_EQ(arrow->getRotation(), c.rotation);
        // The arrow swings between its corner and half that distance: from (-125, 125) to (-62.5,
        // 62.5) after half a second, and back after a whole one.
        const engine::Vec2 half = c.offset * 0.5f;
        // Several rounds show that the movement repeats and does not drift away from its start.
        for (int cycle = 0; cycle < 3; ++cycle) {
            step(0.5f);
            EXPECT_NEAR(arrow->getPosition().x, half.x, 0.01f) << cycle;
            EXPECT_NEAR(arrow->getPosition().y, half.y, 0.01f) << cycle;
            step(0.5f);
            EXPECT_NEAR(arrow->getPosition().x, c.offset.x, 0.01f) << cycle;
            EXPECT_NEAR(arrow->getPosition().y, c.offset.y, 0.01f) << cycle;
        }
        guide->removeFromParent();
    }
}

TEST_F(GuideWidgetsTest, PanelsStackTextMascotAndButtons) {
    std::vector<std::string> taps;
    engine::LayerColor* bare =
        tivoro::createGuide_0button("default/guide/two.json", "default/guide/wobbo_01.png");
    ASSERT_EQ(childrenOf<engine::Sprite>(bare).size(), 1u);
    EXPECT_EQ(childrenOf<engine::Sprite>(bare)[0]->getPosition(), engine::Vec2(244, 334));
    // The mascot keeps the 30 pixel width of its picture, so it is not scaled to fit.
    EXPECT_EQ(childrenOf<engine::Sprite>(bare)[0]->getContentSize().width, 30);
    EXPECT_EQ(childrenOf<engine::ui::RichText>(bare).size(), 2u);

    engine::Layer* one = tivoro::createGuide_1button("default/guide/one.json", "default/guide/wobbo_01.png",
                                                     "OK", [&] { taps.push_back("one"); });
    engine::Layer* two = tivoro::createGuide_2button(
        "default/guide/three.json", "default/guide/wobbo_01.png", "Yes", [&] { taps.push_back("yes"); }, "No",
        [&] { taps.push_back("no"); });

    struct Case {
        const char* id;
        engine::Layer* layer;
        float panelY;
        std::vector<std::string> labels;
        std::vector<float> buttonYs;
    };
    // Button bars are 145 high and stack from the bottom, with the text panel on top of them: at
    // 145 over one bar, at 290 over two. The first label is the upper bar, so "Yes" is at 145 and
    // "No" at 0.
    const Case cases[] = {
        {"oneButton", one, 145, {"OK"}, {0}},
        {"twoButtons", two, 290, {"Yes", "No"}, {145, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<engine::LayerColor*> panels;
        std::vector<engine::LayerColor*> buttons;
        // Panel and bars have the same type and are told apart by height; 430 belongs to the text
        // panel.
        for (engine::LayerColor* child : childrenOf<engine::LayerColor>(c.layer)) {
            (child->getContentSize().height == 430 ? panels : buttons).push_back(child);
        }
        ASSERT_EQ(panels.size(), 1u);
        EXPECT_EQ(panels[0]->getPosition(), engine::Vec2(0, c.panelY));
        ASSERT_EQ(childrenOf<engine::Sprite>(panels[0]).size(), 1u);
        EXPECT_EQ(childrenOf<engine::Sprite>(panels[0])[0]->getPosition(), engine::Vec2(244, 334));
        ASSERT_EQ(buttons.size(), c.labels.size());
        for (size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i]->getPosition(), engine::Vec2(0, c.buttonYs[i]));
            EXPECT_EQ(childrenOf<engine::Label>(buttons[i])[0]->getString(), c.labels[i]);
        }
    }

    // The two-button guide reaches up to 290 + 430 = 720, so raising the other to 1000 keeps them
    // from overlapping. The taps then fall on "OK" (1000 to 1145), "Yes" (145 to 290) and "No" (0
    // to 145). The last one, at 400, hits the text panel and calls nothing.
    one->setPosition(0, 1000);
    mScene->addChild(one);
    mScene->addChild(two);
    tap(engine::Vec2(540, 1070));
    tap(engine::Vec2(540, 215));
    tap(engine::Vec2(540, 70));
    tap(engine::Vec2(540, 400));
    EXPECT_EQ(taps, (std::vector<std::string>{"one", "yes", "no"}));
}

TEST_F(GuideWidgetsTest, CatHousePulsesAndItsTopCallsBackWithoutZooming) {
    int taps = 0;
    engine::LayerColor* panel = tivoro::createGuide_catHouse("default/guide/one.json", [&] { ++taps; });
    EXPECT_EQ(childrenOf<engine::ui::RichText>(panel).size(), 1u);
    engine::Node* nest = nullptr;
    // The nest has no name to look it up by, so it is found as the child that is not a line of
    // text.
    for (engine::Node* child : panel->getChildren()) {
        if (!dynamic_cast<engine::ui::RichText*>(child)) {
            nest = child;
        }
    }
    ASSERT_NE(nest, nullptr);
    EXPECT_EQ(nest->getPosition(), engine::Vec2(229, 213));
    const auto halves = childrenOf<engine::ui::Button>(nest);
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(halves[0]->getNormalFile(), "stage/person/figure/cat/0/house/bottom.png");
    EXPECT_EQ(halves[1]->getNormalFile(), "stage/person/figure/cat/0/house/top.png");
    // Pressing must not scale the halves, since the nest around them already pulses and the two
    // pictures have to stay joined.
    for (engine::ui::Button* half : halves) {
        EXPECT_FALSE(half->isPressedActionEnabled());
        EXPECT_EQ(half->getZoomScale(), 0);
    }

    mScene->addChild(panel);
    // The nest grows to 1.1 in half a second and is back at 1 after a whole one. Ending on full
    // rounds leaves it at its normal size for the taps below.
    for (int cycle = 0; cycle < 2; ++cycle) {
        step(0.5f);
        EXPECT_NEAR(nest->getScaleX(), 1.1f, 1e-4f) << cycle;
        step(0.5f);
        EXPECT_NEAR(nest->getScaleX(), 1.0f, 1e-4f) << cycle;
    }

    const engine::Vec2 centre(229, 213);
    auto* touches = engine::Director::getInstance()->getEventDispatcher();
    touches->touchBegan(1, centre);
    // Checked between press and release, the moment at which a zooming button would be larger.
    EXPECT_EQ(halves[1]->getScaleX(), 1.0f);
    touches->touchEnded(1, centre);
    EXPECT_EQ(taps, 1);
    // This point is still on the panel but outside the nest, so the panel itself does not react.
    tap(engine::Vec2(900, 400));
    EXPECT_EQ(taps, 1);
}

} // namespace

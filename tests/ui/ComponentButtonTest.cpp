/*
 * Checks a component that wraps an engine button and configures it by named attributes. setAttrs
 * hands the members of a JSON object to setAttr one after another, and a subclass can take names
 * of its own before passing the rest to the base. The tests cover the fallback to a default
 * picture, the stop at a failing attribute and the replacement of the click listener.
 */
#include "ui/ComponentButton.h"

#include "UiTestScene.h"

#include <engine/ui/Button.h>

#include <string>
#include <vector>

namespace {

const std::string DEFAULT_PICTURE = "stage/default/guest/boy_button.png";
const std::string OTHER_PICTURE = "stage/default/guest/girl_button.png";
const std::string MISSING_PICTURE = "stage/default/guest/missing.png";
const engine::Vec2 CENTRE{540.0f, 960.0f};

// A room component on an engine button that also knows a "title" attribute.
class TestComponent : public tivoro::ComponentButton {
public:
    explicit TestComponent(engine::ui::Button* button) { mButton = button; }

    // Names other than "title" go on to the base class, whose result decides whether setAttrs
    // continues.
    bool setAttr(const std::string& name, const std::string& value) override {
        if (name == "title") {
            titles.push_back(value);
            return true;
        }
        return tivoro::ComponentButton::setAttr(name, value);
    }

    std::vector<std::string> titles;
};

class ComponentButtonTest : public uitest::UiTestScene {
protected:
    engine::ui::Button* addButton() {
        auto* button = engine::ui::Button::create(OTHER_PICTURE);
        button->setPosition(CENTRE);
        // The button starts disabled, so a test can see that setting a listener enables it.
        button->setEnabled(false);
        mScene->addChild(button);
        return button;
    }
};

TEST_F(ComponentButtonTest, WithoutAButtonNothingCanBeShown) {
    tivoro::ComponentButton component;
    EXPECT_FALSE(component.setBackgroundPicture(OTHER_PICTURE));
    EXPECT_FALSE(component.setClickEventListener([](tivoro::ComponentButton*) {}));
    // The default picture can be stored before there is a button. A missing file is refused and
    // leaves the stored one unchanged.
    EXPECT_TRUE(component.setDefaultBackgroundPicture(DEFAULT_PICTURE));
    EXPECT_FALSE(component.setDefaultBackgroundPicture(MISSING_PICTURE));
    EXPECT_EQ(component.getDefaultBackgroundPicture(), DEFAULT_PICTURE);
    EXPECT_FALSE(component.setAttr("title", std::string("x")));
}

TEST_F(ComponentButtonTest, BackgroundPictureFallsBackToTheDefaultAndStopsTheAttributes) {
    TestComponent component(addButton());
    ASSERT_TRUE(component.setDefaultBackgroundPicture(DEFAULT_PICTURE));

    rapidjson::Document attrs;
    // "title" appears twice on purpose: rapidjson keeps both members in order, so values on either
    // side of the picture are recorded.
    attrs.Parse(R"({"title":"a","backgroundPicture":"stage/default/guest/girl_button.png","title":"b"})");
    EXPECT_TRUE(component.setAttrs(attrs));
    EXPECT_EQ(component.getButton()->getNormalFile(), OTHER_PICTURE);
    EXPECT_EQ(component.getCurBackgroundPicture(), OTHER_PICTURE);

    attrs.Parse(R"({"backgroundPicture":"stage/default/guest/missing.png","title":"c"})");
    // The default picture is shown, yet the attribute still counts as failed. setAttrs stops
    // there, and "c" isn't recorded.
    EXPECT_FALSE(component.setAttrs(attrs));
    EXPECT_EQ(component.getButton()->getNormalFile(), DEFAULT_PICTURE);
    EXPECT_EQ(component.getCurBackgroundPicture(), DEFAULT_PICTURE);
    EXPECT_EQ(component.titles, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(component.setAttr("unknown", std::string("x")));
}

TEST_F(ComponentButtonTest, ClickListenerEnablesTheButtonAndReportsTheComponent) {
    TestComponent component(addButton());
    std::vector<std::string> clicks;
    ASSERT_TRUE(component.setClickEventListener([&](tivoro::ComponentButton* sender) {
        EXPECT_EQ(sender, &component);
        clicks.push_back("first");
    }));
    EXPECT_TRUE(component.getButton()->isEnabled());
    EXPECT_TRUE(component.getButton()->isSwallowTouches());
    tap(CENTRE);
    // A new listener replaces the old one, so the second tap adds just "second".
    ASSERT_TRUE(
        component.setClickEventListener([&](tivoro::ComponentButton*) { clicks.push_back("second"); }));
    tap(CENTRE);
    // An empty listener is accepted and clears the previous one, so the third tap adds nothing.
    ASSERT_TRUE(component.setClickEventListener({}));
    tap(CENTRE);
    EXPECT_EQ(clicks, (std::vector<std::string>{"first", "second"}));
}

} // namespace

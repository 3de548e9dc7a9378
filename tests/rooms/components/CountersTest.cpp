// How the components show a count of news: red dots, the task flag, the television and the balloon.
#include "ComponentTestScene.h"

#include "rooms/components/Balloon.h"
#include "rooms/components/Chat.h"
#include "rooms/components/Menu.h"
#include "rooms/components/Task.h"
#include "rooms/components/Television.h"

#include <engine/Label.h>
#include <engine/armature/Armature.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>

#include <string>
#include <vector>

namespace {

using roomstest::ComponentTestScene;

class CountersTest : public ComponentTestScene {};

// The dot matches the text of the count and not its numeric value. Only exactly "1", "2" and "3"
// are written out, so "01", "-1", an empty value and a letter all get the "many" picture.
TEST_F(CountersTest, TheChatDotWritesOneToThreeAndShowsManyForAnythingElse) {
    struct Case {
        const char* value;
        // Whether the dot is visible after the value. Only "0" hides it.
        bool shown;
        // The label's text, or "" for the "many" picture.
        const char* written;
    };
    // "0" comes after a visible dot and before "2", so the table covers both hiding the dot and
    // bringing it back.
    const std::vector<Case> cases = {
        {"1", true, "1"}, {"3", true, "3"},      {"4", true, ""},  {"9", true, ""},
        {"10", true, ""}, {"01", true, ""},      {"x", true, ""},  {"", true, ""},
        {"-1", true, ""}, {"0", false, nullptr}, {"2", true, "2"},
    };
    auto* chat = add(tivoro::Chat::create());
    engine::ui::ImageView* dot = chat->getRedDot();
    EXPECT_EQ(dot->getParent(), chat->getButton());
    EXPECT_EQ(dot->getPosition(), engine::Vec2(155, 155));
    EXPECT_EQ(dot->getFileName(), tivoro::Chat::RED_DOT_PICTURE);
    EXPECT_FALSE(dot->isVisible());
    EXPECT_FALSE(dot->isEnabled());
    // Taken once before any count, so the checks below also rely on the dot keeping its size.
    const engine::Vec2 centre(dot->getContentSize().width / 2, dot->getContentSize().height / 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_TRUE(chat->setAttr(tivoro::Chat::ATTR_NEW_MESSAGE_NUM, std::string(c.value)));
        EXPECT_EQ(dot->isVisible(), c.shown);
        // Leaves before the checks of the content, because the "0" row has a null text that must
        // not be dereferenced.
        if (!c.shown) {
            continue;
        }
        // Exactly one child means each count replaced the one before it instead of being drawn
        // over it.
        ASSERT_EQ(dot->getChildrenCount(), 1u);
        engine::Node* count = dot->getChildren().front();
        EXPECT_EQ(count->getPosition(), centre);
        if (*c.written != '\0') {
            // The casts tell the two ways of showing a count apart: a text label for a written
            // number, an image for "many".
            auto* label = dynamic_cast<engine::Label*>(count);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), c.written);
            EXPECT_EQ(label->getSystemFontSize(), 40.0f);
        } else {
            auto* many = dynamic_cast<engine::ui::ImageView*>(count);
            ASSERT_NE(many, nullptr);
            EXPECT_EQ(many->getFileName(), tivoro::Chat::MANY_PICTURE);
        }
    }
    // "0" only hides the dot: what it showed last stays for the next count to replace.
    EXPECT_EQ(dot->getChildrenCount(), 1u);
}

// Unlike the chat's dot, this one never shows a number, so it must stay without children.
TEST_F(CountersTest, TheMenuDotShowsForAnyCountButZero) {
    auto* menu = add(tivoro::Menu::create());
    engine::ui::ImageView* dot = menu->getRedDot();
    EXPECT_EQ(dot->getParent(), menu->getButton());
    EXPECT_EQ(dot->getPosition(), engine::Vec2(155, 155));
    EXPECT_FALSE(dot->isVisible());
    // Both "0" rows follow a value that shows the dot, so hiding is checked once after a number
    // and once after an empty text.
    for (const auto& [value, shown] : std::vector<std::pair<std::string, bool>>{
             {"5", true}, {"0", false}, {"abc", true}, {"", true}, {"0", false}}) {
        SCOPED_TRACE(value);
        EXPECT_TRUE(menu->setAttr(tivoro::Menu::ATTR_NEW_MESSAGE_NUM, value));
        EXPECT_EQ(dot->isVisible(), shown);
        EXPECT_EQ(dot->getChildrenCount(), 0u);
    }
}

TEST_F(CountersTest, TheTaskFlagChangesPicture) {
    auto* task = add(tivoro::Task::create());
    EXPECT_TRUE(task->setAttr(tivoro::Task::ATTR_NEW_MESSAGE_NUM, std::string("2")));
    // The button and the component's own record of its picture are checked separately, since both
    // must follow the count.
    EXPECT_EQ(task->getButton()->getNormalFile(), tivoro::Task::NEW_MESSAGE_PICTURE);
    EXPECT_EQ(task->getCurBackgroundPicture(), tivoro::Task::NEW_MESSAGE_PICTURE);
    EXPECT_TRUE(task->setAttr(tivoro::Task::ATTR_NEW_MESSAGE_NUM, std::string("0")));
    EXPECT_EQ(task->getButton()->getNormalFile(), tivoro::Task::DEFAULT_PICTURE);
    // Refused even for a picture the task itself uses, because the count alone decides which flag
    // is shown.
    EXPECT_FALSE(task->setAttr(tivoro::Task::ATTR_BACKGROUND_PICTURE, tivoro::Task::NEW_MESSAGE_PICTURE));
    EXPECT_EQ(task->getButton()->getNormalFile(), tivoro::Task::DEFAULT_PICTURE);
}

TEST_F(CountersTest, TheTelevisionShowsItsStillOrPlaysTheAdvertisement) {
    auto* tv = add(tivoro::Television::create());
    // Collects every child with the screen's name, so that a still left under the animation, or
    // the reverse, is found.
    const auto screens = [&] {
        std::vector<engine::Node*> found;
        for (engine::Node* child : tv->getChildren()) {
            if (child->getName() == tivoro::Television::TV_NODE_NAME) {
                found.push_back(child);
            }
        }
        return found;
    };
    // Gives null when the named child is not an image, which is the case while the advertisement
    // plays.
    const auto still = [&] {
        return dynamic_cast<engine::ui::ImageView*>(tv->getChildByName(tivoro::Television::TV_NODE_NAME));
    };
    ASSERT_NE(still(), nullptr);
    EXPECT_EQ(still()->getFileName(), tivoro::Television::DEFAULT_PICTURE);
    EXPECT_EQ(still()->getPosition(), engine::Vec2(420, 1030));

    ASSERT_TRUE(tv->setAttr(tivoro::Television::ATTR_NEW_MESSAGE_NUM, std::string("3")));
    // The still must be gone when the animation comes, not merely covered.
    ASSERT_EQ(screens().size(), 1u);
    auto* playing = dynamic_cast<engine::armature::Armature*>(screens().front());
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->getArmatureName(), "TVAnimation");
    EXPECT_EQ(playing->getAnimation()->getCurrentMovementID(), "ADplay");
    EXPECT_TRUE(playing->getAnimation()->isPlaying());
    EXPECT_EQ(playing->getPosition(), engine::Vec2(420, 1030));
    // The tap area stays above the screen.
    EXPECT_GT(tv->getButton()->getLocalZOrder(), playing->getLocalZOrder());

    ASSERT_TRUE(tv->setAttr(tivoro::Television::ATTR_NEW_MESSAGE_NUM, std::string("0")));
    // Going back replaces the animation under the same name, so again one screen remains.
    ASSERT_EQ(screens().size(), 1u);
    EXPECT_NE(still(), nullptr);
}

// Status decides visibility and movement together, and one balloon goes through all rows in order.
TEST_F(CountersTest, TheBalloonHidesOrPlaysByStatus) {
    auto* balloon = add(tivoro::Balloon::create());
    engine::armature::Armature* armature = balloon->getArmature();
    EXPECT_EQ(armature->getArmatureName(), "activity");
    EXPECT_EQ(armature->getPosition(), balloon->getButton()->getPosition());
    struct Case {
        const char* status;
        bool taken;
        bool visible;
        // The movement last started. It is empty until a first one plays.
        const char* movement;
    };
    // Hiding does not change the movement: "invisible" after "shaking" still reports newActivity.
    // "Normal" and the empty text are refused, since the match is exact, and leave the balloon
    // hidden as it was. The last row shows that a hidden balloon can come back.
    const std::vector<Case> cases = {
        {"invisible", true, false, ""},          {"normal", true, true, "activity"},
        {"shaking", true, true, "newActivity"},  {"invisible", true, false, "newActivity"},
        {"Normal", false, false, "newActivity"}, {"", false, false, "newActivity"},
        {"normal", true, true, "activity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(balloon->setAttr(tivoro::Balloon::ATTR_STATUS, std::string(c.status)), c.taken);
        EXPECT_EQ(balloon->isVisible(), c.visible);
        EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), c.movement);
    }
}

} // namespace

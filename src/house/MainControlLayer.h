#pragma once

#include "rooms/components/RoomComponent.h"

#include <engine/Geometry.h>
#include <engine/Layer.h>

#include <rapidjson/document.h>

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Ref;
namespace armature {
class Armature;
}
namespace ui {
class ImageView;
class Text;
} // namespace ui
} // namespace engine

namespace tivoro {
class Button;
}

// The control bar over the live house and roof maps: buttons that ask the host for its screens, the
// house and roof tabs, the seaside-town button, the badges that the host switches through component
// attributes, and the guide's arrow over the bar. It never touches the maps: every button sends a
// "transition" for its module or changes my scene. Created by the module, which names it and sets its
// tab. Frame thread only.
class MainControlLayer : public engine::Layer {
public:
    enum CategoryScene : int32_t { HOUSE = 0, ROOF = 1 };
    // The arrow the bar shows.
    enum GuideStatus : int32_t { GUIDE_NONE = 0, GUIDE_TASK = 1, GUIDE_ROOF_TAB = 2, GUIDE_SEASIDE_TOWN = 3 };

    // Node names.
    static constexpr const char* MENU_RED_DOT = "MENU_RED_DOT";
    static constexpr const char* CHAT_NEW_IMAGE = "CHAT_NEW_IMAGE";
    static constexpr const char* SCENE_SELECTED_VIEW = "SCENE_SELECTED_VIEW";
    static constexpr const char* SCENE_HOUSE = "SCENE_HOUSE";
    static constexpr const char* SCENE_ROOF = "SCENE_ROOF";
    static constexpr const char* ARROW_NODE_NAME = "ARROW_NODE_NAME";
    static constexpr const char* NEW_MESSAGE_NODE_NAME = "NEW_MESSAGE_NODE_NAME";

    // TO_VIEW of the transitions the buttons ask for.
    static constexpr const char* VIEW_MENU = "menu";
    static constexpr const char* VIEW_CHAT = "chat";
    static constexpr const char* VIEW_BALLOON = "balloon";
    static constexpr const char* VIEW_CLOAK_ROOM = "cloakRoom";
    static constexpr const char* VIEW_HOUSE_DRESS = "houseDress";
    static constexpr const char* VIEW_PET_CLOAK_ROOM = "petCloakRoom";
    static constexpr const char* VIEW_ESTATE = "estate";
    static constexpr const char* VIEW_GASHAPON = "gashapon";
    static constexpr const char* VIEW_SIGN = "signWob";
    static constexpr const char* VIEW_TASK = "task";
    static constexpr const char* VIEW_ACHIEVEMENT = "achievement";

    // Component attributes.
    static constexpr const char* ATTR_NEW_MESSAGE_NUM = tivoro::RoomComponent::ATTR_NEW_MESSAGE_NUM;
    static constexpr const char* ATTR_STATUS = "status";
    static constexpr const char* NO_NEW_MESSAGE = "0";
    static constexpr const char* BALLOON_INVISIBLE = "invisible";
    static constexpr const char* BALLOON_NORMAL = "normal";
    static constexpr const char* BALLOON_SHAKING = "shaking";
    static constexpr const char* MOVEMENT_ACTIVITY = "activity";
    static constexpr const char* MOVEMENT_NEW_ACTIVITY = "newActivity";

    // Zoom of every button while pressed.
    static constexpr float BUTTON_ZOOM_SCALE = 0.03f;
    // The top row lies this high, less the status bar's offset.
    static constexpr float TOP_ROW_Y = 1835.0f;

    // Null when the layer's own initialisation fails; autoreleased.
    static MainControlLayer* create();
    ~MainControlLayer() override;
    bool init() override;

    // The module named in every "transition".
    void setModuleName(const std::string& name) { mModuleName = name; }
    // Marks the tab of the scene; any other value only changes the current scene.
    void switchToScene(CategoryScene scene);
    // Replaces the arrow by the one for the status (none for an unknown status).
    void setGuideStatus(int32_t status);
    // The chat button's click calls this instead of asking for the chat view.
    void setChatButtonCallback(const std::function<void(engine::Ref*)>& callback);
    // Hides the dress and tool bars; the task arrow goes back to the tool button.
    void dismissBar();

    void setDressBarVisible(bool visible);
    void setToolBarVisible(bool visible);
    void setSeasideTownButtonVisible(bool visible);
    void setToolButtonVisible(bool visible);
    void setSwitchSceneBarVisible(bool visible);

    // The host's component attributes "menu", "chat", "balloon" and "task" (text members only). False
    // when the badge that the attribute switches is missing.
    bool setMenuAttr(const rapidjson::Value& attrs);
    bool setChatAttr(const rapidjson::Value& attrs);
    bool setBalloonAttr(const rapidjson::Value& attrs);
    bool setTaskAttr(const rapidjson::Value& attrs);

    int32_t getGuideStatus() const { return mGuideStatus; }
    CategoryScene getCurScene() const { return mCurScene; }
    const std::string& getModuleName() const { return mModuleName; }
    // The children, null before init.
    tivoro::Button* getMenuButton() const { return mMenuButton; }
    tivoro::Button* getChatButton() const { return mChatButton; }
    tivoro::Button* getDressButton() const { return mDressButton; }
    tivoro::Button* getToolButton() const { return mToolButton; }
    tivoro::Button* getBalloonButton() const { return mBalloonButton; }
    tivoro::Button* getSeasideTownButton() const { return mSeasideTownButton; }
    tivoro::Button* getTaskButton() const { return mTaskButton; }
    engine::armature::Armature* getActivityArmature() const { return mActivityArmature; }
    engine::ui::ImageView* getDressBar() const { return mDressBar; }
    engine::ui::ImageView* getToolBar() const { return mToolBar; }
    engine::ui::ImageView* getSceneSwitchBar() const { return mSceneSwitchBar; }

protected:
    friend class engine::Creation;
    MainControlLayer() = default;

private:
    // Pictures relative to the asset folder.
    struct Picture {
        static constexpr const char* SEASIDE_TOWN = "default/house/seasideTown.png";
        static constexpr const char* MENU = "default/house/icon_menu.png";
        static constexpr const char* MENU_RED_DOT = "default/livingRoom/menuRedDot.png";
        static constexpr const char* CHAT = "default/house/icon_chat.png";
        static constexpr const char* CHAT_RED_DOT = "default/livingRoom/chatRedDot.png";
        static constexpr const char* CHAT_MANY = "default/livingRoom/chatNewMessageNumMany.png";
        static constexpr const char* DRESS = "default/house/icon_dress.png";
        static constexpr const char* TOOL = "default/house/icon_tool.png";
        static constexpr const char* SCENE_TAB = "default/house/scene_tab.png";
        static constexpr const char* SCENE_SELECTED = "default/house/orange_ellipse.png";
        static constexpr const char* DRESS_BAR = "default/house/dress_bar_bg.png";
        static constexpr const char* CLOAK_ROOM = "default/house/icon_cloakroom.png";
        static constexpr const char* HOUSE_DRESS = "default/house/icon_houseDress.png";
        static constexpr const char* PET = "default/house/icon_pet.png";
        static constexpr const char* ESTATE = "default/house/icon_estate.png";
        static constexpr const char* GASHAPON = "default/house/icon_gashapon.png";
        static constexpr const char* TOOL_BAR = "default/house/tool_bar_bg.png";
        static constexpr const char* SIGN = "default/house/icon_sign.png";
        static constexpr const char* TASK = "default/house/icon_task.png";
        static constexpr const char* ACHIEVEMENT = "default/house/icon_achievement.png";
        static constexpr const char* ACTIVITY_ATLAS = "default/livingRoom/activity/activity0.png";
        static constexpr const char* ACTIVITY_PLIST = "default/livingRoom/activity/activity0.plist";
        static constexpr const char* ACTIVITY_FILE = "default/livingRoom/activity/activity.ExportJson";
    };
    static constexpr const char* ACTIVITY_ARMATURE = "activity";

    // A button of the bar: its picture (relative to the asset folder), where it sits and the view it asks
    // for.
    struct ButtonLayout {
        const char* const* picture;
        engine::Vec2 position;
        const char* const* view;
    };

    // A bar button with its picture, the pressed zoom and the click, added to the parent.
    tivoro::Button* addButton(engine::Node* parent, const std::string& picture, const engine::Vec2& position,
                              const std::function<void()>& onClick, int zOrder = 0);
    // A bar button that asks for the view.
    tivoro::Button* addTransitionButton(engine::Node* parent, const ButtonLayout& layout);
    // An invisible button of the size over the position.
    tivoro::Button* addTapArea(engine::Node* parent, const engine::Size& size, const engine::Vec2& position,
                               const std::function<void()>& onClick, int zOrder = 0);
    engine::ui::ImageView* addPicture(engine::Node* parent, const std::string& picture,
                                      const engine::Vec2& position, int zOrder = 0);
    engine::ui::Text* addText(engine::Node* parent, const std::string& text, float fontSize,
                              const engine::Color4B& colour, const engine::Vec2& position, int zOrder = 0);

    void initTopButtons();
    void initBalloon();
    void initSceneSwitch();
    void initDressBar();
    void initToolBar();
    // Puts a disabled dress-bar button behind a tap area that shows the locked toast.
    void lockDressButton(tivoro::Button* button);

    void sendTransition(const std::string& view) const;
    void onHouseTab();
    void onRoofTab();
    void onSeasideTown();
    void onTaskButton();
    void toggle(engine::Node* bar);
    // With the task arrow shown, sets it again so it follows the tool bar.
    void refreshTaskArrow();
    engine::Vec2 taskArrowPoint() const;

    int32_t mGuideStatus = GUIDE_NONE;
    CategoryScene mCurScene = HOUSE;
    std::string mModuleName;
    // Children; null before init.
    tivoro::Button* mMenuButton = nullptr;
    tivoro::Button* mChatButton = nullptr;
    tivoro::Button* mDressButton = nullptr;
    tivoro::Button* mToolButton = nullptr;
    tivoro::Button* mBalloonButton = nullptr;
    engine::armature::Armature* mActivityArmature = nullptr;
    engine::ui::ImageView* mDressBar = nullptr;
    engine::ui::ImageView* mToolBar = nullptr;
    tivoro::Button* mSeasideTownButton = nullptr;
    engine::ui::ImageView* mSceneSwitchBar = nullptr;
    tivoro::Button* mTaskButton = nullptr;
    // The top row's y, fixed at init.
    float mTopY = TOP_ROW_Y;
};

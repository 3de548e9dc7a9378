#pragma once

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
    static const std::string MENU_RED_DOT;
    static const std::string CHAT_NEW_IMAGE;
    static const std::string SCENE_SELECTED_VIEW;
    static const std::string SCENE_HOUSE;
    static const std::string SCENE_ROOF;
    static const std::string ARROW_NODE_NAME;
    static const std::string NEW_MESSAGE_NODE_NAME;

    // TO_VIEW of the transitions the buttons ask for.
    static const std::string VIEW_MENU;
    static const std::string VIEW_CHAT;
    static const std::string VIEW_BALLOON;
    static const std::string VIEW_CLOAK_ROOM;
    static const std::string VIEW_HOUSE_DRESS;
    static const std::string VIEW_PET_CLOAK_ROOM;
    static const std::string VIEW_ESTATE;
    static const std::string VIEW_GASHAPON;
    static const std::string VIEW_SIGN;
    static const std::string VIEW_TASK;
    static const std::string VIEW_ACHIEVEMENT;

    // Component attributes.
    static const std::string ATTR_NEW_MESSAGE_NUM;
    static const std::string ATTR_STATUS;
    static const std::string NO_NEW_MESSAGE;
    static const std::string BALLOON_INVISIBLE;
    static const std::string BALLOON_NORMAL;
    static const std::string BALLOON_SHAKING;
    static const std::string MOVEMENT_ACTIVITY;
    static const std::string MOVEMENT_NEW_ACTIVITY;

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
        static const std::string SEASIDE_TOWN;
        static const std::string MENU;
        static const std::string MENU_RED_DOT;
        static const std::string CHAT;
        static const std::string CHAT_RED_DOT;
        static const std::string CHAT_MANY;
        static const std::string DRESS;
        static const std::string TOOL;
        static const std::string SCENE_TAB;
        static const std::string SCENE_SELECTED;
        static const std::string DRESS_BAR;
        static const std::string CLOAK_ROOM;
        static const std::string HOUSE_DRESS;
        static const std::string PET;
        static const std::string ESTATE;
        static const std::string GASHAPON;
        static const std::string TOOL_BAR;
        static const std::string SIGN;
        static const std::string TASK;
        static const std::string ACHIEVEMENT;
        static const std::string ACTIVITY_ATLAS;
        static const std::string ACTIVITY_PLIST;
        static const std::string ACTIVITY_FILE;
    };
    static const std::string ACTIVITY_ARMATURE;

    // A button of the bar: its picture (relative to the asset folder), where it sits and the view it asks for.
    struct ButtonSpec {
        const std::string* picture;
        engine::Vec2 position;
        const std::string* view;
    };

    // A bar button with its picture, the pressed zoom and the click, added to the parent.
    tivoro::Button* addButton(engine::Node* parent, const std::string& picture, const engine::Vec2& position,
                              const std::function<void()>& onClick, int zOrder = 0);
    // A bar button that asks for the view.
    tivoro::Button* addTransitionButton(engine::Node* parent, const ButtonSpec& spec);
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

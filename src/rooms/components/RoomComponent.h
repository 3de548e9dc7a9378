#pragma once

#include "ui/ComponentButton.h"

#include <engine/Geometry.h>
#include <engine/Node.h>
#include <engine/ui/Button.h>

#include <new>
#include <optional>
#include <string>
#include <utility>

namespace tivoro {

// How a room component shows and places its button, built step by step:
// ButtonSetup(picture).loaded().at(point).zoomed().
struct ButtonSetup {
    enum class Touch {
        // The engine button's own handling.
        ENGINE_DEFAULT,
        // Disabled until the room gives the component a click listener.
        OFF_UNTIL_LISTENER,
        // Touch handling switched off: never reacts, even with a listener.
        NEVER,
    };

    // The default background picture, assigned without an existence check.
    explicit ButtonSetup(std::string defaultPictureFile = {})
        : defaultPicture(std::move(defaultPictureFile)) {}

    // The button shows the default picture at once; otherwise it stays empty until the room paints it.
    ButtonSetup& loaded();
    // The button shows this picture at once (hit areas show a transparent one).
    ButtonSetup& showing(std::string file);
    ButtonSetup& at(const engine::Vec2& point);
    ButtonSetup& anchoredAt(const engine::Vec2& point);
    // The picture grows by the zoom while pressed.
    ButtonSetup& zoomed(float zoomScale = ComponentButton::ZOOM_SCALE);
    ButtonSetup& offUntilListener();
    ButtonSetup& neverTouched();
    ButtonSetup& scaledBy(float factor);
    // Scales the button so that its picture covers the area.
    ButtonSetup& covering(const engine::Size& area);
    // Local z-order inside the component.
    ButtonSetup& atZ(int order);

    std::string defaultPicture;
    bool loadDefault = false;
    std::string picture;
    engine::Vec2 position;
    std::optional<engine::Vec2> anchor;
    // The engine's default zoom when absent.
    std::optional<float> zoom;
    Touch touch = Touch::ENGINE_DEFAULT;
    float scale = 1.0f;
    std::optional<engine::Size> hitArea;
    int z = 0;
};

// Shows the picture the setup asks for, then places and configures the button.
void applyButtonSetup(engine::ui::Button* button, const ButtonSetup& setup);

// Two-phase creation shared by the components: constructs, runs init and hands the object to the
// engine's reference counting; null (the object deleted) when init fails.
template <typename T> T* createComponent() {
    T* component = new (std::nothrow) T();
    if (component == nullptr) {
        return nullptr;
    }
    if (!component->init()) {
        delete component;
        return nullptr;
    }
    component->autorelease();
    return component;
}

// Where the room components' pictures and armatures lie.
struct RoomComponentAssets {
    static constexpr const char* ASSET_FOLDER = "stage/";
    // A packaged asset's name: the asset folder followed by the path.
    static std::string asset(const std::string& path);
};

// A plain node that shows its component through a button child.
class RoomComponent : public engine::Node, public ComponentButton {
public:
    // A count of news as text; "0" means none.
    static constexpr const char* ATTR_NEW_MESSAGE_NUM = "newMessageNum";
    static constexpr const char* NO_NEW_MESSAGE = "0";

protected:
    // Creates the button as set up, stores it as the component's button and adds it to the parent
    // (this component when null).
    engine::ui::Button* addButton(const ButtonSetup& setup, engine::Node* parent = nullptr);
    // The node's own initialisation, then the button as set up.
    bool initWithButton(const ButtonSetup& setup);
    // A point of the top row of buttons, lowered by the status-bar offset.
    static engine::Vec2 belowStatusBar(const engine::Vec2& point);
};

// A component that is itself the button widget.
class ButtonComponent : public engine::ui::Button, public ComponentButton {
protected:
    // Initialises the widget, makes the component's button point to itself and applies the setup.
    bool initAsButton(const ButtonSetup& setup);
};

} // namespace tivoro

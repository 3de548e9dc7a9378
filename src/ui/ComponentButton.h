#pragma once

#include "ui/Component.h"

#include <functional>
#include <string>

namespace engine::ui {
class Button;
}

namespace tivoro {

// The base of the room components: a component shown by an engine button.
class ComponentButton : public Component {
public:
    using ClickCallback = std::function<void(ComponentButton*)>;

    static constexpr const char* ATTR_BACKGROUND_PICTURE = "backgroundPicture";
    // The zoom that derived components give their button while it is pressed.
    static const float ZOOM_SCALE;

    ComponentButton() = default;
    ~ComponentButton() override = default;

    using Component::setAttr;
    // Knows "backgroundPicture"; false for any other name.
    bool setAttr(const std::string& name, const std::string& value) override;
    // False without a button. A file that exists becomes the normal picture (true); a
    // missing one shows the default background picture instead (false).
    virtual bool setBackgroundPicture(const std::string& file);
    // False without a button. Enables the button, makes it swallow touches and installs a
    // click listener calling the callback with this component; a second call replaces it.
    virtual bool setClickEventListener(const ClickCallback& callback);
    // Stores the file as the default picture when it exists; else false and no change.
    virtual bool setDefaultBackgroundPicture(const std::string& file);

    engine::ui::Button* getButton() const { return mButton; }
    const std::string& getDefaultBackgroundPicture() const { return mDefaultBackgroundPicture; }
    const std::string& getCurBackgroundPicture() const { return mCurBackgroundPicture; }

protected:
    // Not owned: the scene owns the button; set by the derived component's init.
    engine::ui::Button* mButton = nullptr;
    std::string mDefaultBackgroundPicture;
    std::string mCurBackgroundPicture;
};

} // namespace tivoro

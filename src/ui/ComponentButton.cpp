/*
 * Connects a component's attributes and click callback to an engine button that a derived class
 * supplies. Until mButton is set, pictures and listeners are refused, while the default picture
 * can already be stored.
 */
#include "ui/ComponentButton.h"

#include <engine/FileUtils.h>
#include <engine/ui/Button.h>

namespace tivoro {

const float ComponentButton::ZOOM_SCALE = 0.03f;

bool ComponentButton::setAttr(const std::string& name, const std::string& value) {
    if (name == ATTR_BACKGROUND_PICTURE) {
        return setBackgroundPicture(value);
    }
    return false;
}

bool ComponentButton::setBackgroundPicture(const std::string& file) {
    if (!mButton) {
        return false;
    }
    if (engine::FileUtils::getInstance()->isFileExist(file)) {
        mButton->loadTextureNormal(file);
        mCurBackgroundPicture = file;
        return true;
    }
    // The result tells whether the requested file was used, not whether the picture changed.
    // Through setAttr this false also ends the walk of setAttrs.
    mButton->loadTextureNormal(mDefaultBackgroundPicture);
    mCurBackgroundPicture = mDefaultBackgroundPicture;
    return false;
}

bool ComponentButton::setClickEventListener(const ClickCallback& callback) {
    if (!mButton) {
        return false;
    }
    mButton->setEnabled(true);
    mButton->setSwallowTouches(true);
    // An empty callback still leaves the button enabled and swallowing touches; its clicks then do
    // nothing.
    mButton->addClickEventListener([this, callback](engine::Ref*) {
        if (callback) {
            callback(this);
        }
    });
    return true;
}

bool ComponentButton::setDefaultBackgroundPicture(const std::string& file) {
    if (!engine::FileUtils::getInstance()->isFileExist(file)) {
        return false;
    }
    // The picture on screen stays as it is; the new default shows when a requested file is next
    // found missing.
    mDefaultBackgroundPicture = file;
    return true;
}

} // namespace tivoro

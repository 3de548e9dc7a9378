/*
 * Routes named attributes to the background picture and chooses between the requested file and the
 * default.
 */
#include "house/ComponentSprite.h"

#include "ui/ComponentButton.h"

#include <engine/FileUtils.h>

namespace HouseComponent {

bool ComponentSprite::setAttr(const std::string& name, const std::string& value) {
    if (name == tivoro::ComponentButton::ATTR_BACKGROUND_PICTURE) {
        // The call is virtual, so a derived class's own layout work runs too.
        return setBackgroundPic(value);
    }
    return false;
}

bool ComponentSprite::setAttr(const std::string& name, const rapidjson::Value& value) {
    return false;
}

bool ComponentSprite::setBackgroundPic(const std::string& path) {
    // The requested path is kept even when the default is shown in its place.
    mBackgroundPicPath = path;
    const bool exists = !path.empty() && engine::FileUtils::getInstance()->isFileExist(path);
    setTexture(exists ? path : mDefaultBackgroundPicPath);
    return exists;
}

bool ComponentSprite::setDefaultBackgroundPicPath(const std::string& path) {
    if (path.empty() || !engine::FileUtils::getInstance()->isFileExist(path)) {
        return false;
    }
    // The sprite is not redrawn here; the new default counts from the next setBackgroundPic.
    mDefaultBackgroundPicPath = path;
    return true;
}

} // namespace HouseComponent

#pragma once

#include "ui/Component.h"

#include <engine/Sprite.h>

#include <string>

namespace HouseComponent {

// The base of the house items that show host state: a sprite that takes named attributes (the texts
// and objects of "setComponentAttrs") and shows a background picture, falling back to a default one.
// Takes no touches: the live map handles taps on placed items.
class ComponentSprite : public engine::Sprite, public tivoro::Component {
public:
    // The badge count that the album, calendar, diary, gift box, entrance and television react to.
    static constexpr const char* ATTR_NEW_MESSAGE_NUM = "newMessageNum";
    // The count that means no news.
    static constexpr const char* NO_NEW_MESSAGE = "0";
    using tivoro::Component::setAttrs;
    // Knows "backgroundPicture" only.
    bool setAttr(const std::string& name, const std::string& value) override;
    // Knows nothing.
    bool setAttr(const std::string& name, const rapidjson::Value& value) override;
    // Remembers path and shows it, or the default picture when no file is there; whether path exists.
    virtual bool setBackgroundPic(const std::string& path);
    // Stores path as the default picture when that file exists; whether it does.
    virtual bool setDefaultBackgroundPicPath(const std::string& path);

    const std::string& getBackgroundPicPath() const { return mBackgroundPicPath; }
    const std::string& getDefaultBackgroundPicPath() const { return mDefaultBackgroundPicPath; }

protected:
    ComponentSprite() = default;

    std::string mBackgroundPicPath;
    std::string mDefaultBackgroundPicPath;
};

} // namespace HouseComponent

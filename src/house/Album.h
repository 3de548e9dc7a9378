#pragma once

#include "house/ComponentSprite.h"

#include <engine/Geometry.h>

namespace engine::ui {
class ImageView;
}

namespace HouseComponent {

// The album: the couple's home picture seen through the album's cover; it wobbles for new messages.
class Album : public ComponentSprite {
public:
    static constexpr const char* TYPE = "album";
    static constexpr const char* DEFAULT_PICTURE = "default/house/defaultTheme/Tessaroc/album/album.png";
    static constexpr const char* HOME_PICTURE = "default/livingRoom/house_album_home.png";
    static constexpr const char* ATTR_HOME_PICTURE = "homePicture";
    static constexpr int HOME_PICTURE_Z_ORDER = 10;
    static constexpr int COVER_Z_ORDER = 20;
    // The home picture is fitted into this box and skewed to lie in the album's page.
    static constexpr float HOME_PICTURE_WIDTH = 86.0f;
    static constexpr float HOME_PICTURE_HEIGHT = 112.0f;
    static constexpr float HOME_PICTURE_SKEW = -28.0f;
    static constexpr float SHAKE_DISTANCE = 7.5f;

    static Album* create();
    bool init() override;

    using ComponentSprite::setAttr;
    // "newMessageNum" and "homePicture"; nothing else.
    bool setAttr(const std::string& name, const std::string& value) override;
    // The cover shows the same picture; the home picture stays centred.
    bool setBackgroundPic(const std::string& path) override;

    engine::ui::ImageView* getHomePicture() const { return mHomePicture; }
    engine::Sprite* getCover() const { return mCover; }

private:
    friend class engine::Creation;
    Album() = default;
    void adaptHomePicture();

    engine::ui::ImageView* mHomePicture = nullptr;
    engine::Sprite* mCover = nullptr;
    engine::Vec2 mRestPosition;
};

} // namespace HouseComponent

#pragma once

#include "rooms/components/AttentionComponent.h"

namespace engine::ui {
class ImageView;
}

namespace tivoro {

// The photo album on the living-room wall: the couple's home picture under the album's frame, both
// on a holder that sways while there is news.
class Album : public AttentionComponent {
public:
    static constexpr const char* NAME = "album";
    static constexpr const char* ATTR_HOME_PICTURE = "homePicture";
    static const std::string DEFAULT_PICTURE;
    static const std::string DEFAULT_HOME_PICTURE;
    // The holder's rest position.
    static const engine::Vec2 POSITION;
    // The frame the home picture is fitted into, and the slant of the wall it hangs on.
    static const engine::Size HOME_PICTURE_FRAME;
    static const float HOME_PICTURE_SKEW_DEGREES;

    static Album* create();
    bool init() override;

    using ComponentButton::setAttr;
    // "backgroundPicture", "newMessageNum" and "homePicture" (a picture file; false and no change
    // when it does not exist).
    bool setAttr(const std::string& name, const std::string& value) override;

    // Fits the home picture into the frame and slants it with the wall.
    void adaptHomePicture();
    void startAnimation() override;
    void stopAnimation() override;

    engine::Node* getHolder() const { return mHolder; }
    engine::ui::ImageView* getHomePicture() const { return mHomePicture; }

private:
    engine::ui::ImageView* mHomePicture = nullptr;
    // Carries the home picture and the button; a child of the component.
    engine::Node* mHolder = nullptr;
};

} // namespace tivoro

#pragma once

#include <engine/Scale9Sprite.h>
#include <engine/ui/Widget.h>

#include <string>

namespace engine::ui {

// Shows one picture. Its size follows the picture until ignoreContentAdaptWithSize(false) or nine-slice
// is asked for; then setContentSize decides and the picture is stretched (or sliced) to it.
class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& imageFileName,
                             PictureSource source = PictureSource::FILE_PATH);

    bool init() override;
    virtual bool init(const std::string& imageFileName, PictureSource source = PictureSource::FILE_PATH);

    // An empty name or a missing picture leaves the view empty (size 0 x 0 while it follows the picture).
    void loadTexture(const std::string& fileName, PictureSource source = PictureSource::FILE_PATH);
    const std::string& getFileName() const { return mTextureFile; }
    // Shows only this region of the picture (picture pixels, from the upper left).
    void setTextureRect(const Rect& rect);

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return mScale9Enabled; }
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return mCapInsets; }

    void setFlippedX(bool flipped) { mImageRenderer->setFlippedX(flipped); }
    bool isFlippedX() const { return mImageRenderer->isFlippedX(); }
    void setFlippedY(bool flipped) { mImageRenderer->setFlippedY(flipped); }
    bool isFlippedY() const { return mImageRenderer->isFlippedY(); }

    Size getVirtualRendererSize() const override;
    Scale9Sprite* getVirtualRenderer() const { return mImageRenderer; }

protected:
    friend class engine::Creation;
    ImageView();
    void onSizeChanged() override;

private:
    // A protected child, owned through the widget.
    Scale9Sprite* mImageRenderer = nullptr;
    std::string mTextureFile;
    bool mScale9Enabled = false;
    Rect mCapInsets;
};

} // namespace engine::ui

#pragma once

#include <engine/Scale9Sprite.h>
#include <engine/ui/Widget.h>

#include <string>

namespace engine::ui {

// A container widget with an optional background colour (plain or a vertical gradient) and background
// picture, which can clip its children to its content rectangle. Placed by its lower-left corner
// (anchor (0, 0)); its size is the one it is given.
class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID, GRADIENT };

    static Layout* create();
    bool init() override;

    void setBackGroundColorType(BackGroundColorType type);
    BackGroundColorType getBackGroundColorType() const { return mColorType; }
    void setBackGroundColor(const Color3B& color);
    // A gradient from the start colour at the top to the end colour at the bottom.
    void setBackGroundColor(const Color3B& startColor, const Color3B& endColor);
    const Color3B& getBackGroundColor() const { return mColor; }
    const Color3B& getBackGroundStartColor() const { return mStartColor; }
    const Color3B& getBackGroundEndColor() const { return mEndColor; }
    void setBackGroundColorOpacity(uint8_t opacity) { mColorOpacity = opacity; }
    uint8_t getBackGroundColorOpacity() const { return mColorOpacity; }

    // An empty name removes the picture. The picture is shown centred at its own size, or stretched to
    // the layout's size when nine-slice is on.
    void setBackGroundImage(const std::string& fileName, PictureSource source = PictureSource::FILE_PATH);
    void removeBackGroundImage();
    const std::string& getBackGroundImageFile() const { return mBackGroundImageFileName; }
    Size getBackGroundImageTextureSize() const;
    void setBackGroundImageScale9Enabled(bool enabled);
    bool isBackGroundImageScale9Enabled() const { return mBackGroundScale9Enabled; }
    void setBackGroundImageCapInsets(const Rect& capInsets);
    const Rect& getBackGroundImageCapInsets() const { return mBackGroundImageCapInsets; }
    // Null until a background picture is set.
    Scale9Sprite* getBackGroundImage() const { return mBackGroundImage; }

    // Children are drawn, and take touches, only inside the content rectangle.
    virtual void setClippingEnabled(bool enabled) { mClippingEnabled = enabled; }
    bool isClippingEnabled() const { return mClippingEnabled; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity) override;

protected:
    friend class engine::Creation;
    Layout();
    void onSizeChanged() override;
    bool clipsDescendantTouches() const override { return mClippingEnabled; }

private:
    void layoutBackGroundImage();
    void drawBackGroundColor(Renderer& renderer, const AffineTransform& toWorld, float opacity) const;

    BackGroundColorType mColorType = BackGroundColorType::NONE;
    Color3B mColor = Color3B::WHITE;
    Color3B mStartColor = Color3B::WHITE;
    Color3B mEndColor = Color3B::WHITE;
    uint8_t mColorOpacity = 255;
    // A protected child, owned through the widget.
    Scale9Sprite* mBackGroundImage = nullptr;
    std::string mBackGroundImageFileName;
    bool mBackGroundScale9Enabled = false;
    Rect mBackGroundImageCapInsets;
    bool mClippingEnabled = false;
};

} // namespace engine::ui

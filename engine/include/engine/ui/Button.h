#pragma once

#include <engine/Scale9Sprite.h>
#include <engine/ui/Widget.h>

#include <string>

namespace engine {
class Label;
}

namespace engine::ui {

// A push button with a normal, a pressed and a disabled picture and an optional title. It shows the
// pressed picture while highlighted (the normal one, zoomed, when it has no pressed picture or when the
// pressed action is on) and the disabled picture while not bright. Its size follows the normal picture
// unless nine-slice is on or ignoreContentAdaptWithSize(false) was asked, in which case setContentSize
// sizes the face. Touch is enabled from creation.
class Button : public Widget {
public:
    static constexpr float DEFAULT_ZOOM_SCALE = 0.1f;
    static constexpr float DEFAULT_TITLE_FONT_SIZE = 14.0f;

    static Button* create();
    // Empty names leave that picture out.
    static Button* create(const std::string& normalImage, const std::string& selectedImage = "",
                          const std::string& disableImage = "",
                          PictureSource source = PictureSource::FILE_PATH);

    bool init() override;
    virtual bool init(const std::string& normalImage, const std::string& selectedImage,
                      const std::string& disableImage, PictureSource source = PictureSource::FILE_PATH);

    void loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled,
                      PictureSource source = PictureSource::FILE_PATH);
    void loadTextureNormal(const std::string& normal, PictureSource source = PictureSource::FILE_PATH);
    void loadTexturePressed(const std::string& selected, PictureSource source = PictureSource::FILE_PATH);
    void loadTextureDisabled(const std::string& disabled, PictureSource source = PictureSource::FILE_PATH);
    const std::string& getNormalFile() const { return mNormalFileName; }
    const std::string& getPressedFile() const { return mClickedFileName; }
    const std::string& getDisabledFile() const { return mDisabledFileName; }

    // Nine-slice faces; turning it on lets setContentSize size the button.
    virtual void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return mScale9Enabled; }
    void setCapInsets(const Rect& capInsets);
    void setCapInsetsNormalRenderer(const Rect& capInsets);
    void setCapInsetsPressedRenderer(const Rect& capInsets);
    void setCapInsetsDisabledRenderer(const Rect& capInsets);
    const Rect& getCapInsetsNormalRenderer() const { return mCapInsetsNormal; }
    const Rect& getCapInsetsPressedRenderer() const { return mCapInsetsPressed; }
    const Rect& getCapInsetsDisabledRenderer() const { return mCapInsetsDisabled; }

    // Zooms the pressed face by 1 + zoom scale while highlighted.
    void setPressedActionEnabled(bool enabled);
    bool isPressedActionEnabled() const { return mPressedActionEnabled; }
    void setZoomScale(float scale);
    float getZoomScale() const { return mZoomScale; }

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleColor(const Color3B& color);
    Color3B getTitleColor() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleFontName(const std::string& fontName);
    std::string getTitleFontName() const;
    // Null until a title is set.
    Label* getTitleRenderer() const { return mTitleRenderer; }

    Scale9Sprite* getRendererNormal() const { return mButtonNormalRenderer; }
    Scale9Sprite* getRendererClicked() const { return mButtonClickedRenderer; }
    Scale9Sprite* getRendererDisabled() const { return mButtonDisabledRenderer; }

    Size getVirtualRendererSize() const override;

protected:
    friend class engine::Creation;
    Button();

    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void onSizeChanged() override;

private:
    void loadInto(Scale9Sprite* renderer, const std::string& file, PictureSource source,
                  const Rect& capInsets);
    void createTitleRenderer();
    void showOnly(Scale9Sprite* renderer, float zoom);
    // Shows the face of the current state, whatever the last state change was.
    void refreshFaces();
    void layoutRenderers();

    // Protected children, owned through the widget.
    Scale9Sprite* mButtonNormalRenderer = nullptr;
    Scale9Sprite* mButtonClickedRenderer = nullptr;
    Scale9Sprite* mButtonDisabledRenderer = nullptr;
    Label* mTitleRenderer = nullptr;
    std::string mNormalFileName;
    std::string mClickedFileName;
    std::string mDisabledFileName;
    bool mNormalLoaded = false;
    bool mClickedLoaded = false;
    bool mDisabledLoaded = false;
    bool mScale9Enabled = false;
    Rect mCapInsetsNormal;
    Rect mCapInsetsPressed;
    Rect mCapInsetsDisabled;
    bool mPressedActionEnabled = false;
    float mZoomScale = DEFAULT_ZOOM_SCALE;
    float mTitleFontSize = DEFAULT_TITLE_FONT_SIZE;
    std::string mTitleFontName;
    Color3B mTitleColor = Color3B::WHITE;
};

} // namespace engine::ui

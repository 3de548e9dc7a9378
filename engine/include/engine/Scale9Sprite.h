#pragma once

#include <engine/Geometry.h>
#include <engine/Node.h>
#include <engine/RefPtr.h>

#include <string>
#include <vector>

namespace engine {

class Renderer;
class Texture2D;

// A nine-slice picture: the corners keep their size, the edges stretch along one axis and the centre
// along both, so the picture can take any content size. Rectangles on the picture (the region shown and
// the cap insets inside it) are in picture pixels counted from the region's upper left corner; the cap
// insets give the stretchable centre (x, y, width, height). Empty cap insets stretch the middle third.
// A missing or broken picture gives a node of size 0 x 0 (the texture cache logs the one line).
class Scale9Sprite : public Node {
public:
    // One slice of the picture and where it lands in node space (y up).
    struct Slice {
        Rect source;
        Rect dest;
    };

    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
    static Scale9Sprite* createWithTexture(Texture2D* texture, const Rect& rect = Rect::ZERO,
                                           const Rect& capInsets = Rect::ZERO);

    bool init() override;
    // An empty rect shows the whole picture. False (and an empty node) when the picture cannot be loaded.
    bool initWithFile(const std::string& file, const Rect& rect = Rect::ZERO,
                      const Rect& capInsets = Rect::ZERO);
    bool initWithTexture(Texture2D* texture, const Rect& rect = Rect::ZERO,
                         const Rect& capInsets = Rect::ZERO);

    // Shows another picture, keeping the cap insets; the content size becomes the picture's size.
    bool setTexture(const std::string& file);
    void setTexture(Texture2D* texture, const Rect& rect = Rect::ZERO);
    Texture2D* getTexture() const { return mTexture.get(); }
    const Rect& getTextureRect() const { return mRect; }

    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return mCapInsets; }
    // The size the picture is drawn at; the same as the content size.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    // The size of the region shown, before any stretching.
    Size getOriginalSize() const { return mRect.size; }

    // When off, the whole region is stretched to the content size as one slice.
    void setScale9Enabled(bool enabled) { mScale9Enabled = enabled; }
    bool isScale9Enabled() const { return mScale9Enabled; }

    void setFlippedX(bool flipped) { mFlippedX = flipped; }
    bool isFlippedX() const { return mFlippedX; }
    void setFlippedY(bool flipped) { mFlippedY = flipped; }
    bool isFlippedY() const { return mFlippedY; }

    // The slices drawn at the current content size. When the size is below the caps, the caps shrink in
    // proportion and the stretched slices vanish. Empty slices are left out.
    std::vector<Slice> computeSlices() const;

    void draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) override;

private:
    RefPtr<Texture2D> mTexture;
    Rect mRect;
    Rect mCapInsets;
    bool mScale9Enabled = true;
    bool mFlippedX = false;
    bool mFlippedY = false;
};

namespace ui {
using engine::Scale9Sprite;
}

} // namespace engine

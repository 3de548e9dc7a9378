#pragma once

#include <engine/RefPtr.h>
#include <engine/ui/Widget.h>

#include <string>
#include <vector>

namespace engine {
class Label;
}

namespace engine::ui {

// One element of a rich text: a run of text, a picture or a line break, with a tag, a colour and an opacity.
class RichElement : public Ref {
public:
    enum class Type { TEXT, IMAGE, NEWLINE };

    Type getType() const { return mType; }
    int getTag() const { return mTag; }
    const Color3B& getColor() const { return mColor; }
    uint8_t getOpacity() const { return mOpacity; }

protected:
    RichElement(Type type, int tag, const Color3B& color, uint8_t opacity)
        : mType(type), mTag(tag), mColor(color), mOpacity(opacity) {}

private:
    Type mType;
    int mTag;
    Color3B mColor;
    uint8_t mOpacity;
};

class RichElementText : public RichElement {
public:
    static RichElementText* create(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                   const std::string& fontName, float fontSize);
    const std::string& getText() const { return mText; }
    const std::string& getFontName() const { return mFontName; }
    float getFontSize() const { return mFontSize; }

private:
    friend class engine::Creation;
    RichElementText(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                    const std::string& fontName, float fontSize);
    std::string mText;
    std::string mFontName;
    float mFontSize;
};

class RichElementImage : public RichElement {
public:
    // A picture that cannot be loaded takes no room (one log line).
    static RichElementImage* create(int tag, const Color3B& color, uint8_t opacity,
                                    const std::string& filePath);
    const std::string& getFilePath() const { return mFilePath; }

private:
    friend class engine::Creation;
    RichElementImage(int tag, const Color3B& color, uint8_t opacity, const std::string& filePath);
    std::string mFilePath;
};

class RichElementNewLine : public RichElement {
public:
    static RichElementNewLine* create(int tag, const Color3B& color, uint8_t opacity);

private:
    friend class engine::Creation;
    RichElementNewLine(int tag, const Color3B& color, uint8_t opacity);
};

// Elements laid out in lines from the top: each line as high as its tallest segment, segments standing on
// the line's bottom, lines apart by the vertical space. Following its content (the default), the text
// does not wrap and its size is the widest line by the lines' total height; given a size with
// ignoreContentAdaptWithSize(false), it wraps at that width (at spaces where it can, else between
// characters) and its height is the lines' total height. The layout is made by formatText, which runs
// before drawing when elements changed.
class RichText : public Widget {
public:
    static RichText* create();
    bool init() override;

    void pushBackElement(RichElement* element);
    void insertElement(RichElement* element, int index);
    void removeElement(int index);
    void removeElement(RichElement* element);
    size_t getElementCount() const { return mElements.size(); }

    void setVerticalSpace(float space);
    float getVerticalSpace() const { return mVerticalSpace; }

    // Lays the elements out now and updates the content size.
    void formatText();
    // The number of lines of the last layout.
    size_t getLineCount() const { return mLineCount; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity) override;
    void ignoreContentAdaptWithSize(bool ignore) override;

protected:
    friend class engine::Creation;
    RichText();
    void onSizeChanged() override;
    // Each segment keeps the colour of its element.
    bool protectedChildrenFollowColor() const override { return false; }

private:
    void clearRenderers();

    std::vector<RefPtr<RichElement>> mElements;
    // Protected children made by the last layout.
    std::vector<Node*> mRenderers;
    float mVerticalSpace = 0.0f;
    bool mFormatDirty = true;
    size_t mLineCount = 0;
};

} // namespace engine::ui

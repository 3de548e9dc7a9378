/*
 * Lays out a list of text, image and line-break elements as rows of child nodes. Edits to the list
 * or the spacing just set mFormatDirty; the next visit runs formatText, which drops the old nodes,
 * fills lines from left to right, stacks them from the top down and sets the node's own size. Text
 * is cut to the width by fittingPrefix, which measures trial labels. Wrapping needs mIgnoreSize
 * off and a positive custom width; otherwise the widest line decides the width.
 */
#include <engine/ui/RichText.h>

#include <engine/Create.h>
#include <engine/Label.h>
#include <engine/Scale9Sprite.h>

#include "ui/WidgetPictures.h"

#include <algorithm>

namespace engine::ui {

namespace {

// Byte offsets where code points start, plus the end; stray continuation bytes belong to the code point
// before them, so no offset falls inside a character.
std::vector<size_t> codePointBoundaries(const std::string& text) {
    // The bytes 61 C3 A9 ("aé") give 0, 1, 3. So n characters give n + 1 entries, and an empty
    // text gives the single entry 0.
    std::vector<size_t> bounds;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The test for empty bounds makes a text that opens with a continuation byte still start
        // at offset 0.
        if ((byte & 0xC0) != 0x80 || bounds.empty()) {
            bounds.push_back(i);
        }
    }
    bounds.push_back(text.size());
    return bounds;
}

Label* makeLabel(const RichElementText& element, const std::string& text) {
    Label* label = Label::createWithSystemFont(text, element.getFontName(), element.getFontSize());
    label->setTextColor(Color4B(element.getColor(), element.getOpacity()));
    return label;
}

// Builds the same kind of label that formatText places, so the cut and the drawn width agree. Each
// call costs a whole label, which makes the number of calls matter.
float measure(const RichElementText& element, const std::string& text) {
    RefPtr<Label> label(makeLabel(element, text));
    return label->getContentSize().width;
}

// The longest start of the text, in bytes, that fits the width: at least one character, and ending
// after a space when there is one to break at.
size_t fittingPrefix(const RichElementText& element, const std::string& text, float width, bool lineEmpty) {
    const std::vector<size_t> bounds = codePointBoundaries(text);
    size_t low = 0;
    size_t high = bounds.size() - 1;
    // Binary search for how many characters fit, relying on a longer start not being narrower than
    // a shorter one. mid rounds up so that low = mid still makes progress when high is low + 1.
    // Zero characters count as fitting without being measured, so a negative width ends with low
    // at 0.
    while (low < high) {
        const size_t mid = (low + high + 1) / 2;
        if (measure(element, text.substr(0, bounds[mid])) <= width) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    if (low == bounds.size() - 1) {
        return text.size();
    }
    const size_t fit = bounds[low];
    // With "hello world" and room for eight characters, fit is 8, the last space before it is at 5
    // and 6 is returned: the space stays on the upper line and "world" opens the next. A space at
    // 0 is passed over, as breaking there would place nothing but that space.
    const size_t space = fit == 0 ? std::string::npos : text.rfind(' ', fit - 1);
    if (space != std::string::npos && space > 0) {
        return space + 1;
    }
    // An empty line takes one character even when it is too wide, or formatText would open new
    // lines without end. On a filled line the 0 returned below asks the caller to try again on a
    // fresh one.
    if (fit == 0 && lineEmpty) {
        return bounds.size() > 1 ? bounds[1] : text.size();
    }
    return fit;
}

} // namespace

// The type given to RichElement has to match the class, because formatText chooses its static_cast
// by getType.
RichElementText::RichElementText(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                 const std::string& fontName, float fontSize)
    : RichElement(Type::TEXT, tag, color, opacity), mText(text), mFontName(fontName), mFontSize(fontSize) {}

RichElementText* RichElementText::create(int tag, const Color3B& color, uint8_t opacity,
                                         const std::string& text, const std::string& fontName,
                                         float fontSize) {
    return engine::create<RichElementText>(tag, color, opacity, text, fontName, fontSize);
}

RichElementImage::RichElementImage(int tag, const Color3B& color, uint8_t opacity,
                                   const std::string& filePath)
    : RichElement(Type::IMAGE, tag, color, opacity), mFilePath(filePath) {}

RichElementImage* RichElementImage::create(int tag, const Color3B& color, uint8_t opacity,
                                           const std::string& filePath) {
    return engine::create<RichElementImage>(tag, color, opacity, filePath);
}

RichElementNewLine::RichElementNewLine(int tag, const Color3B& color, uint8_t opacity)
    : RichElement(Type::NEWLINE, tag, color, opacity) {}

RichElementNewLine* RichElementNewLine::create(int tag, const Color3B& color, uint8_t opacity) {
    return engine::create<RichElementNewLine>(tag, color, opacity);
}

RichText* RichText::create() {
    return engine::create<RichText>();
}

RichText::RichText() {
    // Starts unwrapped, with the size following the content.
    mIgnoreSize = true;
}

bool RichText::init() {
    return Widget::init();
}

void RichText::pushBackElement(RichElement* element) {
    insertElement(element, static_cast<int>(mElements.size()));
}

void RichText::insertElement(RichElement* element, int index) {
    if (!element) {
        return;
    }
    // With three elements, index 9 appends and index -1 puts the element first.
    index = std::clamp(index, 0, static_cast<int>(mElements.size()));
    mElements.insert(mElements.begin() + index, RefPtr<RichElement>(element));
    mFormatDirty = true;
}

void RichText::removeElement(int index) {
    if (index < 0 || index >= static_cast<int>(mElements.size())) {
        return;
    }
    mElements.erase(mElements.begin() + index);
    mFormatDirty = true;
}

void RichText::removeElement(RichElement* element) {
    // Drops every entry holding this pointer, so an element inserted twice goes entirely.
    std::erase_if(mElements, [element](const RefPtr<RichElement>& e) { return e.get() == element; });
    mFormatDirty = true;
}

void RichText::setVerticalSpace(float space) {
    mVerticalSpace = space;
    mFormatDirty = true;
}

void RichText::ignoreContentAdaptWithSize(bool ignore) {
    // Switching to a fixed size when no custom size is set adopts the current content size, so the
    // width of the last layout becomes the wrapping width.
    if (!ignore && mIgnoreSize && mCustomSize.width <= 0.0f && mCustomSize.height <= 0.0f) {
        mCustomSize = getContentSize();
    }
    mIgnoreSize = ignore;
    mFormatDirty = true;
}

void RichText::onSizeChanged() {
    // With mIgnoreSize the size is a result of the layout, not an input, so a change of it asks
    // for no new layout.
    if (!mIgnoreSize) {
        mFormatDirty = true;
    }
}

void RichText::clearRenderers() {
    for (Node* renderer : mRenderers) {
        removeProtectedChild(renderer);
    }
    mRenderers.clear();
}

void RichText::formatText() {
    mFormatDirty = false;
    clearRenderers();
    const bool wrap = !mIgnoreSize && mCustomSize.width > 0.0f;
    const float maxWidth = mCustomSize.width;

    // lines and widths grow together, entry for entry, and start with one line, so back() and
    // lines.size() - 1 are valid even without elements. The RefPtr entries hold the nodes until
    // they become children.
    std::vector<std::vector<RefPtr<Node>>> lines(1);
    std::vector<float> widths(1, 0.0f);
    auto newLine = [&]() {
        lines.emplace_back();
        widths.push_back(0.0f);
    };
    auto place = [&](Node* node) {
        lines.back().emplace_back(node);
        widths.back() += node->getContentSize().width;
    };

    for (const RefPtr<RichElement>& element : mElements) {
        switch (element->getType()) {
        case RichElement::Type::NEWLINE:
            newLine();
            break;
        case RichElement::Type::IMAGE: {
            const auto& image = static_cast<const RichElementImage&>(*element);
            Scale9Sprite* sprite = Scale9Sprite::create();
            sprite->setScale9Enabled(false);
            loadPicture(sprite, image.getFilePath(), false);
            sprite->setColor(image.getColor());
            sprite->setOpacity(image.getOpacity());
            if (sprite->getContentSize().width <= 0.0f) {
                break;
            }
            // An image moves down only when the line already holds something. At a width of 200
            // with 150 used, an image of 80 wraps; one of 300 on an empty line stays there and
            // sticks out.
            if (wrap && widths.back() > 0.0f && widths.back() + sprite->getContentSize().width > maxWidth) {
                newLine();
            }
            place(sprite);
            break;
        }
        case RichElement::Type::TEXT: {
            const auto& text = static_cast<const RichElementText&>(*element);
            std::string rest = text.getText();
            while (!rest.empty()) {
                // "a\n\nb" gives three lines with an empty one in the middle, and "a\n" leaves an
                // empty line at the end.
                const size_t breakAt = rest.find('\n');
                std::string run = rest.substr(0, breakAt);
                rest = breakAt == std::string::npos ? std::string() : rest.substr(breakAt + 1);
                while (!run.empty()) {
                    size_t take = run.size();
                    if (wrap) {
                        take = fittingPrefix(text, run, maxWidth - widths.back(), widths.back() <= 0.0f);
                        // Happens only on a filled line. After newLine the same run is tried with
                        // the full width, where at least one character is taken, so the loop ends.
                        if (take == 0) {
                            newLine();
                            continue;
                        }
                    }
                    place(makeLabel(text, run.substr(0, take)));
                    run.erase(0, take);
                    if (!run.empty()) {
                        newLine();
                    }
                }
                if (breakAt != std::string::npos) {
                    newLine();
                }
            }
            break;
        }
        }
    }

    std::vector<float> heights;
    float total = 0.0f;
    for (const auto& line : lines) {
        // An empty line copies the height of the line above it, or gets 0 when it is the first.
        float height = heights.empty() ? 0.0f : heights.back();
        if (!line.empty()) {
            height = 0.0f;
            for (const RefPtr<Node>& node : line) {
                height = std::max(height, node->getContentSize().height);
            }
        }
        heights.push_back(height);
        total += height;
    }
    total += mVerticalSpace * static_cast<float>(lines.size() - 1);

    // Lines of 20 and 30 with a space of 5 make a total of 55: the first sits at 35, cursor drops
    // to 30 and the second sits at 0. Nodes of one line share their lower edge.
    float cursor = total;
    for (size_t i = 0; i < lines.size(); ++i) {
        const float bottom = cursor - heights[i];
        float x = 0.0f;
        for (const RefPtr<Node>& node : lines[i]) {
            node->setAnchorPoint(Vec2::ZERO);
            node->setPosition(Vec2(x, bottom));
            x += node->getContentSize().width;
            addProtectedChild(node.get(), RENDERER_Z);
            mRenderers.push_back(node.get());
        }
        cursor = bottom - mVerticalSpace;
    }
    mLineCount = lines.size();
    // A wrapped layout keeps the full custom width even if its lines are shorter; the height comes
    // from the lines in both cases.
    const float width = wrap ? maxWidth : *std::max_element(widths.begin(), widths.end());
    Node::setContentSize(Size(width, total));
}

void RichText::visit(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity) {
    // Layout has to come before Widget::visit so that the new nodes are drawn in the same pass.
    // Many edits between two visits cost one layout.
    if (mFormatDirty) {
        formatText();
    }
    Widget::visit(renderer, parentToWorld, parentOpacity);
}

} // namespace engine::ui

#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

// The category strips of the house item screens (the decorating panel and the house recycle layer): a
// row of text buttons "BUTTON" + i with their "TEXT" in a horizontal scroll view, 125 high, the chosen
// entry's text pink and the others white; a third-level strip starts with a back arrow. Also the two
// first-category buttons above the strip.
class HouseCategoryStrip {
public:
    static constexpr const char* STRIP_NAME = "SECOND_THIRD_GATEGORY_NAME";
    static constexpr const char* BUTTON = "BUTTON";
    static constexpr const char* TEXT = "TEXT";
    static constexpr const char* SCROLL_VIEW = "SCROLL_VIEW";
    static constexpr const char* BACK_BUTTON = "STRIP_BACK_BUTTON";
    static constexpr const char* TRANSPARENT_PICTURE = "default/transparent.png";
    static constexpr const char* LEFT_ARROW_PICTURE = "default/house/left_arrow.png";
    static constexpr const char* SPLIT_LINE_PICTURE = "default/furniture/spliteLine.png";
    static constexpr const char* FUNC_FURN_FIRST_BUTTON = "FUNC_FURN_FIRST_BUTTON";
    static constexpr const char* FUNC_FURN_FIRST_TEXT = "FUNC_FURN_FIRST_TEXT";
    static constexpr const char* DECO_FURN_FIRST_BUTTON = "DECO_FURN_FIRST_BUTTON";
    static constexpr const char* DECO_FURN_FIRST_TEXT = "DECO_FURN_FIRST_TEXT";
    static constexpr float HEIGHT = 125.0f;
    static constexpr float BUTTON_WIDTH = 150.0f;
    // Every two display units of a label beyond this many widen its button.
    static constexpr int LABEL_UNITS = 4;
    static constexpr float WIDTH_PER_TWO_UNITS = 30.0f;
    static constexpr float THIRD_LEVEL_X = 145.0f;
    static constexpr float FONT_SIZE = 40.0f;

    // prefix followed by the decimal index, e.g. "BUTTON3".
    static std::string indexed(const char* prefix, size_t index);
    // The label of a second-level entry ("all" for a first category) or of an item type.
    static std::string label(const std::string& entry, bool thirdLevel);
    // A button's width for its label.
    static float buttonWidth(const std::string& label);
    // A new strip of the entries; tapped gets the entry's index, back the back arrow of a third level.
    static engine::Node* build(const std::vector<std::string>& entries, bool thirdLevel,
                               const std::function<void(int)>& tapped, const std::function<void()>& back);
    // Replaces the parent's strip by this one at (0, 0); the old one goes once a tap on it is over.
    static void install(engine::Node* parent, engine::Node* strip);
    // The parent's strip, or null.
    static engine::Node* installed(engine::Node* parent);
    // Entry chosen pink, the others white.
    static void colour(engine::Node* strip, int chosen);
    // The functional and decorative buttons with their texts, into parent (the strip goes below them).
    static void addFirstButtons(engine::Node* parent, float width,
                                const std::function<void(bool functional)>& tapped);
    // The functional text pink and the decorative white, or the reverse.
    static void colourFirstButtons(engine::Node* parent, bool functional);
};

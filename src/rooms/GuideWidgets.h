#pragma once

#include <engine/Geometry.h>

#include <functional>
#include <string>

namespace engine {
class LayerColor;
class Layer;
class Node;
} // namespace engine

// The pieces every tutorial screen is built from. File and picture names are relative to the asset
// folder "stage/" (for example "default/guide/house_start.json"); positions are in the 1080-wide
// design space, origin bottom left. A missing file or picture gives an empty text panel or an empty
// picture (one log line), never a missing node.
namespace tivoro {

using GuideCallback = std::function<void()>;

struct GuideAssets {
    static constexpr const char* TASK_ARROW = "default/guide/taskArrow.png";
    static constexpr const char* CAT_HOUSE_BOTTOM = "person/figure/cat/0/house/bottom.png";
    static constexpr const char* CAT_HOUSE_TOP = "person/figure/cat/0/house/top.png";
    static constexpr const char* TEXT = "TEXT";
    static constexpr const char* COLOR = "COLOR";
    static constexpr const char* COLOR_RED = "red";
};

// A 1080 x 430 panel with one rich-text line per line of the JSON file: an array of lines, each an
// array of {"TEXT": text, "COLOR": "red" or another colour name} segments.
engine::LayerColor* createGuideTextByFile(const std::string& file);
// A 1080 x 145 bar with an orange top line and a centred label; tapping it calls the callback.
engine::LayerColor* createGuideButton(const std::string& label, const GuideCallback& callback);
// A node at the point whose arrow bobs towards it forever. Direction 1: from the upper left, 2: upper
// right, 3: lower right, any other: lower left.
engine::Node* createTaskGuide(const engine::Vec2& point, int direction);
// The text panel with the mascot picture on it.
engine::LayerColor* createGuide_0button(const std::string& file, const std::string& picture);
// The text panel with the mascot, above one guide button.
engine::Layer* createGuide_1button(const std::string& file, const std::string& picture,
                                   const std::string& label, const GuideCallback& callback);
// The text panel with the mascot, above two guide buttons (the first one on top).
engine::Layer* createGuide_2button(const std::string& file, const std::string& picture,
                                   const std::string& label1, const GuideCallback& callback1,
                                   const std::string& label2, const GuideCallback& callback2);
// The text panel with the pulsing default pet nest on it; tapping the nest calls the callback.
engine::LayerColor* createGuide_catHouse(const std::string& file, const GuideCallback& callback);

} // namespace tivoro

#pragma once

#include "actors/FigureKey.h"

#include <engine/Geometry.h>

#include <rapidjson/document.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
namespace ui {
class Button;
class ImageView;
class TableView;
class TableViewCell;
} // namespace ui
} // namespace engine

// Pieces that every shop screen builds alike: buttons, the refusal toast, asynchronously loaded
// previews, and the key lists of the messages to the host.
class ShopWidgets {
public:
    static constexpr const char* MESSAGE_BOX_NODE_NAME = "MESSAGE_BOX_NODE_NAME";
    static constexpr const char* CHOSEN_SUFFIX = "_chosen";
    static constexpr const char* PNG_SUFFIX = ".png";
    static constexpr int TOAST_FONT_SIZE = 48;
    static constexpr float TOAST_WIDE_SCALE = 1.3f;
    static constexpr float TOAST_SHRINK_SECONDS = 0.5f;
    static constexpr float SHOP_TOAST_HOLD_SECONDS = 2.0f;
    static constexpr float RECYCLE_TOAST_HOLD_SECONDS = 3.0f;
    static constexpr float BUTTON_ZOOM = 0.05f;
    static const engine::Vec2 TOAST_POSITION;
    static const engine::Color4B PINK;
    static const engine::Color4B WHITE;

    // "stage/" + path.
    static std::string asset(const std::string& path);
    // The pressed and disabled picture of a tab: "_chosen" before ".png".
    static std::string chosenPicture(const std::string& picture);

    // A button of the asset picture at the position with the press zoom; no title when title is empty.
    static engine::ui::Button* createButton(const std::string& picture, const engine::Vec2& position,
                                            float zoom = BUTTON_ZOOM, const std::string& title = {},
                                            float titleSize = 0);
    // A button of the malls' normal and disabled pictures at the position, with the press zoom and the
    // title.
    static engine::ui::Button* createMallButton(const std::string& title, const engine::Vec2& position,
                                                float titleSize);
    // Adds a sprite of the asset picture at the position to the parent; returns it.
    static engine::Node* addSprite(engine::Node* parent, const std::string& picture,
                                   const engine::Vec2& position);
    // A transparent tap area of the size at the position.
    static engine::ui::Button* createTapArea(const engine::Size& size, const engine::Vec2& position);
    // Replaces the parent's toast by a new one with the text, removed after the hold.
    static void showToast(engine::Node* parent, const std::string& text, float holdSeconds);
    // An image view that shows the picture once it is loaded; empty when the path is empty. The view
    // is kept alive by the load until it completes. A longest side above 0 scales the loaded picture to it.
    static engine::ui::ImageView* createAsyncPreview(const std::string& path, float longestSide = 0);
    // A cell of the table's reuse queue emptied, or a new one.
    static engine::ui::TableViewCell* emptyCell(engine::ui::TableView* table);
    // Scales the node uniformly so that its larger side is size; a node without size keeps its scale.
    static void scaleLongestSideTo(engine::Node* node, float size);
    // Scales the node uniformly to the width; a node without width keeps its scale.
    static void scaleToWidth(engine::Node* node, float width);

    // [{ownerMember: owner, typeMember: type, idMember: id}, ...] in the document's allocator. A null
    // owner member leaves the owner out.
    struct KeyMembers {
        const char* owner;
        const char* type;
        const char* id;
    };
    static rapidjson::Value keyArray(const std::vector<FigureKey>& keys, const KeyMembers& members,
                                     rapidjson::Document::AllocatorType& allocator);
    static void addKey(rapidjson::Value& object, const FigureKey& key, const KeyMembers& members,
                       rapidjson::Document::AllocatorType& allocator);
    // Sends {member: value, ...} with string values for the module.
    static void sendStrings(const std::string& module,
                            std::initializer_list<std::pair<const char*, std::string>> members);
};

#pragma once

#include "actors/FigureKey.h"

#include <engine/Geometry.h>

#include <string>
#include <vector>

class Cat;

namespace engine {
class Node;
}

// What the pet wardrobe and the pet mall share: the pet's level and species, the level locks of suits
// and skins, the speech bubble that explains an item, and the nest pictures.
class PetRules {
public:
    static constexpr const char* BUBBLE_DESCRIPTION = "BUBBLE_DESCRIPTION";
    static constexpr const char* CAT_HOUSE_BOTTOM = "CAT_HOUSE_BOTTOM";
    static constexpr const char* CAT_HOUSE_TOP = "CAT_HOUSE_TOP";
    static constexpr const char* LEVEL_PREFIX = "LV.";
    static constexpr const char* SKIN_TYPE = "skin";
    static constexpr const char* SUPERFOOD_TYPE = "superfood";
    static constexpr const char* PREVIEW_FILE = "preview.png";
    // Suits and suit parts wait for this level; skins for the one after.
    static constexpr int SUIT_LEVEL = 5;
    static constexpr int SKIN_LEVEL = 6;
    static constexpr int LINE_WIDTH = 16;
    static constexpr int BUBBLE_TITLE_SIZE = 45;
    static constexpr int BUBBLE_TEXT_SIZE = 40;
    static constexpr int LOCK_FONT_SIZE = 40;
    static constexpr float LOCK_GAP = 5.0f;
    static constexpr float LOCK_HEIGHT_SHARE = 0.15f;
    static const engine::Vec2 BUBBLE_POSITION;
    static const engine::Vec2 PET_POSITION;
    static const engine::Vec2 NEST_POSITION;
    static const engine::Color4B BUBBLE_COLOR;

    static int level();
    // "cat" or "dog", as the pet's species.
    static std::string speciesOwner();
    static FigureKey nestKey();
    // "suit" or one of the species' suit types.
    static bool isSuitLike(const std::string& owner, const std::string& type);
    static std::vector<std::string> lines(const std::string& text);
    // Replaces the parent's bubble; with an empty title and no lines only removes it.
    static void updateBubbleDescription(engine::Node* parent, const std::string& title,
                                        const std::vector<std::string>& lines);
    // The lock icon and the text centred together 5 points apart, at (180, cell height x 0.15).
    static engine::Node* createLock(const std::string& text, float cellHeight);
    // Adds the nest pictures of the key to the parent.
    static void addNest(engine::Node* parent, const FigureKey& nest);
    // A new pet node like the pet of the pet manager (level, species, what it wears), facing left and
    // standing at its place in the shops.
    static Cat* createPet();
    // A superfood's own preview: SPECIES/TYPE/ID/preview.png.
    static std::string superfoodPreview(const FigureKey& key);
};

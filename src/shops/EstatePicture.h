#pragma once

#include "actors/FigureKey.h"

#include <string>

namespace engine {
class Node;
}

// The picture of a house or a garden as its "config.json" describes it: a still picture when
// IS_ARMATURE is "false", else the looping armature of its type. Shared by the estate wardrobe, the
// estate mall and the estate recycle layer.
class EstatePicture {
public:
    static constexpr const char* CONFIG_FILE = "config.json";
    static constexpr const char* IS_ARMATURE = "IS_ARMATURE";
    static constexpr const char* FALSE_TEXT = "false";
    static constexpr const char* HOUSE_TYPE = "house";
    static constexpr const char* GARDEN_TYPE = "garden";
    static constexpr const char* ANIMATION = "Animation1";
    static constexpr const char* ATLAS_SUFFIX = "0.png";
    static constexpr const char* PLIST_SUFFIX = "0.plist";
    static constexpr const char* ARMATURE_SUFFIX = ".ExportJson";
    static constexpr const char* IMAGE_NAME = "ImageView";
    static constexpr const char* ANIMATION_NAME = "AnimationNode";
    static constexpr const char* DEFAULT_HOUSE_PICTURE = "default/community/pic/home1.png";
    static constexpr const char* DEFAULT_GARDEN_PICTURE = "default/community/pic/grand1.png";

    static bool isEstateKey(const FigureKey& key);
    // A new node for the key, or null when the key is no house or garden or its configuration cannot
    // be read (the caller then leaves its slot as it is). A still picture is named "ImageView", an
    // armature "AnimationNode".
    static engine::Node* create(const FigureKey& key);
    // Shows the key in the house or the garden slot (updateEstateForFigureKey): the slot's children
    // are replaced, or left as they are when the key has no readable configuration.
    static void showInSlot(engine::Node* houseSlot, engine::Node* gardenSlot, const FigureKey& key);
    // The two slots at their places on the plot, holding the default house and garden.
    static engine::Node* createHouseSlot();
    static engine::Node* createGardenSlot();
};

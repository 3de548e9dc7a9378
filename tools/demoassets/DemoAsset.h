#pragma once

#include <string>
#include <vector>

namespace demoassets {

// What a placeholder picture stands for. Each kind has its own colour and shape, so that a capture
// tells them apart at a glance.
enum class Kind {
    // Walls and floors: the whole picture, framed.
    BACKDROP,
    // Furniture and props: a rounded shape with transparent corners, so that taps on the corners
    // miss it.
    FURNITURE,
    // Round buttons.
    BUTTON,
    // Small red dots and counters.
    BADGE,
    // Boards and pictures on the wall: a thick frame.
    BOARD,
    // A window frame around a transparent pane.
    WINDOW,
    // The sky: two bands, lighter above.
    SKY,
    // One frame of a picture animation, labelled with its number.
    ANIMATION_FRAME,
    // A translucent glow.
    GLOW,
    // A white glyph on a transparent ground, for pictures that are tinted.
    GLYPH,
    // Fully transparent: tap areas and empty layers.
    CLEAR,
    // An isometric floor tile: a framed diamond touching the middle of each side, the corners clear;
    // never labelled.
    FLOOR_TILE,
    // A half-transparent dark veil over the whole picture, for masks; never labelled.
    SHADE,
};

// A placeholder picture. The label is written on it; an empty label writes the file's base name.
struct Picture {
    std::string path;
    int width = 1;
    int height = 1;
    Kind kind = Kind::BOARD;
    std::string label;

    bool operator==(const Picture&) const = default;
};

// An armature in the engine's armature format, written as folder + name + "0.png", "0.plist" and
// ".ExportJson". Every movement shows a display of its own (labelled with the armature's and the
// movement's names) that moves gently, so that a capture shows which movement plays. An armature that
// lists its displays instead carries them on the bone named, and movement i shows the displays of
// sequences[i] in turn: a movement of one display loops, one of several plays once and stays on its last.
struct Armature {
    std::string folder;
    std::string name;
    std::vector<std::string> movements;
    int width = 1;
    int height = 1;
    Kind kind = Kind::FURNITURE;
    std::string bone = {};
    // The labels of the displays, by display index.
    std::vector<std::string> displays = {};
    std::vector<std::vector<int>> sequences = {};

    bool operator==(const Armature&) const = default;
};

// A text file (JSON configuration, guide texts) written as given.
struct Text {
    std::string path;
    std::string contents;

    bool operator==(const Text&) const = default;
};

// The files of one area of the game. Paths are relative to the packaged asset folder "stage/",
// as the game names them.
struct AreaAssets {
    std::vector<Picture> pictures;
    std::vector<Armature> armatures;
    std::vector<Text> texts;
};

} // namespace demoassets

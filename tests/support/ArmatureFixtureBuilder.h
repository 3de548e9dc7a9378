#pragma once

#include <engine/Geometry.h>
#include <engine/Value.h>

#include <optional>
#include <string>
#include <vector>

namespace stagetest {

// Describes one armature and writes it as the three files the game registers: an atlas picture
// (prefix + "0.png"), its property list (prefix + "0.plist") and the armature file (prefix +
// ".ExportJson") in the engine's armature format. Used by tests and by the stage-armature tool.
struct ArmatureFixture {
    // A display picture of one colour, packed into the atlas under its frame name.
    struct Frame {
        std::string name;
        int width = 1;
        int height = 1;
        engine::Color4B colour;
    };
    struct Bone {
        std::string name;
        std::string parent;
        float x = 0;
        float y = 0;
        float rotation = 0;
        float scaleX = 1;
        float scaleY = 1;
        int z = 0;
        int display = 0;
        std::vector<std::string> displays;
    };
    // Members left empty are not written, so the bone's setup value holds.
    struct Key {
        int frame = 0;
        std::optional<float> x;
        std::optional<float> y;
        std::optional<float> rotation;
        std::optional<float> scaleX;
        std::optional<float> scaleY;
        std::optional<int> display;
        std::optional<int> z;
        std::optional<int> opacity;
        std::optional<bool> tween;
    };
    struct Track {
        std::string bone;
        std::vector<Key> keys;
    };
    struct Event {
        int frame = 0;
        std::string name;
        std::string bone;
    };
    struct Movement {
        std::string name;
        int duration = 1;
        bool loop = false;
        int blend = 0;
        std::vector<Track> tracks;
        std::vector<Event> events;
    };

    std::string name;
    float frameRate = 24;
    std::vector<Frame> frames;
    std::vector<Bone> bones;
    std::vector<Movement> movements;

    // Where the atlas picture holds the frames: side by side in one row, a pixel apart, each frame's
    // left edge in frame order, all from the top row.
    struct AtlasLayout {
        int width = 1;
        int height = 1;
        std::vector<int> left;
    };

    // The armature file's text (one armature).
    std::string json() const;
    AtlasLayout atlasLayout() const;
    // The atlas property list of the layout, for an atlas picture of that file name.
    engine::ValueMap atlasPlist(const AtlasLayout& layout, const std::string& pictureFileName) const;
    // Writes the three files into folder (created as needed) under prefix; false when one could not
    // be written. folder ends in "/".
    bool write(const std::string& folder, const std::string& prefix) const;

    // A small armature "stager" with a body and a head bone (colour blocks of 8 x 12 and 6 x 6, the
    // head with a second display) and the movements "stand" (looping, 10 frames) and "wave" (once,
    // 6 frames, an event "hand" at frame 3 on the head, the head turning from 0 to 30 degrees).
    static ArmatureFixture sample(const std::string& name = "stager");
};

} // namespace stagetest

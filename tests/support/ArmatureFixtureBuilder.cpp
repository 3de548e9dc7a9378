/*
 * Turns an ArmatureFixture into armature JSON, an atlas picture and a property list. json()
 * streams bones and movements through one rapidjson writer that the small helpers share, so each
 * helper must close every object and array it opens. atlasLayout() places the frames, and write()
 * hands that one layout to both the pixel function and atlasPlist(), which keeps the listed
 * rectangles in step with the painted blocks. FixtureBuilder puts the results on disk, and
 * sample() supplies a ready-made value.
 */
#include "support/ArmatureFixtureBuilder.h"

#include "support/FixtureBuilder.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

namespace stagetest {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// Writes key and value together or neither, so an unset member leaves no dangling key. The test is
// for presence: a set 0 or false is still written. Floats take the last branch.
template <typename T> void optional(Writer& writer, const char* name, const std::optional<T>& value) {
    if (!value) {
        return;
    }
    writer.Key(name);
    if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(*value);
    } else if constexpr (std::is_same_v<T, int>) {
        writer.Int(*value);
    } else {
        writer.Double(*value);
    }
}

void number(Writer& writer, const char* name, double value) {
    writer.Key(name);
    writer.Double(value);
}

void text(Writer& writer, const char* name, const std::string& value) {
    writer.Key(name);
    writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}

// A root bone gets no "parent" key rather than an empty one; the other members are written even at
// their defaults.
void bone(Writer& writer, const ArmatureFixture::Bone& b) {
    writer.StartObject();
    text(writer, "name", b.name);
    if (!b.parent.empty()) {
        text(writer, "parent", b.parent);
    }
    number(writer, "x", b.x);
    number(writer, "y", b.y);
    number(writer, "rotation", b.rotation);
    number(writer, "scaleX", b.scaleX);
    number(writer, "scaleY", b.scaleY);
    writer.Key("z");
    writer.Int(b.z);
    writer.Key("display");
    writer.Int(b.display);
    writer.Key("displays");
    writer.StartArray();
    for (const std::string& display : b.displays) {
        writer.String(display.c_str());
    }
    writer.EndArray();
    writer.EndObject();
}

// Tracks nest their keys under "frames", and events follow the tracks. A key that sets only y to
// 11 at frame 5 comes out as {"frame":5,"y":11.0}.
void movement(Writer& writer, const ArmatureFixture::Movement& m) {
    writer.StartObject();
    text(writer, "name", m.name);
    writer.Key("duration");
    writer.Int(m.duration);
    writer.Key("loop");
    writer.Bool(m.loop);
    writer.Key("blend");
    writer.Int(m.blend);
    writer.Key("tracks");
    writer.StartArray();
    for (const ArmatureFixture::Track& track : m.tracks) {
        writer.StartObject();
        text(writer, "bone", track.bone);
        writer.Key("frames");
        writer.StartArray();
        for (const ArmatureFixture::Key& key : track.keys) {
            writer.StartObject();
            writer.Key("frame");
            writer.Int(key.frame);
            optional(writer, "x", key.x);
            optional(writer, "y", key.y);
            optional(writer, "rotation", key.rotation);
            optional(writer, "scaleX", key.scaleX);
            optional(writer, "scaleY", key.scaleY);
            optional(writer, "display", key.display);
            optional(writer, "z", key.z);
            optional(writer, "opacity", key.opacity);
            optional(writer, "tween", key.tween);
            writer.EndObject();
        }
        writer.EndArray();
        writer.EndObject();
    }
    writer.EndArray();
    writer.Key("events");
    writer.StartArray();
    for (const ArmatureFixture::Event& event : m.events) {
        writer.StartObject();
        writer.Key("frame");
        writer.Int(event.frame);
        text(writer, "name", event.name);
        if (!event.bone.empty()) {
            text(writer, "bone", event.bone);
        }
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
}

std::string pairText(int a, int b) {
    std::string text = "{";
    text += std::to_string(a);
    text += ',';
    text += std::to_string(b);
    text += '}';
    return text;
}

std::string rectText(int x, int y, int w, int h) {
    std::string text = "{";
    text += pairText(x, y);
    text += ',';
    text += pairText(w, h);
    text += '}';
    return text;
}

} // namespace

std::string ArmatureFixture::json() const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    text(writer, "format", "stage-armature");
    writer.Key("version");
    writer.Int(1);
    writer.Key("armatures");
    writer.StartArray();
    writer.StartObject();
    text(writer, "name", name);
    number(writer, "frameRate", frameRate);
    writer.Key("bones");
    writer.StartArray();
    for (const Bone& b : bones) {
        bone(writer, b);
    }
    writer.EndArray();
    writer.Key("movements");
    writer.StartArray();
    for (const Movement& m : movements) {
        movement(writer, m);
    }
    writer.EndArray();
    writer.EndObject();
    writer.EndArray();
    writer.EndObject();
    return buffer.GetString();
}

// Each frame moves x on by its width plus one blank column: the sample's widths 8, 6 and 6 give
// left edges 0, 9 and 16. The width starts at 1, so it totals 1 + 9 + 7 + 7 = 24; the height is
// the tallest frame's, 12. Without frames the layout stays 1 x 1, since FixtureBuilder::picture
// rejects a zero size.
ArmatureFixture::AtlasLayout ArmatureFixture::atlasLayout() const {
    AtlasLayout layout;
    int x = 0;
    for (const Frame& frame : frames) {
        layout.left.push_back(x);
        x += frame.width + 1;
        layout.width += frame.width + 1;
        layout.height = std::max(layout.height, frame.height);
    }
    return layout;
}

engine::ValueMap ArmatureFixture::atlasPlist(const AtlasLayout& layout,
                                             const std::string& pictureFileName) const {
    engine::ValueMap frameDicts;
    // Stops at the shorter list, so a layout made for fewer frames leaves the rest out instead of
    // being read past its end.
    for (size_t i = 0; i < frames.size() && i < layout.left.size(); ++i) {
        const Frame& frame = frames[i];
        engine::ValueMap dict;
        dict["frame"] = engine::Value(rectText(layout.left[i], 0, frame.width, frame.height));
        dict["offset"] = engine::Value("{0,0}");
        dict["rotated"] = engine::Value(false);
        dict["sourceSize"] = engine::Value(pairText(frame.width, frame.height));
        // Frames are keyed by name, so a repeated name keeps only the last rectangle.
        frameDicts[frame.name] = engine::Value(std::move(dict));
    }
    engine::ValueMap metadata;
    metadata["format"] = engine::Value(2);
    metadata["textureFileName"] = engine::Value(pictureFileName);
    engine::ValueMap root;
    root["frames"] = engine::Value(std::move(frameDicts));
    root["metadata"] = engine::Value(std::move(metadata));
    return root;
}

// Tries all three files before reporting, so a failed picture does not keep the list or the JSON
// from being attempted.
bool ArmatureFixture::write(const std::string& folder, const std::string& prefix) const {
    FixtureBuilder builder(folder);
    const AtlasLayout layout = atlasLayout();
    // Finds each atlas pixel's colour from the frame whose columns hold px. In the sample, (10, 5)
    // lies in the second frame, columns 9 to 14; (10, 7) is below its 6 rows and (15, 5) is in a
    // gap, so both stay transparent.
    const std::string picture =
        builder.picture(prefix + "0.png", layout.width, layout.height, [&](int px, int py) {
            for (size_t i = 0; i < frames.size(); ++i) {
                const Frame& frame = frames[i];
                if (px >= layout.left[i] && px < layout.left[i] + frame.width && py < frame.height) {
                    return frame.colour;
                }
            }
            return engine::Color4B(0, 0, 0, 0);
        });
    // The list and the picture share a folder, so the list names the picture without one: prefix
    // "ui/stager" gives "stager0.png".
    const size_t slash = prefix.find_last_of('/');
    const std::string pictureName =
        (slash == std::string::npos ? prefix : prefix.substr(slash + 1)) + "0.png";
    const std::string plist = builder.plist(prefix + "0.plist", atlasPlist(layout, pictureName));
    const std::string config = builder.text(prefix + ".ExportJson", json());
    return !picture.empty() && !plist.empty() && !config.empty();
}

ArmatureFixture ArmatureFixture::sample(const std::string& name) {
    ArmatureFixture fixture;
    fixture.name = name;
    fixture.frameRate = 10;
    fixture.frames = {{"body.png", 8, 12, engine::Color4B(255, 0, 0, 255)},
                      {"head.png", 6, 6, engine::Color4B(0, 255, 0, 255)},
                      {"head_b.png", 6, 6, engine::Color4B(0, 0, 255, 255)}};
    // The displays repeat the frame names above, which ties the bones to the atlas; a renamed
    // frame must change in both places.
    fixture.bones = {{"body", "", 0, 6, 0, 1, 1, 0, 0, {"body.png"}},
                     {"head", "body", 0, 9, 0, 1, 1, 1, 0, {"head.png", "head_b.png"}}};
    const auto at = [](int frame, std::optional<float> y, std::optional<float> rotation) {
        Key key;
        key.frame = frame;
        key.y = y;
        key.rotation = rotation;
        return key;
    };
    Movement stand{"stand", 10, true, 0, {}, {}};
    // y runs 9, 11, 9, so the last of the ten frames is back at the starting height and the loop
    // repeats without a jump.
    stand.tracks = {{"head", {at(0, 9.0f, {}), at(5, 11.0f, {}), at(9, 9.0f, {})}}};
    Movement wave{"wave", 6, false, 0, {}, {}};
    wave.tracks = {{"head", {at(0, {}, 0.0f), at(5, {}, 30.0f)}}};
    wave.events = {{3, "hand", "head"}};
    fixture.movements = {stand, wave};
    return fixture;
}

} // namespace stagetest

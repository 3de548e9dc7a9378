/*
 * Turns the JSON text of an armature file into ArmatureData objects, checking types, ranges, sizes
 * and references on the way. readArmatureFile() checks the format and version first, then reads
 * each armature's bones before its movements, because a track looks up its bone and takes defaults
 * from it. One Reader is passed down through the functions and keeps the first error message. The
 * animation code relies on the keyframe order and the ranges enforced here.
 */
#include "armature/ArmatureFileReader.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>
#include <unordered_set>

namespace engine::armature {

namespace {

using Json = rapidjson::Value;

constexpr const char* FORMAT_NAME = "stage-armature";
constexpr int FORMAT_VERSION = 1;

// Reads members with a type check; a missing member keeps the default, a member of another type fails.
class Reader {
public:
    explicit Reader(std::string& error) : mError(error) {}

    // Keeps the first message, so the precise one from a member check wins over the general one
    // that a caller adds. A keyframe at 12 in a movement of duration 10 reports that "frame" is
    // not a whole number from 0 to 9, and the later "is malformed" is dropped. The false result
    // lets callers fail and return in one statement.
    bool fail(const std::string& what) {
        if (mError.empty()) {
            mError = what;
        }
        return false;
    }
    bool number(const Json& object, const char* name, float& out) {
        const auto member = object.FindMember(name);
        if (member == object.MemberEnd()) {
            return true;
        }
        if (!member->value.IsNumber() || !std::isfinite(member->value.GetDouble())) {
            return fail(std::string("\"") + name + "\" is not a number");
        }
        out = static_cast<float>(member->value.GetDouble());
        return true;
    }
    // Both bounds are allowed values. A number written as 3.0 is refused, since the parser stores
    // it as a double.
    bool integer(const Json& object, const char* name, int& out, int low, int high) {
        const auto member = object.FindMember(name);
        if (member == object.MemberEnd()) {
            return true;
        }
        if (!member->value.IsInt() || member->value.GetInt() < low || member->value.GetInt() > high) {
            return fail(std::string("\"") + name + "\" is not a whole number from " + std::to_string(low) +
                        " to " + std::to_string(high));
        }
        out = member->value.GetInt();
        return true;
    }
    bool flag(const Json& object, const char* name, bool& out) {
        const auto member = object.FindMember(name);
        if (member == object.MemberEnd()) {
            return true;
        }
        if (!member->value.IsBool()) {
            return fail(std::string("\"") + name + "\" is not true or false");
        }
        out = member->value.GetBool();
        return true;
    }
    // A required text must be present and not empty; an optional one may be either missing or
    // empty.
    bool text(const Json& object, const char* name, std::string& out, bool required) {
        const auto member = object.FindMember(name);
        if (member == object.MemberEnd()) {
            return required ? fail(std::string("\"") + name + "\" is missing") : true;
        }
        if (!member->value.IsString() || (required && member->value.GetStringLength() == 0)) {
            return fail(std::string("\"") + name + "\" is not a text");
        }
        out.assign(member->value.GetString(), member->value.GetStringLength());
        return true;
    }
    // Null means failure only: a missing list gives the shared empty array, so callers can loop
    // without a special case. The result points into the document or into this Reader and must not
    // outlive them.
    const Json* array(const Json& object, const char* name, size_t limit) {
        const auto member = object.FindMember(name);
        if (member == object.MemberEnd()) {
            return &mEmpty;
        }
        if (!member->value.IsArray() || member->value.Size() > limit) {
            fail(std::string("\"") + name + "\" is not a list of at most " + std::to_string(limit) +
                 " entries");
            return nullptr;
        }
        return &member->value;
    }
    // Members that are missing leave out as the caller filled it, which readTrack() uses to pass
    // in the setup pose.
    bool transform(const Json& object, BoneTransform& out) {
        return number(object, "x", out.x) && number(object, "y", out.y) &&
               number(object, "rotation", out.rotation) && number(object, "scaleX", out.scaleX) &&
               number(object, "scaleY", out.scaleY);
    }

private:
    std::string& mError;
    Json mEmpty{rapidjson::kArrayType};
};

bool readBones(Reader& reader, const Json& armature, ArmatureData& data) {
    const Json* bones = reader.array(armature, "bones", MAX_BONES);
    if (bones == nullptr) {
        return false;
    }
    std::unordered_set<std::string> known;
    size_t displayTotal = 0;
    for (const Json& entry : bones->GetArray()) {
        if (!entry.IsObject()) {
            return reader.fail("a bone is not an object");
        }
        BoneData bone;
        if (!reader.text(entry, "name", bone.name, true) ||
            !reader.text(entry, "parent", bone.parent, false) || !reader.transform(entry, bone.transform) ||
            !reader.integer(entry, "z", bone.z, -100000, 100000) ||
            !reader.integer(entry, "display", bone.display, -1, static_cast<int>(MAX_DISPLAYS) - 1)) {
            return false;
        }
        if (known.count(bone.name) != 0) {
            return reader.fail("bone \"" + bone.name + "\" is declared twice");
        }
        // Only bones already read count as parents, and a bone's own name is added after this
        // check, so neither a cycle nor a bone that is its own parent gets through.
        // Armature::buildBones() needs this order to find each parent.
        if (!bone.parent.empty() && known.count(bone.parent) == 0) {
            return reader.fail("bone \"" + bone.name + "\" comes before its parent \"" + bone.parent + "\"");
        }
        const Json* displays = reader.array(entry, "displays", MAX_DISPLAYS);
        if (displays == nullptr) {
            return false;
        }
        // The sum runs over the whole armature, on top of the limit for one bone, and is checked
        // before the names are copied.
        displayTotal += displays->Size();
        if (displayTotal > MAX_ARMATURE_DISPLAYS) {
            return reader.fail("armature \"" + data.name + "\" has more displays than an armature may hold");
        }
        for (const Json& display : displays->GetArray()) {
            if (!display.IsString()) {
                return reader.fail("a display of bone \"" + bone.name + "\" is not a frame name");
            }
            bone.displays.emplace_back(display.GetString(), display.GetStringLength());
        }
        known.insert(bone.name);
        data.bones.push_back(std::move(bone));
    }
    return true;
}

// The armature's bones and the movement's duration must have been read before this is called.
bool readTrack(Reader& reader, const Json& entry, const ArmatureData& data, const MovementData& movement,
               TrackData& track) {
    if (!entry.IsObject() || !reader.text(entry, "bone", track.bone, true)) {
        return reader.fail("a track of movement \"" + movement.name + "\" has no bone");
    }
    const BoneData* bone = data.getBone(track.bone);
    if (bone == nullptr) {
        return reader.fail("movement \"" + movement.name + "\" moves an unknown bone \"" + track.bone + "\"");
    }
    // Frame numbers are distinct and lie from 0 to duration - 1, so a valid track cannot have more
    // keyframes than the duration.
    const Json* frames = reader.array(entry, "frames", static_cast<size_t>(movement.duration));
    if (frames == nullptr) {
        return false;
    }
    for (const Json& frameEntry : frames->GetArray()) {
        FrameData frame;
        // Each keyframe starts from the bone's setup values, not from the keyframe before. With a
        // setup x of 5, a keyframe that sets x to 20 and a next one without x, the bone moves back
        // to 5.
        frame.transform = bone->transform;
        frame.display = bone->display;
        frame.z = bone->z;
        if (!frameEntry.IsObject() ||
            !reader.integer(frameEntry, "frame", frame.frame, 0, movement.duration - 1) ||
            !reader.transform(frameEntry, frame.transform) ||
            !reader.integer(frameEntry, "display", frame.display, -1, static_cast<int>(MAX_DISPLAYS) - 1) ||
            !reader.integer(frameEntry, "z", frame.z, -100000, 100000) ||
            !reader.integer(frameEntry, "opacity", frame.opacity, 0, 255) ||
            !reader.flag(frameEntry, "tween", frame.tween)) {
            return reader.fail("a keyframe of bone \"" + track.bone + "\" in \"" + movement.name +
                               "\" is malformed");
        }
        // The order must rise strictly: sample() searches the keyframes by bisection and divides
        // by the distance between neighbours.
        if (!track.frames.empty() && frame.frame <= track.frames.back().frame) {
            return reader.fail("keyframes of bone \"" + track.bone + "\" in \"" + movement.name +
                               "\" are out of order");
        }
        track.frames.push_back(frame);
    }
    return true;
}

bool readMovements(Reader& reader, const Json& armature, ArmatureData& data) {
    const Json* movements = reader.array(armature, "movements", MAX_MOVEMENTS);
    if (movements == nullptr) {
        return false;
    }
    for (const Json& entry : movements->GetArray()) {
        MovementData movement;
        // The duration must be at least 1: a looping update() subtracts it until the position is
        // below it, which would never end with 0, and gotoAndPlay() clamps to duration - 1.
        if (!entry.IsObject() || !reader.text(entry, "name", movement.name, true) ||
            !reader.integer(entry, "duration", movement.duration, 1, MAX_DURATION) ||
            !reader.flag(entry, "loop", movement.loop) ||
            !reader.integer(entry, "blend", movement.blend, 0, MAX_DURATION)) {
            return reader.fail("a movement of \"" + data.name + "\" is malformed");
        }
        if (data.getMovement(movement.name) != nullptr) {
            return reader.fail("movement \"" + movement.name + "\" is declared twice");
        }
        const Json* tracks = reader.array(entry, "tracks", MAX_BONES);
        const Json* events =
            tracks == nullptr ? nullptr : reader.array(entry, "events", static_cast<size_t>(MAX_DURATION));
        // Also catches a failed "tracks" list, since events is then set to null without being
        // read.
        if (events == nullptr) {
            return false;
        }
        for (const Json& trackEntry : tracks->GetArray()) {
            TrackData track;
            if (!readTrack(reader, trackEntry, data, movement, track)) {
                return false;
            }
            movement.tracks.push_back(std::move(track));
        }
        // The bone of an event is optional and is not looked up here; a name that the armature
        // does not have reaches the frame callback as a null bone.
        for (const Json& eventEntry : events->GetArray()) {
            EventData event;
            if (!eventEntry.IsObject() || !reader.text(eventEntry, "name", event.name, true) ||
                !reader.integer(eventEntry, "frame", event.frame, 0, movement.duration - 1) ||
                !reader.text(eventEntry, "bone", event.bone, false)) {
                return reader.fail("an event of movement \"" + movement.name + "\" is malformed");
            }
            movement.events.push_back(std::move(event));
        }
        data.movements.push_back(std::move(movement));
    }
    return true;
}

} // namespace

// All or nothing: armatures is cleared first and filled only after the whole file has been read,
// so one bad armature leaves it empty.
bool readArmatureFile(const std::string& text, std::vector<RefPtr<ArmatureData>>& armatures,
                      std::string& error) {
    armatures.clear();
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    if (document.HasParseError()) {
        error = std::string("malformed JSON: ") + rapidjson::GetParseError_En(document.GetParseError()) +
                " at " + std::to_string(document.GetErrorOffset());
        return false;
    }
    // The error text should come in empty, because fail() does not replace a message that is
    // already there.
    Reader reader(error);
    std::string format;
    int version = 0;
    // The object check must come first, as the member lookups in Reader need an object.
    if (!document.IsObject() || !reader.text(document, "format", format, true) || format != FORMAT_NAME ||
        !reader.integer(document, "version", version, 0, 1000) || version != FORMAT_VERSION) {
        // Assigned directly instead of through fail(), so it replaces whatever message the checks
        // above have left.
        error = "not an armature file of format \"" + std::string(FORMAT_NAME) + "\" version " +
                std::to_string(FORMAT_VERSION);
        return false;
    }
    const Json* list = reader.array(document, "armatures", MAX_ARMATURES);
    if (list == nullptr) {
        return false;
    }
    std::vector<RefPtr<ArmatureData>> read;
    for (const Json& entry : list->GetArray()) {
        auto data = adoptRef(new ArmatureData());
        if (!entry.IsObject() || !reader.text(entry, "name", data->name, true) ||
            !reader.number(entry, "frameRate", data->frameRate)) {
            return reader.fail("an armature has no name");
        }
        // update() multiplies time by this rate and does nothing when the product is not positive,
        // so a rate of 0 would freeze the armature.
        if (data->frameRate <= 0 || data->frameRate > 1000) {
            return reader.fail("armature \"" + data->name + "\" has a frame rate out of bounds");
        }
        if (!readBones(reader, entry, *data) || !readMovements(reader, entry, *data)) {
            return false;
        }
        read.push_back(data);
    }
    // A missing "armatures" list ends up here too, since array() gives an empty one for it.
    if (read.empty()) {
        error = "no armatures";
        return false;
    }
    armatures = std::move(read);
    return true;
}

} // namespace engine::armature

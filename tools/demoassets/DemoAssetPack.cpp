/*
 * Writes an area's pictures, armatures and texts below a root folder and reports which files were
 * written and which failed. Pictures are built as node trees, rendered to an image and saved. An
 * armature is first described as a fixture, which supplies the atlas layout, the plist and the
 * configuration, and its frames are then drawn into one atlas at the places the layout gives.
 * Frames, labels and display numbers share one index throughout, so their order must stay the same
 * in each step. A failure is recorded and the remaining files are still attempted.
 */
#include "DemoAssetPack.h"

#include "PlaceholderPainter.h"
#include "support/ArmatureFixtureBuilder.h"
#include "support/FixtureBuilder.h"

#include <engine/Image.h>
#include <engine/Node.h>
#include <engine/RefPtr.h>
#include <engine/ReleasePool.h>

namespace demoassets {

namespace {

constexpr const char* PICTURE_SUFFIX = "0.png";
constexpr const char* PLIST_SUFFIX = "0.plist";
constexpr const char* CONFIG_SUFFIX = ".ExportJson";
constexpr const char* BONE = "body";
// Movements last two seconds and loop; the display bobs up and back.
constexpr float FRAME_RATE = 12;
constexpr int MOVEMENT_FRAMES = 24;
constexpr float BOB_HEIGHT = 6;

// An empty folder stays empty: adding a slash would turn a relative path into one from the file
// system's root.
std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

// The displays' labels, by display index.
std::vector<std::string> displayLabels(const Armature& armature) {
    // describe makes one frame per label, and writeArmature reads the labels by frame index, so
    // both must use this same list.
    if (!armature.displays.empty()) {
        return armature.displays;
    }
    std::vector<std::string> labels;
    for (const std::string& movement : armature.movements) {
        labels.push_back(armature.name + " " + movement);
    }
    return labels;
}

// The displays that movement i shows in turn.
std::vector<int> sequenceOf(const Armature& armature, size_t i) {
    // Without listed displays, movement i has display i to itself. Otherwise a missing or empty
    // sequence falls back to display 0, so the result is never empty, which describe and stepping
    // rely on.
    if (armature.displays.empty()) {
        return {static_cast<int>(i)};
    }
    return i < armature.sequences.size() && !armature.sequences[i].empty() ? armature.sequences[i]
                                                                           : std::vector<int>{0};
}

// A display that bobs while its movement plays, looping.
stagetest::ArmatureFixture::Track bobbing(const std::string& bone, int display) {
    stagetest::ArmatureFixture::Key start;
    start.frame = 0;
    start.display = display;
    start.y = 0.0f;
    // Every key names the display: a key without one takes the bone's setup display.
    stagetest::ArmatureFixture::Key top;
    top.frame = MOVEMENT_FRAMES / 2;
    top.display = display;
    top.y = BOB_HEIGHT;
    stagetest::ArmatureFixture::Key end;
    // Frames count from 0, so the last of 24 is 23. The display is back at height 0 there, as at
    // frame 0, and the loop restarts without a jump.
    end.frame = MOVEMENT_FRAMES - 1;
    end.display = display;
    end.y = 0.0f;
    return {bone, {start, top, end}};
}

// Displays shown one after another over the movement, the last one to the end.
stagetest::ArmatureFixture::Track stepping(const std::string& bone, const std::vector<int>& displays) {
    stagetest::ArmatureFixture::Track track{bone, {}};
    // Needs at least two displays, since steps is a divisor below; describe sends single displays
    // to bobbing. Three displays give keys at frames 0, 11 and 23, with integer division rounding
    // down.
    const int steps = static_cast<int>(displays.size()) - 1;
    for (int k = 0; k <= steps; ++k) {
        stagetest::ArmatureFixture::Key key;
        key.frame = k * (MOVEMENT_FRAMES - 1) / steps;
        key.display = displays[static_cast<size_t>(k)];
        track.keys.push_back(key);
    }
    return track;
}

// Each movement shows its displays on the one bone.
stagetest::ArmatureFixture describe(const Armature& armature) {
    // Turns the armature into the fixture's frames, one bone and one movement per name, with
    // nothing drawn yet.
    stagetest::ArmatureFixture fixture;
    fixture.name = armature.name;
    fixture.frameRate = FRAME_RATE;
    stagetest::ArmatureFixture::Bone bone;
    bone.name = armature.bone.empty() ? BONE : armature.bone;
    const std::vector<std::string> labels = displayLabels(armature);
    for (size_t i = 0; i < labels.size(); ++i) {
        // Frames are named by movement, as in "fountain_Animation1.png", or by index, as in
        // "npc_0.png", when displays are listed. Movement names must therefore differ within an
        // armature that lists none.
        const std::string frame = armature.name + "_" +
                                  (armature.displays.empty() ? armature.movements[i] : std::to_string(i)) +
                                  ".png";
        fixture.frames.push_back({frame, armature.width, armature.height, engine::Color4B(0, 0, 0, 0)});
        bone.displays.push_back(frame);
    }
    for (size_t i = 0; i < armature.movements.size(); ++i) {
        const std::vector<int> displays = sequenceOf(armature, i);
        stagetest::ArmatureFixture::Movement movement;
        movement.name = armature.movements[i];
        movement.duration = MOVEMENT_FRAMES;
        movement.loop = displays.size() == 1;
        movement.tracks.push_back(movement.loop ? bobbing(bone.name, displays.front())
                                                : stepping(bone.name, displays));
        fixture.movements.push_back(movement);
    }
    // The bone is copied into the fixture, so this has to come after its displays are filled in.
    fixture.bones.push_back(bone);
    return fixture;
}

bool writePicture(const std::string& root, const Picture& picture) {
    const std::string label =
        picture.label.empty() ? PlaceholderPainter::baseName(picture.path) : picture.label;
    engine::RefPtr<engine::Node> tree(
        PlaceholderPainter::build(picture.kind, picture.width, picture.height, label));
    const engine::RefPtr<engine::Image> image =
        PlaceholderPainter::render(tree.get(), picture.width, picture.height);
    // A picture that could not be rendered counts as failed, and save is not reached.
    return image && PlaceholderPainter::save(*image, root + DemoAssetPack::ASSET_FOLDER + picture.path);
}

bool writeArmature(const std::string& root, const Armature& armature) {
    const stagetest::ArmatureFixture fixture = describe(armature);
    const stagetest::ArmatureFixture::AtlasLayout layout = fixture.atlasLayout();
    engine::RefPtr<engine::Node> atlas(engine::Node::create());
    const std::vector<std::string> labels = displayLabels(armature);
    for (size_t i = 0; i < fixture.frames.size(); ++i) {
        engine::Node* frame =
            PlaceholderPainter::build(armature.kind, armature.width, armature.height, labels[i]);
        // Frames hang from the atlas's top row.
        frame->setPosition(static_cast<float>(layout.left[i]),
                           static_cast<float>(layout.height - armature.height));
        atlas->addChild(frame);
    }
    const engine::RefPtr<engine::Image> image =
        PlaceholderPainter::render(atlas.get(), layout.width, layout.height);
    // These paths already contain ASSET_FOLDER, so the picture is saved under root alone. The
    // builder starts inside that folder, so its prefix leaves it out.
    const std::vector<std::string> files = DemoAssetPack::armatureFiles(armature);
    const stagetest::FixtureBuilder builder(root + DemoAssetPack::ASSET_FOLDER);
    const std::string prefix = withSlash(armature.folder) + armature.name;
    // The steps stop at the first failure, so an earlier file may already be on disk when the
    // armature is reported as failed.
    return image && PlaceholderPainter::save(*image, root + files[0]) &&
           !builder.plist(prefix + PLIST_SUFFIX, fixture.atlasPlist(layout, armature.name + PICTURE_SUFFIX))
                .empty() &&
           !builder.text(prefix + CONFIG_SUFFIX, fixture.json()).empty();
}

void note(bool written, const std::vector<std::string>& files, std::vector<std::string>& done,
          std::vector<std::string>& errors) {
    // One result covers the whole list: if any part of an armature fails, its three files are all
    // reported as errors.
    for (const std::string& file : files) {
        (written ? done : errors).push_back(written ? file : "cannot write " + file);
    }
    // Draining after each asset keeps temporary engine objects from piling up over a large pack.
    engine::ReleasePool::getInstance().drain();
}

} // namespace

std::vector<std::string> DemoAssetPack::armatureFiles(const Armature& armature) {
    const std::string prefix = std::string(ASSET_FOLDER) + withSlash(armature.folder) + armature.name;
    // The picture must stay first, because writeArmature saves the atlas to files[0].
    return {prefix + PICTURE_SUFFIX, prefix + PLIST_SUFFIX, prefix + CONFIG_SUFFIX};
}

// The returned paths start with ASSET_FOLDER and leave out the root. Messages are appended to
// errors, so entries from an earlier call are kept.
std::vector<std::string> DemoAssetPack::write(const std::string& root, const AreaAssets& assets,
                                              std::vector<std::string>& errors) {
    const std::string base = withSlash(root);
    std::vector<std::string> written;
    for (const Picture& picture : assets.pictures) {
        note(writePicture(base, picture), {ASSET_FOLDER + picture.path}, written, errors);
    }
    for (const Armature& armature : assets.armatures) {
        note(writeArmature(base, armature), armatureFiles(armature), written, errors);
    }
    const stagetest::FixtureBuilder builder(base + ASSET_FOLDER);
    for (const Text& text : assets.texts) {
        note(!builder.text(text.path, text.contents).empty(), {ASSET_FOLDER + text.path}, written, errors);
    }
    return written;
}

} // namespace demoassets

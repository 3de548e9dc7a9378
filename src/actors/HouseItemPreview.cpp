/*
 * Builds a new node that shows one item large, choosing the builder by the item's type. Wallpapers
 * and handrails become strips on a layer, a tv one preview picture, a carpet a scaled tile map,
 * and other types an armature or sprite with optional upper parts. File names pass through resolve
 * for a path and, except for armature files, through exists, so an absent file ends in a skipped
 * part or a null result. The armature manager is shared state: a registration made there is
 * dropped before the builder returns.
 */
#include "actors/HouseItem.h"

#include "actors/FigureResourceManager.h"
#include "common/AssetPath.h"
#include "common/ConfigFile.h"
#include "common/JsonReader.h"

#include <engine/FileUtils.h>
#include <engine/Layer.h>
#include <engine/Sprite.h>
#include <engine/TMXTiledMap.h>
#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureDataManager.h>

#include <array>

namespace {

constexpr float STRIP_LAYER_WIDTH = 432.0f;
constexpr float STRIP_LAYER_HEIGHT = 373.84f;
constexpr float PREVIEW_SCALE = 0.5f;
constexpr int STRIP_Z_ORDER = 1;
constexpr const char* UPPER_PART_SUFFIX = "2";
constexpr const char* PICTURE_SUFFIX = ".png";
constexpr const char* CARPET_MAP_FILE = "carpet8x8.tmx";
// An armature comes as prefix + "0.png" (atlas picture), prefix + "0.plist" (atlas frames) and
// prefix + ".ExportJson" (the armature file); its preview plays this movement.
constexpr const char* ARMATURE_PICTURE_SUFFIX = "0.png";
constexpr const char* ARMATURE_ATLAS_SUFFIX = "0.plist";
constexpr const char* ARMATURE_FILE_SUFFIX = ".ExportJson";
constexpr const char* ARMATURE_MOVEMENT = "Animation1";

// The config members naming the four preview strips of a wallpaper and of a handrail.
constexpr std::array<const char*, 4> WALLPAPER_STRIPS{"3", "4", "5", "6"};
constexpr std::array<const char*, 4> HANDRAIL_STRIPS{"1", "2", "3", "4"};

// An empty path counts as missing without asking the file system, so results of resolve can be
// passed in directly.
bool exists(const std::string& name) {
    return !name.empty() && engine::FileUtils::getInstance()->isFileExist(name);
}

// The two strings are joined as they are, so the folder must already end in a slash.
std::string resolve(const std::string& folder, const std::string& name) {
    return FigureResourceManager::getInstance()->constructPath(folder + name);
}

// Strip i sits at x = (4i + 2) * 27 - 216 and y = n * 15.5 + 0.92, n = 4i + 2 for the first two strips
// and 14 - 4i for the others.
engine::Vec2 stripPosition(int i) {
    // The strips land at (-162, 31.92), (-54, 93.92), (54, 93.92) and (162, 31.92): 108 apart, the
    // middle two higher, mirrored about x = 0. The 216 is half of STRIP_LAYER_WIDTH.
    const int n = i <= 1 ? 4 * i + 2 : 14 - 4 * i;
    return engine::Vec2(static_cast<float>((4 * i + 2) * 27 - 216), static_cast<float>(n) * 15.5f + 0.92f);
}

// Returns null only when the config file is absent. A config that exists but cannot be read still
// gives a layer, one without strips.
engine::Node* createStripView(const std::string& folder, const std::array<const char*, 4>& members) {
    const std::string config = resolve(folder, HouseItem::CONFIG_FILE);
    if (!exists(config)) {
        return nullptr;
    }
    rapidjson::Document document;
    const bool readable = ConfigFile::readObject(config, config, document);
    engine::Layer* layer = engine::Layer::create();
    layer->setContentSize(engine::Size(STRIP_LAYER_WIDTH, STRIP_LAYER_HEIGHT));
    for (size_t i = 0; readable && i < members.size(); ++i) {
        const std::string picture = JsonReader::stringOr(document, members[i]);
        // The name comes from a data file, so it is checked before it is joined to the folder. A
        // skipped strip leaves a gap, because positions follow i and not the number of strips
        // added.
        if (picture.empty() || !AssetPath::checkParts({&picture})) {
            continue;
        }
        std::string file = resolve(folder, picture);
        // The same path with the variant suffix appended gets a second try before the strip is
        // dropped.
        if (!exists(file)) {
            file += FigureResourceManager::VARIANT_SUFFIX;
            if (!exists(file)) {
                continue;
            }
        }
        engine::Sprite* strip = engine::Sprite::create(file);
        strip->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        strip->setScale(PREVIEW_SCALE);
        strip->setPosition(stripPosition(static_cast<int>(i)));
        layer->addChild(strip, STRIP_Z_ORDER);
    }
    return layer;
}

engine::Node* createSpriteIfExists(const std::string& file) {
    return exists(file) ? engine::Sprite::create(file) : nullptr;
}

// The armature of a name made from the three files of a prefix when all of them resolve, playing its
// preview movement; null otherwise. The armature file's registration is dropped once the armature is
// made (the armature keeps its data), so another item can register an armature of the same name.
engine::Node* createArmatureIfExists(const std::string& folder, const std::string& prefix,
                                     const std::string& name) {
    const std::string picture = resolve(folder, prefix + ARMATURE_PICTURE_SUFFIX);
    const std::string atlas = resolve(folder, prefix + ARMATURE_ATLAS_SUFFIX);
    const std::string file = resolve(folder, prefix + ARMATURE_FILE_SUFFIX);
    // All three files are needed, so one unresolved path is enough to give up before anything is
    // registered.
    if (picture.empty() || atlas.empty() || file.empty()) {
        return nullptr;
    }
    auto* manager = engine::armature::ArmatureDataManager::getInstance();
    // Registration has to come first, because the armature is then made by name from the
    // registered data.
    manager->addArmatureFileInfo(picture, atlas, file);
    engine::armature::Armature* armature = engine::armature::Armature::create(name);
    manager->removeArmatureFileInfo(file);
    armature->getAnimation()->play(ARMATURE_MOVEMENT);
    return armature;
}

engine::Node* createCarpetView(const std::string& folder) {
    const std::string file = resolve(folder, CARPET_MAP_FILE);
    if (!exists(file)) {
        return nullptr;
    }
    engine::TMXTiledMap* map = engine::TMXTiledMap::create(file);
    // A map file that exists can still fail to load, hence this second test.
    if (map == nullptr) {
        return nullptr;
    }
    map->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    map->setScale(PREVIEW_SCALE);
    return map;
}

// The position is in the main node's own coordinates, so the upper part follows the main node when
// that is moved or scaled.
void addCentred(engine::Node* main, engine::Node* upper) {
    const engine::Size size = main->getContentSize();
    upper->setPosition(size.width * 0.5f, size.height * 0.5f);
    main->addChild(upper);
}

engine::Node* createItemView(const std::string& folder, const std::string& type) {
    engine::Node* main = createArmatureIfExists(folder, type, type);
    // The plain picture is only a fallback for an item without a complete armature. If neither
    // exists the result is null, even when upper parts are present.
    if (main == nullptr) {
        main = createSpriteIfExists(resolve(folder, type + PICTURE_SUFFIX));
    }
    if (main == nullptr) {
        return nullptr;
    }
    // For a type "bed" the upper armature uses bed20.png, bed20.plist and bed2.ExportJson but is
    // still created under the name "bed"; the upper picture is bed2.png. The two are looked up
    // independently, so an item can get both.
    const std::string upperPrefix = type + UPPER_PART_SUFFIX;
    if (engine::Node* upperArmature = createArmatureIfExists(folder, upperPrefix, type)) {
        addCentred(main, upperArmature);
    }
    if (engine::Node* upper = createSpriteIfExists(resolve(folder, upperPrefix + PICTURE_SUFFIX))) {
        upper->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        addCentred(main, upper);
    }
    return main;
}

} // namespace

engine::Node* HouseItem::getBigPreviewView(const Key& key) {
    const std::string folder = getItemFolder(key);
    // An empty folder means the key was refused; going on would resolve bare file names outside
    // any item folder.
    if (folder.empty()) {
        return nullptr;
    }
    if (key.type == WALLPAPER_TYPE) {
        return createStripView(folder, WALLPAPER_STRIPS);
    }
    if (key.type == HANDRAIL_TYPE) {
        return createStripView(folder, HANDRAIL_STRIPS);
    }
    if (key.type == TV_TYPE) {
        return createSpriteIfExists(resolve(folder, PREVIEW_FILE));
    }
    if (key.type == CARPET_TYPE) {
        return createCarpetView(folder);
    }
    return createItemView(folder, key.type);
}

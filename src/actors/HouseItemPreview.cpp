#include "actors/HouseItem.h"

#include "actors/AssetPath.h"
#include "actors/ConfigFile.h"
#include "actors/FigureResourceManager.h"
#include "bridge/HostJson.h"

#include <engine/FileUtils.h>
#include <engine/Layer.h>
#include <engine/Sprite.h>

#include <array>

namespace {

constexpr float STRIP_LAYER_WIDTH = 432.0f;
constexpr float STRIP_LAYER_HEIGHT = 373.84f;
constexpr float PREVIEW_SCALE = 0.5f;
constexpr int STRIP_Z_ORDER = 1;
constexpr const char* UPPER_PART_SUFFIX = "2";
constexpr const char* PICTURE_SUFFIX = ".png";

// The config members naming the four preview strips of a wallpaper and of a handrail.
constexpr std::array<const char*, 4> WALLPAPER_STRIPS{"3", "4", "5", "6"};
constexpr std::array<const char*, 4> HANDRAIL_STRIPS{"1", "2", "3", "4"};

bool exists(const std::string& name)
{
    return !name.empty() && engine::FileUtils::getInstance()->isFileExist(name);
}

std::string resolve(const std::string& folder, const std::string& name)
{
    return FigureResourceManager::getInstance()->constructPath(folder + name);
}

// Strip i sits at x = (4i + 2) * 27 - 216 and y = n * 15.5 + 0.92, n = 4i + 2 for the first two strips
// and 14 - 4i for the others.
engine::Vec2 stripPosition(int i)
{
    const int n = i <= 1 ? 4 * i + 2 : 14 - 4 * i;
    return engine::Vec2(static_cast<float>((4 * i + 2) * 27 - 216), static_cast<float>(n) * 15.5f + 0.92f);
}

engine::Node* createStripView(const std::string& folder, const std::array<const char*, 4>& members)
{
    const std::string config = resolve(folder, HouseItem::CONFIG_FILE);
    if (!exists(config)) {
        return nullptr;
    }
    rapidjson::Document document;
    const bool readable = ConfigFile::readObject(config, config, document);
    engine::Layer* layer = engine::Layer::create();
    layer->setContentSize(engine::Size(STRIP_LAYER_WIDTH, STRIP_LAYER_HEIGHT));
    for (size_t i = 0; readable && i < members.size(); ++i) {
        const std::string picture = hostjson::stringOr(document, members[i]);
        if (picture.empty() || !AssetPath::checkParts({&picture})) {
            continue;
        }
        std::string file = resolve(folder, picture);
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

engine::Node* createSpriteIfExists(const std::string& file)
{
    return exists(file) ? engine::Sprite::create(file) : nullptr;
}

engine::Node* createItemView(const std::string& folder, const std::string& type)
{
    engine::Node* main = createSpriteIfExists(resolve(folder, type + PICTURE_SUFFIX));
    if (main == nullptr) {
        return nullptr;
    }
    const engine::Size size = main->getContentSize();
    engine::Node* upper = createSpriteIfExists(resolve(folder, type + UPPER_PART_SUFFIX + PICTURE_SUFFIX));
    if (upper != nullptr) {
        upper->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        upper->setPosition(size.width * 0.5f, size.height * 0.5f);
        main->addChild(upper);
    }
    return main;
}

} // namespace

engine::Node* HouseItem::getBigPreviewView(const Key& key)
{
    const std::string folder = getItemFolder(key);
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
        // The carpet's preview is its tile map, which this engine does not load yet.
        return nullptr;
    }
    return createItemView(folder, key.type);
}

/*
 * Turns atlas description files into named sprite frames and hands those frames out by name. A
 * load resolves and parses the list, settles on a texture, then makes one frame for each
 * dictionary under "frames". Two maps carry the state: frames by name, and for each list the set
 * of names it brought in, which is what lets a whole list be removed later. Lists are keyed by the
 * string the caller passed, not by the resolved path, so the loaded check and the removal need the
 * same spelling as the load.
 */
#include <engine/SpriteFrameCache.h>

#include <engine/FileUtils.h>
#include <engine/Log.h>
#include <engine/TextureCache.h>
#include <engine/Value.h>

#include <cstdlib>
#include <vector>

namespace engine {

namespace {

constexpr const char* kLogBadList = "SpriteFrameCache: cannot read atlas \"%s\"";
constexpr const char* kLogNoTexture = "SpriteFrameCache: no texture for atlas \"%s\"";
constexpr const char* kFrames = "frames";
constexpr const char* kMetadata = "metadata";

// Holding the pointer in a function static gives getInstance and destroyInstance one shared slot;
// once it is reset to null, the next getInstance makes a new, empty cache.
SpriteFrameCache*& instanceSlot() {
    static SpriteFrameCache* instance = nullptr;
    return instance;
}

// The numbers of a text such as "{{1,2},{3,4}}" in order.
std::vector<float> numbersOf(const std::string& text) {
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            float value = std::strtof(p, &end);
            // A sign or point with no number behind it leaves end at p, and the scan then steps
            // over it; without this test the loop would never move on.
            if (end != p) {
                numbers.push_back(value);
                p = end;
                continue;
            }
        }
        ++p;
    }
    return numbers;
}

Rect rectOf(const Value& value) {
    std::vector<float> n = numbersOf(value.asString());
    // Fewer than four numbers give the zero rectangle, and numbers after the fourth are ignored.
    return n.size() >= 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect::ZERO;
}

Vec2 pointOf(const Value& value) {
    std::vector<float> n = numbersOf(value.asString());
    return n.size() >= 2 ? Vec2(n[0], n[1]) : Vec2::ZERO;
}

Size sizeOf(const Value& value) {
    Vec2 p = pointOf(value);
    return Size(p.x, p.y);
}

const Value& member(const ValueMap& map, const char* key) {
    // A missing key yields a reference to this one static empty Value, so the result stays valid
    // after the call. A found value is a reference into map and lasts only as long as map does.
    static const Value kNone;
    auto found = map.find(key);
    return found == map.end() ? kNone : found->second;
}

SpriteFrame* frameOf(const ValueMap& dict, int format, Texture2D* texture) {
    Rect rect;
    Vec2 offset;
    Size original;
    bool rotated = false;
    // Format 0 keeps plain numbers under separate keys and format 3 has key names of its own. Any
    // other number is read as text rectangles and points, where only format 2 looks at "rotated".
    if (format == 0) {
        rect = Rect(member(dict, "x").asFloat(), member(dict, "y").asFloat(), member(dict, "width").asFloat(),
                    member(dict, "height").asFloat());
        offset = Vec2(member(dict, "offsetX").asFloat(), member(dict, "offsetY").asFloat());
        // The sign of the original size is dropped, so -64 is read as 64.
        original = Size(std::abs(member(dict, "originalWidth").asFloat()),
                        std::abs(member(dict, "originalHeight").asFloat()));
    } else if (format == 3) {
        Size size = sizeOf(member(dict, "spriteSize"));
        Rect textureRect = rectOf(member(dict, "textureRect"));
        // Only the origin of textureRect counts: "{{10,20},{64,32}}" with a spriteSize of
        // "{32,64}" gives the region (10,20,32,64).
        rect = Rect(textureRect.origin, size);
        offset = pointOf(member(dict, "spriteOffset"));
        original = sizeOf(member(dict, "spriteSourceSize"));
        rotated = member(dict, "textureRotated").asBool();
    } else {
        rect = rectOf(member(dict, "frame"));
        offset = pointOf(member(dict, "offset"));
        original = sizeOf(member(dict, "sourceSize"));
        rotated = format == 2 && member(dict, "rotated").asBool();
    }
    // Without an original size the frame counts as untrimmed, so its region's size stands in.
    if (original == Size::ZERO) {
        original = rect.size;
    }
    return SpriteFrame::createWithTexture(texture, rect, rotated, offset, original);
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    SpriteFrameCache*& slot = instanceSlot();
    if (!slot) {
        slot = new SpriteFrameCache();
    }
    return slot;
}

void SpriteFrameCache::destroyInstance() {
    delete instanceSlot();
    instanceSlot() = nullptr;
}

bool SpriteFrameCache::readList(const std::string& plist, std::string& fullPath, ValueMap& root) const {
    FileUtils* files = FileUtils::getInstance();
    fullPath = files->fullPathForFilename(plist);
    // An unresolved path becomes an empty map, so it fails the same "frames" test as a file that
    // did not parse.
    root = fullPath.empty() ? ValueMap() : files->getValueMapFromFile(fullPath);
    if (root.find(kFrames) == root.end()) {
        log(kLogBadList, plist.c_str());
        return false;
    }
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    std::string full;
    ValueMap root;
    if (!readList(plist, full, root)) {
        return false;
    }
    const ValueMap& metadata = member(root, kMetadata).asValueMap();
    std::string textureName = member(metadata, "realTextureFileName").asString();
    // The picture is looked for under realTextureFileName, then textureFileName, and failing both
    // beside the list under the list's own name with ".png".
    if (textureName.empty()) {
        textureName = member(metadata, "textureFileName").asString();
    }
    // With no slash, find_last_of returns npos and adding 1 wraps to 0, so the folder is empty;
    // "ui/hero.plist" gives "ui/".
    std::string folder = full.substr(0, full.find_last_of('/') + 1);
    std::string texturePath;
    if (!textureName.empty()) {
        texturePath = FileUtils::isAbsolutePath(textureName) ? textureName : folder + textureName;
    } else {
        size_t dot = full.find_last_of('.');
        // A dot inside the folder part is no extension: "a.b/hero" becomes "a.b/hero.png", and so
        // does "a.b/hero.plist".
        texturePath = (dot == std::string::npos || dot < folder.size() ? full : full.substr(0, dot)) + ".png";
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(texturePath);
    if (!texture) {
        log(kLogNoTexture, plist.c_str());
        return false;
    }
    addFrames(plist, root, texture);
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    std::string full;
    ValueMap root;
    if (!texture) {
        log(kLogNoTexture, plist.c_str());
        return false;
    }
    if (!readList(plist, full, root)) {
        return false;
    }
    addFrames(plist, root, texture);
    return true;
}

void SpriteFrameCache::addFrames(const std::string& plist, const ValueMap& root, Texture2D* texture) {
    int format = member(member(root, kMetadata).asValueMap(), "format").asInt();
    // Indexing creates the entry, so a list with no frames still counts as loaded, and loading a
    // list again adds to its existing names.
    std::set<std::string>& names = mFramesByFile[plist];
    for (const auto& entry : member(root, kFrames).asValueMap()) {
        const ValueMap& dict = entry.second.asValueMap();
        SpriteFrame* frame = frameOf(dict, format, texture);
        addSpriteFrame(frame, entry.first);
        names.insert(entry.first);
        // Aliases point to the same frame object and are recorded with the list, so they go when
        // it is removed.
        if (format == 3) {
            for (const Value& alias : member(dict, "aliases").asValueVector()) {
                addSpriteFrame(frame, alias.asString());
                names.insert(alias.asString());
            }
        }
    }
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return mFramesByFile.count(plist) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) {
        mFrames[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = mFrames.find(name);
    return found == mFrames.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    mFrames.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto found = mFramesByFile.find(plist);
    if (found == mFramesByFile.end()) {
        return;
    }
    for (const std::string& name : found->second) {
        mFrames.erase(name);
    }
    // The names being walked live inside this entry, so it can go only after the loop.
    mFramesByFile.erase(found);
}

void SpriteFrameCache::removeSpriteFrames() {
    mFrames.clear();
    mFramesByFile.clear();
}

} // namespace engine

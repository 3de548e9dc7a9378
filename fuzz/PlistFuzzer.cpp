// libFuzzer target for property lists: every input is a list's text. It is parsed, written and parsed
// again (the written text must read back to the same text), and a list with "frames" is also read as a
// sprite atlas whose frames are shown as sprites, as downloaded atlases are.
#include "FuzzSupport.h"

#include <engine/Plist.h>
#include <engine/RefPtr.h>
#include <engine/ReleasePool.h>
#include <engine/Sprite.h>
#include <engine/SpriteFrameCache.h>
#include <engine/Texture2D.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr int kAtlasSide = 8;
constexpr const char* kAtlasName = "atlas.plist";
constexpr const char* kFrames = "frames";
// More sprites than this from one list add nothing but time.
constexpr size_t kMaxSprites = 64;

engine::RefPtr<engine::Texture2D>& atlasTexture() {
    static engine::RefPtr<engine::Texture2D> texture = [] {
        auto made = engine::adoptRef(new engine::Texture2D());
        made->initWithSize(kAtlasSide, kAtlasSide);
        made->clear(engine::Color4B(10, 200, 30, 255));
        return made;
    }();
    return texture;
}

bool setUp() {
    stagefuzz::quietLogs();
    stagefuzz::Stage::get();
    atlasTexture();
    return true;
}

void checkRoundTrip(const engine::Value& root) {
    const std::string written = engine::Plist::write(root);
    engine::Value again;
    std::string error;
    if (!engine::Plist::parse(written, again, &error)) {
        stagefuzz::invariantBroken(("a written list does not read back: " + error).c_str());
    }
    if (engine::Plist::write(again) != written) {
        stagefuzz::invariantBroken("a written list reads back to another list");
    }
}

void showAtlas(const uint8_t* data, size_t size, const engine::ValueMap& root) {
    const std::string path = stagefuzz::writeScratchFile(kAtlasName, data, size);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    if (!cache->addSpriteFramesWithFile(path, atlasTexture().get())) {
        return;
    }
    engine::Node* sprites = engine::Node::create();
    size_t count = 0;
    for (const auto& entry : root.at(kFrames).asValueMap()) {
        if (++count > kMaxSprites) {
            break;
        }
        sprites->addChild(engine::Sprite::createWithSpriteFrameName(entry.first));
    }
    stagefuzz::Stage::get().show(sprites, 1);
    cache->removeSpriteFramesFromFile(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = setUp();
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Value root;
    std::string error;
    if (!engine::Plist::parse(text, root, &error)) {
        if (!root.isNull() || error.empty()) {
            stagefuzz::invariantBroken("a refused list left a value or no reason");
        }
        return 0;
    }
    checkRoundTrip(root);
    if (root.getType() == engine::Value::Type::MAP && root.asValueMap().count(kFrames) != 0) {
        showAtlas(data, size, root.asValueMap());
    }
    engine::ReleasePool::getInstance().drain();
    return 0;
}

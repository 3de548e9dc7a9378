/*
 * Loads pictures into textures and shares each one under its resolved path or a key chosen by the
 * caller. The cache owns one reference to each texture, the one it was created with, and gives it
 * back on removal or destruction; returned pointers carry no reference of their own. An
 * asynchronous request waits in mPending until a scheduler timer runs the ordinary addImage for
 * it, so its loading happens inside that timer's callback.
 */
#include <engine/TextureCache.h>

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/Image.h>
#include <engine/Log.h>
#include <engine/RefPtr.h>
#include <engine/Renderer.h>
#include <engine/Scheduler.h>

#include "render/ImageCodec.h"

#include <cstdio>

namespace engine {

namespace {

constexpr const char* kLogNotFound = "TextureCache: picture \"%s\" not found";

} // namespace

TextureCache* TextureCache::getInstance() {
    installRendering();
    return Director::getInstance()->getTextureCache();
}

TextureCache::TextureCache() = default;

TextureCache::~TextureCache() {
    // The waiting timers capture this, so they have to be cancelled before the object goes.
    unbindAllImageAsync();
    for (auto& entry : mTextures) {
        entry.second->release();
    }
}

std::string TextureCache::resolve(const std::string& path) const {
    if (path.empty()) {
        return {};
    }
    return FileUtils::getInstance()->fullPathForFilename(path);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    std::string full = resolve(path);
    if (full.empty()) {
        log(kLogNotFound, path.c_str());
        return nullptr;
    }
    // The lookup uses the resolved path, so different spellings of one file share a texture.
    auto found = mTextures.find(full);
    if (found != mTextures.end()) {
        return found->second;
    }
    // A PNG decodes straight into its texture; anything else, or a file that does not decode, goes
    // through an image, which logs why it failed.
    std::vector<uint8_t> bytes;
    std::string error;
    bool read = codec::readFile(full, Image::MAX_FILE_BYTES, bytes, error);
    auto* texture = new Texture2D();
    if (read && texture->initWithPngData(bytes.data(), bytes.size())) {
        mTextures.emplace(full, texture);
        return texture;
    }
    RefPtr<Image> image(new Image());
    // The RefPtr holds its own reference; giving up the one from new lets the image go on every
    // way out.
    image->release();
    if (!(read ? image->initWithFileData(bytes.data(), bytes.size(), full)
               : image->initWithImageFile(full)) ||
        !texture->initWithImage(image.get())) {
        texture->release();
        return nullptr;
    }
    // The creation reference passes to the map, so nothing is retained here.
    mTextures.emplace(full, texture);
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    // The key is used exactly as given. If it is taken, its texture is returned and the image is
    // ignored.
    auto found = mTextures.find(key);
    if (found != mTextures.end()) {
        return found->second;
    }
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    mTextures.emplace(key, texture);
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, AsyncCallback callback) {
    // A fresh id gives each request its own timer key, so asking twice for one path brings two
    // callbacks.
    unsigned long id = mNextAsyncId++;
    mPending.emplace(id, Pending{path, std::move(callback)});
    // A timer made now fires first on the next frame, whether or not a frame is running.
    Director::getInstance()->getScheduler()->scheduleOnce([this, id](float) { completeAsync(id); }, this,
                                                          0.0f, ASYNC_KEY_PREFIX + std::to_string(id));
}

void TextureCache::completeAsync(unsigned long id) {
    auto found = mPending.find(id);
    if (found == mPending.end()) {
        return;
    }
    Pending pending = std::move(found->second);
    // The request leaves mPending before the callback runs, so the callback may add or unbind
    // requests freely.
    mPending.erase(found);
    // The callback could drop the last outside reference to the cache; this one keeps it alive
    // until the method ends.
    RefPtr<TextureCache> keepAlive(this);
    Texture2D* texture = addImage(pending.path);
    if (pending.callback) {
        // The callback also runs when loading failed, with a null texture.
        pending.callback(texture);
    }
}

void TextureCache::unbindImageAsync(const std::string& path) {
    Director* director = Director::getInstanceOrNull();
    for (auto it = mPending.begin(); it != mPending.end();) {
        if (it->second.path == path) {
            // Without a director there is no scheduler to tell, but the request is still dropped.
            if (director) {
                director->getScheduler()->unschedule(ASYNC_KEY_PREFIX + std::to_string(it->first), this);
            }
            it = mPending.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::unbindAllImageAsync() {
    if (Director* director = Director::getInstanceOrNull()) {
        for (const auto& entry : mPending) {
            director->getScheduler()->unschedule(ASYNC_KEY_PREFIX + std::to_string(entry.first), this);
        }
    }
    mPending.clear();
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    // The key is tried as given first, because textures added from an image sit under unresolved
    // keys; only then is it resolved as a path.
    auto found = mTextures.find(key);
    if (found == mTextures.end()) {
        std::string full = resolve(key);
        found = full.empty() ? mTextures.end() : mTextures.find(full);
    }
    return found == mTextures.end() ? nullptr : found->second;
}

std::string TextureCache::getTextureFilePath(Texture2D* texture) const {
    for (const auto& entry : mTextures) {
        if (entry.second == texture) {
            // For a texture added from an image this is the caller's key, not a file path.
            return entry.first;
        }
    }
    return {};
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = mTextures.begin(); it != mTextures.end(); ++it) {
        if (it->second == texture) {
            // This gives up only the cache's reference; a texture retained elsewhere lives on but
            // is no longer found here.
            it->second->release();
            mTextures.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto found = mTextures.find(key);
    if (found == mTextures.end()) {
        std::string full = resolve(key);
        found = full.empty() ? mTextures.end() : mTextures.find(full);
    }
    if (found != mTextures.end()) {
        found->second->release();
        mTextures.erase(found);
    }
}

void TextureCache::removeUnusedTextures() {
    for (auto it = mTextures.begin(); it != mTextures.end();) {
        // A count of 1 means that only the cache still holds the texture.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = mTextures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    for (auto& entry : mTextures) {
        entry.second->release();
    }
    mTextures.clear();
}

size_t TextureCache::getCachedTextureBytes() const {
    size_t total = 0;
    for (const auto& entry : mTextures) {
        total += entry.second->getMemoryBytes();
    }
    return total;
}

std::string TextureCache::getCachedTextureInfo() const {
    std::string info;
    char line[128];
    for (const auto& entry : mTextures) {
        const Texture2D* t = entry.second;
        // The cache's own reference is left out of the count: a texture retained by two sprites
        // has 3 references and prints rc=2. The name is appended separately, so a long path is not
        // cut by the fixed buffer.
        std::snprintf(line, sizeof(line), "\" rc=%u %d x %d => %zu KB\n", t->getReferenceCount() - 1,
                      t->getPixelsWide(), t->getPixelsHigh(), t->getMemoryBytes() / 1024);
        info += "\"" + entry.first + line;
    }
    size_t bytes = getCachedTextureBytes();
    std::snprintf(line, sizeof(line), "TextureCache: %zu textures, %zu KB (%.2f MB)", mTextures.size(),
                  bytes / 1024, static_cast<double>(bytes) / (1024.0 * 1024.0));
    info += line;
    return info;
}

} // namespace engine

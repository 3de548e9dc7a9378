#pragma once

#include <engine/Ref.h>
#include <engine/Texture2D.h>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Image;

// Textures shared by path. Keys are the full paths that FileUtils resolves; the cache holds one reference
// to each texture. The director's cache is TextureCache::getInstance(). Frame thread only.
class TextureCache : public Ref {
public:
    using AsyncCallback = std::function<void(Texture2D*)>;

    // The running director's cache (installing the drawing services when they are missing).
    static TextureCache* getInstance();

    TextureCache();
    ~TextureCache() override;

    // The shared texture of a picture; null with one log line when it is missing or broken.
    Texture2D* addImage(const std::string& path);
    // Adds a texture made from an image under a key (or returns the one already under it).
    Texture2D* addImage(Image* image, const std::string& key);
    // Loads on a later frame (a Director::step after this call) and then calls back on the frame thread
    // with the texture, or null when it cannot be loaded.
    void addImageAsync(const std::string& path, AsyncCallback callback);
    // Forgets the callbacks of pending loads of a path, or of every path.
    void unbindImageAsync(const std::string& path);
    void unbindAllImageAsync();

    // The texture under a key as given to addImage (a path is resolved first); null when absent.
    Texture2D* getTextureForKey(const std::string& key) const;
    // The key of a cached texture, or "".
    std::string getTextureFilePath(Texture2D* texture) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops the textures nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();

    size_t getTextureCount() const { return mTextures.size(); }
    size_t getCachedTextureBytes() const;
    // One line per texture (key, references, size, memory) and a total line.
    std::string getCachedTextureInfo() const;

    static constexpr const char* ASYNC_KEY_PREFIX = "TextureCache.async.";

private:
    struct Pending {
        std::string path;
        AsyncCallback callback;
    };

    std::string resolve(const std::string& path) const;
    void completeAsync(unsigned long id);

    std::map<std::string, Texture2D*> mTextures;
    std::map<unsigned long, Pending> mPending;
    unsigned long mNextAsyncId = 1;
};

} // namespace engine

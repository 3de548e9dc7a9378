#pragma once

#include <engine/RefPtr.h>
#include <engine/SpriteFrame.h>
#include <engine/Value.h>

#include <set>
#include <string>
#include <unordered_map>

namespace engine {

// Named sprite frames, most of them read from atlas property lists. Frame thread only.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // Reads an atlas property list (frame formats 0 to 3); its texture is the file named in the list's
    // metadata, or the list's own name with ".png", beside the list. False with one log line when the
    // list or its texture cannot be read.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with a texture of the caller's choosing.
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Null when no frame has the name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    // Drops the frames an atlas list added.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();

private:
    SpriteFrameCache() = default;
    // Reads an atlas list that has frames; false with one log line otherwise.
    bool readList(const std::string& plist, std::string& fullPath, ValueMap& root) const;
    void addFrames(const std::string& plist, const ValueMap& root, Texture2D* texture);

    std::unordered_map<std::string, RefPtr<SpriteFrame>> mFrames;
    std::unordered_map<std::string, std::set<std::string>> mFramesByFile;
};

} // namespace engine

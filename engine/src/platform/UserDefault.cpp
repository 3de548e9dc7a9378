/*
 * Keeps settings in a key-value map that is mirrored to a plist file and a backup copy. The
 * constructor loads the map, getters read it, and setters go through store, which rewrites both
 * files straight away. mMutex guards the map and mDirty; mDirty stays set after a failed save so
 * that flush, which destroyInstance also runs, can try again.
 */
#include <engine/UserDefault.h>

#include "platform/InstanceHolder.h"
#include <engine/FileUtils.h>
#include <engine/Log.h>
#include <engine/Plist.h>

#include <filesystem>
#include <memory>

namespace engine {
namespace {

constexpr const char* LOG_RESTORED = "UserDefault: \"%s\" is unreadable (%s), restored the backup copy";
constexpr const char* LOG_UNREADABLE = "UserDefault: \"%s\" is unreadable (%s), starting empty";
constexpr const char* LOG_NOT_SAVED = "UserDefault: could not save \"%s\"";

InstanceHolder<UserDefault>& holder() {
    static InstanceHolder<UserDefault> instance;
    return instance;
}

// Reads one copy; false (with the reason) when it is missing or not a dict.
bool readCopy(const std::string& path, ValueMap& values, std::string& why) {
    std::string contents;
    if (!FileUtils::getInstance()->readFile(path, contents)) {
        why = "missing";
        return false;
    }
    Value root;
    if (!Plist::parse(contents, root, &why)) {
        return false;
    }
    if (root.getType() != Value::Type::MAP) {
        why = "no dict at its root";
        return false;
    }
    // Filled in after all checks have passed, so a failed read leaves values as it was and load
    // can try the backup.
    values = std::move(root.asValueMap());
    return true;
}

// Temporary files left by a write that never reached its rename.
void removeLeftovers(const std::string& filePath) {
    std::filesystem::path target(filePath);
    // The .tmp- part has to match the suffix FileUtils gives its temporary files.
    const std::string prefix = target.filename().string() + ".tmp-";
    std::error_code ec;
    // If the folder does not exist yet, the iterator starts at its end and the loop does nothing.
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), ec)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

} // namespace

// The file path is fixed here from the current writable path, so setWritablePath must come before
// the first call. The constructor runs under the holder's lock, so nothing it calls may come back
// to UserDefault::getInstance, or the thread would block on itself.
UserDefault* UserDefault::getInstance() {
    return holder().get(
        [] { return new UserDefault(FileUtils::getInstance()->getWritablePath() + FILE_NAME); });
}

// This still works after FileUtils::destroyInstance: save fetches a new FileUtils, and mFilePath
// no longer depends on its writable path.
void UserDefault::destroyInstance() {
    holder().reset([](UserDefault& store) { store.flush(); });
}

UserDefault::UserDefault(std::string filePath) : mFilePath(std::move(filePath)) {
    load();
}

// Runs from the constructor, before another thread can reach the object, which is why it calls
// save without taking mMutex.
void UserDefault::load() {
    removeLeftovers(mFilePath);
    removeLeftovers(mFilePath + BACKUP_SUFFIX);
    std::string why;
    if (readCopy(mFilePath, mValues, why)) {
        return;
    }
    // With no main file and no usable backup, as on a first start, the store begins empty and logs
    // nothing.
    const bool mainMissing = why == "missing";
    std::string backupWhy;
    if (readCopy(mFilePath + BACKUP_SUFFIX, mValues, backupWhy)) {
        log(LOG_RESTORED, mFilePath.c_str(), why.c_str());
        // Saving now rewrites the bad main file from the backup; if that fails, mDirty stays set
        // for flush.
        mDirty = true;
        save();
        return;
    }
    mValues.clear();
    if (!mainMissing) {
        log(LOG_UNREADABLE, mFilePath.c_str(), why.c_str());
    }
}

// The caller must hold mMutex and finish with the pointer before releasing it, since a later store
// can overwrite the value.
const Value* UserDefault::find(const std::string& key) const {
    auto it = mValues.find(key);
    return it == mValues.end() ? nullptr : &it->second;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    std::lock_guard<std::mutex> lock(mMutex);
    const Value* value = find(key);
    return value != nullptr ? value->asBool() : defaultValue;
}

// The default covers an absent key, not an unsuitable value: a stored "abc" read as an integer
// gives 0, not defaultValue.
int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    std::lock_guard<std::mutex> lock(mMutex);
    const Value* value = find(key);
    return value != nullptr ? value->asInt() : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    std::lock_guard<std::mutex> lock(mMutex);
    const Value* value = find(key);
    return value != nullptr ? value->asFloat() : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    std::lock_guard<std::mutex> lock(mMutex);
    const Value* value = find(key);
    return value != nullptr ? value->asDouble() : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard<std::mutex> lock(mMutex);
    const Value* value = find(key);
    return value != nullptr ? value->asString() : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    store(key, Value(value));
}
void UserDefault::setIntegerForKey(const std::string& key, int value) {
    store(key, Value(value));
}
void UserDefault::setFloatForKey(const std::string& key, float value) {
    store(key, Value(value));
}
void UserDefault::setDoubleForKey(const std::string& key, double value) {
    store(key, Value(value));
}
void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    store(key, Value(value));
}

// Each set writes and syncs two files before it returns, so frequent changes are costly.
void UserDefault::store(const std::string& key, Value value) {
    std::lock_guard<std::mutex> lock(mMutex);
    mValues[key] = std::move(value);
    mDirty = true;
    save();
}

void UserDefault::flush() {
    std::lock_guard<std::mutex> lock(mMutex);
    if (mDirty) {
        save();
    }
}

// Called with mMutex held, except from load. If the main file cannot be written, the backup is not
// touched and keeps its earlier state. If just the backup fails, mDirty stays set and the next
// flush writes both again.
bool UserDefault::save() {
    FileUtils* files = FileUtils::getInstance();
    // The temporary files are created next to their targets, so the folder has to exist before the
    // first write.
    files->createDirectory(std::filesystem::path(mFilePath).parent_path().string());
    const std::string text = Plist::write(Value(mValues));
    // The main file first: once it is renamed into place the new state is safe; the backup follows.
    if (!files->writeStringToFile(text, mFilePath) ||
        !files->writeStringToFile(text, mFilePath + BACKUP_SUFFIX)) {
        log(LOG_NOT_SAVED, mFilePath.c_str());
        return false;
    }
    mDirty = false;
    return true;
}

} // namespace engine

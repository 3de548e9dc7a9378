#pragma once

#include <engine/Value.h>

#include <mutex>
#include <string>

namespace engine {

// The key-value settings store: bools, integers, floats, doubles and texts under any UTF-8 key.
// Every change is written at once under the writable path, through a temporary file and a rename, and
// mirrored to a backup copy; a main file found broken at start-up is replaced by the backup, so an
// interrupted or truncated write never loses the last good state. Safe to call from any thread.
class UserDefault {
public:
    static constexpr const char* FILE_NAME = "UserDefault.plist";
    static constexpr const char* BACKUP_SUFFIX = ".bak";

    // Loads the store from the writable path in force at the first call.
    static UserDefault* getInstance();
    static void destroyInstance();

    // A stored value of another kind is converted; a missing key gives the default.
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = {}) const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Writes the store again when an earlier write failed; otherwise nothing is pending.
    void flush();

    // The file the store lives in.
    const std::string& getFilePath() const { return mFilePath; }

private:
    explicit UserDefault(std::string filePath);

    void load();
    void store(const std::string& key, Value value);
    bool save();
    const Value* find(const std::string& key) const;

    mutable std::mutex mMutex;
    std::string mFilePath;
    ValueMap mValues;
    bool mDirty = false;
};

} // namespace engine

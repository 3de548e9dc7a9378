#pragma once

#include "actors/FurnitureKey.h"

#include <map>
#include <string>
#include <vector>

namespace Furniture {

// The furniture selection of the three rooms: one key per fixed slot plus at most one suit, which
// furnishes all rooms at once. Frame thread only.
class Calculator {
public:
    static constexpr const char* CONFIG_FILE = "config.json";
    static constexpr const char* PREVIEW_FILE = "preview.png";
    static constexpr const char* ROOM = "ROOM";
    static constexpr const char* TYPE = "TYPE";
    static constexpr const char* ID = "ID";

    Calculator();

    // Back to the default item in every slot and no suit.
    void reset();
    // The slot number of (room, type), or -1.
    int keyToIndex(const Key& key) const;
    // Puts an atomic key in its slot and returns the slot's old key; a suit key or a key without a slot
    // changes nothing and returns the invalid key.
    Key selectAtomicKey(const Key& key);
    // Returns the keys taken off by selecting the key.
    std::vector<Key> selectKey(const Key& key);
    void selectKeys(const std::vector<Key>& keys);
    // A suit key takes off whatever suit is worn; another key resets its slot to the default item.
    void unselectKey(const Key& key);
    void unselectKeys(const std::vector<Key>& keys);

    Key getKey(const std::string& room, const std::string& type) const;
    // [suit] when one is worn, else the slots holding a non-default item, in slot order.
    std::vector<Key> getSelectedKeys() const;
    // The worn suit's parts when one is worn, else getSelectedKeys.
    std::vector<Key> getSelectedKeysWithoutSuit() const;
    // The slots, with the worn suit's parts written into the slots they fit.
    std::vector<Key> getAllKeysWithoutSuit() const;
    const Key& getSuit() const { return mSuit; }

    // room + "/" + id + "/" + type + "/" for a valid key; "" for an invalid one or (logged) for a field
    // that cannot stand in a path.
    static std::string constructRelativePath(const Key& key);
    // The resolved name of a file in the key's folder; "" when there is no folder or no such file.
    static std::string getFilePath(const Key& key, const std::string& fileName);
    static std::string getPreviewFilePath(const Key& key);
    // The parts listed in a valid suit's "config.json", in file order; empty (with a log line) otherwise.
    static std::vector<Key> parseSuit(const Key& key);

private:
    std::vector<Key> mSlots;
    std::map<Key, int> mSlotIndex;
    Key mSuit;
};

} // namespace Furniture

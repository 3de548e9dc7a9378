#pragma once

#include <map>
#include <string>
#include <vector>

namespace game {

// Records of one kind under a text key, kept in key order; the holders' common store.
template <class Item> class ItemMap {
public:
    void put(const std::string& key, const Item& item) { mItems[key] = item; }
    // A copy; a default record when the key is not held.
    Item get(const std::string& key) const {
        auto it = mItems.find(key);
        return it == mItems.end() ? Item() : it->second;
    }
    // Null when the key is not held.
    Item* find(const std::string& key) {
        auto it = mItems.find(key);
        return it == mItems.end() ? nullptr : &it->second;
    }
    std::vector<Item> all() const {
        std::vector<Item> items;
        items.reserve(mItems.size());
        for (const auto& entry : mItems) {
            items.push_back(entry.second);
        }
        return items;
    }
    // Holds exactly the records given, each under the key the member pointer names.
    void replaceAll(const std::vector<Item>& items, std::string Item::*key) {
        mItems.clear();
        for (const Item& item : items) {
            mItems[item.*key] = item;
        }
    }
    void clear() { mItems.clear(); }
    bool empty() const { return mItems.empty(); }
    const std::map<std::string, Item>& entries() const { return mItems; }

private:
    std::map<std::string, Item> mItems;
};

} // namespace game

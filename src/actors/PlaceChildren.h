#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class HouseObject;

// The items standing on a house item, by tag: the form layouts store and callers read. Beside each tag
// it keeps the item the house map took the tag from when it last listed or ranked the children, with
// that item's tag serial then, so that the map's next pass can use the item without looking the tag up.
// The items are hints, never dereferenced here: the map trusts them only while the list carries the
// stamp of the map's current set of items. A tag added by an edit names no item until the map looks it up.
class PlaceChildren {
public:
    struct Source {
        HouseObject* item = nullptr;
        // The item's tag serial when its tag was written here; a later tag makes the entry stale.
        uint64_t tagSerial = 0;
        bool operator==(const Source&) const = default;
    };

    const std::vector<std::string>& tags() const { return mTags; }
    // One per tag, in the same order.
    const std::vector<Source>& sources() const { return mSources; }
    size_t size() const { return mTags.size(); }
    bool empty() const { return mTags.empty(); }
    // The house map's stamp when it last wrote the list; 0 before.
    uint64_t stamp() const { return mStamp; }

    // Appends a tag unless it is already listed.
    void add(const std::string& tag);
    // Removes every entry with the tag.
    void remove(const std::string& tag);
    void clear();
    // Replaces every entry; the tags name no item yet.
    void assign(std::vector<std::string> tags);

    // The house map's writes.
    void setStamp(uint64_t stamp) { mStamp = stamp; }
    // Entry i (appended when i is the size) takes the tag and the source; an equal tag is not rewritten.
    void set(size_t i, const std::string& tag, const Source& source);
    void setSource(size_t i, const Source& source) { mSources[i] = source; }
    void swapEntries(size_t i, size_t j);
    // Keeps the first count entries.
    void truncate(size_t count) {
        if (count < mTags.size()) {
            mTags.resize(count);
            mSources.resize(count);
        }
    }
    // Entry i takes the tag of the entry that was at from[i] and the source sources[i]; from is a
    // permutation of the entries. The tags are moved, never copied; scratch is working space.
    void reorder(std::span<const uint32_t> from, std::span<const Source> sources,
                 std::vector<std::string>& scratch);

private:
    std::vector<std::string> mTags;
    std::vector<Source> mSources;
    uint64_t mStamp = 0;
};

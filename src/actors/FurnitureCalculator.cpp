/*
 * Keeps the furniture selection in two layers: a vector of fixed slots and one suit that takes the
 * place of the slots in the list of selected keys while it is valid. Selecting a key reports what
 * it replaced. Reads that need single items expand the suit through parseSuit, which reads its
 * JSON file again on each call. Slots are found through an index that reset fills together with
 * the slot vector, so the two must change together.
 */
#include "actors/FurnitureCalculator.h"

#include "actors/FigureResourceManager.h"
#include "common/AssetPath.h"
#include "common/ConfigFile.h"
#include "common/JsonReader.h"

#include <array>
#include <utility>

namespace Furniture {

namespace {

// The fixed slots, in slot order.
const std::array<std::pair<const char* const*, const char*>, 11>& slotTable() {
    // The position is the slot number: living room 0 to 3, bedroom 4 to 7, balcony 8 to 10.
    // Reordering rows changes what keyToIndex returns. "carpet" occurs in all three rooms, so a
    // type alone does not name a slot.
    static const std::array<std::pair<const char* const*, const char*>, 11> slots{{
        {&Key::ROOM_LIVINGROOM, "wallpaper"},
        {&Key::ROOM_LIVINGROOM, "carpet"},
        {&Key::ROOM_LIVINGROOM, "desk"},
        {&Key::ROOM_LIVINGROOM, "chair"},
        {&Key::ROOM_BEDROOM, "wallpaper"},
        {&Key::ROOM_BEDROOM, "carpet"},
        {&Key::ROOM_BEDROOM, "bed"},
        {&Key::ROOM_BEDROOM, "bedtable"},
        {&Key::ROOM_BALCONY, "carpet"},
        {&Key::ROOM_BALCONY, "handrail"},
        {&Key::ROOM_BALCONY, "swing"},
    }};
    return slots;
}

Key defaultKey(const Key& key) {
    return Key(key.getRoom(), key.getType(), Key::DEFAULT_ID);
}

// Filters out both the default item and the invalid key that selectAtomicKey returns on refusal,
// so neither is reported as worn or taken off.
bool isWornItem(const Key& key) {
    return key.isValid() && key.getId() != Key::DEFAULT_ID;
}

} // namespace

Calculator::Calculator() : mSuit(Key::INVALID_ROOM, Key::INVALID_TYPE, Key::INVALID_ID) {
    reset();
}

void Calculator::reset() {
    mSuit = Key(Key::ROOM_LIVINGROOM, Key::SUIT_TYPE, Key::INVALID_ID);
    mSlots.clear();
    mSlotIndex.clear();
    for (const auto& [room, type] : slotTable()) {
        // The size is read before the slot is appended, so the first entry gets 0 and index and
        // vector stay in step.
        mSlotIndex[Key(*room, type, Key::DEFAULT_ID)] = static_cast<int>(mSlots.size());
        mSlots.emplace_back(*room, type, Key::DEFAULT_ID);
    }
}

int Calculator::keyToIndex(const Key& key) const {
    // The index holds default ids only, so the key's own id is swapped out before the search: a
    // bedroom "bed" with any id finds slot 6.
    const auto found = mSlotIndex.find(defaultKey(key));
    return found == mSlotIndex.end() ? -1 : found->second;
}

Key Calculator::selectAtomicKey(const Key& key) {
    const int index = keyToIndex(key);
    if (key.isSuit() || index < 0) {
        return Key();
    }
    Key old = mSlots[static_cast<size_t>(index)];
    mSlots[static_cast<size_t>(index)] = key;
    return old;
}

std::vector<Key> Calculator::selectKey(const Key& key) {
    if (!key.isValid()) {
        return {};
    }
    std::vector<Key> takenOff;
    if (key.isSuit()) {
        // Replacing one suit by another reports just the old suit and leaves the slots alone.
        // Without a suit, each worn item is copied to the result and its slot then reset, so a
        // worn desk and bed are both returned, in slot order.
        if (mSuit.isValid()) {
            takenOff.push_back(mSuit);
        } else {
            for (Key& slot : mSlots) {
                if (isWornItem(slot)) {
                    takenOff.push_back(slot);
                    slot = defaultKey(slot);
                }
            }
        }
        mSuit = key;
        return takenOff;
    }
    if (mSuit.isValid()) {
        // One suit furnishes all three rooms, so any single item takes it off.
        takenOff.push_back(mSuit);
        mSuit = Key();
        selectAtomicKey(key);
        return takenOff;
    }
    const Key old = selectAtomicKey(key);
    if (isWornItem(old)) {
        takenOff.push_back(old);
    }
    return takenOff;
}

void Calculator::selectKeys(const std::vector<Key>& keys) {
    // Order matters: a later key replaces an earlier one in the same slot, and a single item after
    // a suit takes the suit off. The lists of removed keys are dropped.
    for (const Key& key : keys) {
        selectKey(key);
    }
}

void Calculator::unselectKey(const Key& key) {
    if (key.isSuit()) {
        mSuit = Key();
        return;
    }
    const int index = keyToIndex(key);
    if (index >= 0) {
        // The id is not compared, so the slot is reset whichever item it holds; a worn suit stays
        // on.
        mSlots[static_cast<size_t>(index)] = defaultKey(key);
    }
}

void Calculator::unselectKeys(const std::vector<Key>& keys) {
    for (const Key& key : keys) {
        unselectKey(key);
    }
}

Key Calculator::getKey(const std::string& room, const std::string& type) const {
    if (type == Key::SUIT_TYPE) {
        // A worn suit comes back with its own room, which may differ from the one asked for, as
        // one suit serves all rooms.
        if (isWornItem(mSuit)) {
            return mSuit;
        }
        return Key(room, Key::SUIT_TYPE, Key::INVALID_ID);
    }
    const int index = keyToIndex(Key(room, type, Key::DEFAULT_ID));
    if (index < 0) {
        return Key(room, type, Key::INVALID_ID);
    }
    // This is the slot's own key even while a suit is worn; the suit's parts are not looked up
    // here.
    return mSlots[static_cast<size_t>(index)];
}

std::vector<Key> Calculator::getSelectedKeys() const {
    if (mSuit.isValid()) {
        return {mSuit};
    }
    std::vector<Key> selected;
    for (const Key& slot : mSlots) {
        if (isWornItem(slot)) {
            selected.push_back(slot);
        }
    }
    return selected;
}

std::vector<Key> Calculator::getSelectedKeysWithoutSuit() const {
    if (mSuit.isValid()) {
        return parseSuit(mSuit);
    }
    return getSelectedKeys();
}

std::vector<Key> Calculator::getAllKeysWithoutSuit() const {
    // Works on a copy, so the parts never enter the real slots. A part without a slot is skipped,
    // and a slot that no part fits keeps its own key.
    std::vector<Key> all = mSlots;
    if (mSuit.isValid()) {
        for (const Key& part : parseSuit(mSuit)) {
            const int index = keyToIndex(part);
            if (index >= 0) {
                all[static_cast<size_t>(index)] = part;
            }
        }
    }
    return all;
}

std::string Calculator::constructRelativePath(const Key& key) {
    if (!key.isValid() || !AssetPath::checkParts({&key.getRoom(), &key.getId(), &key.getType()})) {
        return "";
    }
    return key.getRoom() + "/" + key.getId() + "/" + key.getType() + "/";
}

std::string Calculator::getFilePath(const Key& key, const std::string& fileName) {
    const std::string folder = constructRelativePath(key);
    if (folder.empty()) {
        return "";
    }
    return FigureResourceManager::getInstance()->constructPath(folder + fileName);
}

std::string Calculator::getPreviewFilePath(const Key& key) {
    return getFilePath(key, PREVIEW_FILE);
}

std::vector<Key> Calculator::parseSuit(const Key& key) {
    if (!key.isValid() || !key.isSuit()) {
        return {};
    }
    // Checked apart from getFilePath, which returns "" both for a bad folder and for a missing
    // file; the folder also names the file for readComponents when it was not found.
    const std::string folder = constructRelativePath(key);
    if (folder.empty()) {
        return {};
    }
    const std::string fileName = getFilePath(key, CONFIG_FILE);
    rapidjson::Document document;
    std::vector<const rapidjson::Value*> elements;
    if (!ConfigFile::readComponents(fileName, fileName.empty() ? folder + CONFIG_FILE : fileName, document,
                                    elements)) {
        return {};
    }
    std::vector<Key> parts;
    for (const rapidjson::Value* element : elements) {
        // No element is dropped, so the result may hold keys that fit no slot, and callers must
        // check them as getAllKeysWithoutSuit does.
        parts.emplace_back(JsonReader::stringOr(*element, ROOM), JsonReader::stringOr(*element, TYPE),
                           JsonReader::stringOr(*element, ID));
    }
    return parts;
}

} // namespace Furniture

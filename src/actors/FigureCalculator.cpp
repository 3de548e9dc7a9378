/*
 * Keeps track of what one owner wears and works out what each change takes off. Each base type has
 * a slot, where the transparent id means nothing is worn, and beside the slots there is one suit,
 * invalid when none is worn. Putting on a suit empties the slots it covers, and putting an item
 * into such a slot removes the suit.
 */
#include "actors/FigureCalculator.h"

#include "actors/FigureItem.h"
#include "actors/FigureResourceManager.h"

FigureCalculator::FigureCalculator(const std::string& owner) : mOwner(owner), mSuit(noSuit()) {
    for (const std::string& type : FigureItem::getBaseTypes(mOwner)) {
        mFigures[type] = FigureKey(mOwner, type, FigureKey::TRANSPARENT_ID);
    }
}

FigureKey FigureCalculator::noSuit() const {
    return FigureKey(mOwner, FigureKey::INVALID_TYPE, FigureKey::INVALID_ID);
}

std::vector<FigureKey> FigureCalculator::dress(const FigureKey& key) {
    const std::string& type = key.getType();
    const bool isSuit = type == FigureItem::SUIT_TYPE;
    // A type without a slot is refused: nothing changes and nothing is reported as taken off.
    if (!isSuit && mFigures.count(type) == 0) {
        return {};
    }
    std::vector<FigureKey> takenOff;
    const auto suitTypes = FigureItem::getTypesOfSuit(key.getOwner());
    if (isSuit) {
        // Under a suit its slots are already transparent, so the old suit is all there is to
        // report.
        if (mSuit.isValid()) {
            takenOff.push_back(mSuit);
        } else {
            for (const auto& [worn, figure] : mFigures) {
                if (suitTypes.count(worn) != 0 && figure.getId() != FigureKey::TRANSPARENT_ID) {
                    takenOff.push_back(figure);
                }
            }
        }
        mSuit = key;
        for (const std::string& suitType : suitTypes) {
            mFigures[suitType] = FigureKey(mOwner, suitType, FigureKey::TRANSPARENT_ID);
        }
        return takenOff;
    }
    if (suitTypes.count(type) != 0 && mSuit.isValid()) {
        // Taking an outfit apart leaves only the new item on.
        takenOff.push_back(mSuit);
        mSuit = noSuit();
    } else if (mFigures[type].getId() != FigureKey::TRANSPARENT_ID) {
        takenOff.push_back(mFigures[type]);
    }
    mFigures[type] = key;
    return takenOff;
}

// The order counts: a suit followed by an item of a suit type leaves the item, the reverse leaves
// the suit.
void FigureCalculator::dress(const std::vector<FigureKey>& keys) {
    for (const FigureKey& key : keys) {
        dress(key);
    }
}

// Putting on the transparent id clears the slot by the same rules, so only the key's type matters;
// for a type covered by a worn suit the whole suit goes.
void FigureCalculator::undress(const FigureKey& key) {
    dress(FigureKey(mOwner, key.getType(), FigureKey::TRANSPARENT_ID));
}

FigureKey FigureCalculator::getFigureKeyByType(const std::string& type) const {
    if (type == mSuit.getType()) {
        return mSuit;
    }
    const auto found = mFigures.find(type);
    if (found != mFigures.end()) {
        return found->second;
    }
    return FigureKey(mOwner, type, FigureKey::TRANSPARENT_ID);
}

// The suit comes first, in place of the slots it covers; the remaining slots are listed even when
// transparent.
std::vector<FigureKey> FigureCalculator::getFigures() const {
    std::vector<FigureKey> figures;
    const bool suitWorn = mSuit.isValid();
    if (suitWorn) {
        figures.push_back(mSuit);
    }
    for (const auto& [type, figure] : mFigures) {
        if (!suitWorn || !FigureItem::isTypeBelongToSuit(mOwner, type)) {
            figures.push_back(figure);
        }
    }
    return figures;
}

// Lays the suit's components over a copy of the slots, so the suit appears as its parts and the
// state stays untouched.
std::vector<FigureKey> FigureCalculator::getFiguresWithoutSuit() const {
    std::map<std::string, FigureKey> parts = mFigures;
    if (mSuit.isValid()) {
        const FigureItem suit(mSuit);
        for (const auto& [type, part] : suit.getComponents()) {
            parts[type] = part;
        }
    }
    std::vector<FigureKey> figures;
    for (const auto& [type, figure] : parts) {
        figures.push_back(figure);
    }
    return figures;
}

std::string FigureCalculator::getFilePath(const FigureKey& key, const std::string& fileName) {
    const std::string folder = FigureItem::constructRelativePath(key);
    // A key without a folder gives "" instead of a path made from the bare file name.
    if (folder.empty()) {
        return "";
    }
    return FigureResourceManager::getInstance()->constructPath(folder + fileName);
}

std::string FigureCalculator::getPreviewFileName(const FigureKey& key) {
    return getFilePath(key, PREVIEW_FILE);
}

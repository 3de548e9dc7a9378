#pragma once

#include "actors/FigureKey.h"

#include <map>
#include <string>
#include <vector>

// The dress state of one owner: one key per base type and at most one worn outfit, with the outfit rules
// applied when a key is put on or taken off. Results are exact lists of keys, in ascending type name.
class FigureCalculator {
public:
    static constexpr const char* PREVIEW_FILE = "preview.png";

    explicit FigureCalculator(const std::string& owner);

    // Puts the key on; returns the keys taken off by it.
    std::vector<FigureKey> dress(const FigureKey& key);
    void dress(const std::vector<FigureKey>& keys);
    // Wears the transparent item of the key's type (for an outfit: the outfit with id "0").
    void undress(const FigureKey& key);

    FigureKey getFigureKeyByType(const std::string& type) const;
    // The worn outfit first (when one is worn), then every kept type it does not cover.
    std::vector<FigureKey> getFigures() const;
    // Every kept type, with the worn outfit's parts written over them; never the outfit key itself.
    std::vector<FigureKey> getFiguresWithoutSuit() const;

    const std::string& getOwner() const { return mOwner; }
    const FigureKey& getSuit() const { return mSuit; }

    // The resolved name of a file in the key's folder; "" when it exists nowhere.
    static std::string getFilePath(const FigureKey& key, const std::string& fileName);
    static std::string getPreviewFileName(const FigureKey& key);

private:
    FigureKey noSuit() const;

    std::string mOwner;
    std::map<std::string, FigureKey> mFigures;
    FigureKey mSuit;
};

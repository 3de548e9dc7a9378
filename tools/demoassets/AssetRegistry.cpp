/*
 * Gathers the asset lists of all areas into one list without duplicates. Each area function is
 * called once per gathering; the localised text files are then pulled out and joined, and the
 * remaining pictures, armatures and texts are merged by key. The first area to name a key wins, so
 * the order of areas() decides the outcome. Later entries that differ are reported as conflicts if
 * the caller asks for them.
 */
#include "AssetRegistry.h"

#include <iterator>
#include <map>

namespace demoassets {

namespace {

// Appends the entries whose key is new; an entry whose key is known with other contents is a conflict.
template <typename Entry, typename Key>
void merge(std::vector<Entry>& into, const std::vector<Entry>& from,
           std::map<std::string, const Entry*>& seen, Key key, const char* area,
           std::vector<std::string>* conflicts) {
    for (const Entry& entry : from) {
        const std::string name = key(entry);
        const auto found = seen.find(name);
        if (found == seen.end()) {
            into.push_back(entry);
            // Points into the source list and not into the result, whose elements move as it
            // grows. The source lists must therefore outlive the map and stay unchanged while
            // merging.
            seen.emplace(name, &entry);
        } else if (!(*found->second == entry) && conflicts != nullptr) {
            // The earlier entry stays in the result. An equal duplicate is dropped without a
            // message, and a null list turns reporting off.
            conflicts->push_back(std::string(area) + ": " + name + " differs from an earlier area's");
        }
    }
}

// The localised texts are files that every area adds its keys to (the home's and the pet-fight game's):
// the dictionaries of one file are joined, in area order, instead of one area's file standing for all.
constexpr const char* LOCALISED_TEXTS[] = {"config/MUI.plist", "petfight/config/MUI.plist"};
// Both marks must match what localisedTextsPlist writes, including the line break after the
// opening one.
constexpr const char* DICT_OPEN = "<dict>\n";
constexpr const char* DICT_CLOSE = "</dict>";

// Moves the files with this path out of one area's list and into the joined text, which carries
// over from area to area. The first file is kept whole; from later ones the part between the marks
// goes in before the last closing mark. With files holding keys A and B, the result is one
// dictionary with A, then B.
void joinLocalisedTexts(std::vector<Text>& texts, const std::string& path, std::string& joined) {
    for (auto it = texts.begin(); it != texts.end();) {
        if (it->path != path) {
            ++it;
            continue;
        }
        const size_t open = it->contents.find(DICT_OPEN);
        // Searching from the end finds the outermost closing mark, so nested dictionaries stay
        // inside the body.
        const size_t close = it->contents.rfind(DICT_CLOSE);
        if (open != std::string::npos && close != std::string::npos && close > open) {
            if (joined.empty()) {
                joined = it->contents;
            } else {
                const size_t body = open + std::string(DICT_OPEN).size();
                joined.insert(joined.rfind(DICT_CLOSE), it->contents.substr(body, close - body));
            }
        }
        // erase returns the element after the removed one, so the loop must not advance here as
        // well.
        it = texts.erase(it);
    }
}

} // namespace

std::string localisedTextsPlist(const std::vector<std::pair<const char*, const char*>>& texts) {
    std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, text] : texts) {
        // Key and text are inserted as they are, so they must already be valid as XML content.
        plist += std::string("  <key>") + key + "</key><string>" + text + "</string>\n";
    }
    return plist + "</dict>\n</plist>\n";
}

void addPicturesBelow(AreaAssets& assets, const std::string& folder, std::span<const PictureBelow> pictures) {
    for (const PictureBelow& picture : pictures) {
        // No separator is added, so the folder has to bring its own trailing slash.
        assets.pictures.push_back(
            {folder + picture.path, picture.width, picture.height, picture.kind, picture.label});
    }
}

const std::vector<Area>& areas() {
    static const std::vector<Area> list = {
        {"rooms", roomAssets},
        {"house controls", houseControlAssets},
        {"room grounds", roomGroundAssets},
        {"house", houseAssets},
        {"live house", houseLiveAssets},
        {"house dress", houseDressAssets},
        {"shops", shopAssets},
        {"room modules", roomModuleAssets},
        {"house guide", houseGuideAssets},
        {"furniture", furnitureAssets},
        {"house mall", houseMallAssets},
        {"capsule draw", gashaponAssets},
        {"house decorating", houseDecorAssets},
        {"community", communityAssets},
        {"pet-fight lobby", petFightLobbyAssets},
        {"pet-fight battle", petFightBattleAssets},
        {"neighbour visits", neighborAssets},
    };
    return list;
}

AreaAssets allAssets(std::vector<std::string>* conflicts) {
    // Holds all lists until the end, because the maps below keep pointers into them.
    std::vector<AreaAssets> lists;
    for (const Area& area : areas()) {
        lists.push_back(area.list());
    }
    AreaAssets all;
    std::map<std::string, const Picture*> pictures;
    std::map<std::string, const Armature*> armatures;
    std::map<std::string, const Text*> texts;
    std::vector<std::string> localisedTexts(std::size(LOCALISED_TEXTS));
    for (AreaAssets& list : lists) {
        for (size_t i = 0; i < localisedTexts.size(); ++i) {
            // Done for all areas before the first merge. Otherwise the areas' versions of one text
            // file would be reported as conflicts, and erasing entries later would upset the
            // pointers in the maps.
            joinLocalisedTexts(list.texts, LOCALISED_TEXTS[i], localisedTexts[i]);
        }
    }
    for (size_t i = 0; i < lists.size(); ++i) {
        const char* area = areas()[i].name;
        merge(
            all.pictures, lists[i].pictures, pictures, [](const Picture& p) { return p.path; }, area,
            conflicts);
        merge(
            all.armatures, lists[i].armatures, armatures, [](const Armature& a) { return a.folder + a.name; },
            area, conflicts);
        merge(
            all.texts, lists[i].texts, texts, [](const Text& t) { return t.path; }, area, conflicts);
    }
    for (size_t i = 0; i < localisedTexts.size(); ++i) {
        // Stays empty when no area supplied the file, and then no entry is added.
        if (!localisedTexts[i].empty()) {
            all.texts.push_back({LOCALISED_TEXTS[i], localisedTexts[i]});
        }
    }
    return all;
}

} // namespace demoassets

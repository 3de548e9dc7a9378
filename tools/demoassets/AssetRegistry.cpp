#include "AssetRegistry.h"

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
            seen.emplace(name, &entry);
        } else if (!(*found->second == entry) && conflicts != nullptr) {
            conflicts->push_back(std::string(area) + ": " + name + " differs from an earlier area's");
        }
    }
}

} // namespace

const std::vector<Area>& areas() {
    static const std::vector<Area> list = {
        {"rooms", roomAssets},
        {"house controls", houseControlAssets},
        {"room grounds", roomGroundAssets},
        {"house", houseAssets},
        {"live house", houseLiveAssets},
        {"house dress", houseDressAssets},
        {"house guide", houseGuideAssets},
    };
    return list;
}

AreaAssets allAssets(std::vector<std::string>* conflicts) {
    std::vector<AreaAssets> lists;
    for (const Area& area : areas()) {
        lists.push_back(area.list());
    }
    AreaAssets all;
    std::map<std::string, const Picture*> pictures;
    std::map<std::string, const Armature*> armatures;
    std::map<std::string, const Text*> texts;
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
    return all;
}

} // namespace demoassets

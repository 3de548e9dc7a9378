/*
 * Serves two fixed category trees, one for the house and one for the roof, to code that builds
 * category strips and finds item lists by name. Each tree is a function-local static, built on the
 * first call and handed out by const reference, so a caller may keep the reference until the
 * program ends. The same strings are values in one map and keys in the other, so both levels have
 * to spell a name alike.
 */
#include "house/dress/HouseDressCategories.h"

#include <algorithm>

namespace {

constexpr const char* HOUSE_FUNCTIONAL = "house_functional_1";
constexpr const char* HOUSE_DECORATIVE = "house_decorative_1";
constexpr const char* ROOF_FUNCTIONAL = "roof_functional_1";
constexpr const char* ROOF_DECORATIVE = "roof_decorative_1";

} // namespace

const HouseDressCategories::SceneTree& HouseDressCategories::house() {
    // A second-level entry has to be a key in the second map or pass isPageEntry; otherwise its
    // tap opens a strip without types. Here h_f_goods_2 leads on to diary, album and the rest.
    static const SceneTree tree{{{HOUSE_FUNCTIONAL, {HOUSE_FUNCTIONAL, "h_f_furniture_2", "h_f_goods_2"}},
                                 {HOUSE_DECORATIVE,
                                  {HOUSE_DECORATIVE, "h_d_furniture_2", "h_d_kitchen_2", "h_d_electrical_2",
                                   "h_d_goods_2", "h_d_wallfloor_2"}}},
                                {{"h_f_furniture_2", {"bed", "chair", "bathtub", "door", "window"}},
                                 {"h_f_goods_2", {"diary", "album", "calendar", "map", "tv", "petNest"}},
                                 {"h_d_furniture_2", {"desk", "bedtable"}},
                                 {"h_d_kitchen_2", {"kitchen", "bathroom"}},
                                 {"h_d_electrical_2", {"bigElectronic", "smallElectronic"}},
                                 {"h_d_goods_2", {"decoration", "plant", "food"}},
                                 {"h_d_wallfloor_2", {"wallpaper", "carpet", "wallThings", "blanket"}}},
                                HOUSE_FUNCTIONAL,
                                HOUSE_DECORATIVE};
    return tree;
}

const HouseDressCategories::SceneTree& HouseDressCategories::roof() {
    // On the roof petNest, swing and handrail stand at the second level with no key in the second
    // map, which is why isPageEntry names them.
    static const SceneTree tree{
        {{ROOF_FUNCTIONAL, {ROOF_FUNCTIONAL, "swing", "petNest"}},
         {ROOF_DECORATIVE, {ROOF_DECORATIVE, "handrail", "r_d_floor_2", "r_d_goods_2"}}},
        {{"r_d_floor_2", {"carpet", "blanket"}}, {"r_d_goods_2", {"decoration", "plant"}}},
        ROOF_FUNCTIONAL,
        ROOF_DECORATIVE};
    return tree;
}

const HouseDressCategories::SceneTree& HouseDressCategories::of(int scene) {
    return scene == ROOF ? roof() : house();
}

const std::vector<std::string>& HouseDressCategories::firstCategories() {
    static const std::vector<std::string> firsts{HOUSE_FUNCTIONAL, HOUSE_DECORATIVE, ROOF_FUNCTIONAL,
                                                 ROOF_DECORATIVE};
    return firsts;
}

bool HouseDressCategories::isFirstCategory(const std::string& entry) {
    const auto& firsts = firstCategories();
    return std::find(firsts.begin(), firsts.end(), entry) != firsts.end();
}

bool HouseDressCategories::isPageEntry(const std::string& entry) {
    return isFirstCategory(entry) || entry == "swing" || entry == "handrail" || entry == "petNest";
}

/*
 * Keeps the two-level category tree of the mall as constant tables, each built on the first call
 * and handed out by reference. An entry of a first-level list is either shown as a list itself or
 * used as a key into the matching second-level table, and opensListDirectly() tells the two apart.
 * entriesOf() is the lookup for both levels, so the strings have to match letter for letter
 * between the tables.
 */
#include "house/mall/HouseMallCategories.h"

#include "actors/HouseItem.h"

#include <algorithm>

const HouseMallCategories::Table& HouseMallCategories::houseFirst() {
    static const Table table = {
        {HOUSE_FUNCTIONAL, {HOUSE_FUNCTIONAL, "h_f_furniture_2", "h_f_goods_2"}},
        {HOUSE_DECORATIVE,
         {HOUSE_DECORATIVE, "h_d_furniture_2", "h_d_kitchen_2", "h_d_electrical_2", "h_d_goods_2",
          "h_d_wallfloor_2"}},
    };
    return table;
}

const HouseMallCategories::Table& HouseMallCategories::houseSecond() {
    static const Table table = {
        {"h_f_furniture_2", {"bed", "chair", "bathtub", "door", "window"}},
        {"h_f_goods_2", {"diary", "album", "calendar", "map", "tv", "petNest"}},
        {"h_d_furniture_2", {"desk", "bedtable"}},
        {"h_d_kitchen_2", {"kitchen", "bathroom"}},
        {"h_d_electrical_2", {"bigElectronic", "smallElectronic"}},
        {"h_d_goods_2", {"decoration", "plant", "food"}},
        {"h_d_wallfloor_2", {"wallpaper", "carpet", "wallThings", "blanket"}},
    };
    return table;
}

const HouseMallCategories::Table& HouseMallCategories::roofFirst() {
    static const Table table = {
        {ROOF_FUNCTIONAL, {ROOF_FUNCTIONAL, "swing", "petNest"}},
        {ROOF_DECORATIVE, {ROOF_DECORATIVE, "handrail", "r_d_floor_2", "r_d_goods_2"}},
    };
    return table;
}

const HouseMallCategories::Table& HouseMallCategories::roofSecond() {
    static const Table table = {
        {"r_d_floor_2", {"carpet", "blanket"}},
        {"r_d_goods_2", {"decoration", "plant"}},
    };
    return table;
}

const std::vector<std::string>& HouseMallCategories::firstCategoryKeys() {
    static const std::vector<std::string> keys = {HOUSE_FUNCTIONAL, HOUSE_DECORATIVE, ROOF_FUNCTIONAL,
                                                  ROOF_DECORATIVE};
    return keys;
}

// "swing" gives true, while "r_d_floor_2" gives false and has to be looked up in roofSecond() for
// its item types. A new first-level entry needs either a place in this list or a key in a
// second-level table.
bool HouseMallCategories::opensListDirectly(const std::string& entry) {
    static const std::vector<std::string> direct = {"swing", HouseItem::HANDRAIL_TYPE, "petNest"};
    const std::vector<std::string>& firsts = firstCategoryKeys();
    return std::find(firsts.begin(), firsts.end(), entry) != firsts.end() ||
           std::find(direct.begin(), direct.end(), entry) != direct.end();
}

const std::vector<std::string>& HouseMallCategories::entriesOf(const Table& table, const std::string& key) {
    // Static, so that the reference returned for a lacking key stays valid after the call.
    static const std::vector<std::string> none;
    const auto found = table.find(key);
    // Both branches are const vectors, so no copy is made; the result lives as long as the table
    // passed in.
    return found == table.end() ? none : found->second;
}

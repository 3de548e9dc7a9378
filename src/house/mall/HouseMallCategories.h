#pragma once

#include <map>
#include <string>
#include <vector>

// The category tree of the house and roof goods. A first category (functional or decorative) lists its
// tabs, the first of which is the first-category key itself and stands for its recommended list; a
// second category lists its item types.
class HouseMallCategories {
public:
    using Table = std::map<std::string, std::vector<std::string>>;

    static constexpr const char* HOUSE_FUNCTIONAL = "house_functional_1";
    static constexpr const char* HOUSE_DECORATIVE = "house_decorative_1";
    static constexpr const char* ROOF_FUNCTIONAL = "roof_functional_1";
    static constexpr const char* ROOF_DECORATIVE = "roof_decorative_1";

    static const Table& houseFirst();
    static const Table& houseSecond();
    static const Table& roofFirst();
    static const Table& roofSecond();
    // The four first-category keys.
    static const std::vector<std::string>& firstCategoryKeys();
    // The entries shown directly as a list rather than opening a third strip: the first-category keys,
    // "swing", "handrail" and "petNest".
    static bool opensListDirectly(const std::string& entry);
    // The table's entries for a key; empty for a key it lacks.
    static const std::vector<std::string>& entriesOf(const Table& table, const std::string& key);
};

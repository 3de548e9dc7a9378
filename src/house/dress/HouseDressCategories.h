#pragma once

#include <map>
#include <string>
#include <vector>

// The category tree of house and roof items, shared by the decorating screen, its recycle layer and the
// mall: first categories list their second-level entries (the first entry is the first category itself,
// standing for all its items); second categories list item types.
class HouseDressCategories {
public:
    using Tree = std::map<std::string, std::vector<std::string>>;

    // 0 the house, 1 the roof.
    enum Scene : int { HOUSE = 0, ROOF = 1 };

    struct SceneTree {
        // First category to its second-level entries.
        Tree seconds;
        // Second category to its item types.
        Tree thirds;
        // The functional and the decorative first category.
        std::string functional;
        std::string decorative;
    };

    static const SceneTree& house();
    static const SceneTree& roof();
    // The tree of the scene (the house for any value but ROOF).
    static const SceneTree& of(int scene);
    // The four first categories, house before roof.
    static const std::vector<std::string>& firstCategories();
    static bool isFirstCategory(const std::string& entry);
    // Entries whose list is shown directly, without a third level.
    static bool isPageEntry(const std::string& entry);
};

/*
 * Builds the request texts and screen points that the furniture tests share. The element builders
 * give one JSON record each, itemsRequest joins records into one request, and initData wraps that
 * request in the array that a module is loaded with. Elements are pasted in as they are, so a test
 * can mix in malformed ones written by hand. The points are fixed screen coordinates and fit only
 * while the layout and the state of the screen match them.
 */
#pragma once

#include "ShopTestScene.h"

#include <string>
#include <vector>

namespace furnituretest {

// Screen points of the furniture screens: a room view's cells on its first page and tabs, the picker's
// main button and options (expanded upwards), and the bottom bar's buttons.
struct Points {
    // Gives a cell in a row of three: x is 180, 540 or 900. Index 3 gives the x of index 0 again,
    // so a cell of a later page must be scrolled to first.
    static engine::Vec2 cell(int index) {
        return {180.0f + 360.0f * static_cast<float>(index % 3), 158 + 14 + 156};
    }
    // Tabs are 122 wide and the point is the middle of one: 261 for category 0, 383 for category
    // 1.
    static engine::Vec2 tab(int category) {
        return {122.0f * (static_cast<float>(category) + 0.5f) + 200, 550};
    }
    static engine::Vec2 picker() { return {100, 550}; }
    // The last room is nearest to the main button: 790 for room 0, 710 for room 1 and 630 for room
    // 2. The point is right only once the list has fully opened.
    static engine::Vec2 pickerOption(int room) { return {100, 550 + 80.0f * static_cast<float>(3 - room)}; }
    static engine::Vec2 toggle() { return {1000, 82}; }
    static engine::Vec2 middleButton() { return {540, 82}; }
    static engine::Vec2 recycleButton() { return {110, 82}; }
};

// An owned element: LOCATION, TYPE, ID, DATE and the recycle numbers.
inline std::string owned(const std::string& room, const std::string& type, const std::string& id,
                         const std::string& date, const std::string& number = "1",
                         const std::string& saleState = "normal") {
    // With a price of 40 and a rate of 0.5 a recycled unit brings 20 candy, the number behind the
    // totals in the recycle tests. All values are JSON texts, numbers included.
    return shopstest::ShopTestScene::element({{"LOCATION", room},
                                              {"TYPE", type},
                                              {"ID", id},
                                              {"DATE", date},
                                              {"NUMBER", number},
                                              {"RECYCLE_RATE", "0.5"},
                                              {"PRICE", "40"},
                                              {"PRICE_TYPE", "candy"},
                                              {"SALE_STATE", saleState}});
}

// A sale element, not owned unless said.
inline std::string sale(const std::string& room, const std::string& type, const std::string& id,
                        const std::string& price, const std::string& priceType = "candy",
                        const std::string& priority = "1", const std::string& isOwned = "false",
                        const std::string& saleState = "normal") {
    // The name is made of type and ID, such as desk121, so it differs between records with
    // different keys.
    return shopstest::ShopTestScene::element({{"LOCATION", room},
                                              {"TYPE", type},
                                              {"ID", id},
                                              {"NAME", type + id},
                                              {"PRIORITY", priority},
                                              {"SALE_STATE", saleState},
                                              {"PRICE", price},
                                              {"PRICE_TYPE", priceType},
                                              {"IS_OWNED", isOwned}});
}

// {"OPERATION":operation,"ITEMS":[elements]}.
inline std::string itemsRequest(const std::string& operation, const std::vector<std::string>& elements) {
    std::string text = R"({"OPERATION":")" + operation + R"(","ITEMS":[)";
    for (size_t i = 0; i < elements.size(); ++i) {
        // The comma goes before each element but the first, so an empty list gives a valid empty
        // array.
        text += i > 0 ? "," : "";
        text += elements[i];
    }
    text += "]}";
    return text;
}

// The result always ends in the closing bracket of the array, which a caller may rely on to insert
// further requests before it.
inline std::string initData(const std::string& operation, const std::vector<std::string>& elements) {
    std::string text = "[";
    text += itemsRequest(operation, elements);
    text += "]";
    return text;
}

} // namespace furnituretest

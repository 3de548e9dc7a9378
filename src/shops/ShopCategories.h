#pragma once

#include <string>
#include <vector>

// The categories the clothes wardrobe and the clothes mall share, in tab order: the TYPE texts each
// lists and its tab picture.
struct ShopCategories {
    static const std::vector<std::vector<std::string>>& clothesTypes() {
        static const std::vector<std::vector<std::string>> types = {
            {"suit"},
            {"hair"},
            {"eyes"},
            {"shirt"},
            {"trouser"},
            {"shoes"},
            {"glasses", "headdress", "neck", "face_decorate", "ears", "glove"}};
        return types;
    }
    static const std::vector<std::string>& clothesTabs() {
        static const std::vector<std::string> tabs = {
            "default/cloakRoom/suit_icon.png",    "default/cloakRoom/hair_icon.png",
            "default/cloakRoom/face_icon.png",    "default/cloakRoom/tshirt_icon.png",
            "default/cloakRoom/pants_icon.png",   "default/cloakRoom/shoes_icon.png",
            "default/cloakRoom/ornament_icon.png"};
        return tabs;
    }
};

#pragma once

#include "../../shops/ShopTestScene.h"

#include <string>
#include <vector>

class HouseDress;

namespace engine {
class Node;
}

namespace housedresstest {

// The whole core over the demo asset pack with "houseDress" loaded: the couple's saved layouts set
// through "person" first (the default layouts when none is given), the owned items through INIT_DATA.
class HouseDressTestScene : public shopstest::ShopTestScene {
protected:
    // One owned element.
    static std::string owned(const std::string& id, const std::string& type, const std::string& number,
                             const std::string& date = "20260101000000000", const std::string& price = "100",
                             const std::string& priceType = "candy");
    // {"TAG":..,"ID":..,"TYPE":..,"X":..,"Y":..,"Z":..,"FLIPPINGX":"false"}.
    static std::string placed(const std::string& tag, const std::string& id, const std::string& type, int x,
                              int y, int z = -1);
    static std::string array(const std::vector<std::string>& elements);

    // Sets the saved house or roof layout ("setHouseObject" / "setRoofObject").
    void setLayout(bool roof, const std::vector<std::string>& items);
    // Loads the module with "setOwnedItems" of the elements; returns the module.
    HouseDress* loadDress(const std::vector<std::string>& items);
    // The messages of "houseDress" the core sent since the last clear, CONTENT as compact JSON.
    std::vector<std::string> dressSent() const;

    // Taps the centre of a node on the screen.
    static void tapNode(engine::Node* node);
    // Taps the first shown text (label or button title) that reads text under the root; false when none.
    static bool tapText(engine::Node* root, const std::string& text);
    // Presses the button of the last message box that reads text.
    static bool pressBoxButton(const std::string& text);
    static int dialogs();
    // Whether a toast with the text is shown.
    static bool toastShows(const std::string& text);
    // The first descendant with the name, or null.
    static engine::Node* findNamed(engine::Node* root, const std::string& name);
};

} // namespace housedresstest

#pragma once

#include "../../shops/ShopTestScene.h"

#include "house/mall/HouseMall.h"

#include <engine/Node.h>

#include <string>
#include <vector>

namespace housemalltest {

// The parts appended in order; the -O3 build warns falsely on chains of + that start with a literal.
template <typename... Parts> std::string cat(const Parts&... parts) {
    std::string text;
    ((text += parts), ...);
    return text;
}

// The house mall loaded through "loadModule" over the demo asset pack, whose goods (ids "hm...") and
// sample layouts ("hs01" to "hs03", "rs01") the sale elements name.
class HouseMallTestScene : public shopstest::ShopTestScene {
public:
    struct Sale {
        std::string id;
        std::string type;
        std::string price = "100";
        std::string priceType = "candy";
        std::string priority = "1";
        std::string recommended = "false";
        std::string recommendPriority = "0";
        std::string lastBuyDate = "19000101000000000";
        std::string saleState = "";
        std::string starLevel = "3";
    };

    static std::string element(const Sale& sale);
    static std::string items(const std::vector<Sale>& sales);
    // The demo's goods: every single item once, the samples hs01 (house, 500 candy), hs02 (house, 30
    // diamonds) and rs01 (roof, 200 candy).
    static std::vector<Sale> demoGoods();

protected:
    void SetUp() override;
    // Loads the mall with the goods, the candy and diamond balances set first.
    HouseMall* loadMall(const std::vector<Sale>& goods, int candy = 100000, int diamond = 1000);
    std::string setBalance(int candy, int diamond);
    // The requests sent since the last clear whose text holds the part.
    std::vector<std::string> sentWith(const std::string& part) const;
    HouseMall* mall() const { return module<HouseMall>("houseMall"); }
    // Taps the centre of the node as the player would; false when there is no node.
    static bool tapNode(engine::Node* node);
    // The node at the path of names below the parent (scroll views searched in their content); null when
    // a step is missing.
    static engine::Node* find(engine::Node* parent, const std::vector<std::string>& path);
    // The cell of the list's item at index in the page view of the layer.
    static engine::Node* cellOf(engine::Node* layer, size_t index);
    // Presses the first (0) or second (1) button of the message box shown last; false without one.
    static bool pressBoxButton(size_t index);
    // Presses the first (0) or second (1) titled button of a popup or message box below the node.
    static bool pressTitledButton(engine::Node* root, size_t index);
    // The open checkout, or null.
    template <typename T> T* checkout() const {
        return dynamic_cast<T*>(mall()->getChildByName(HouseMall::PAY_LAYER_NODE_NAME));
    }
};

} // namespace housemalltest

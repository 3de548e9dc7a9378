/*
 * Turns sale records into the mall's JSON, loads the mall with them, and lets tests find nodes,
 * tap them and read what was sent. Data runs from Sale through element and items into the load
 * message of loadMall, which sets the balances first and clears the record of sent requests last.
 * The press helpers all end in tapNode, which taps a point on the screen instead of calling a
 * handler. Lookups give null for a missing node and tapNode turns null into false, so a lookup can
 * be passed straight to a tap.
 */
#include "HouseMallTestScene.h"

#include "house/mall/HouseMallScreen.h"
#include "ui/AsyncPageView.h"
#include "ui/PromptManager.h"

#include <engine/Layer.h>
#include <engine/Scale9Sprite.h>
#include <engine/ui/Button.h>
#include <engine/ui/Layout.h>

#include <engine/ui/ScrollView.h>

namespace housemalltest {

std::string HouseMallTestScene::element(const Sale& sale) {
    // NAME is made from the id, so hm101 is sent as "Nhm101", and OWN_NUM is 2 for every sale; the
    // rest comes from the record.
    return shopstest::ShopTestScene::element({{"ID", sale.id},
                                              {"TYPE", sale.type},
                                              {"NAME", cat("N", sale.id)},
                                              {"PRIORITY", sale.priority},
                                              {"SALE_STATE", sale.saleState},
                                              {"PRICE", sale.price},
                                              {"PRICE_TYPE", sale.priceType},
                                              {"OWN_NUM", "2"},
                                              {"STAR_LEVEL", sale.starLevel},
                                              {"RECOMMENDED", sale.recommended},
                                              {"RECOMMEND_PRIORITY", sale.recommendPriority},
                                              {"LAST_BUY_DATE", sale.lastBuyDate}});
}

std::string HouseMallTestScene::items(const std::vector<Sale>& sales) {
    std::string text = "[";
    for (const Sale& sale : sales) {
        // The text holds just the bracket until the first element is in, so no comma leads the
        // list; no sales give "[]".
        if (text.size() > 1) {
            text += ",";
        }
        text += element(sale);
    }
    return text + "]";
}

std::vector<HouseMallTestScene::Sale> HouseMallTestScene::demoGoods() {
    // Fields left out take the defaults of Sale: hm112 costs 80 candy at priority 1. Designated
    // initializers must keep the order in which Sale declares its fields.
    return {
        {.id = "hm101", .type = "bed", .price = "300", .recommended = "true", .recommendPriority = "5"},
        {.id = "hm102", .type = "bed", .price = "45", .priceType = "diamond", .priority = "3"},
        {.id = "hm111", .type = "chair", .price = "120", .recommended = "true", .recommendPriority = "4"},
        {.id = "hm112", .type = "chair", .price = "80"},
        {.id = "hm121", .type = "bathtub", .price = "200"},
        {.id = "hm131", .type = "window", .price = "60"},
        {.id = "hm151", .type = "desk", .price = "150", .recommended = "true", .recommendPriority = "2"},
        {.id = "hm182", .type = "plant", .price = "5", .priceType = "diamond"},
        {.id = "hm183", .type = "plant", .price = "20"},
        {.id = "hm192", .type = "blanket", .price = "40"},
        {.id = "hm181", .type = "decoration", .price = "30"},
        {.id = "hm201", .type = "swing", .price = "250", .recommended = "true", .recommendPriority = "1"},
        {.id = "hs01", .type = "sample_house", .price = "500", .priority = "3"},
        {.id = "hs02", .type = "sample_house", .price = "30", .priceType = "diamond", .priority = "7"},
        {.id = "rs01", .type = "sample_roof", .price = "200"},
    };
}

void HouseMallTestScene::SetUp() {
    shopstest::ShopTestScene::SetUp();
}

std::string HouseMallTestScene::setBalance(int candy, int diamond) {
    return request("account", cat(R"({"OPERATION":"setBalance","CANDY":")", std::to_string(candy),
                                  R"(","DIAMOND":")", std::to_string(diamond), R"("})"));
}

HouseMall* HouseMallTestScene::loadMall(const std::vector<Sale>& goods, int candy, int diamond) {
    setBalance(candy, diamond);
    // The goods are set before the location is shown, both in one load. EXPECT is used because
    // ASSERT needs a void function, so after a failed load the test goes on with whatever mall()
    // finds.
    EXPECT_EQ(load("houseMall", cat(R"([{"OPERATION":"setSaleItems","ITEMS":)", items(goods),
                                    R"(},{"OPERATION":"showLocation","LOCATION":"house"}])")),
              "handlePlatformMessage success");
    clearSent();
    return mall();
}

std::vector<std::string> HouseMallTestScene::sentWith(const std::string& part) const {
    std::vector<std::string> found;
    for (const std::string& text : sent()) {
        if (text.find(part) != std::string::npos) {
            found.push_back(text);
        }
    }
    return found;
}

bool HouseMallTestScene::tapNode(engine::Node* node) {
    if (node == nullptr) {
        return false;
    }
    const engine::Size size = node->getContentSize();
    // The centre is taken in the node's own space and then converted, so a 200 by 80 node is
    // tapped at its own (100, 40) wherever its parents put it.
    tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    return true;
}

engine::Node* HouseMallTestScene::find(engine::Node* parent, const std::vector<std::string>& path) {
    engine::Node* node = parent;
    for (const std::string& name : path) {
        // A name not found in one round ends the search in the next; an empty path gives the
        // parent itself.
        if (node == nullptr) {
            return nullptr;
        }
        auto* scroll = dynamic_cast<engine::ui::ScrollView*>(node);
        node = scroll != nullptr ? scroll->getChildByName(name) : node->getChildByName(name);
    }
    return node;
}

namespace {

// The tap areas over the faces of titled buttons, in order.
void collectButtons(engine::Node* node, std::vector<engine::Node*>& buttons) {
    // Walks depth first, so index 0 is the first button met in the child lists, not the leftmost
    // on screen. A button counts only directly under a Scale9Sprite, but the children of other
    // nodes are still searched.
    for (engine::Node* child : node->getChildren()) {
        if (dynamic_cast<engine::ui::Button*>(child) != nullptr &&
            dynamic_cast<engine::Scale9Sprite*>(node) != nullptr) {
            buttons.push_back(child);
        }
        collectButtons(child, buttons);
    }
}

} // namespace

bool HouseMallTestScene::pressTitledButton(engine::Node* root, size_t index) {
    std::vector<engine::Node*> buttons;
    if (root != nullptr) {
        collectButtons(root, buttons);
    }
    return index < buttons.size() && tapNode(buttons[index]);
}

bool HouseMallTestScene::pressBoxButton(size_t index) {
    engine::Layer* dialogs = PromptManager::getInstance()->getDialogLayer();
    // The emptiness check must come before back(), which is undefined on an empty list.
    return dialogs != nullptr && !dialogs->getChildren().empty() &&
           pressTitledButton(dialogs->getChildren().back(), index);
}

engine::Node* HouseMallTestScene::cellOf(engine::Node* layer, size_t index) {
    auto* view = dynamic_cast<AsyncPageView*>(layer->getChildByName(HouseMall::PAGE_VIEW_NODE_NAME));
    if (view == nullptr) {
        return nullptr;
    }
    // Pages hold three cells, but names count through the whole list: item 7 is on page 2 under
    // BUTTON followed by 7. The layer itself must not be null.
    engine::Node* page = view->getCreatedPage(static_cast<int>(index / 3));
    std::string name = HouseMallScreen::BUTTON;
    name += std::to_string(index);
    return page != nullptr ? page->getChildByName(name) : nullptr;
}

} // namespace housemalltest

/*
 * Turns test data into the JSON texts a host would send, feeds them to the core, and reads the
 * results back from the sent messages and the node tree. A saved layout goes in first through
 * setLayout, then loadDress starts the module and clears the sent messages, so dressSent reports
 * only what the test itself causes. Buttons are pressed by finding a visible label with the exact
 * text and tapping its centre, so a press takes the same route as a touch on the screen.
 */
#include "HouseDressTestScene.h"

#include "house/dress/HouseDress.h"
#include "ui/PromptManager.h"

#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/Node.h>

namespace housedresstest {

namespace {

// A node can be visible itself and still be hidden by an ancestor, so the whole chain up to the
// root is checked.
bool shown(const engine::Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

// Searches depth first, a node before its children. A hidden label with the right text does not
// end the search, so a visible one further on is still found.
engine::Node* findLabel(engine::Node* root, const std::string& text) {
    if (root == nullptr) {
        return nullptr;
    }
    if (auto* label = dynamic_cast<engine::Label*>(root);
        label != nullptr && label->getString() == text && shown(label)) {
        return label;
    }
    for (engine::Node* child : root->getChildren()) {
        if (engine::Node* found = findLabel(child, text)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

std::string HouseDressTestScene::owned(const std::string& id, const std::string& type,
                                       const std::string& number, const std::string& date,
                                       const std::string& price, const std::string& priceType) {
    // Numbers travel as text, and the recycle rate is fixed at 0.5, the rate the payout checks of
    // the recycle tests rely on.
    return element({{"TYPE", type},
                    {"ID", id},
                    {"NAME", id + " " + type},
                    {"DATE", date},
                    {"SALE_STATE", "normal"},
                    {"PRICE", price},
                    {"PRICE_TYPE", priceType},
                    {"NUMBER", number},
                    {"RECYCLE_RATE", "0.5"}});
}

std::string HouseDressTestScene::placed(const std::string& tag, const std::string& id,
                                        const std::string& type, int x, int y, int z) {
    return element({{"TAG", tag},
                    {"ID", id},
                    {"TYPE", type},
                    {"X", std::to_string(x)},
                    {"Y", std::to_string(y)},
                    {"Z", std::to_string(z)},
                    {"FLIPPINGX", "false"}});
}

// The elements must already be JSON, as they are joined without quoting. An empty list gives "[]".
std::string HouseDressTestScene::array(const std::vector<std::string>& elements) {
    std::string text = "[";
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i > 0) {
            text += ",";
        }
        text += elements[i];
    }
    return text + "]";
}

void HouseDressTestScene::setLayout(bool roof, const std::vector<std::string>& items) {
    std::string content = R"({"OPERATION":")";
    content += roof ? "setRoofObject" : "setHouseObject";
    content += R"(","ITEMS":)";
    content += array(items);
    content += "}";
    // Layouts are owned by "person", not by the dressing module, so this works before that module
    // is loaded.
    request("person", content);
}

HouseDress* HouseDressTestScene::loadDress(const std::vector<std::string>& items) {
    std::string initData = R"([{"OPERATION":"setOwnedItems","ITEMS":)";
    initData += array(items);
    initData += "}]";
    load(HouseDress::MODULE_NAME, initData);
    // Lets the module settle before clearing, so that messages sent while loading do not show up
    // in a test's exact comparisons.
    frames(2);
    clearSent();
    return module<HouseDress>(HouseDress::MODULE_NAME);
}

std::vector<std::string> HouseDressTestScene::dressSent() const {
    std::vector<std::string> found;
    const std::string prefix = std::string(HouseDress::MODULE_NAME) + " ";
    for (const std::string& text : sent()) {
        // The space at the end of the prefix keeps out modules whose names merely begin with the
        // same letters.
        if (text.rfind(prefix, 0) == 0) {
            found.push_back(text.substr(prefix.size()));
        }
    }
    return found;
}

void HouseDressTestScene::tapNode(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    // The centre is given in the node's own coordinates and then converted: a 200 by 80 label is
    // tapped at {100, 40} from its own origin, wherever its parents place it.
    tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

bool HouseDressTestScene::tapText(engine::Node* root, const std::string& text) {
    engine::Node* label = findLabel(root, text);
    if (label == nullptr) {
        return false;
    }
    tapNode(label);
    // The press takes effect during a frame, so callers can check the result right after this
    // returns.
    frames(1);
    return true;
}

bool HouseDressTestScene::pressBoxButton(const std::string& text) {
    engine::Layer* layer = PromptManager::getInstance()->getDialogLayer();
    if (layer == nullptr || layer->getChildren().empty()) {
        return false;
    }
    // Only the newest box is searched, so an older one beneath it with the same button text is
    // left alone.
    return tapText(layer->getChildren().back(), text);
}

int HouseDressTestScene::dialogs() {
    return PromptManager::getInstance()->getCurDialogNum();
}

bool HouseDressTestScene::toastShows(const std::string& text) {
    return findLabel(PromptManager::getInstance()->getToastLayer(), text) != nullptr;
}

// Unlike the search by text, this one ignores visibility and may return a hidden node. The root
// itself counts as a match.
engine::Node* HouseDressTestScene::findNamed(engine::Node* root, const std::string& name) {
    if (root == nullptr) {
        return nullptr;
    }
    if (root->getName() == name) {
        return root;
    }
    for (engine::Node* child : root->getChildren()) {
        if (engine::Node* found = findNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace housedresstest

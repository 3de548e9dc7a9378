#pragma once

#include "ShopTestScene.h"

#include <string>
#include <vector>

class Gashapon;
class GashaponPreviewLayer;

namespace engine {
class Node;
}

namespace shopstest {

// The capsule-toy module loaded through "loadModule" over the demo machines, with host texts for
// machines and prizes and taps on nodes found by name.
class GashaponTestScene : public ShopTestScene {
public:
    // A prize element; item is the ITEM object's text.
    static std::string prize(const std::string& seq, const std::string& id, const std::string& number,
                             const std::string& rareness, const std::string& type, const std::string& item);
    // A machine element with the members given (as "KEY":"value" pairs) and the prizes.
    static std::string machine(const std::vector<std::pair<std::string, std::string>>& members,
                               const std::vector<std::string>& prizes);
    // The three demo machines: E01 (candy, hot, 7 prizes, a model), E02 (diamonds, hot), E03 (not hot).
    static std::string demoMachines();
    // The centre of a node in world space.
    static engine::Vec2 centreOf(const engine::Node* node);
    static void tapNode(const engine::Node* node);

protected:
    // Loads the module with the machines; null when it did not load.
    Gashapon* loadMachines(const std::string& eggList);
    // Loads the demo machines and opens E01 from the all tab.
    GashaponPreviewLayer* openFirstMachine();
    std::string gainAward(const std::string& eggId, const std::string& success, const std::string& ids);
    void setBalance(int candy, int diamond);
    Gashapon* gashapon() const;
    GashaponPreviewLayer* preview() const;
};

} // namespace shopstest

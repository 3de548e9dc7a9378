/*
 * Builds the host's JSON texts for capsule machines and drives the gashapon module with them,
 * through messages as well as taps at screen positions. Prize texts are nested into machine texts,
 * and the finished list travels in a setEggList message when the module is loaded. Opening the
 * first machine builds on that load, so its result is null when the load gave no module. The
 * module and its preview are looked up anew on each call, and no pointer to either is kept here.
 */
#include "GashaponTestScene.h"

#include "shops/Gashapon.h"
#include "shops/GashaponPreviewLayer.h"

#include <engine/Node.h>

namespace shopstest {

// item goes in unquoted, as a nested object, while the other values become quoted strings. It must
// therefore be valid JSON by itself.
std::string GashaponTestScene::prize(const std::string& seq, const std::string& id, const std::string& number,
                                     const std::string& rareness, const std::string& type,
                                     const std::string& item) {
    std::string text = element({{"SEQ", seq},
                                {"AWARD_ID", id},
                                {"NAME", "Prize " + id},
                                {"NUMBER", number},
                                {"RARENESS", rareness},
                                {"TYPE", type}});
    // Drops the closing brace so that one more member can follow; the return puts it back after
    // ITEM.
    text.pop_back();
    return text + R"(,"ITEM":)" + item + "}";
}

std::string GashaponTestScene::machine(const std::vector<std::pair<std::string, std::string>>& members,
                                       const std::vector<std::string>& prizes) {
    std::string text = element(members);
    // The text added next starts with a comma, so members must hold at least one pair. With no
    // prizes the list comes out as [].
    text.pop_back();
    text += R"(,"AWARD_LIST":[)";
    for (size_t i = 0; i < prizes.size(); ++i) {
        text += (i == 0 ? "" : ",") + prizes[i];
    }
    return text + "]}";
}

std::string GashaponTestScene::demoMachines() {
    const std::string boyShirt = R"({"SEX":"boy","TYPE":"shirt","NAME":"2201"})";
    const std::string girlShirt = R"({"SEX":"girl","TYPE":"shirt","NAME":"6201"})";
    const std::string catDress = R"({"SPECIES":"cat","TYPE":"dress","ID":"7101"})";
    const std::string house = R"({"TYPE":"house","ID":"8001"})";
    const std::string bed = R"({"TYPE":"bed","ID":"31"})";
    const std::string first = machine(
        {{"PRIORITY", "9"},
         {"EGG_ID", "E01"},
         {"NAME", "Sea party"},
         {"EGG_TAG", "new"},
         {"HAS_TWISTED", "false"},
         {"BACKGROUND_COLOR", "ffe0c0ff"},
         {"OWNBG_COLOR", "ffc0d0ff"},
         {"OWNTEXT_COLOR", "806070ff"},
         {"BALANCE_TYPE", "candy"},
         {"CURRENT_PRICE", "280"},
         {"ORIGINAL_PRICE", "400"},
         {"FIRST_PRICE", "300"},
         {"AGAIN_PRICE", "250"},
         {"TENTIMES_PRICE", "2800"},
         {"TENTIMESAGAIN_PRICE", "2500"},
         {"IS_HOT", "true"},
         {"HOT_PRIORITY", "1"}},
        {prize("1", "A101", "0", "superRare", "clothing", boyShirt),
         prize("2", "A102", "2", "rare", "clothing", girlShirt),
         prize("3", "A103", "1", "", "petDress", catDress), prize("4", "A104", "0", "rare", "house", house),
         prize("5", "A105", "0", "", "furniture", bed), prize("6", "A106", "0", "common", "furniture", bed),
         prize("7", "A107", "0", "", "furniture", bed)});
    const std::string second = machine(
        {{"PRIORITY", "5"},
         {"EGG_ID", "E02"},
         {"NAME", "Star night"},
         {"EGG_TAG", "timed"},
         {"BALANCE_TYPE", "diamond"},
         {"CURRENT_PRICE", "30"},
         {"ORIGINAL_PRICE", "30"},
         {"FIRST_PRICE", "20"},
         {"AGAIN_PRICE", "30"},
         {"TENTIMES_PRICE", "280"},
         {"TENTIMESAGAIN_PRICE", "280"},
         {"IS_HOT", "true"},
         {"HOT_PRIORITY", "7"}},
        {prize("1", "A201", "0", "", "furniture", bed), prize("2", "A202", "0", "", "furniture", bed)});
    const std::string third = machine({{"PRIORITY", "3"},
                                       {"EGG_ID", "E03"},
                                       {"NAME", "Garden"},
                                       {"EGG_TAG", "activity"},
                                       {"FIRST_PRICE", "10"},
                                       {"IS_HOT", "false"}},
                                      {prize("1", "A301", "1", "", "furniture", bed)});
    // The machines are sent with priorities 3, 9, 5, so E03 stands first in the text. Opening
    // index 0 reaches E01 because the module orders by PRIORITY. HOT_PRIORITY runs the other way:
    // 7 for E02, 1 for E01.
    return "[" + third + "," + first + "," + second + "]";
}

engine::Vec2 GashaponTestScene::centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    // The point is half the node's own size in its local space; the conversion then applies the
    // position and scale of the node and its parents.
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

void GashaponTestScene::tapNode(const engine::Node* node) {
    tap(centreOf(node));
}

Gashapon* GashaponTestScene::loadMachines(const std::string& eggList) {
    // EXPECT is used because a fatal assertion needs a function returning void. After a failed
    // load the code still goes on to the return, so callers check for null.
    EXPECT_EQ(load("gashapon", R"([{"OPERATION":"setEggList","EGG_LIST":)" + eggList + "}]"),
              "handlePlatformMessage success");
    return gashapon();
}

GashaponPreviewLayer* GashaponTestScene::openFirstMachine() {
    Gashapon* module = loadMachines(demoMachines());
    if (module == nullptr) {
        return nullptr;
    }
    module->selectEggList(true);
    module->openEgg(0);
    frames(1);
    // Forgets what was sent while loading and opening, so a test sees just the messages its own
    // steps cause.
    clearSent();
    return preview();
}

// ids is pasted in as raw JSON and must be a complete array such as ["A101"]; eggId and success
// get their quotes here.
std::string GashaponTestScene::gainAward(const std::string& eggId, const std::string& success,
                                         const std::string& ids) {
    return request("gashapon", R"({"OPERATION":"gainAward","IS_TWIST_SUCC":")" + success + R"(","EGG_ID":")" +
                                   eggId + R"(","AWARDID_LIST":)" + ids + "}");
}

void GashaponTestScene::setBalance(int candy, int diamond) {
    request("account", R"({"OPERATION":"setBalance","CANDY":")" + std::to_string(candy) + R"(","DIAMOND":")" +
                           std::to_string(diamond) + R"("})");
}

Gashapon* GashaponTestScene::gashapon() const {
    return module<Gashapon>("gashapon");
}

GashaponPreviewLayer* GashaponTestScene::preview() const {
    Gashapon* module = gashapon();
    return module != nullptr ? module->getPreviewLayer() : nullptr;
}

} // namespace shopstest

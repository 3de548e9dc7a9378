/*
 * Declares three dialogs on top of LobbyDialog that turn money into diamonds, diamonds into candy,
 * and candy into energy. Prices and amounts are compile-time tables read by index, so a tile, its
 * request and its statistics draw on the same numbers. Each dialog is obtained through create,
 * with init building its nodes, and owns the SendMessageHelper its server requests go through.
 */
#pragma once

#include "petfight/lobby/LobbyDialog.h"
#include "petfight/net/SendMessageHelper.h"

#include <array>
#include <string>

namespace engine {
class Label;
class Node;
class Sprite;
} // namespace engine

// Energy points bought with candy, 50 candy a point, 1 to 100 at a time.
class BuyEnergy : public LobbyDialog {
public:
    // Used for the price shown and for the cost in the statistics. The request carries only the
    // number of points, so a change here does not reach the server.
    static constexpr int PRICE_PER_ENERGY = 50;
    static constexpr int MIN_NUMBER = 1;
    static constexpr int MAX_NUMBER = 100;
    static constexpr const char* OPERATION = "buyEnergy";
    static constexpr const char* NUMBER = "number";
    static constexpr const char* TITLE = "mall/buy_energy_label.png";
    static constexpr const char* CANDY_ICON = "main/candy_label.png";
    static constexpr const char* NUMBER_BACKGROUND = "mall/buy_prop_num_background.png";
    static constexpr const char* PLUS = "mall/buy_prop_plus_button.png";
    static constexpr const char* MINUS = "mall/buy_prop_minus_button.png";
    static constexpr const char* ENERGY_PICTURE = "main/energy_label.png";
    // Set on the buttons with setName, so that they can be found by name in the node tree.
    static constexpr const char* BUY_BUTTON_NAME = "BUY_BUTTON_NODE_NAME";
    static constexpr const char* PLUS_BUTTON_NAME = "PLUS_BUTTON_NODE_NAME";
    static constexpr const char* MINUS_BUTTON_NAME = "MINUS_BUTTON_NODE_NAME";

    static BuyEnergy* create();
    bool init() override;

    void plus();
    void minus();
    int getNumber() const { return mNumber; }
    std::string getPriceText() const;
    void sendMessage_buyEnergy(int number);

private:
    void refreshNumber();
    // Takes the number from the request rather than mNumber, which may have moved on.
    void onReply(int number, const rapidjson::Value& content);

    game::SendMessageHelper mHelper;
    // Starts at 1, so a tap on buy straight after opening is already a valid purchase.
    int mNumber = MIN_NUMBER;
    engine::Label* mNumberLabel = nullptr;
    engine::Label* mPriceLabel = nullptr;
    engine::Sprite* mPriceIcon = nullptr;
};

// Diamond packages paid through the host; the first charge is marked while the server says none was made.
class ChargeDiamond : public LobbyDialog {
public:
    static constexpr int PACKAGES = 5;
    // Paired with PRICES by index: package 2 gives 320 diamonds for 30. Both arrays must keep the
    // same order, and package i also needs its picture numbered i + 1.
    static constexpr std::array<int, PACKAGES> DIAMONDS = {62, 190, 320, 760, 1460};
    static constexpr std::array<int, PACKAGES> PRICES = {6, 18, 30, 68, 128};
    static constexpr const char* OPERATION = "getHasChargedDiamond";
    static constexpr const char* HAS_CHARGED = "has_charged_diamond";
    static constexpr const char* HOST_MODULE = "petFightGame";
    static constexpr const char* HOST_OPERATION = "chargeDiamond";
    static constexpr const char* IS_FIRST_CHARGE = "IS_FIRST_CHARGE";
    static constexpr const char* OPTION = "OPTION";
    // Joined with the price to name the package for the host, as in rmb6 for the first one.
    static constexpr const char* OPTION_PREFIX = "rmb";
    // These two are texts for the host; the server's answer is compared with
    // GameDataSync::TRUE_TEXT instead.
    static constexpr const char* TRUE_TEXT = "true";
    static constexpr const char* FALSE_TEXT = "false";
    static constexpr const char* TITLE = "chargeDiamond/charge_diamond_label.png";
    static constexpr const char* FIRST_CHARGE_LABEL = "chargeDiamond/first_charge_label.png";

    static ChargeDiamond* create();
    bool init() override;

    void setHasChargedDiamond(bool charged);
    void sendMessage_getHasChargeDiamond();
    // What a tap on package i does.
    void charge(int index);
    // The index must be from 0 to PACKAGES - 1, and init must have run, since the label is used
    // unchecked.
    bool isFirstChargeShown(int index) const;

private:
    engine::Node* createItem(int index);

    game::SendMessageHelper mHelper;
    // Filled by createItem, one label per package, and null before init. The labels belong to
    // their tiles; these pointers serve to show, hide and query them.
    std::array<engine::Sprite*, PACKAGES> mFirstChargeLabels{};
};

// Diamonds exchanged for candy at six fixed offers, each confirmed first.
class TransferDiamondToCandy : public LobbyDialog {
public:
    static constexpr int OFFERS = 6;
    // Six candy amounts, then the six diamond amounts they cost.
    static constexpr std::array<int, OFFERS* 2> TABLE = {1000, 2100, 4300, 8700, 13100, 17500,
                                                         50,   100,  200,  400,  600,   800};
    static constexpr const char* OPERATION = "transferDiamondToCandy";
    static constexpr const char* NUMBER_OF_DIAMOND = "number_of_diamond";
    static constexpr const char* TITLE = "transferDiamondToCandy/transfer_diamond_to_candy_label.png";
    static constexpr const char* DIAMOND_ICON = "main/diamond_label.png";

    static TransferDiamondToCandy* create();
    bool init() override;

    static int candyOf(int index) { return TABLE[index]; }
    // The second half of TABLE starts at OFFERS: for index 1 this reads TABLE[7], 100 diamonds,
    // against the 2100 candy at TABLE[1]. The index must be from 0 to 5, as neither function
    // checks it.
    static int diamondsOf(int index) { return TABLE[OFFERS + index]; }
    // The confirmation a tap on offer i opens.
    void confirm(int index);
    void sendMessage_transferDiamondToCandy(int index);

private:
    engine::Node* createItem(int index);
    void onReply(int index, const rapidjson::Value& content);

    game::SendMessageHelper mHelper;
};

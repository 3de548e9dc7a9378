#pragma once

#include "house/mall/HousePayLayer.h"

#include <engine/Create.h>

#include <vector>

namespace engine::ui {
class Text;
}

// The checkout of the house mall's normal mode: one row per chosen item with a count from 1 to 999 that
// the player raises and lowers (lowering below 1 asks whether to remove the row), the totals per
// currency summed in 64 bits, and the purchase of every row at its count.
class HouseMallPayLayer : public HousePayLayer {
public:
    static constexpr const char* MINUS_PICTURE = "default/house/minus.png";
    static constexpr const char* PLUS_PICTURE = "default/house/add.png";
    static constexpr int MIN_COUNT = 1;
    static constexpr int MAX_COUNT = 999;
    static constexpr int POPUP_Z_ORDER = 10000;

    static HouseMallPayLayer* create();

    // The rows as given, each own number the count.
    void setData(const std::vector<HouseMallItem>& items);
    void refreshPrice();
    // Plus and minus on the rows of the key.
    void raiseCount(const HouseItem::Key& key);
    void lowerCount(const HouseItem::Key& key);
    // Removes the rows of the removal key; with none left the layer leaves its parent.
    void removeCellAndRefreshTableView(engine::Node* sender);
    const HouseItem::Key& getRemovalKey() const { return mRemovalKey; }

protected:
    HouseMallPayLayer() = default;
    friend class engine::Creation;

    void addRowCount(engine::ui::TableViewCell* cell, size_t index) override;
    void sendPurchase() override;

private:
    void showCounts();

    HouseItem::Key mRemovalKey;
};

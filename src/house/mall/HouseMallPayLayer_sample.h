#pragma once

#include "house/mall/HouseMallLists.h"
#include "house/mall/HousePayLayer.h"

#include <engine/Create.h>

namespace engine {
class Node;
}

// The checkout of one sample layout: its parts on sale as rows with how often the layout holds each
// ("X" and the count), the sample's price beside the struck-through sum of its parts' single prices,
// and the purchase of the sample as one article. A sample none of whose parts is on sale cannot be
// bought.
class HouseMallPayLayer_sample : public HousePayLayer {
public:
    static constexpr const char* COUNT_PREFIX = "X";
    static constexpr const char* SAMPLE_NUMBER = "1";

    static HouseMallPayLayer_sample* create();

    void setData(const HouseMallItem& sample, const HouseMallLists::SaleLists& lists);
    const HouseMallItem& getSample() const { return mSample; }
    int64_t getFullPrice() const { return mFullPrice; }

protected:
    HouseMallPayLayer_sample() = default;
    friend class engine::Creation;

    void addRowCount(engine::ui::TableViewCell* cell, size_t index) override;
    void sendPurchase() override;

private:
    HouseMallItem mSample;
    int64_t mFullPrice = 0;
};

namespace tivoro {

// The sample's price in its currency, and below it the full price of its parts struck through.
engine::Node* createPaySummary_sample(int samplePrice, int fullPrice, bool isCandy);

} // namespace tivoro

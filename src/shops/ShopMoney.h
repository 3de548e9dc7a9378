#pragma once

#include <cstdint>
#include <limits>

// Sums of host prices and payouts: added in 64 bits and capped, so that no total overflows or wraps
// into a wrong charge. A capped total is still larger than any balance the host can send.
class ShopMoney {
public:
    static constexpr int64_t MAX_TOTAL = std::numeric_limits<int32_t>::max();

    // A running total in one currency.
    class Total {
    public:
        void add(int64_t amount) { mValue = clamp(mValue + clamp(amount)); }
        // Takes back an amount; never below 0.
        void take(int64_t amount) { mValue = mValue - clamp(amount) < 0 ? 0 : mValue - clamp(amount); }
        int32_t value() const { return static_cast<int32_t>(mValue); }

    private:
        int64_t mValue = 0;
    };

    // The amount capped to [0, MAX_TOTAL]: prices below 0 add nothing.
    static constexpr int64_t clamp(int64_t amount)
    {
        return amount < 0 ? 0 : (amount > MAX_TOTAL ? MAX_TOTAL : amount);
    }
    static bool isEnough(int32_t balance, int32_t total) { return balance >= total; }
};

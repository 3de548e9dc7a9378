#pragma once

#include <cstdint>
#include <limits>

// Sums of host prices and payouts: each amount is taken as at most the 32-bit range and never below 0,
// and added in 64 bits, so that no total overflows or wraps into a wrong charge. The balance check
// compares in 64 bits too; only what is shown is capped to the 32-bit range.
class ShopMoney {
public:
    static constexpr int64_t MAX_AMOUNT = std::numeric_limits<int32_t>::max();
    // Far beyond any sum of 32-bit amounts the lists can hold, far below the 64-bit limit.
    static constexpr int64_t MAX_TOTAL = MAX_AMOUNT * MAX_AMOUNT;

    // A running total in one currency.
    class Total {
    public:
        void add(int64_t amount) {
            const int64_t sum = mValue + clamp(amount);
            mValue = sum > MAX_TOTAL ? MAX_TOTAL : sum;
        }
        // Takes back an amount; never below 0.
        void take(int64_t amount) { mValue = mValue - clamp(amount) < 0 ? 0 : mValue - clamp(amount); }
        int64_t value() const { return mValue; }
        // The total as a 32-bit amount for display, capped.
        int32_t shown() const { return static_cast<int32_t>(mValue > MAX_AMOUNT ? MAX_AMOUNT : mValue); }

    private:
        int64_t mValue = 0;
    };

    // The amount capped to [0, MAX_AMOUNT]: prices below 0 add nothing.
    static constexpr int64_t clamp(int64_t amount) {
        return amount < 0 ? 0 : (amount > MAX_AMOUNT ? MAX_AMOUNT : amount);
    }
    static bool isEnough(int32_t balance, int64_t total) { return static_cast<int64_t>(balance) >= total; }
};

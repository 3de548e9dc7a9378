/*
 * Checks that looking up an operation by name gives its handler on an exact match and null
 * otherwise, also for an empty table.
 */
#include "common/OperationTable.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

TEST(OperationTableTest, FindsTheRowOfExactlyThatOperation) {
    // Being static, the string outlives the table, whether or not a row copies its key.
    static const std::string kept = "setBalance";
    const std::array<OperationEntry<int>, 3> table{{{"login", 1}, {kept, 2}, {"set", 3}}};
    struct Case {
        const char* id;
        std::string operation;
        int handler; // 0: no row
    };
    const std::vector<Case> cases = {
        {"first", "login", 1},
        {"from-a-string", "setBalance", 2},
        {"prefix-of-another", "set", 3},
        {"longer", "setBalanceX", 0},
        {"case", "Login", 0},
        {"empty", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const int* found = findOperation(table, c.operation);
        // No row uses 0 as its handler, so a miss can't pass for a hit.
        EXPECT_EQ(found == nullptr ? 0 : *found, c.handler);
    }
    EXPECT_EQ(findOperation(std::array<OperationEntry<int>, 0>{}, "login"), nullptr);
}

} // namespace

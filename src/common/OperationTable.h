#pragma once

#include <iterator>
#include <string_view>

// The one form of an operation table: an array of (operation, handler) rows, looked up by findOperation.
template <class Handler> struct OperationEntry {
    std::string_view operation;
    Handler handler;
};

// The handler of the table's row for the operation, or null when the table has no such row.
template <class Table>
auto findOperation(const Table& table, std::string_view operation) -> decltype(&std::begin(table)->handler) {
    for (const auto& entry : table) {
        if (entry.operation == operation) {
            return &entry.handler;
        }
    }
    return nullptr;
}

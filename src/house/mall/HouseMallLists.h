#pragma once

#include "house/mall/HouseMallItem.h"

#include <rapidjson/document.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The house mall's goods: the host's ITEMS read into sale records, the sale lists keyed by item type and
// by first category (the recommended lists), the two sample lists, and the orders they are shown in.
// Every member of an element is read as a string with a type check (missing or of another type reads as
// ""); an element that is no object, or whose ID or TYPE could steer a file path, is skipped with a log
// line; a list longer than MAX_ITEMS is cut there with a log line.
class HouseMallLists {
public:
    using SaleLists = std::map<std::string, std::vector<HouseMallItem>>;

    static constexpr size_t MAX_ITEMS = 50000;
    static constexpr const char* ID = "ID";
    static constexpr const char* TYPE = "TYPE";
    static constexpr const char* NAME = "NAME";
    static constexpr const char* PRIORITY = "PRIORITY";
    static constexpr const char* SALE_STATE = "SALE_STATE";
    static constexpr const char* PRICE = "PRICE";
    static constexpr const char* PRICE_TYPE = "PRICE_TYPE";
    static constexpr const char* OWN_NUM = "OWN_NUM";
    static constexpr const char* STAR_LEVEL = "STAR_LEVEL";
    static constexpr const char* RECOMMENDED = "RECOMMENDED";
    static constexpr const char* RECOMMEND_PRIORITY = "RECOMMEND_PRIORITY";
    static constexpr const char* LAST_BUY_DATE = "LAST_BUY_DATE";
    static constexpr const char* GIFT_TEXT = "gift";
    static constexpr const char* NEW_TEXT = "new";
    static constexpr const char* CANDY_TEXT = "candy";
    static constexpr const char* TRUE_TEXT = "true";
    static constexpr const char* SKIPPED_LOG = "[HouseMall] sale element %zu skipped (%s)\n";
    static constexpr const char* CUT_LOG = "[HouseMall] %zu sale elements, only the first %zu are read\n";
    static constexpr const char* NOT_AN_OBJECT = "not an object";
    static constexpr const char* UNSAFE_KEY = "unsafe ID or TYPE";

    // One ITEMS element as a record; a missing LAST_BUY_DATE reads as "".
    static HouseMallItem readItem(const rapidjson::Value& element);
    static HouseMallItem::SaleState saleState(std::string_view text);

    // Appends the ITEMS array (not an array: nothing) to the lists in element order, then sorts every
    // sale list and both sample lists.
    static void parseItems(const rapidjson::Value& items, SaleLists& lists,
                           std::vector<HouseMallItem>& houseSamples, std::vector<HouseMallItem>& roofSamples);
    // The four recommended lists by recommend priority, every other list by priority.
    static void sortLists(SaleLists& lists);

    // Highest recommend priority first; equal ones keep their order.
    static void sortRecommended(std::vector<HouseMallItem>& items);
    // Highest priority first; the order among equal priorities is not fixed.
    static void sortByPriority(std::vector<HouseMallItem>& items);
    // Never bought first, by priority from the highest; then bought ones, the oldest purchase first.
    static void sortSamples(std::vector<HouseMallItem>& samples);

    // The orders themselves, for the sorts and the benchmarks that compare them with the library's.
    static bool recommendedBefore(const HouseMallItem& a, const HouseMallItem& b) {
        return a.recommendPriority > b.recommendPriority;
    }
    static bool priorityBelow(const HouseMallItem& a, const HouseMallItem& b) {
        return a.priority < b.priority;
    }
    static bool sampleBefore(const HouseMallItem& a, const HouseMallItem& b);

    static bool isRecommendedList(const std::string& key);
};

/*
 * Turns a JSON array into sale records, spreads them over the caller's lists and puts each list
 * into its display order. parseItems() drives the rest: readItem() builds a record, its key is
 * checked, and its type then decides between the two sample lists and the sale lists. A
 * recommended record is stored again under its first category, in the same map as the type lists.
 * Sorting comes last, when the lists are complete. No state is kept here; everything lives in the
 * containers passed in.
 */
#include "house/mall/HouseMallLists.h"

#include "common/AssetPath.h"
#include "common/JsonReader.h"
#include "common/StringUtils.h"
#include "house/mall/HouseMallCategories.h"

#include <engine/Log.h>

#include <algorithm>

// The match is exact, so other spellings and the empty text give SALE_NONE.
HouseMallItem::SaleState HouseMallLists::saleState(std::string_view text) {
    if (text == GIFT_TEXT) {
        return HouseMallItem::SALE_GIFT;
    }
    return text == NEW_TEXT ? HouseMallItem::SALE_NEW : HouseMallItem::SALE_NONE;
}

HouseMallItem HouseMallLists::readItem(const rapidjson::Value& element) {
    const auto text = [&element](const char* member) { return JsonReader::stringOr(element, member); };
    // Numbers are expected as text: "PRICE": "5" is converted, while an unquoted 5 already reads
    // as "" before the conversion.
    const auto number = [&text](const char* member) {
        return static_cast<int32_t>(stringToInt(text(member)));
    };
    return HouseMallItem(HouseItem::Key(text(ID), text(TYPE)), text(NAME), number(PRIORITY),
                         saleState(JsonReader::view(element, SALE_STATE)), number(PRICE),
                         text(PRICE_TYPE) == CANDY_TEXT ? HouseMallItem::CANDY : HouseMallItem::DIAMOND,
                         number(OWN_NUM), number(STAR_LEVEL), text(RECOMMENDED) == TRUE_TEXT,
                         number(RECOMMEND_PRIORITY), text(LAST_BUY_DATE));
}

void HouseMallLists::parseItems(const rapidjson::Value& items, SaleLists& lists,
                                std::vector<HouseMallItem>& houseSamples,
                                std::vector<HouseMallItem>& roofSamples) {
    if (items.IsArray()) {
        const size_t count = std::min<size_t>(items.Size(), MAX_ITEMS);
        if (count < items.Size()) {
            engine::log(CUT_LOG, static_cast<size_t>(items.Size()), MAX_ITEMS);
        }
        for (size_t i = 0; i < count; ++i) {
            const rapidjson::Value& element = items[static_cast<rapidjson::SizeType>(i)];
            if (!element.IsObject()) {
                engine::log(SKIPPED_LOG, i, NOT_AN_OBJECT);
                continue;
            }
            HouseMallItem item = readItem(element);
            // The id and the type name the item's folder, its pictures and its config.
            if (!AssetPath::isSafePart(item.key.id) || !AssetPath::isSafePart(item.key.type)) {
                engine::log(SKIPPED_LOG, i, UNSAFE_KEY);
                continue;
            }
            // Samples leave the loop here, so they never enter the sale lists, even when marked as
            // recommended.
            if (item.key.type == HouseMallItem::SAMPLE_HOUSE) {
                houseSamples.push_back(std::move(item));
                continue;
            }
            if (item.key.type == HouseMallItem::SAMPLE_ROOF) {
                roofSamples.push_back(std::move(item));
                continue;
            }
            if (item.recommended) {
                // A type with both a house and a roof first category lands in both recommended
                // lists. These are copies and must be made before the record is moved into its own
                // type's list below.
                for (const std::string& first : {HouseItem::getHouseFirstCategoryWithType(item.key.type),
                                                 HouseItem::getRoofFirstCategoryWithType(item.key.type)}) {
                    if (first != HouseItem::TYPE_INVAILD) {
                        lists[first].push_back(item);
                    }
                }
            }
            lists[item.key.type].push_back(std::move(item));
        }
    }
    // Runs over the whole lists, including records that were there before the call.
    sortLists(lists);
    sortSamples(houseSamples);
    sortSamples(roofSamples);
}

bool HouseMallLists::isRecommendedList(const std::string& key) {
    const auto& firsts = HouseMallCategories::firstCategoryKeys();
    return std::find(firsts.begin(), firsts.end(), key) != firsts.end();
}

void HouseMallLists::sortLists(SaleLists& lists) {
    for (auto& [key, items] : lists) {
        if (isRecommendedList(key)) {
            sortRecommended(items);
        } else {
            sortByPriority(items);
        }
    }
}

void HouseMallLists::sortRecommended(std::vector<HouseMallItem>& items) {
    // The order of a bubble sort that swaps neighbours when the left one ranks lower, in n log n.
    std::stable_sort(items.begin(), items.end(), recommendedBefore);
}

void HouseMallLists::sortByPriority(std::vector<HouseMallItem>& items) {
    // Sorted upwards and then turned round: priorities 2, 9, 5 become 2, 5, 9 and then 9, 5, 2.
    std::sort(items.begin(), items.end(), priorityBelow);
    std::reverse(items.begin(), items.end());
}

bool HouseMallLists::sampleBefore(const HouseMallItem& a, const HouseMallItem& b) {
    if (a.lastBuyDate == HouseMallItem::NEVER_BOUGHT && b.lastBuyDate == HouseMallItem::NEVER_BOUGHT) {
        return a.priority > b.priority;
    }
    // Compared as text, which follows time as long as the dates are digits of equal width with the
    // year first. NEVER_BOUGHT starts with 1900 and so comes before later years without a case of
    // its own.
    return a.lastBuyDate < b.lastBuyDate;
}

void HouseMallLists::sortSamples(std::vector<HouseMallItem>& samples) {
    // Stable, so samples with the same priority or the same date keep their element order.
    std::stable_sort(samples.begin(), samples.end(), sampleBefore);
}

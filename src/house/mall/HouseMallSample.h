#pragma once

#include "actors/HouseItem.h"
#include "house/mall/HouseMallLists.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <vector>

// A sample layout sold as one article: its configuration file, its parts found among the sale records,
// and the layout save that dresses the house or the roof with it.
class HouseMallSample {
public:
    static constexpr const char* ITEMS = "ITEMS";
    static constexpr const char* TAG_PREFIX = "sample_";
    static constexpr const char* EMPTY_DATE = "00000000000000000";
    static constexpr const char* GROUP_SEPARATOR = "|";
    static constexpr const char* AFTER_SAVE = "AFTER_SAVE";
    static constexpr const char* DRESS_HOUSE = "dress_house";
    static constexpr const char* DRESS_ROOF = "dress_roof";
    static constexpr const char* FALSE_TEXT = "false";

    // The sample's rows: one per distinct part on sale, a copy of its sale record whose own number
    // counts its occurrences, in byte order of ID + "|" + TYPE; and the sum of the single prices of all
    // parts found, once per occurrence, whatever each one's currency.
    struct Rows {
        std::vector<HouseMallItem> rows;
        int64_t fullPrice = 0;
    };

    // "house/" + id + "/" + type + "/" + file name.
    static std::string constructSampleSuffixPath(const HouseItem::Key& key, const std::string& fileName);
    // The parts listed in the sample's config, in file order; empty when the file is missing, holds no
    // parts or the key cannot stand in a path.
    static std::vector<HouseItem::PosKey> parseSampleConfig(const HouseItem::Key& key);
    // The first sale record of the part's key in the list of its type, or null.
    static const HouseMallItem* findSaleRecord(const HouseItem::PosKey& part,
                                               const HouseMallLists::SaleLists& lists);
    static Rows groupParts(const std::vector<HouseItem::PosKey>& parts,
                           const HouseMallLists::SaleLists& lists);
    // The layout save for module "houseMall": HOUSE_ITEMS (a house sample) or ROOF_ITEMS, AFTER_SAVE,
    // OPERATION "saveItems".
    static rapidjson::Document dressContent(const HouseItem::Key& sample,
                                            const std::vector<HouseItem::PosKey>& parts);
};

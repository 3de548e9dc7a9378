// The sale records read from the host's ITEMS, the lists they go into and the three orders.
#include "HouseMallTestScene.h"

#include "house/mall/HouseMallLists.h"

#include "common/JsonReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lists = HouseMallLists::SaleLists;

struct Parsed {
    Lists lists;
    std::vector<HouseMallItem> houseSamples;
    std::vector<HouseMallItem> roofSamples;
};

// Sends the text through JsonReader first, so the tests cover the same steps from JSON to sorted
// lists. The three results come back together because one call of parseItems fills them all.
Parsed parse(const std::string& itemsJson) {
    rapidjson::Document document;
    JsonReader::parse(document, itemsJson);
    Parsed parsed;
    HouseMallLists::parseItems(document, parsed.lists, parsed.houseSamples, parsed.roofSamples);
    return parsed;
}

std::vector<std::string> ids(const std::vector<HouseMallItem>& items) {
    std::vector<std::string> out;
    for (const HouseMallItem& item : items) {
        out.push_back(item.key.id);
    }
    return out;
}

// A list that doesn't exist reads as empty, so an expected {} accepts both a missing and an empty
// list.
std::vector<std::string> listIds(const Lists& lists, const std::string& key) {
    const auto found = lists.find(key);
    return found == lists.end() ? std::vector<std::string>{} : ids(found->second);
}

using housemalltest::cat;

// The texts are pasted in without escaping, and extra has to bring its own leading comma. A
// backslash therefore needs escaping twice: "be\\\\d" in C++ is be\\d in the JSON and be\d once
// parsed.
std::string item(const std::string& id, const std::string& type, const std::string& extra = "") {
    return cat(R"({"ID":")", id, R"(","TYPE":")", type, R"(")", extra, "}");
}

// The elements as a JSON array.
std::string array(const std::vector<std::string>& elements) {
    std::string text = "[";
    for (const std::string& element : elements) {
        // Longer than the opening bracket means an element is already there, so the first one gets
        // no comma.
        if (text.size() > 1) {
            text += ",";
        }
        text += element;
    }
    return text + "]";
}

TEST(HouseMallListsTest, ReadsEveryFieldOfARecordAndItsFallbacks) {
    const Parsed parsed = parse(array(
        {item(
             "a", "bed",
             R"(,"NAME":"Rose","PRIORITY":"4","SALE_STATE":"new","PRICE":"300","PRICE_TYPE":"candy","OWN_NUM":"2",)"
             R"("STAR_LEVEL":"5","RECOMMENDED":"true","RECOMMEND_PRIORITY":"9","LAST_BUY_DATE":"20260101000000000")"),
         item("b", "bed", R"(,"SALE_STATE":"gift","PRICE":"x","PRICE_TYPE":"Candy","RECOMMENDED":"TRUE")"),
         item("c", "bed", R"(,"SALE_STATE":"sys","PRICE":12,"PRIORITY":"-3")")}));
    const std::vector<HouseMallItem>& beds = parsed.lists.at("bed");
    // The priorities are 4, 0 for the missing one and -3, so sorting keeps the order of the input.
    // The indexes used below depend on that.
    ASSERT_EQ(ids(beds), (std::vector<std::string>{"a", "b", "c"}));
    const HouseMallItem& a = beds[0];
    EXPECT_EQ(a.name, "Rose");
    EXPECT_EQ(a.saleState, HouseMallItem::SALE_NEW);
    EXPECT_EQ(a.price, 300);
    EXPECT_EQ(a.priceUnit, HouseMallItem::CANDY);
    EXPECT_EQ(a.ownNum, 2);
    EXPECT_EQ(a.starLevel, 5);
    EXPECT_TRUE(a.recommended);
    EXPECT_EQ(a.recommendPriority, 9);
    EXPECT_EQ(a.lastBuyDate, "20260101000000000");
    // Texts that are no number read 0; any price type but "candy" is diamonds; only "true" recommends.
    const HouseMallItem& b = beds[1];
    EXPECT_EQ(b.saleState, HouseMallItem::SALE_GIFT);
    EXPECT_EQ(b.price, 0);
    EXPECT_EQ(b.priceUnit, HouseMallItem::DIAMOND);
    EXPECT_FALSE(b.recommended);
    // A member that is no string reads as "".
    EXPECT_EQ(beds[2].saleState, HouseMallItem::SALE_NONE);
    EXPECT_EQ(beds[2].price, 0);
    // A minus sign is read as part of the number, so negative priorities are allowed.
    EXPECT_EQ(beds[2].priority, -3);
    // The empty record stands for no sample.
    const HouseMallItem none;
    EXPECT_EQ(none.key, HouseItem::Key());
    EXPECT_EQ(none.lastBuyDate, "19000101000000000");
    EXPECT_FALSE(none.recommended);
}

TEST(HouseMallListsTest, SortsRecordsIntoTypeRecommendedAndSampleLists) {
    // "bed1" and "nest" tie at 2 and "swing" leads with 7. "odd" and "s1" are marked as
    // recommended too, but must not turn up among the recommended items checked below: one has an
    // unknown type, the other is a sample.
    const Parsed parsed =
        parse(array({item("bed1", "bed", R"(,"PRIORITY":"2","RECOMMENDED":"true","RECOMMEND_PRIORITY":"2")"),
                     item("nest", "petNest", R"(,"RECOMMENDED":"true","RECOMMEND_PRIORITY":"2")"),
                     item("swing", "swing", R"(,"RECOMMENDED":"true","RECOMMEND_PRIORITY":"7")"),
                     item("plain", "bed"), item("odd", "unknownType", R"(,"RECOMMENDED":"true")"),
                     item("s1", "sample_house", R"(,"RECOMMENDED":"true")"), item("r1", "sample_roof")}));
    const struct {
        const char* list;
        std::vector<std::string> ids;
    } cases[] = {
        // Equal recommend priorities keep the order of ITEMS.
        {"house_functional_1", {"bed1", "nest"}},
        // A type of both scenes is recommended in both.
        {"roof_functional_1", {"swing", "nest"}},
        {"bed", {"bed1", "plain"}},
        {"unknownType", {"odd"}},
        {"house_decorative_1", {}},
        {"sample_house", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(listIds(parsed.lists, c.list), c.ids);
    }
    // Samples go into vectors of their own by type, which is why the list named "sample_house"
    // above is empty.
    EXPECT_EQ(ids(parsed.houseSamples), (std::vector<std::string>{"s1"}));
    EXPECT_EQ(ids(parsed.roofSamples), (std::vector<std::string>{"r1"}));
}

TEST(HouseMallListsTest, SkipsElementsThatAreNoObjectsOrCouldSteerAPath) {
    // In turn: a number, a string, a climb with "..", a slash in the id, a backslash in the type
    // and an empty id. Ids and types become parts of file paths, so such records are dropped whole
    // and just "fine" is left.
    const Parsed parsed = parse(array({"3", "\"bed\"", item("../up", "bed"), item("a/b", "bed"),
                                       item("ok", "be\\\\d"), item("", "bed"), item("fine", "bed")}));
    EXPECT_EQ(listIds(parsed.lists, "bed"), (std::vector<std::string>{"fine"}));
    // A dropped record must not leave an empty list behind under its own type either.
    EXPECT_EQ(parsed.lists.size(), 1U);
    // ITEMS that is no array gives nothing.
    EXPECT_TRUE(parse(R"({"ID":"x"})").lists.empty());
}

TEST(HouseMallListsTest, TypeListsPutTheHighestPriorityFirst) {
    // Given as 1, 9, 5, -2, so neither the order of the input nor its reverse would pass.
    const Parsed parsed =
        parse(array({item("p1", "chair", R"(,"PRIORITY":"1")"), item("p9", "chair", R"(,"PRIORITY":"9")"),
                     item("p5", "chair", R"(,"PRIORITY":"5")"), item("m2", "chair", R"(,"PRIORITY":"-2")")}));
    EXPECT_EQ(listIds(parsed.lists, "chair"), (std::vector<std::string>{"p9", "p5", "p1", "m2"}));
}

TEST(HouseMallListsTest, SamplesNeverBoughtComeFirstByPriorityThenTheOldestPurchase) {
    // "late" has the highest priority but comes last: having been bought puts it in the second
    // group, where the date decides. There 20260301 goes before 20261201 although "early" has
    // priority 1.
    const Parsed parsed = parse(
        array({item("new3", "sample_house", R"(,"PRIORITY":"3","LAST_BUY_DATE":"19000101000000000")"),
               item("late", "sample_house", R"(,"PRIORITY":"99","LAST_BUY_DATE":"20261201000000000")"),
               item("new7", "sample_house", R"(,"PRIORITY":"7","LAST_BUY_DATE":"19000101000000000")"),
               item("early", "sample_house", R"(,"PRIORITY":"1","LAST_BUY_DATE":"20260301000000000")")}));
    EXPECT_EQ(ids(parsed.houseSamples), (std::vector<std::string>{"new7", "new3", "early", "late"}));
}

// The recommended order is the one of a bubble sort of n passes that swaps neighbours when the left one's
// recommend priority is smaller: descending and stable.
TEST(HouseMallListsTest, RecommendedOrderIsTheBubbleSortsOrder) {
    std::vector<HouseMallItem> items;
    for (int i = 0; i < 200; ++i) {
        HouseMallItem record;
        record.key = HouseItem::Key(std::to_string(i), "bed");
        // Gives values from -5 to 5 in mixed order, repeating every 11 records: 0 and 11 both get
        // -5. With 200 records each value occurs many times, so an unstable sort would show.
        record.recommendPriority = (i * 37) % 11 - 5;
        items.push_back(record);
    }
    // Copied before the sort, so both ways start from the same order.
    std::vector<HouseMallItem> bubbled = items;
    for (size_t pass = 0; pass < bubbled.size(); ++pass) {
        // Written as j + 1 < size because size() - 1 would wrap around for an empty list.
        for (size_t j = 0; j + 1 < bubbled.size(); ++j) {
            // Strictly smaller: neighbours that tie stay as they are, which makes this order
            // stable.
            if (bubbled[j].recommendPriority < bubbled[j + 1].recommendPriority) {
                std::swap(bubbled[j], bubbled[j + 1]);
            }
        }
    }
    HouseMallLists::sortRecommended(items);
    // The ids are unique, so equal id lists prove the order inside each tie as well.
    EXPECT_EQ(ids(items), ids(bubbled));
}

} // namespace

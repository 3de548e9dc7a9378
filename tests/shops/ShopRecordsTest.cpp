// The host's item lists read with type checks, sorted, and summed without overflow.
#include "shops/ShopRecords.h"
#include "shops/RecycleLayer.h"
#include "shops/ShopMoney.h"

#include "common/JsonReader.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// The document is filled in place and returned by move, since a rapidjson document can't be
// copied. The outcome of the parse isn't checked here, so a typo in a raw string shows up only as
// a failed expectation on the lists read from it.
rapidjson::Document parse(const std::string& text) {
    rapidjson::Document document;
    JsonReader::parse(document, text);
    return document;
}

TEST(ShopRecordsTest, OwnedElementsReadEveryMemberAsAStringWithDefaultsForWrongTypes) {
    const auto document = parse(R"({"ITEMS":[
        {"SEX":"boy","TYPE":"shirt","NAME":"1","SOURCE":"gift","DATE":"2","NUMBER":"3","RECYCLE_RATE":"0.5","PRICE":"40","PRICE_TYPE":"diamond","SALE_STATE":"sys"},
        {"SEX":"boy","TYPE":"shirt","NAME":"2","SOURCE":7,"DATE":{},"NUMBER":3,"RECYCLE_RATE":0.5,"PRICE":[1],"PRICE_TYPE":"candy"},
        {"SEX":"girl","TYPE":"hair","NAME":"3","SOURCE":"sysGift","NUMBER":"x","PRICE":"-5"}]})");
    // The last argument picks the members that make the key: CLOTHES takes SEX, TYPE and NAME, PET
    // takes SPECIES, TYPE and ID, and ESTATE takes TYPE and ID.
    const auto items = ShopRecords::readOwned(document, "ITEMS", ShopRecords::CLOTHES);
    // ASSERT stops the test here, because the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[0].key, FigureKey("boy", "shirt", "1"));
    EXPECT_EQ(items[0].source, ShopRecords::SOURCE_GIFT);
    EXPECT_EQ(items[0].number, 3);
    EXPECT_FLOAT_EQ(items[0].recycleRate, 0.5f);
    EXPECT_EQ(items[0].price, 40);
    EXPECT_TRUE(items[0].isDiamond);
    // This element has SALE_STATE "sys"; the second one has no SALE_STATE and is recyclable.
    EXPECT_FALSE(items[0].recyclable);
    // Numbers instead of texts read as absent.
    EXPECT_EQ(items[1].source, 0);
    EXPECT_EQ(items[1].date, "");
    EXPECT_EQ(items[1].number, 0);
    EXPECT_FLOAT_EQ(items[1].recycleRate, 0.0f);
    EXPECT_EQ(items[1].price, 0);
    EXPECT_FALSE(items[1].isDiamond);
    EXPECT_TRUE(items[1].recyclable);
    EXPECT_EQ(items[2].source, ShopRecords::SOURCE_SYS_GIFT);
    EXPECT_EQ(items[2].number, 0);
    // A negative price passes through reading unchanged. RecycleLayer::unitPayout is what turns it
    // into 0, as its "negative" case shows.
    EXPECT_EQ(items[2].price, -5);
}

TEST(ShopRecordsTest, ElementsThatCouldSteerAPathOrAreNoObjectsAreSkipped) {
    struct Case {
        const char* id;
        std::string element;
    };
    const Case cases[] = {
        {"dotdot", R"({"SEX":"boy","TYPE":"shirt","NAME":".."})"},
        {"slash", R"({"SEX":"boy","TYPE":"a/b","NAME":"1"})"},
        {"backslash", R"({"SEX":"bo\\y","TYPE":"shirt","NAME":"1"})"},
        {"nul", R"({"SEX":"boy","TYPE":"shirt","NAME":"1\u00002"})"},
        {"missingId", R"({"SEX":"boy","TYPE":"shirt"})"},
        {"numberId", R"({"SEX":"boy","TYPE":"shirt","NAME":12})"},
        {"notAnObject", R"("shirt")"},
        {"array", R"([1,2])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The bad element stands in front of a good one, so a size of 1 with id "ok" shows that it
        // was skipped without ending the read.
        const auto document =
            parse(R"({"FIGURES":[)" + c.element + R"(,{"SEX":"boy","TYPE":"shirt","NAME":"ok"}]})");
        const auto owned = ShopRecords::readOwned(document, "FIGURES", ShopRecords::CLOTHES);
        ASSERT_EQ(owned.size(), 1U);
        EXPECT_EQ(owned[0].key.getId(), "ok");
        EXPECT_EQ(ShopRecords::readSale(document, "FIGURES", ShopRecords::CLOTHES).size(), 1U);
    }
    // The last text has an array as its root. rapidjson asserts on a member lookup in a value that
    // is no object, so the root's type has to be checked before the list is looked up.
    for (const char* list : {R"({"FIGURES":{}})", R"({"FIGURES":"x"})", R"({})", R"([])"}) {
        SCOPED_TRACE(list);
        EXPECT_TRUE(ShopRecords::readOwned(parse(list), "FIGURES", ShopRecords::CLOTHES).empty());
    }
}

TEST(ShopRecordsTest, AListLongerThanTheCapIsCutThere) {
    std::string text = R"({"ITEMS":[)";
    // Ids equal positions, so the last id kept, MAX_LIST_ITEMS - 1, proves that the three surplus
    // elements are dropped from the end.
    const size_t count = ShopRecords::MAX_LIST_ITEMS + 3;
    for (size_t i = 0; i < count; ++i) {
        text += std::string(i > 0 ? "," : "") + R"({"TYPE":"house","ID":")" + std::to_string(i) + R"("})";
    }
    const auto document = parse(text + "]}");
    const auto items = ShopRecords::readSale(document, "ITEMS", ShopRecords::ESTATE);
    ASSERT_EQ(items.size(), ShopRecords::MAX_LIST_ITEMS);
    EXPECT_EQ(items.back().key.getId(), std::to_string(ShopRecords::MAX_LIST_ITEMS - 1));
}

TEST(ShopRecordsTest, RatesThatAreNotFiniteOrNegativeReadAsZero) {
    // "1e40" is a valid number but beyond the largest float, about 3.4e38, so it counts as not
    // finite like "inf". NaN fails every comparison, so a test for negative rates alone would let
    // it through.
    const struct {
        const char* text;
        float rate;
    } cases[] = {{"0.3", 0.3f}, {"1", 1.0f}, {"nan", 0}, {"-0.5", 0},
                 {"inf", 0},    {"1e40", 0}, {"", 0},    {"abc", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FLOAT_EQ(ShopRecords::readRate(c.text), c.rate);
    }
}

TEST(ShopRecordsTest, SaleElementsReadStatesPriceTypesAndOwnership) {
    const auto document = parse(R"({"ITEMS":[
        {"SPECIES":"cat","TYPE":"dress","ID":"1","NAME":"Red","SALE_STATE":"gift","PRIORITY":"5","PRICE":"10","PRICE_TYPE":"candy","IS_OWNED":"true"},
        {"SPECIES":"cat","TYPE":"dress","ID":"2","SALE_STATE":"new","PRIORITY":"9","PRICE_TYPE":"diamond"},
        {"SPECIES":"cat","TYPE":"dress","ID":"3","SALE_STATE":"","PRIORITY":"1","PRICE_TYPE":"gold","IS_OWNED":"TRUE"}]})");
    auto items = ShopRecords::readSale(document, "ITEMS", ShopRecords::PET);
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[0].name, "Red");
    EXPECT_EQ(items[0].saleState, ShopRecords::SALE_STATE_GIFT);
    EXPECT_FALSE(items[0].isDiamond);
    EXPECT_TRUE(items[0].isOwned);
    EXPECT_EQ(items[1].saleState, ShopRecords::SALE_STATE_NEW);
    EXPECT_TRUE(items[1].isDiamond);
    EXPECT_EQ(items[2].saleState, ShopRecords::SALE_STATE_NONE);
    // "gold" reads as diamond too; of the three price types here only "candy" doesn't.
    EXPECT_TRUE(items[2].isDiamond);
    // The match on IS_OWNED is case sensitive: "true" counts, "TRUE" doesn't.
    EXPECT_FALSE(items[2].isOwned);
    // Reading keeps the host's order, priorities 5, 9, 1; sorting is a separate step that puts the
    // highest first.
    ShopRecords::sortSale(items);
    EXPECT_EQ(items[0].priority, 9);
    EXPECT_EQ(items[1].priority, 5);
    EXPECT_EQ(items[2].priority, 1);
}

TEST(ShopRecordsTest, OwnedListsPutTheNewestDateFirst) {
    // The dates have equal lengths, so text order and time order agree: ids 2, 3, 1 from newest to
    // oldest.
    const auto document = parse(R"({"ITEMS":[{"TYPE":"house","ID":"1","DATE":"20150101000000000"},
        {"TYPE":"house","ID":"2","DATE":"20160101000000000"},{"TYPE":"garden","ID":"3","DATE":"20151231000000000"}]})");
    auto items = ShopRecords::readOwned(document, "ITEMS", ShopRecords::ESTATE);
    ShopRecords::sortOwned(items);
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[0].key, FigureKey("estate", "house", "2"));
    EXPECT_EQ(items[1].key.getId(), "3");
    EXPECT_EQ(items[2].key.getId(), "1");
}

TEST(ShopMoneyTest, TotalsAreSummedInSixtyFourBitsAndCapped) {
    ShopMoney::Total total;
    total.add(INT_MAX - 1);
    total.add(INT64_MAX);
    // Each added amount is cut to INT_MAX, but the sum is not: 2147483646 + 2147483647 =
    // 4294967293. The expected value is widened before it is doubled, or the int product would
    // overflow.
    EXPECT_EQ(total.value(), int64_t{INT_MAX} * 2 - 1);
    EXPECT_EQ(total.shown(), INT_MAX);
    // The whole total is compared, not the shown one, which is cut to INT_MAX and would make this
    // purchase look affordable.
    EXPECT_FALSE(ShopMoney::isEnough(INT_MAX, total.value()));
    EXPECT_TRUE(ShopMoney::isEnough(INT_MAX, INT_MAX));
    total.take(INT_MAX);
    EXPECT_EQ(total.value(), INT_MAX - 1);
    ShopMoney::Total small;
    small.add(-100);
    // A negative amount adds nothing, and taking 9 from 5 below stops at 0.
    EXPECT_EQ(small.value(), 0);
    small.add(5);
    small.take(9);
    EXPECT_EQ(small.value(), 0);
}

TEST(RecycleLayerPayoutTest, OneUnitPaysTheCeilingOfTheSinglePrecisionProduct) {
    // The product must stay in float. 0.3f is slightly above 0.3: times 30 it rounds to exactly 9
    // and pays 9, where a double product would pay 10; times 100 it rounds to just above 30 and
    // pays 31.
    const struct {
        const char* id;
        int price;
        float rate;
        int64_t payout;
    } cases[] = {
        {"plain", 30, 0.3f, 9},     {"ceiling", 10, 0.25f, 3},
        {"float", 100, 0.3f, 31},   {"free", 0, 0.5f, 0},
        {"negative", -10, 0.5f, 0}, {"huge", INT_MAX, 2.0f, ShopMoney::MAX_AMOUNT},
        {"nanRate", 5, NAN, 0},     {"infRate", 5, INFINITY, ShopMoney::MAX_AMOUNT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // NaN, infinite and oversized products need their own answers before the conversion,
        // because converting such a float to an integer is undefined.
        EXPECT_EQ(RecycleLayer::unitPayout(c.price, c.rate), c.payout);
    }
}

} // namespace

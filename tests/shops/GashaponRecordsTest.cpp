// The capsule machines and prizes as the host lists them: keys by prize type, orders, the collected
// share, and members that are missing, of another type or near the limits.
#include "shops/Gashapon.h"

#include "common/JsonReader.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// The output vector starts with one default machine, so the counts in the tests also prove that
// parsing replaces old content: "[]" must give 0 entries, where appending would leave 1.
std::vector<GashaponEgg> parseEggs(const std::string& text) {
    rapidjson::Document document;
    JsonReader::parse(document, text);
    std::vector<GashaponEgg> eggs{GashaponEgg{}};
    Gashapon::parseEggList(document, eggs);
    return eggs;
}

// Seeded like parseEggs: one input prize must end as a list of exactly 1, not 2.
std::vector<GashaponAward> parseAwards(const std::string& text) {
    rapidjson::Document document;
    JsonReader::parse(document, text);
    std::vector<GashaponAward> awards{GashaponAward{}};
    Gashapon::parseAwardList(document, awards, "E9");
    return awards;
}

// Both keys are compared in every row, so a value that lands in the wrong key fails as surely as
// one that is lost. A default-constructed key stands for "not filled".
TEST(GashaponRecordsTest, ThePrizeTypeDecidesWhichKeyTheItemFills) {
    struct Case {
        const char* id;
        const char* type;
        const char* item;
        Furniture::Key furniture;
        FigureKey figure;
    };
    // Clothing takes its third part from NAME and ignores the ID "x", while a pet dress takes it
    // from ID and its first part from SPECIES. A house item has no such member, so "estate" is
    // supplied by the parser.
    const Case cases[] = {
        {"furniture", "furniture", R"({"TYPE":"bed","ID":"31"})",
         Furniture::Key(Furniture::Key::INVALID_ROOM, "bed", "31"), FigureKey()},
        {"clothing", "clothing", R"({"SEX":"girl","TYPE":"shirt","NAME":"6201","ID":"x"})", Furniture::Key(),
         FigureKey("girl", "shirt", "6201")},
        {"petDress", "petDress", R"({"SPECIES":"cat","TYPE":"dress","ID":"7101"})", Furniture::Key(),
         FigureKey("cat", "dress", "7101")},
        {"house", "house", R"({"TYPE":"house","ID":"8001"})", Furniture::Key(),
         FigureKey("estate", "house", "8001")},
        {"other type", "sticker", R"({"TYPE":"bed","ID":"31"})", Furniture::Key(), FigureKey()},
        {"item no object", "clothing", R"("shirt")", Furniture::Key(), FigureKey()},
        {"untyped item members", "petDress", R"({"SPECIES":1,"TYPE":["dress"],"ID":null})", Furniture::Key(),
         FigureKey()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The item is spliced in without added quotes, so a row can supply any JSON value, such as
        // the bare string in "item no object".
        const auto awards = parseAwards(std::string(R"([{"SEQ":"1","AWARD_ID":"A1","TYPE":")") + c.type +
                                        R"(","ITEM":)" + c.item + "}]");
        ASSERT_EQ(awards.size(), 1U);
        EXPECT_EQ(awards[0].furnitureKey, c.furniture);
        EXPECT_EQ(awards[0].figureKey, c.figure);
        // The type text is kept even when it selects no key, as with "sticker".
        EXPECT_EQ(awards[0].type, c.type);
    }
}

// The input order matches neither expected order: priorities 3, 9, 5 must come out as b, c, a, and
// the prizes of b arrive as 3, 1, 2.
TEST(GashaponRecordsTest, MachinesComeHighestPriorityFirstAndPrizesAscendingBySeq) {
    const auto eggs = parseEggs(
        R"([{"EGG_ID":"a","PRIORITY":"3"},{"EGG_ID":"b","PRIORITY":"9","AWARD_LIST":[{"SEQ":"3","AWARD_ID":"p3"},)"
        R"({"SEQ":"1","AWARD_ID":"p1"},{"SEQ":"2","AWARD_ID":"p2"}]},{"EGG_ID":"c","PRIORITY":"5"}])");
    ASSERT_EQ(eggs.size(), 3U);
    EXPECT_EQ(eggs[0].eggId, "b");
    EXPECT_EQ(eggs[1].eggId, "c");
    EXPECT_EQ(eggs[2].eggId, "a");
    ASSERT_EQ(eggs[0].awardList.size(), 3U);
    EXPECT_EQ(eggs[0].awardList[0].awardId, "p1");
    EXPECT_EQ(eggs[0].awardList[2].awardId, "p3");
}

TEST(GashaponRecordsTest, MachineMembersAreReadAsTheirTextsSay) {
    const auto eggs = parseEggs(
        R"([{"EGG_ID":"E01","NAME":"Sea","EGG_TAG":"new","HAS_TWISTED":"true","BACKGROUND_COLOR":"10203040",)"
        R"("OWNBG_COLOR":"123","OWNTEXT_COLOR":"ffffff80","BALANCE_TYPE":"diamond","CURRENT_PRICE":"30",)"
        R"("ORIGINAL_PRICE":"2147483647","FIRST_PRICE":"10","AGAIN_PRICE":"25","TENTIMES_PRICE":"280",)"
        R"("TENTIMESAGAIN_PRICE":"99999999999","IS_HOT":"TRUE","HOT_PRIORITY":"-4"}])");
    ASSERT_EQ(eggs.size(), 1U);
    const GashaponEgg& egg = eggs[0];
    EXPECT_TRUE(egg.hasTwisted);
    // Eight hex digits are read as red, green, blue and alpha, two digits each.
    EXPECT_EQ(egg.backgroundColor, (engine::Color4B{0x10, 0x20, 0x30, 0x40}));
    // "123" is too short for that form and falls back to white.
    EXPECT_EQ(egg.ownBgColor, engine::Color4B::WHITE);
    EXPECT_EQ(egg.ownTextColor, (engine::Color4B{255, 255, 255, 0x80}));
    EXPECT_EQ(egg.balanceType, GashaponEgg::DIAMOND);
    // The machine has been drawn from, so the first-draw price of 10 no longer applies and
    // CURRENT_PRICE is used.
    EXPECT_EQ(egg.oncePrice(), 30);
    // 99999999999 does not fit an int and is clamped to the largest one.
    EXPECT_EQ(egg.tenTimesAgainPrice, INT_MAX);
    // Ten times the largest list price does not wrap.
    EXPECT_EQ(egg.tenTimesListPrice(), static_cast<int64_t>(INT_MAX) * 10);
    // The flag text is case-sensitive: "true" set hasTwisted above, but "TRUE" does not count.
    EXPECT_FALSE(egg.isHot);
    EXPECT_EQ(egg.hotPriority, -4);
}

TEST(GashaponRecordsTest, BadListsAndMembersReadAsEmpty) {
    struct Case {
        const char* id;
        const char* list;
        size_t count;
    };
    // Only a list that is no array gives nothing. Inside an array each element keeps its place, so
    // the five mixed elements give five machines, the unusable ones with default values.
    const Case cases[] = {
        {"no array", R"({"EGG_ID":"E01"})", 0},
        {"empty", "[]", 0},
        {"elements of other types", R"([1,"E01",null,[],{"EGG_ID":"E02"}])", 5},
        {"numbers instead of texts",
         R"([{"EGG_ID":7,"PRIORITY":9,"HAS_TWISTED":true,"AWARD_LIST":{"SEQ":"1"}}])", 1},
        {"hostile id", R"([{"EGG_ID":"../../etc","AWARD_LIST":[{"AWARD_ID":"/passwd"}]}])", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto eggs = parseEggs(c.list);
        ASSERT_EQ(eggs.size(), c.count);
        for (const GashaponEgg& egg : eggs) {
            // A JSON number or boolean is not converted: PRIORITY 9 reads as 0 and HAS_TWISTED
            // true as false.
            EXPECT_EQ(egg.priority, 0);
            EXPECT_FALSE(egg.hasTwisted);
            EXPECT_TRUE(egg.posterPath.empty());
            for (const GashaponAward& award : egg.awardList) {
                EXPECT_TRUE(award.picturePath.empty());
            }
        }
    }
}

TEST(GashaponRecordsTest, TheCollectedShareCountsOwnedPrizes) {
    struct Case {
        const char* id;
        std::vector<int> numbers;
        int percentage;
    };
    // The share counts kinds of prize, not copies: {0, 2, 1, 0} has 2 of 4 kinds owned, so 50, and
    // {5, 0, 0} gives 100 / 3, cut to 33. An empty list must give 0 without dividing by its size.
    const Case cases[] = {
        {"half", {0, 2, 1, 0}, 50}, {"none owned", {0, 0, 0}, 0},
        {"no prizes", {}, 0},       {"one of three truncates", {5, 0, 0}, 33},
        {"all", {1, 1}, 100},       {"negative is not owned", {-3, 1}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        GashaponEgg egg;
        for (int number : c.numbers) {
            GashaponAward award;
            award.number = number;
            egg.awardList.push_back(award);
        }
        EXPECT_EQ(egg.collectedPercentage(), c.percentage);
    }
}

} // namespace

// The decorating screen's bookkeeping apart from any view: owned lists, used counts, archive filtering and
// comparison, and the layout texts the host stores.
#include "house/dress/HouseDressRecords.h"

#include "common/JsonReader.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PosKey = HouseItem::PosKey;

// Checks the bookkeeping on plain values, with no scene or host: JSON text is parsed into item
// lists or archives, placed pieces are built as PosKey records, and the ledger's functions are
// called on them directly. One owned item is listed under several names, its type and its first
// categories, so a change to its used count has to reach each of those lists. Most tests run a
// table of named cases, and SCOPED_TRACE puts the case's name into a failure.
rapidjson::Document parse(const std::string& text) {
    rapidjson::Document document;
    JsonReader::parse(document, text);
    return document;
}

// Writes numbers as texts too, the form in which the ledger reads them; a bare JSON number counts
// as a wrong type.
std::string owned(const std::string& id, const std::string& type, const std::string& date,
                  const std::string& number) {
    return R"({"ID":")" + id + R"(","TYPE":")" + type + R"(","DATE":")" + date +
           R"(","NAME":"n","SALE_STATE":"normal","PRICE":"10","PRICE_TYPE":"candy","NUMBER":")" + number +
           R"(","RECYCLE_RATE":"0.5"})";
}

// "[a,b,...]".
std::string jsonArray(std::initializer_list<std::string> elements) {
    std::string text = "[";
    for (const std::string& element : elements) {
        // The opening bracket alone has length 1, so a greater length means an element is already
        // there and a comma is due.
        if (text.size() > 1) {
            text += ",";
        }
        text += element;
    }
    text += "]";
    return text;
}

// The default position lets tests that only count pieces leave out coordinates, while the
// comparison and layout tests pass their own.
PosKey placed(const std::string& tag, const std::string& id, const std::string& type, float x = 1,
              float y = 1) {
    PosKey key;
    key.tag = tag;
    key.id = id;
    key.type = type;
    key.x = x;
    key.y = y;
    key.z = -1;
    return key;
}

// A list that does not exist gives an empty result, so a missing category shows up as a readable
// mismatch instead of an exception from the lookup.
std::vector<std::string> keysOf(const HouseDressLists& lists, const std::string& name) {
    std::vector<std::string> keys;
    const auto found = lists.find(name);
    if (found != lists.end()) {
        for (const HouseDressItem& item : found->second) {
            keys.push_back(item.key.id + "/" + item.key.type);
        }
    }
    return keys;
}

TEST(HouseDressLedgerTest, OwnedItemsGoToTheirTypeAndFirstCategoriesNewestFirst) {
    // Hostile or untyped elements are skipped; members of other types read as empty texts.
    const rapidjson::Document items = parse(jsonArray(
        {owned("A", "bed", "20260101000000000", "1"), owned("B", "bed", "20260301000000000", "2"),
         owned("C", "plant", "20260201000000000", "1"), owned("D", "swing", "20260401000000000", "1"),
         R"({"ID":"../x","TYPE":"bed"})", R"({"ID":"E"})", R"({"ID":7,"TYPE":"bed"})", R"("text")",
         R"({"ID":"F","TYPE":"chair","NUMBER":5,"PRICE_TYPE":"diamond","SALE_STATE":"sys"})"}));
    // B from March comes before A from January. F has no DATE and therefore ends up last among the
    // functional items.
    const HouseDressLists lists = HouseDressLedger::parseItems(items);
    struct Case {
        const char* id;
        const char* list;
        std::vector<std::string> keys;
    };
    // A plant belongs to both scenes, so C appears under the house and the roof. A swing belongs
    // to the roof only, so D is found there and under its own type.
    const Case cases[] = {
        {"typeList", "bed", {"B/bed", "A/bed"}},
        {"houseFunctional", "house_functional_1", {"B/bed", "A/bed", "F/chair"}},
        {"bothScenes", "roof_decorative_1", {"C/plant"}},
        {"houseDecorative", "house_decorative_1", {"C/plant"}},
        {"roofOnly", "roof_functional_1", {"D/swing"}},
        {"noHouseList", "swing", {"D/swing"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(keysOf(lists, c.list), c.keys);
    }
    const HouseDressItem& chair = lists.at("chair").front();
    // NUMBER was the JSON number 5, not a text, so it reads as empty and the count becomes 0.
    EXPECT_EQ(chair.number, 0);
    EXPECT_TRUE(chair.isDiamond);
    // This entry has the sale state "sys" and no recycle rate, unlike the ones made by owned.
    EXPECT_FALSE(chair.recyclable);
}

TEST(HouseDressLedgerTest, UsedCountsComeFromBothLayoutsAndTapsStayWithinTheOwnedNumber) {
    HouseDressLists lists = HouseDressLedger::parseItems(
        parse(jsonArray({owned("A", "plant", "1", "2"), owned("B", "bed", "2", "1")})));
    // The counts add up both layouts: plant A stands once in each, giving 2, and bed B twice in
    // the first, giving 2 although only one is owned.
    HouseDressLedger::recount(lists,
                              {placed("1", "A", "plant"), placed("2", "B", "bed"), placed("3", "B", "bed")},
                              {placed("4", "A", "plant")});
    // The layouts may hold more pieces than owned.
    EXPECT_EQ(lists.at("bed").front().usedNum, 2);
    EXPECT_EQ(lists.at("roof_decorative_1").front().usedNum, 2);

    struct Step {
        const char* id;
        const char* type;
        int delta;
        int expected;
    };
    // The steps share the same lists, so their order matters: the count starts at 2, stays 2 at
    // the cap, falls to 1, then 0, and stays 0.
    const Step steps[] = {{"capped", "plant", 1, 2},
                          {"down", "plant", -1, 1},
                          {"zero", "plant", -1, 0},
                          {"floor", "plant", -1, 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.id);
        // Changes are returned for all three lists even when the cap or the floor leaves the count
        // as it was, so a caller cannot take a non-empty result as proof of a new value.
        const auto changes = HouseDressLedger::use(lists, {"A", step.type}, step.delta);
        // The type's list and both first categories.
        EXPECT_EQ(changes.size(), 3U);
        for (const char* list : {"plant", "house_decorative_1", "roof_decorative_1"}) {
            EXPECT_EQ(lists.at(list).front().usedNum, step.expected) << list;
        }
    }
    // An ID that is not owned is in no list, so there is nothing to report.
    EXPECT_TRUE(HouseDressLedger::use(lists, {"Z", "plant"}, 1).empty());
}

TEST(HouseDressLedgerTest, ArchivesApplyOnlyThePiecesTheOtherMapLeavesFree) {
    const HouseDressLists lists = HouseDressLedger::parseItems(
        parse(jsonArray({owned("A", "plant", "1", "2"), owned("B", "bed", "1", "1")})));
    // Two plants and a bed match the owned stock exactly, and the chair U is not owned, so it is
    // dropped in every case.
    const std::vector<PosKey> archive = {placed("1", "A", "plant"), placed("2", "A", "plant"),
                                         placed("3", "B", "bed"), placed("4", "U", "chair")};
    struct Case {
        const char* id;
        std::vector<PosKey> other;
        std::vector<std::string> tags;
    };
    // With one plant on the other map, 2 - 1 = 1 is free: the archive's first plant, tag 1, takes
    // it, tag 2 is left out, and the bed with tag 3 is unaffected.
    const Case cases[] = {
        {"freeMap", {}, {"1", "2", "3"}},
        {"oneOnOtherMap", {placed("9", "A", "plant")}, {"1", "3"}},
        {"allOnOtherMap",
         {placed("8", "A", "plant"), placed("9", "A", "plant"), placed("7", "B", "bed")},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<std::string> tags;
        // No recount runs in this test, so the pieces already taken are told to the filter only
        // through c.other.
        for (const PosKey& item : HouseDressLedger::filterUsedKey(lists, c.other, archive)) {
            tags.push_back(item.tag);
        }
        EXPECT_EQ(tags, c.tags);
    }
}

TEST(HouseDressLedgerTest, LayoutComparisons) {
    PosKey carpet = placed("c", "A", "carpet");
    // Differs from the first carpet in tag and position but has the same ID, which is all that
    // counts for a carpet.
    PosKey otherCarpet = placed("c2", "A", "carpet", 5, 5);
    HouseDressArchive archive;
    archive.furnitureSet = {placed("1", "A", "plant"), carpet};
    struct Case {
        const char* id;
        std::vector<PosKey> items;
        bool same;
    };
    // For a plant, the tag and the position count as well: moving it from x 1 to x 2 or renaming
    // tag 1 to 2 makes the layout a different one.
    const Case cases[] = {
        {"equal", {placed("1", "A", "plant"), carpet}, true},
        {"decorationByIdOnly", {placed("1", "A", "plant"), otherCarpet}, true},
        {"moved", {placed("1", "A", "plant", 2, 1), carpet}, false},
        {"otherTag", {placed("2", "A", "plant"), carpet}, false},
        {"otherCount", {placed("1", "A", "plant")}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(HouseDressLedger::isSameLayout(c.items, archive), c.same);
    }
    // Only the number of pieces per item matters here, so other tags, positions and order still
    // compare as equal.
    EXPECT_TRUE(HouseDressLedger::isSameUsedNum({placed("1", "A", "plant"), placed("2", "B", "bed")},
                                                {placed("9", "B", "bed", 4, 4), placed("8", "A", "plant")}));
    // The same item on both sides, but two pieces against one, so the count decides and not the
    // set of IDs.
    EXPECT_FALSE(HouseDressLedger::isSameUsedNum({placed("1", "A", "plant"), placed("2", "A", "plant")},
                                                 {placed("1", "A", "plant")}));
}

TEST(HouseDressLedgerTest, LayoutTextsCutCoordinatesTowardZero) {
    // These values tell cutting from rounding down: -0.5 must become 0 and -1.7 must become -1,
    // where rounding down would give -1 and -2.
    PosKey item = placed("t", "A", "bed", 3.9f, -0.5f);
    item.z = -1.7f;
    item.flippingX = true;
    // Converting NaN or a float beyond the int range is undefined in C++, so such values need
    // handling first: NaN is written as 0 and 1e20 as the largest 32-bit int.
    PosKey odd = placed("u", "B", "chair", std::numeric_limits<float>::quiet_NaN(), 1e20f);
    // The document serves only as the owner of the allocator; the array's memory lives there, so
    // the document must outlast the array.
    rapidjson::Document document(rapidjson::kObjectType);
    rapidjson::Value array = HouseDressLedger::writeLayout({item, odd}, document.GetAllocator());
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    array.Accept(writer);
    EXPECT_STREQ(
        buffer.GetString(),
        R"([{"TAG":"t","TYPE":"bed","ID":"A","X":"3","Y":"0","Z":"-1","FLIPPINGX":"true"},)"
        R"({"TAG":"u","TYPE":"chair","ID":"B","X":"0","Y":"2147483647","Z":"-1","FLIPPINGX":"false"}])");
}

TEST(HouseDressLedgerTest, ArchivesAreSortedOldestFirstWithSafeCaptions) {
    const rapidjson::Document items = parse(
        R"([{"DATE":"20260301101500000","LOCATION":"roof","PREVIEW_ABS_PATH":"/p/b.jpg","FURNITURE_SET":[{"TAG":"1","TYPE":"plant","ID":"A","X":"2.7","Y":"3","Z":"-1","FLIPPINGX":"true"}]},)"
        R"({"DATE":"2026","LOCATION":"house"},7,)"
        R"({"DATE":"20260101080000000","FURNITURE_SET":"none"}])");
    const std::vector<HouseDressArchive> archives = HouseDressArchive::parseList(items);
    // Of four elements only the bare 7 is dropped. A missing LOCATION or a FURNITURE_SET that is
    // no array does not cost an archive its place.
    ASSERT_EQ(archives.size(), 3U);
    // Dates are compared as texts, so "2026", being a prefix of the longer ones, comes first.
    EXPECT_EQ(archives[0].date, "2026");
    // Too short to be split into day and time, the date is shown unchanged; a full one such as
    // 20260101080000000 becomes 2026-01-01 08:00.
    EXPECT_EQ(archives[0].caption(), "2026");
    EXPECT_EQ(archives[1].furnitureSet.size(), 0U);
    EXPECT_EQ(archives[1].caption(), "2026-01-01 08:00");
    ASSERT_EQ(archives[2].furnitureSet.size(), 1U);
    const PosKey& item = archives[2].furnitureSet[0];
    // Coordinates are cut on reading as well, so the text "2.7" gives 2.
    EXPECT_EQ(item.x, 2.0f);
    EXPECT_TRUE(item.flippingX);
    // The piece itself names no scene; it takes over the archive's LOCATION, here "roof".
    EXPECT_EQ(item.scene, PosKey::ROOF);
}

} // namespace

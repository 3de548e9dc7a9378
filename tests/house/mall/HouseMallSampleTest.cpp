// Sample configurations as the mall, its checkout and the previews read them, and the layout save that
// dresses the house or the roof with a sample.
#include "HouseMallTestScene.h"

#include "common/JsonUtils.h"
#include "house/mall/HouseMallSample.h"

namespace {

using housemalltest::HouseMallTestScene;

class HouseMallSampleTest : public HouseMallTestScene {};

TEST_F(HouseMallSampleTest, ReadsThePartsOfASampleInFileOrder) {
    // Called on the class, with no mall loaded: reading a configuration needs just the key.
    const std::vector<HouseItem::PosKey> parts =
        HouseMall::parseSampleConfig(HouseItem::Key("rs01", "sample_roof"));
    // Stops the test here on a wrong count, because the loop below indexes parts by the expected
    // list.
    ASSERT_EQ(parts.size(), 4U);
    // The tags number the parts from 0 in file order. The plant hm182 stands in two places and
    // stays two parts; merging is left to groupParts.
    const struct {
        const char* tag;
        const char* type;
        const char* id;
        float x;
        float y;
        float z;
    } expected[] = {{"sample_0", "swing", "hm201", 2, 2, -1},
                    {"sample_1", "plant", "hm182", 0, 0, -1},
                    {"sample_2", "plant", "hm182", 7, 0, -1},
                    {"sample_3", "decoration", "hm181", 5, 5, -1}};
    for (size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(expected[i].tag);
        EXPECT_EQ(parts[i].tag, expected[i].tag);
        EXPECT_EQ(parts[i].type, expected[i].type);
        EXPECT_EQ(parts[i].id, expected[i].id);
        EXPECT_EQ(parts[i].x, expected[i].x);
        EXPECT_EQ(parts[i].y, expected[i].y);
        EXPECT_EQ(parts[i].z, expected[i].z);
        // Every part stands on the house map, roof samples too, with the empty date.
        EXPECT_EQ(parts[i].scene, HouseItem::PosKey::HOUSE);
        EXPECT_EQ(parts[i].date, "00000000000000000");
    }
    // The eighth part of hs01 is its door, the one that is mirrored along with the second chair.
    EXPECT_TRUE(HouseMall::parseSampleConfig(HouseItem::Key("hs01", "sample_house"))[7].flippingX);
    EXPECT_EQ(HouseMall::constructSampleSuffixPath(HouseItem::Key("hs01", "sample_house"), "preview.png"),
              "house/hs01/sample_house/preview.png");
}

TEST_F(HouseMallSampleTest, AMissingOrHostileSampleHasNoParts) {
    // An id that climbs, a type that climbs and an empty key must end like the sample that doesn't
    // exist: with an empty list.
    for (const HouseItem::Key& key :
         {HouseItem::Key("nothing", "sample_house"), HouseItem::Key("../hs01", "sample_house"),
          HouseItem::Key("hs01", "../sample_house"), HouseItem::Key("", "")}) {
        SCOPED_TRACE(housemalltest::cat(key.id, " ", key.type));
        EXPECT_TRUE(HouseMall::parseSampleConfig(key).empty());
    }
}

TEST_F(HouseMallSampleTest, GroupsTheSamePartIntoOneRowAndCountsItsPriceEachTime) {
    HouseMallLists::SaleLists lists;
    lists["bed"] = {HouseMall::Item(HouseItem::Key("b", "bed"), "Bed", 1, HouseMallItem::SALE_NONE, 300,
                                    HouseMallItem::CANDY, 0, 0, false, 0, "")};
    lists["chair"] = {HouseMall::Item(HouseItem::Key("c", "chair"), "Chair", 1, HouseMallItem::SALE_NONE, 7,
                                      HouseMallItem::DIAMOND, 0, 0, false, 0, "")};
    // Grouping goes by id and type, so position and tag keep their defaults.
    const auto part = [](const std::string& id, const std::string& type) {
        HouseItem::PosKey key;
        key.id = id;
        key.type = type;
        return key;
    };
    // "x" is missing from the list of beds and "sofa" has no list at all. Both are left out of the
    // rows and of the price.
    const HouseMallSample::Rows grouped = HouseMallSample::groupParts(
        {part("c", "chair"), part("b", "bed"), part("b", "bed"), part("x", "bed"), part("c", "sofa")}, lists);
    // The bed comes first although the chair was given first: rows are ordered by id, then type.
    ASSERT_EQ(grouped.rows.size(), 2U);
    EXPECT_EQ(grouped.rows[0].key, HouseItem::Key("b", "bed"));
    EXPECT_EQ(grouped.rows[0].ownNum, 2);
    EXPECT_EQ(grouped.rows[1].key, HouseItem::Key("c", "chair"));
    EXPECT_EQ(grouped.rows[1].ownNum, 1);
    // The sum is 607, candy and diamonds added as plain numbers, so it serves for comparison and
    // not as a charge.
    EXPECT_EQ(grouped.fullPrice, 2 * 300 + 7);
}

TEST_F(HouseMallSampleTest, TheLayoutSaveNamesTheSamplesMapAndItsParts) {
    // The type in the key chooses both the member and the follow-up: sample_house gives
    // HOUSE_ITEMS and dress_house. A sample without parts still gets its array, empty.
    const struct {
        const char* id;
        HouseItem::Key key;
        std::string text;
    } cases[] = {
        {"house", HouseItem::Key("hs03", "sample_house"),
         R"({"HOUSE_ITEMS":[{"TAG":"sample_0","TYPE":"chair","ID":"hm112","X":"5","Y":"5","Z":"-1","FLIPPINGX":"false"}],)"
         R"("AFTER_SAVE":"dress_house","OPERATION":"saveItems"})"},
        {"missing", HouseItem::Key("none", "sample_roof"),
         R"({"ROOF_ITEMS":[],"AFTER_SAVE":"dress_roof","OPERATION":"saveItems"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const rapidjson::Document content =
            HouseMallSample::dressContent(c.key, HouseMall::parseSampleConfig(c.key));
        // Comparing the whole text also fixes the order of the members and that numbers and flags
        // are sent as strings.
        EXPECT_EQ(tivoro::jsonValueToString(content), c.text);
    }
    const rapidjson::Document roof =
        HouseMallSample::dressContent(HouseItem::Key("rs01", "sample_roof"),
                                      HouseMall::parseSampleConfig(HouseItem::Key("rs01", "sample_roof")));
    // The parts of a roof sample carry the house scene, as tested above, so the map must come from
    // the sample's type and not from its parts.
    EXPECT_TRUE(roof.HasMember("ROOF_ITEMS"));
    EXPECT_EQ(roof["ROOF_ITEMS"].Size(), 4U);
    EXPECT_STREQ(roof["ROOF_ITEMS"][2]["TAG"].GetString(), "sample_2");
}

} // namespace

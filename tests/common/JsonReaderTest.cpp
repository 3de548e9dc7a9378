/*
 * Runs the JsonReader lookups over one parsed document and compares them with a table row per
 * member. Presence and type are separate questions: has() accepts a member of any type, while the
 * typed readers fall back to a default, an empty view, a null pointer or an empty object.
 */
#include "common/JsonReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every reader on a member that is there, missing, of another type, or read from a value that is no object.
TEST(JsonReaderTest, MembersOfAnotherTypeReadAsAbsent) {
    rapidjson::Document document;
    JsonReader::parse(document,
                      R"({"text":"a\u0000b","number":7,"list":[1],"object":{"k":"v"},"null":null})");
    ASSERT_TRUE(document.IsObject());
    const rapidjson::Value array(rapidjson::kArrayType);
    struct Case {
        const char* id;
        const rapidjson::Value* object;
        const char* name;
        std::string text; // what stringOr gives with the fallback "-"
        bool found;
        bool isArray;
        bool isObject;
    };
    // The null member counts as found even though every typed reader turns it down.
    const std::vector<Case> cases = {
        {"text", &document, "text", std::string("a\0b", 3), true, false, false},
        {"number", &document, "number", "-", true, false, false},
        {"array", &document, "list", "-", true, true, false},
        {"object", &document, "object", "-", true, false, true},
        {"null", &document, "null", "-", true, false, false},
        {"missing", &document, "none", "-", false, false, false},
        {"not-an-object", &array, "text", "-", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(JsonReader::has(*c.object, c.name), c.found);
        EXPECT_EQ(JsonReader::stringOr(*c.object, c.name, "-"), c.text);
        // The view takes no fallback, so rows marked "-" expect it to be empty.
        EXPECT_EQ(std::string(JsonReader::view(*c.object, c.name)), c.text == "-" ? "" : c.text);
        EXPECT_EQ(JsonReader::findArray(*c.object, c.name) != nullptr, c.isArray);
        EXPECT_EQ(JsonReader::findObject(*c.object, c.name) != nullptr, c.isObject);
        EXPECT_EQ(JsonReader::objectOr(*c.object, c.name).IsObject(), true);
        EXPECT_EQ(JsonReader::objectOr(*c.object, c.name).MemberCount(), c.isObject ? 1U : 0U);
    }
    // A failed read must leave the caller's string untouched, so a default can be set beforehand.
    std::string kept = "kept";
    EXPECT_FALSE(JsonReader::readString(document, "number", kept));
    EXPECT_EQ(kept, "kept");
}

} // namespace

/*
 * Checks loading a JSON file into a document and writing a value back as compact text. The loader
 * reports two things separately: its result says whether the file had any content, and the
 * document's parse error says whether that content was JSON. A caller has to look at both, as the
 * broken file still returns true.
 */
#include "common/JsonUtils.h"

#include <engine/FileUtils.h>
#include <engine/Log.h>

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class JsonUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::destroyInstance();
        // The root is set on the fresh instance; destroying FileUtils afterwards would lose it.
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(mDir.path());
    }
    void TearDown() override { engine::FileUtils::destroyInstance(); }

    void put(const std::string& name, const std::string& text) {
        // A failed ASSERT returns from this helper only, so the test body would still carry on.
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, mDir.file(name)));
    }

    stagetest::TempDir mDir;
};

TEST_F(JsonUtilsTest, LoadsThroughSearchPathsAndReportsOnlyMissingOrEmpty) {
    put("good.json", R"({"name": "小窝", "items": [1, 2]})");
    put("empty.json", "");
    put("broken.json", R"({"name": )");
    // With 200000 nested arrays, a parser that recursed for each bracket could run out of stack.
    put("deep.json", std::string(200000, '[') + std::string(200000, ']'));

    struct Case {
        const char* id;
        std::string file;
        bool result;
        bool parseError;
        const char* logFragment;
    };
    const std::vector<Case> cases = {
        {"good", "good.json", true, false, nullptr},
        {"missing", "none.json", false, false, "missing or empty"},
        {"empty", "empty.json", false, false, "missing or empty"},
        {"broken", "broken.json", true, true, "not valid JSON"},
        {"deep", "deep.json", true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        rapidjson::Document document;
        // The document starts as an object with a member, so a failed load that left it alone
        // would be caught by the IsObject() check at the end.
        document.SetObject();
        document.AddMember("stale", 1, document.GetAllocator());
        engine::LogCapture log;
        EXPECT_EQ(tivoro::loadJsonFromFile(document, c.file), c.result);
        EXPECT_EQ(document.HasParseError(), c.parseError);
        if (c.logFragment != nullptr) {
            EXPECT_EQ(log.count(c.logFragment), 1u);
        } else {
            EXPECT_TRUE(log.lines().empty());
        }
        // The deep file has an array at its top, so it needs its own branch before the one that
        // expects an object with a name.
        if (std::string(c.id) == "deep") {
            EXPECT_TRUE(document.IsArray());
        } else if (c.result && !c.parseError) {
            ASSERT_TRUE(document.IsObject());
            EXPECT_STREQ(document["name"].GetString(), "小窝");
        } else {
            EXPECT_FALSE(document.IsObject()) << "no stale members survive a failed load";
        }
    }
}

TEST_F(JsonUtilsTest, ValuesWrittenCompactly) {
    rapidjson::Document document;
    document.Parse(R"( { "a" : [ 1 , true , null ] , "b" : "x\"y" } )");
    ASSERT_FALSE(document.HasParseError());
    EXPECT_EQ(tivoro::jsonValueToString(document), R"({"a":[1,true,null],"b":"x\"y"})");
    EXPECT_EQ(tivoro::jsonValueToString(document["a"]), "[1,true,null]");
    // A default-constructed value is JSON null, and it is written as that word, not as an empty
    // text.
    EXPECT_EQ(tivoro::jsonValueToString(rapidjson::Value()), "null");
}

} // namespace

/*
 * Feeds property list text to the parser and compares the Value tree that comes out. One test
 * reads a handwritten document with every kind of element, one sends a tree through the writer and
 * back, and one goes through malformed inputs that must all be refused. On refusal the result must
 * be null and the error text filled in.
 */
#include <engine/Plist.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Plist;
using engine::Value;

// Puts the XML declaration and the plist element around the body, so a case spells out just the
// part it is about. An empty body gives a well-formed document without a root value.
std::string document(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>";
}

TEST(PlistTest, ReadsEveryElementKind) {
    // The base64 text is split over two indented lines, so the blanks inside it must be skipped:
    // aGVs and bG8= together give "hello".
    const std::string xml = document(R"(
<dict>
  <key>name</key><string>小窝 &amp; home</string>
  <key>count</key><integer>-12</integer>
  <key>scale</key><real>1.5</real>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>when</key><date>2026-12-31T09:00:00Z</date>
  <key>blob</key><data>
    aGVs
    bG8=
  </data>
  <key>frames</key><array><integer>1</integer><dict><key>x</key><real>2</real></dict><array/></array>
  <key>empty</key><string/>
</dict>)");
    Value root;
    std::string error;
    ASSERT_TRUE(Plist::parse(xml, root, &error)) << error;
    const auto& map = root.asValueMap();
    EXPECT_EQ(map.at("name").asString(), "小窝 & home");
    EXPECT_EQ(map.at("count").getType(), Value::Type::INTEGER);
    EXPECT_EQ(map.at("count").asInt(), -12);
    EXPECT_EQ(map.at("scale").getType(), Value::Type::DOUBLE);
    EXPECT_DOUBLE_EQ(map.at("scale").asDouble(), 1.5);
    EXPECT_EQ(map.at("on"), Value(true));
    EXPECT_EQ(map.at("off"), Value(false));
    // Dates have no type of their own here; the text is kept as a string.
    EXPECT_EQ(map.at("when").asString(), "2026-12-31T09:00:00Z");
    EXPECT_EQ(map.at("blob").asString(), "hello");
    EXPECT_EQ(map.at("empty").asString(), "");
    const auto& frames = map.at("frames").asValueVector();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].asInt(), 1);
    EXPECT_DOUBLE_EQ(frames[1].asValueMap().at("x").asDouble(), 2.0);
    // An empty array element must still give a vector, not a null value.
    EXPECT_EQ(frames[2].getType(), Value::Type::VECTOR);
}

TEST(PlistTest, WrittenDocumentReadsBackEqual) {
    engine::ValueMap nested{{"flag", Value(true)}, {"n", Value(3)}};
    // These strings are easy to lose in XML: markup characters, blanks at either end, and carriage
    // returns, which an XML reader turns into plain line feeds when they stand in the text
    // unescaped. Keys need the same care as values.
    Value original(engine::ValueMap{
        {"text", Value("a<b>&\"c\"")},
        {"real", Value(0.25)},
        {"list", Value(engine::ValueVector{Value(1), Value("two"), Value(nested)})},
        {"none", Value()},
        {"spaces", Value("  ")},
        {"line-ends", Value("a\r\nb\rc\n")},
        {" padded key\t", Value("\ttab ")},
        {"empty", Value("")},
    });
    Value back;
    ASSERT_TRUE(Plist::parse(Plist::write(original), back));
    auto expected = original.asValueMap();
    // A null value has no plist element and is left out when writing, so the entry is missing
    // after reading back.
    expected.erase("none");
    EXPECT_EQ(back, Value(expected));
}

TEST(PlistTest, BrokenDocumentsFailWithAReason) {
    struct Case {
        const char* id;
        std::string xml;
    };
    // A thousand nested arrays are well-formed, so this case can fail just by the parser's limit
    // on depth. Without one, input like this could exhaust the stack of a recursive reader.
    std::string deep;
    for (int i = 0; i < 1000; ++i) {
        deep += "<array>";
    }
    for (int i = 0; i < 1000; ++i) {
        deep += "</array>";
    }
    const std::vector<Case> cases = {
        {"empty", ""},
        {"not-xml", "{\"a\": 1}"},
        {"truncated", document("<dict><key>a</key><string>x</str")},
        {"no-root", document("")},
        {"key-without-value", document("<dict><key>a</key></dict>")},
        {"value-without-key", document("<dict><string>x</string></dict>")},
        {"bad-integer", document("<integer>12abc</integer>")},
        {"bad-real", document("<real>one</real>")},
        {"bad-data", document("<data>!!!</data>")},
        {"unknown-element", document("<dict><key>a</key><color>red</color></dict>")},
        {"too-deep", document(deep)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Starts out as 1, so the null check below proves that a failed parse clears the caller's
        // value instead of leaving it alone.
        Value root(1);
        std::string error;
        EXPECT_FALSE(Plist::parse(c.xml, root, &error));
        EXPECT_TRUE(root.isNull());
        EXPECT_FALSE(error.empty());
    }
}

} // namespace

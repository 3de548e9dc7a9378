/*
 * Checks how a Value converts between kinds, copies and compares. The first test reads each sample
 * as four scalar types; the second changes nested containers and shows that reading through a
 * const Value differs from asking a mutable one for a container.
 */
#include <engine/Value.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

TEST(ValueTest, ScalarConversions) {
    struct Case {
        const char* id;
        Value value;
        int asInt;
        double asDouble;
        bool asBool;
        std::string asString;
    };
    // Numbers in texts are cut toward zero for int, so "12.75" gives 12; "1e300" stops at the
    // largest int and "nan" gives 0. As bool, the texts "", "0" and "false" are false, while "abc"
    // is true although its number is 0.
    const std::vector<Case> cases = {
        {"none", Value(), 0, 0.0, false, ""},
        {"int", Value(-42), -42, -42.0, true, "-42"},
        {"byte", Value(static_cast<unsigned char>(200)), 200, 200.0, true, "200"},
        {"unsigned", Value(7u), 7, 7.0, true, "7"},
        {"float", Value(2.5f), 2, 2.5, true, "2.5"},
        {"double", Value(0.1), 0, 0.1, true, "0.1"},
        {"true", Value(true), 1, 1.0, true, "true"},
        {"false", Value(false), 0, 0.0, false, "false"},
        {"text-number", Value("12.75"), 12, 12.75, true, "12.75"},
        {"text-zero", Value("0"), 0, 0.0, false, "0"},
        {"text-false", Value("false"), 0, 0.0, false, "false"},
        {"text-word", Value("abc"), 0, 0.0, true, "abc"},
        {"text-empty", Value(""), 0, 0.0, false, ""},
        {"text-huge", Value("1e300"), 2147483647, 1e300, true, "1e300"},
        {"text-nan", Value("nan"), 0, 0.0, true, "nan"},
        {"list", Value(ValueVector{Value(1)}), 0, 0.0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(ValueTest, ContainersCopyDeeplyAndReadSafelyAsOtherKinds) {
    ValueMap inner{{"n", Value(1)}};
    Value original(ValueMap{{"list", Value(ValueVector{Value("a"), Value(inner)})}});
    Value copy = original;
    // Reaches into the copy through references, so a shared inner list would also grow the
    // original's from 2 to 3.
    copy.asValueMap()["list"].asValueVector().push_back(Value(3));
    EXPECT_EQ(original.asValueMap().at("list").asValueVector().size(), 2u);
    EXPECT_EQ(copy.asValueMap().at("list").asValueVector().size(), 3u);
    EXPECT_NE(original, copy);

    Value moved = std::move(copy);
    EXPECT_EQ(moved.getType(), Value::Type::MAP);

    // Being const, it can't change kind: it reads as an empty container.
    const Value text("x");
    EXPECT_TRUE(text.asValueMap().empty());
    EXPECT_TRUE(text.asValueVector().empty());

    // Mutable access replaces the 5 with an empty list, so the size after one push is 1, not 2.
    Value turned(5);
    turned.asValueVector().push_back(Value(true));
    EXPECT_EQ(turned.getType(), Value::Type::VECTOR);
    EXPECT_EQ(turned.asValueVector().size(), 1u);
    EXPECT_EQ(Value(1), Value(1));
    // Equality includes the type: int 1 and unsigned 1 differ.
    EXPECT_NE(Value(1), Value(1u));
}

} // namespace

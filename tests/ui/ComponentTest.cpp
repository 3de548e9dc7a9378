/*
 * Feeds small JSON objects to tivoro::Component::setAttrs and checks both its result and the
 * setAttr calls it makes on the way. A recording subclass notes each call in order, so a case can
 * show where the walk stopped. The plain base class is tried as well.
 */
#include "ui/Component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes every attribute whose name does not start with "no", and records what it took.
class RecordingComponent : public tivoro::Component {
public:
    bool setAttr(const std::string& name, const std::string& value) override {
        // Noted before the answer is given, so a refused attribute shows up in the list too:
        // "nope" leaves "nope=2" behind.
        taken.push_back(name + "=" + value);
        return name.rfind("no", 0) != 0;
    }
    bool setAttr(const std::string& name, const rapidjson::Value& value) override {
        // MemberCount needs an object, so this override relies on setAttrs passing nothing else
        // here.
        taken.push_back(name + "={" + std::to_string(value.MemberCount()) + "}");
        return name.rfind("no", 0) != 0;
    }

    std::vector<std::string> taken;
};

TEST(ComponentTest, SetAttrsWalksMembersInOrderUntilOneIsRefused) {
    struct Case {
        const char* id;
        const char* attrs;
        bool result;
        std::vector<std::string> taken;
    };
    // Numbers, booleans, arrays and null end the walk without reaching either overload, which is
    // why "n" is absent from the expected calls.
    const Case cases[] = {
        {"empty", "{}", true, {}},
        {"textsAndObject", R"({"a":"1","b":{"x":1,"y":2},"c":"3"})", true, {"a=1", "b={2}", "c=3"}},
        {"numberStops", R"({"a":"1","n":5,"c":"3"})", false, {"a=1"}},
        {"boolStops", R"({"flag":true,"c":"3"})", false, {}},
        {"arrayStops", R"({"list":[],"c":"3"})", false, {}},
        {"nullStops", R"({"a":"1","z":null})", false, {"a=1"}},
        {"refusedTextStops", R"({"a":"1","nope":"2","c":"3"})", false, {"a=1", "nope=2"}},
        {"refusedObjectStops", R"({"noObject":{},"c":"3"})", false, {"noObject={0}"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        rapidjson::Document attrs;
        attrs.Parse(c.attrs);
        RecordingComponent component;
        EXPECT_EQ(component.setAttrs(attrs), c.result);
        EXPECT_EQ(component.taken, c.taken);
    }
}

TEST(ComponentTest, BaseComponentKnowsNoAttribute) {
    tivoro::Component component;
    rapidjson::Document attrs;
    attrs.Parse(R"({"backgroundPicture":"a.png"})");
    EXPECT_FALSE(component.setAttrs(attrs));
    attrs.Parse("{}");
    EXPECT_TRUE(component.setAttrs(attrs));
    attrs.Parse("[1]");
    EXPECT_FALSE(component.setAttrs(attrs));
}

} // namespace

#include "petfight/net/SecretMask.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::SecretMask;

struct MaskCase {
    const char* id;
    std::string message;
    std::string expected;
};

TEST(SecretMask, HidesPasswordsTokensAndTheAccount) {
    const MaskCase cases[] = {
        {"login",
         R"({"pck_id":"3","module":"main","content":{"operation":"login","account":"bob","sex":"1","password":"s3cret","version":"1.0.5"}})",
         R"({"pck_id":"3","module":"main","content":{"operation":"login","account":"***","sex":"1","password":"***","version":"1.0.5"}})"},
        {"any-case-and-token", R"({"PASSWORD":"a","Access_Token":"b","list":[{"password":"c"}]})",
         R"({"PASSWORD":"***","Access_Token":"***","list":[{"password":"***"}]})"},
        {"account-data-object-kept", R"({"account_data":{"candy":"5"},"reason":"account_error"})",
         R"({"account_data":{"candy":"5"},"reason":"account_error"})"},
        {"no-secret", R"({"operation":"heartBeat"})", R"({"operation":"heartBeat"})"},
        {"not-json-naming-a-secret", R"(password=hunter2)", "<unparsed text of 16 bytes, not shown>"},
        {"not-json-plain", "not json", "not json"},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(SecretMask::mask(c.message), c.expected);
    }
}

TEST(SecretMask, DeeplyNestedTextWithASecretIsMaskedWhole) {
    std::string deep = std::string(8000, '[') + R"({"password":"x"})" + std::string(8000, ']');
    EXPECT_EQ(SecretMask::mask(deep), SecretMask::MASK);
}

} // namespace

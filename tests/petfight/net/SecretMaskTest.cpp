/*
 * Checks that secrets are hidden before text is shown, and that the search for secret words gives
 * the same answer on each available CPU kernel. mask() is compared with exact expected text, both
 * for JSON and for text that does not parse. mentionsSecret() is run kernel by kernel, first over
 * words placed at many offsets, then over random text with the scalar kernel as the reference. The
 * tests share no state.
 */
#include "petfight/net/SecretMask.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

namespace {

using game::CpuKernel;
using game::SecretMask;

// Variant 0 leaves the word as it is, 1 makes it upper case, and 2 raises the letters at even
// indexes, so "token" becomes "ToKeN". The cast to unsigned char is needed because std::toupper is
// undefined for negative values, which the high-bit word holds where char is signed.
std::string withCase(std::string word, int variant) {
    for (size_t i = 0; i < word.size(); ++i) {
        bool upper = variant == 1 || (variant == 2 && i % 2 == 0);
        word[i] = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(word[i])) : word[i]);
    }
    return word;
}

struct MaskCase {
    const char* id;
    std::string message;
    std::string expected;
};

TEST(SecretMask, HidesPasswordsTokensAndTheAccount) {
    // Text that does not parse is withheld only when it names a secret: "password=hunter2" is
    // replaced by its length, 16 bytes, while "not json" passes unchanged.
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

TEST(SecretMask, EveryKernelFindsAFragmentAnywhereInAnyCaseAndNoNearMiss) {
    struct Word {
        const char* id;
        std::string text;
        bool secret;
    };
    // The near misses stop short of a fragment, swap a letter for a digit, or set the top bit of
    // two letters: 0xc1 is 'A' plus 0x80, so a kernel that lost that bit while folding case would
    // match wrongly.
    const Word words[] = {
        {"account", "account", true},
        {"password", "password", true},
        {"passwd", "passwd", true},
        {"token", "token", true},
        {"cut-account", "accoun", false},
        {"cut-pass", "passw", false},
        {"cut-token", "toke", false},
        {"gap", "acc0unt", false},
        {"high-bit",
         "\xc1\xc3"
         "count",
         false},
    };
    // Around the word: plain filler, or bytes just off the letters and UTF-8 text.
    const std::string fillers[] = {"f", "@[`{", "\xc3\xa9"};
    for (CpuKernel kernel : game::availableKernels()) {
        SCOPED_TRACE(static_cast<int>(kernel));
        for (const Word& word : words) {
            SCOPED_TRACE(word.id);
            for (int variant = 0; variant < 3; ++variant) {
                const std::string shown = withCase(word.text, variant);
                for (const std::string& filler : fillers) {
                    // Every start across the first blocks, a pair of 32-byte blocks taken together and the
                    // bytes after the last whole block, the word last or followed by more filler.
                    for (size_t at = 0; at < 140; ++at) {
                        for (size_t after : {size_t(0), size_t(1), size_t(40)}) {
                            std::string text;
                            while (text.size() < at) {
                                text += filler;
                            }
                            // A longer filler can overshoot and is cut to the exact offset: for at
                            // = 3 the two-byte filler grows to 4 bytes and loses one, leaving half
                            // a character before the word.
                            text.resize(at);
                            text += shown;
                            for (size_t k = 0; k < after; ++k) {
                                text += filler[k % filler.size()];
                            }
                            ASSERT_EQ(SecretMask::mentionsSecret(text, kernel), word.secret)
                                << "at " << at << " after " << after << " case " << variant;
                        }
                    }
                }
            }
        }
        EXPECT_FALSE(SecretMask::mentionsSecret("", kernel));
    }
}

TEST(SecretMask, EveryKernelAgreesWithThePlainScanOnRandomText) {
    // Few letters, so that fragments and near misses turn up often.
    const std::string alphabet = "acoutnkepswrdACOUTNKEPSWRD _\"";
    // The fixed seed gives the same 3000 texts on each run, with lengths from 0 to 299.
    std::mt19937 random(11);
    for (int n = 0; n < 3000; ++n) {
        std::string text(random() % 300, ' ');
        for (char& c : text) {
            c = alphabet[random() % alphabet.size()];
        }
        bool expected = SecretMask::mentionsSecret(text, CpuKernel::Scalar);
        for (CpuKernel kernel : game::availableKernels()) {
            ASSERT_EQ(SecretMask::mentionsSecret(text, kernel), expected) << text;
        }
    }
}

} // namespace

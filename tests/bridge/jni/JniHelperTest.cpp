/*
 * Covers the text path from native code to Java: conversion between UTF-8 and UTF-16, then a send
 * made with no Java VM set. The conversion tests are tables of literal bytes and units. The send
 * test goes through the message singletons and destroys the two it used at the end, because they
 * outlive a single test.
 */
#include "AndroidMessageHandler.h"

#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"

#include <engine/JniHelper.h>
#include <engine/Log.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::JniHelper;

TEST(JniHelperTest, TextCrossesThroughUtf16BothWays) {
    struct Case {
        const char* id;
        std::string utf8;
        std::u16string utf16;
    };
    // The last row gives a length of 3 because a string built from the bare literal would stop at
    // the NUL and hold just "a". The emoji row is six UTF-8 bytes but four UTF-16 units, since
    // U+1F600 needs a surrogate pair.
    const std::vector<Case> cases = {
        {"ascii", "SEQ_ID", u"SEQ_ID"},
        {"empty", "", u""},
        {"cjk", "\xE5\xB0\x8F\xE6\x98\x8E", u"\u5C0F\u660E"},
        {"emoji", "a\xF0\x9F\x98\x80z", u"a\U0001F600z"},
        {"nul-inside", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(JniHelper::utf8ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(JniHelper::utf16ToUtf8(c.utf16), c.utf8);
    }
}

TEST(JniHelperTest, MalformedTextBecomesReplacementCharacters) {
    struct Case {
        const char* id;
        std::string utf8;
        std::u16string utf16;
    };
    // One U+FFFD is expected per rejected byte, not per broken sequence: the two bytes E5 B0 give
    // two, and the encoded surrogate ED A0 80 gives three.
    const std::vector<Case> cases = {
        {"stray-continuation", "a\x80z", u"a\uFFFDz"},
        {"cut-short", "a\xE5\xB0", u"a\uFFFD\uFFFD"},
        {"overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"encoded-surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond-range", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"bad-lead", "\xFF", u"\uFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(JniHelper::utf8ToUtf16(c.utf8), c.utf16);
    }
    // A high surrogate without its partner becomes U+FFFD, and the x behind it must survive rather
    // than be swallowed as the missing half.
    EXPECT_EQ(JniHelper::utf16ToUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
    EXPECT_EQ(JniHelper::utf16ToUtf8(std::u16string(1, char16_t(0xDC00))), "\xEF\xBF\xBD");
}

// Without a reachable host method a text counts as not sent, so its response callback is dropped.
TEST(JniHelperTest, AnUnreachableHostMethodFailsTheSend) {
    JniHelper::setJavaVM(nullptr);
    auto* manager = StageMessageManager::getInstance();
    manager->setPlatformMessageHandler(AndroidMessageHandler::getInstance());
    engine::LogCapture log;
    rapidjson::Document content(rapidjson::kObjectType);
    content.AddMember("OPERATION", "ping", content.GetAllocator());
    EXPECT_FALSE(
        StageMessageHandler::getInstance()->sendMessage("room", content, [](const rapidjson::Value&) {}));
    EXPECT_EQ(StageMessageHandler::getInstance()->getCallbackCount(), 0U);
    // The start line shows that the send got as far as the Android handler, and the absent end
    // line that it left before finishing.
    EXPECT_TRUE(log.contains("StageReceivedMsg: AndroidMessageHandler C2ASendMsg  start"));
    EXPECT_FALSE(log.contains("C2ASendMsg  end"));
    StageMessageHandler::destroyInstance();
    StageMessageManager::destroyInstance();
}

} // namespace

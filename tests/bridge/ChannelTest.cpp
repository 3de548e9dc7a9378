/*
 * Drives the text channel between the host platform and the stage from both ends. Texts pushed in
 * by deliver pass through StageMessageManager, which logs them, to StageMessageHandler, which
 * checks the envelope and then either runs the callback waiting for an answer or hands a request
 * to the module registered under its name. Whatever goes back out is caught by the HostSpy.
 * Manager and handler are singletons shared by the code under test, so the fixture wires them up
 * before each test and destroys them after it, and SEQ_ID numbering starts afresh. The last test
 * calls LogRedactor directly with texts that do not parse.
 */
#include "bridge/channel/ConventionHandler.h"
#include "bridge/channel/LogRedactor.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "support/HostSpy.h"

#include <engine/Log.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using stagetest::HostSpy;

// A module that records the texts routed to it and answers by the Handler convention.
class RecordingModule : public ConventionHandler {
public:
    // Overriding one overload hides the others of that name, so the using-declaration below brings
    // back the base's, among them the one called with plain text. The text is recorded before the
    // base class answers, so received also counts requests that end in a failure.
    void handlePlatformMessage(const PlatformMessage& message) override {
        received.push_back(message.text());
        ConventionHandler::handlePlatformMessage(message);
    }
    using ConventionHandler::handlePlatformMessage;

    // The returned string decides the answer: HANDLE_SUCCESS gives "succ", while other text gives
    // "fail" with that text as the REASON. The name is recorded before it is judged, so applied
    // also lists unknown operations.
    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override {
        applied.push_back(operation);
        if (operation == "setValue") {
            return content.HasMember("VALUE") ? StageMessageHandler::HANDLE_SUCCESS : "missing VALUE";
        }
        return StageMessageHandler::INVALID_OPERATION + operation;
    }

    std::vector<std::string> received;
    std::vector<std::string> applied;
};

class ChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        StageMessageManager::getInstance()->setStageMessageHandler(StageMessageHandler::getInstance());
        // The handler is given the address of a fixture member, which outlives the TearDown call
        // that destroys the handler.
        StageMessageHandler::getInstance()->registerMessageHandler("room", &module);
    }
    void TearDown() override {
        // The receiver goes before the manager that points at it; the manager must cope with that
        // order, which TextsAfterTheReceiverIsTakenDownAreRefused checks.
        StageMessageHandler::destroyInstance();
        StageMessageManager::destroyInstance();
    }

    // True means that a receiver took the text, not that the text was valid: "hello" also returns
    // true while a receiver is installed.
    static bool deliver(const std::string& text) {
        return StageMessageManager::getInstance()->platformSendMessageToStage(text);
    }

    // Sends {"OPERATION":"ping"} from the stage to the host and returns whether it was delivered.
    // Without a callback argument nothing is stored to wait for an answer.
    static bool send(const std::string& module, StageMessageHandler::ResponseCallback callback = {}) {
        rapidjson::Document content(rapidjson::kObjectType);
        content.AddMember("OPERATION", "ping", content.GetAllocator());
        return StageMessageHandler::getInstance()->sendMessage(module, content, std::move(callback));
    }

    HostSpy spy;
    RecordingModule module;
};

TEST_F(ChannelTest, MalformedTextsGetTheChannelsOwnAnswerOrNone) {
    struct Case {
        const char* id;
        std::string text;
        std::string answer; // the whole expected text, "" for no answer
        const char* logged; // a fragment the log must hold
    };
    const std::vector<Case> cases = {
        {"not-json", "hello", "", "json ParseError"},
        {"array-root", "[1,2]", "", "json ParseError"},
        {"truncated", R"({"SEQ_ID":"1")", "", "json ParseError"},
        {"no-content", R"({"SEQ_ID":"7","MODULE":"room","LEVEL":"scene"})",
         R"({"SEQ_ID":"7","MODULE":"room","LEVEL":"scene","CONTENT":{"RESULT":"fail","REASON":"missing SEQ_ID or MODULE or LEVEL or CONTENT"}})",
         "missing SEQ_ID or MODULE or LEVEL or CONTENT"},
        {"no-seq-id", R"({"MODULE":"room","LEVEL":"scene","CONTENT":{"OPERATION":"setValue"}})", "",
         "missing SEQ_ID or MODULE or LEVEL or CONTENT"},
        {"numeric-seq-id", R"({"SEQ_ID":7,"MODULE":"room","LEVEL":"scene","CONTENT":{"OPERATION":"x"}})", "",
         "missing SEQ_ID or MODULE or LEVEL or CONTENT"},
        {"content-string", R"({"SEQ_ID":"8","MODULE":"room","LEVEL":"scene","CONTENT":"x"})",
         R"({"SEQ_ID":"8","MODULE":"room","LEVEL":"scene","CONTENT":{"RESULT":"fail","REASON":"invalid json"}})",
         "invalid json"},
        {"content-empty", R"({"SEQ_ID":"9","MODULE":"room","LEVEL":"scene","CONTENT":{}})",
         R"({"SEQ_ID":"9","MODULE":"room","LEVEL":"scene","CONTENT":{"RESULT":"fail","REASON":"missing OPERATION or RESULT"}})",
         "missing OPERATION or RESULT"},
        {"unknown-module", R"({"SEQ_ID":"10","MODULE":"nope","LEVEL":"scene","CONTENT":{"OPERATION":"a"}})",
         R"({"SEQ_ID":"10","MODULE":"nope","LEVEL":"scene","CONTENT":{"RESULT":"fail","REASON":"invalid MODULE: nope"}})",
         "platform->stage"},
        {"answer-with-operation",
         R"({"SEQ_ID":"11","MODULE":"room","LEVEL":"scene","CONTENT":{"RESULT":"succ","OPERATION":"setValue"}})",
         "", "Received seqId = 11, mMessageCallbackMap.size() = 0"},
        {"deep-nesting",
         R"({"SEQ_ID":"12","MODULE":"nope","LEVEL":"scene","CONTENT":{"OPERATION":"a","X":)" +
             std::string(100000, '[') + std::string(100000, ']') + "}}",
         R"({"SEQ_ID":"12","MODULE":"nope","LEVEL":"scene","CONTENT":{"RESULT":"fail","REASON":"invalid MODULE: nope"}})",
         "Too long log..."},
    };
    // An answer needs the request's SEQ_ID, MODULE and LEVEL to echo, so a text that does not
    // parse, or whose SEQ_ID is absent or a number, gets none. A CONTENT holding both RESULT and
    // OPERATION counts as an answer: it looks for a callback, finds none, and is not routed to the
    // module. The 100,000 nested arrays must be read without exhausting the stack.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        spy.clear();
        engine::LogCapture log;
        // Even a malformed text counts as taken; the failure shows only in the answer and the log.
        EXPECT_TRUE(deliver(c.text));
        if (c.answer.empty()) {
            EXPECT_EQ(spy.count(), 0U);
        } else {
            ASSERT_EQ(spy.count(), 1U);
            EXPECT_EQ(spy.last(), c.answer);
        }
        EXPECT_TRUE(log.contains(c.logged));
    }
    EXPECT_TRUE(module.received.empty());
    // The failure answers reuse the ids they were sent, so none of them draws a new number.
    EXPECT_EQ(StageMessageHandler::getInstance()->getSeqIdCounter(), 0);
}

// Once the dispatcher is gone, the manager holds no pointer to it: every text is refused and logged,
// until a receiver is installed again.
TEST_F(ChannelTest, TextsAfterTheReceiverIsTakenDownAreRefused) {
    // Only the dispatcher is destroyed; the manager stays alive and has to notice that its
    // receiver is gone.
    StageMessageHandler::destroyInstance();
    EXPECT_FALSE(StageMessageManager::getInstance()->hasStageMessageHandler());
    struct Case {
        const char* id;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"request",
         R"({"SEQ_ID":"1","MODULE":"room","LEVEL":"scene","CONTENT":{"OPERATION":"setValue","VALUE":"1"}})"},
        {"answer", R"({"SEQ_ID":"1","MODULE":"room","LEVEL":"scene","CONTENT":{"RESULT":"succ"}})"},
        {"not-json", "hello"},
        // What a null Java string arrives as.
        {"null-text", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        engine::LogCapture log;
        EXPECT_FALSE(deliver(c.text));
        // Each refused text leaves exactly one such line and no incoming frame, so the text itself
        // is not logged either.
        EXPECT_EQ(log.count(StageMessageManager::REFUSED_AFTER_TEARDOWN), 1U);
        EXPECT_FALSE(log.contains(StageMessageManager::INCOMING_HEAD));
    }
    EXPECT_TRUE(module.received.empty());
    EXPECT_EQ(spy.count(), 0U);

    // A new start installs a receiver again.
    StageMessageManager::getInstance()->setStageMessageHandler(StageMessageHandler::getInstance());
    // The new dispatcher starts without modules, so "room" has to be registered again before the
    // request can reach it.
    StageMessageHandler::getInstance()->registerMessageHandler("room", &module);
    engine::LogCapture log;
    EXPECT_TRUE(deliver(cases[0].text));
    EXPECT_EQ(module.received.size(), 1U);
    EXPECT_FALSE(log.contains(StageMessageManager::REFUSED_AFTER_TEARDOWN));
}

// Before the core has started no thread is the engine's, so a text from any thread goes through.
TEST_F(ChannelTest, BeforeTheStartTextsFromAnyThreadGoThrough) {
    bool delivered = false;
    std::thread other([&] {
        delivered = deliver(
            R"({"SEQ_ID":"2","MODULE":"room","LEVEL":"scene","CONTENT":{"OPERATION":"setValue","VALUE":"1"}})");
    });
    // Joining before the checks makes it sound to read delivered and module.received, which the
    // other thread wrote.
    other.join();
    EXPECT_TRUE(delivered);
    EXPECT_EQ(module.received.size(), 1U);
}

TEST_F(ChannelTest, MessagesFromTheCoreAreNumberedAndLevelled) {
    // LEVEL is not passed in but follows from the module name: "communication" goes out as
    // "manager", "guest" as "scene".
    EXPECT_TRUE(send("communication"));
    EXPECT_TRUE(send("guest"));
    ASSERT_EQ(spy.count(), 2U);
    EXPECT_EQ(spy.texts()[0],
              R"({"SEQ_ID":"1","MODULE":"communication","LEVEL":"manager","CONTENT":{"OPERATION":"ping"}})");
    EXPECT_EQ(spy.texts()[1],
              R"({"SEQ_ID":"2","MODULE":"guest","LEVEL":"scene","CONTENT":{"OPERATION":"ping"}})");

    rapidjson::Document content(rapidjson::kObjectType);
    content.AddMember("OPERATION", "ping", content.GetAllocator());
    StageMessageHandler::getInstance()->sendMessage("room", content);
    // sendMessage moves the content into the envelope and leaves the caller's document null, so a
    // caller cannot send the same document twice.
    EXPECT_TRUE(content.IsNull());

    // An answer reuses the request's SEQ_ID and leaves the counter alone.
    deliver(
        R"({"SEQ_ID":"40","MODULE":"room","LEVEL":"scene","CONTENT":{"OPERATION":"setValue","VALUE":"1"}})");
    EXPECT_EQ(spy.lastMessage().seqId, "40");
    // Three messages were sent by the stage; the answer to request 40 did not count.
    EXPECT_EQ(StageMessageHandler::getInstance()->getSeqIdCounter(), 3);
}

TEST_F(ChannelTest, UndeliveredMessagesUseTheirIdAndDropTheirCallback) {
    struct Case {
        const char* id;
        bool installed;
        bool delivering;
    };
    const std::vector<Case> cases = {{"no-sender", false, true}, {"host-unreachable", true, false}};
    int32_t expectedId = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A null sender and a sender that reports failure must look alike to the caller: false is
        // returned, the callback is forgotten without being run, and the id is spent.
        StageMessageManager::getInstance()->setPlatformMessageHandler(c.installed ? &spy : nullptr);
        spy.setDelivering(c.delivering);
        bool called = false;
        EXPECT_FALSE(send("room", [&](const rapidjson::Value&) { called = true; }));
        ++expectedId;
        EXPECT_EQ(StageMessageHandler::getInstance()->getCallbackCount(), 0U);
        EXPECT_FALSE(called);
    }
    StageMessageManager::getInstance()->setPlatformMessageHandler(&spy);
    spy.setDelivering(true);
    spy.clear();
    EXPECT_TRUE(send("room"));
    // The two failed sends used ids 1 and 2, so the first one to arrive carries 3 and the host
    // sees a gap, not a reused number.
    EXPECT_EQ(spy.lastMessage().seqId, std::to_string(expectedId + 1));
}

TEST_F(ChannelTest, AnswersRunTheirCallbackOnce) {
    std::vector<std::string> reasons;
    ASSERT_TRUE(send("room", [&](const rapidjson::Value& content) {
        reasons.emplace_back(content["REASON"].GetString());
        // A callback may send again: the lock is not held while it runs.
        send("room");
    }));
    // This callback, waiting under id 2, must survive both answers below, which are for id 1.
    ASSERT_TRUE(send("room", [&](const rapidjson::Value&) { reasons.emplace_back("second"); }));
    EXPECT_EQ(StageMessageHandler::getInstance()->getCallbackCount(), 2U);

    engine::LogCapture log;
    // "1abc" is read as 1 and runs the first callback. That callback is removed, so the second
    // answer for id 1 finds nothing to run and "again" is not recorded.
    deliver(
        R"({"SEQ_ID":"1abc","MODULE":"room","LEVEL":"scene","CONTENT":{"RESULT":"succ","REASON":"done"}})");
    deliver(R"({"SEQ_ID":"1","MODULE":"room","LEVEL":"scene","CONTENT":{"RESULT":"succ","REASON":"again"}})");
    EXPECT_EQ(reasons, std::vector<std::string>{"done"});
    // The size is logged before the matching entry is taken out: 2 for the first answer, then 1
    // with only id 2 left.
    EXPECT_TRUE(log.contains("Received seqId = 1, mMessageCallbackMap.size() = 2"));
    EXPECT_TRUE(log.contains("Received seqId = 1, mMessageCallbackMap.size() = 1"));
    // Two sends from the test and one from inside the callback. The last has no callback of its
    // own, so the waiting count falls to 1.
    EXPECT_EQ(spy.count(), 3U);
    EXPECT_EQ(StageMessageHandler::getInstance()->getCallbackCount(), 1U);
    EXPECT_TRUE(module.received.empty());
}

TEST_F(ChannelTest, RegistrationKeepsTheFirstHandler) {
    RecordingModule other;
    engine::LogCapture log;
    // A taken name is refused and not overwritten, so the request below still reaches the
    // fixture's module.
    EXPECT_FALSE(StageMessageHandler::getInstance()->registerMessageHandler("room", &other));
    EXPECT_TRUE(log.contains("\n+++++++ fail register room\n"));
    deliver(
        R"({"SEQ_ID":"3","MODULE":"room","LEVEL":"scene","CONTENT":{"OPERATION":"setValue","VALUE":"1"}})");
    EXPECT_EQ(module.received.size(), 1U);
    EXPECT_TRUE(other.received.empty());

    EXPECT_TRUE(StageMessageHandler::getInstance()->unRegisterMessageHandler("room"));
    // The return value tells whether something was removed, so the second call gives false. Once
    // the name is free, the other module can take it.
    EXPECT_FALSE(StageMessageHandler::getInstance()->unRegisterMessageHandler("room"));
    EXPECT_TRUE(log.contains("\n+++++++ unregister room\n"));
    EXPECT_TRUE(StageMessageHandler::getInstance()->registerMessageHandler("room", &other));
    EXPECT_TRUE(log.contains("\n+++++++ succ register room\n"));
}

TEST_F(ChannelTest, ModulesAnswerByTheHandlerConvention) {
    struct Case {
        const char* id;
        std::string content;
        const char* result;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"own-operation", R"({"OPERATION":"setValue","VALUE":"1"})", "succ", "handlePlatformMessage success"},
        {"missing-operand", R"({"OPERATION":"setValue"})", "fail", "missing VALUE"},
        {"unknown-operation", R"({"OPERATION":"fly"})", "fail", "invalid OPERATION: fly"},
        {"operation-not-string", R"({"OPERATION":5})", "fail", "invalid OPERATION: "},
        {"load-with-unknown-elements",
         R"({"OPERATION":"loadModule","INIT_DATA":[{"OPERATION":"fly"},3,{"OPERATION":"setValue"}]})", "succ",
         "handlePlatformMessage success"},
    };
    // A loadModule request reports "succ" even though its elements are an unknown operation, a
    // number and a setValue without VALUE; failures of single elements do not reach the host. A
    // numeric OPERATION leaves the name after the colon empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        spy.clear();
        deliver(R"({"SEQ_ID":"5","MODULE":"room","LEVEL":"scene","CONTENT":)" + c.content + "}");
        ASSERT_EQ(spy.count(), 1U);
        const HostSpy::Message answer = spy.lastMessage();
        EXPECT_EQ(answer.seqId, "5");
        EXPECT_EQ(answer.module, "room");
        EXPECT_EQ(answer.result, c.result);
        EXPECT_EQ(answer.reason, c.reason);
    }
    // The single requests ended with unknown operations, so "setValue" in last place shows that
    // loading went on past the two bad elements.
    EXPECT_EQ(module.applied.back(), "setValue");

    // Handed a text directly, a module checks the envelope itself.
    spy.clear();
    // LEVEL is missing, so no answer can be addressed. The next text has all three envelope fields
    // and lacks only CONTENT, so it is answered, with a reason that differs from the dispatcher's.
    module.handlePlatformMessage(R"({"SEQ_ID":"6","MODULE":"room","CONTENT":{"OPERATION":"setValue"}})");
    EXPECT_EQ(spy.count(), 0U);
    module.handlePlatformMessage(R"({"SEQ_ID":"6","MODULE":"room","LEVEL":"scene"})");
    ASSERT_EQ(spy.count(), 1U);
    EXPECT_EQ(spy.lastMessage().reason, "Error parsing message");
}

TEST_F(ChannelTest, NestedLoadModuleIsBounded) {
    std::string content = R"({"OPERATION":"setValue","VALUE":"1"})";
    // Three levels beyond the bound, so the setValue at the core lies out of reach wherever
    // exactly the count starts.
    const int levels = ConventionHandler::MAX_INIT_DATA_DEPTH + 3;
    for (int i = 0; i < levels; ++i) {
        content = R"({"OPERATION":"loadModule","INIT_DATA":[)" + content + "]}";
    }
    engine::LogCapture log;
    deliver(R"({"SEQ_ID":"5","MODULE":"room","LEVEL":"scene","CONTENT":)" + content + "}");
    ASSERT_EQ(spy.count(), 1U);
    EXPECT_EQ(spy.lastMessage().result, "succ");
    // The innermost operation was skipped and loadModule itself is not passed to handleOperation.
    // The host still gets "succ", so the log line is the only sign of the skipped data.
    EXPECT_TRUE(module.applied.empty());
    EXPECT_TRUE(log.contains("INIT_DATA skipped"));
}

TEST_F(ChannelTest, LogFramesEveryTextAndHidesSecrets) {
    struct Case {
        const char* id;
        size_t length;
        bool whole;
    };
    const std::vector<Case> cases = {{"just-under", StageMessageManager::LOG_LIMIT - 1, true},
                                     {"at-limit", StageMessageManager::LOG_LIMIT, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string head = R"({"SEQ_ID":"1","MODULE":"nope","LEVEL":"scene","CONTENT":{"OPERATION":")";
        // The 3 stands for the closing quote and two braces appended after the filler, so the text
        // comes out at exactly c.length characters.
        const std::string text = head + std::string(c.length - head.size() - 3, 'a') + "\"}}";
        ASSERT_EQ(text.size(), c.length);
        engine::LogCapture log;
        deliver(text);
        const auto lines = log.lines();
        ASSERT_GE(lines.size(), 3U);
        EXPECT_EQ(lines[0], StageMessageManager::INCOMING_HEAD);
        // The limit is exclusive: LOG_LIMIT - 1 characters are written whole, LOG_LIMIT characters
        // are replaced by the notice.
        EXPECT_EQ(lines[1], c.whole ? text : std::string("Too long log..."));
        EXPECT_EQ(lines[2], StageMessageManager::INCOMING_TAIL);
        // "nope" is not registered, so every text here also triggers a failure answer, which is
        // framed in the log as outgoing.
        EXPECT_TRUE(log.contains(StageMessageManager::OUTGOING_HEAD));
    }

    engine::LogCapture log;
    deliver(
        R"({"SEQ_ID":"2","MODULE":"nope","LEVEL":"scene","CONTENT":{"OPERATION":"setAccountInfo","PASSWORD":"hunter2","INFO":{"accessToken":"abc","n":[{"password":"x"}]}}})");
    // Names are matched regardless of case, within longer names such as accessToken, and at depth
    // inside objects and arrays, while the operation name stays readable.
    EXPECT_FALSE(log.contains("hunter2"));
    EXPECT_FALSE(log.contains("abc"));
    EXPECT_TRUE(log.contains(R"("PASSWORD":"***")"));
    EXPECT_TRUE(log.contains(R"({"password":"***"})"));
    EXPECT_TRUE(log.contains("setAccountInfo"));

    // A name spelt with escapes is still a secret; a secret too deep to write back hides the whole text.
    log.clear();
    deliver(
        R"({"SEQ_ID":"3","MODULE":"nope","LEVEL":"scene","CONTENT":{"OPERATION":"a","PASS\u0057ORD":"hunter3"}})");
    EXPECT_FALSE(log.contains("hunter3"));
    log.clear();
    const std::string deep = std::string(300, '[') + R"({"token":"deepsecret"})" + std::string(300, ']');
    deliver(R"({"SEQ_ID":"4","MODULE":"nope","LEVEL":"scene","CONTENT":{"OPERATION":"a","X":)" + deep + "}}");
    EXPECT_FALSE(log.contains("deepsecret"));
    EXPECT_EQ(log.lines()[1], LogRedactor::MASK);

    // Secrets held in arrays or objects, or in a text that does not parse, are hidden as well.
    struct SecretCase {
        const char* id;
        std::string text;
        std::string written;
    };
    const std::vector<SecretCase> secrets = {
        {"array-value",
         R"({"SEQ_ID":"5","MODULE":"nope","LEVEL":"scene","CONTENT":{"OPERATION":"a","PASSWORD":["hunter4"]}})",
         R"({"SEQ_ID":"5","MODULE":"nope","LEVEL":"scene","CONTENT":{"OPERATION":"a","PASSWORD":"***"}})"},
        {"object-value",
         R"({"SEQ_ID":"6","MODULE":"nope","LEVEL":"scene","CONTENT":{"OPERATION":"a","TOKEN":{"v":"hunter5"}}})",
         R"({"SEQ_ID":"6","MODULE":"nope","LEVEL":"scene","CONTENT":{"OPERATION":"a","TOKEN":"***"}})"},
        {"broken-text", R"({"SEQ_ID":"7","MODULE":"nope","LEVEL":"scene","CONTENT":{"PASSWORD":"hunter6"})",
         R"({"SEQ_ID":"7","MODULE":"nope","LEVEL":"scene","CONTENT":{"PASSWORD":"***"})"},
    };
    // A secret that is an array or object is replaced as a whole by the string "***", so nothing
    // of its structure remains in the log.
    for (const SecretCase& c : secrets) {
        SCOPED_TRACE(c.id);
        log.clear();
        deliver(c.text);
        ASSERT_GE(log.lines().size(), 3U);
        EXPECT_EQ(log.lines()[1], c.written);
        EXPECT_FALSE(log.contains("hunter"));
    }

    // The length limit holds for the text as written, after its secrets are hidden.
    log.clear();
    const std::string head =
        R"({"SEQ_ID":"8","MODULE":"nope","LEVEL":"scene","CONTENT":{"OPERATION":"a","password":"","F":")";
    const std::string text =
        head + std::string(StageMessageManager::LOG_LIMIT - 1 - head.size() - 3, 'a') + "\"}}";
    ASSERT_EQ(text.size(), StageMessageManager::LOG_LIMIT - 1);
    // The raw text is one character under the limit, but masking the empty password adds three,
    // giving LOG_LIMIT + 2, so the notice is written instead.
    deliver(text);
    EXPECT_EQ(log.lines()[1], "Too long log...");
}

// A text that does not parse keeps everything readable but the value after a secret name, read as far
// as the text goes: escapes inside strings neither end a value early nor hide a name.
TEST(LogRedactorTest, BrokenTextsHideOnlyTheSecretValues) {
    struct Case {
        const char* id;
        std::string text;
        std::string written;
    };
    // A value cut off by the end of the text is hidden up to that end and still gets a closing
    // quote. In nested-secret the brackets inside the string do not count, so the value ends at
    // its real closing brace. The name "\token" decodes to a tab followed by "oken" and is
    // therefore no secret, and a bare value such as hunter7 ends at the comma.
    const std::vector<Case> cases = {
        {"cut-after-secret", R"({"SEQ_ID":"7","CONTENT":{"OPERATION":"setAccountInfo","PASSWORD":"hunter1")",
         R"({"SEQ_ID":"7","CONTENT":{"OPERATION":"setAccountInfo","PASSWORD":"***")"},
        {"cut-inside-secret", R"({"OPERATION":"a","password":"hun)", R"({"OPERATION":"a","password":"***")"},
        {"escaped-quote-in-secret", R"({"password":"hu\"nter2","NAME":"Ming",})",
         R"({"password":"***","NAME":"Ming",})"},
        {"escaped-name", R"({"P\u0041SSWORD":"hunter3",)", R"({"P\u0041SSWORD":"***",)"},
        {"spaces-and-unicode", R"({"NAME":"\u5c0f\u660e", "token" : "hunter4" ,"X":})",
         R"({"NAME":"\u5c0f\u660e", "token" : "***" ,"X":})"},
        {"nested-secret", R"({"accessToken":{"v":"hunter5","w":["}\"]"]},"N":1,})",
         R"({"accessToken":"***","N":1,})"},
        {"cut-nested-secret", R"({"N":1,"TOKEN":[{"v":"hunter6")", R"({"N":1,"TOKEN":"***")"},
        {"bare-secret", R"({"TOKEN":hunter7,"N":2)", R"({"TOKEN":"***","N":2)"},
        {"two-secrets", R"({"password":"hunter8","INFO":{"token":"hunter9"})",
         R"({"password":"***","INFO":{"token":"***"})"},
        {"secret-word-in-a-value", R"({"NOTE":"my password is \"long\"",)",
         R"({"NOTE":"my password is \"long\"",)"},
        {"escaped-name-inside-a-value", R"({"NOTE":"a\"password\":\"b",)", R"({"NOTE":"a\"password\":\"b",)"},
        {"tab-escape-in-a-name", R"({"\token":"v",)", R"({"\token":"v",)"},
        {"name-without-value", R"({"N":"\u0031","PASSWORD":)", R"({"N":"\u0031","PASSWORD":)"},
        {"escapes-only", R"({"NAME":"\u5c0f\u660e",)", R"({"NAME":"\u5c0f\u660e",)"},
        {"not-json", "hello password", "hello password"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        rapidjson::Document document;
        document.Parse(c.text.c_str(), c.text.size());
        // Keeps each row on the path for unparsable text; a row that happened to parse would test
        // something else.
        ASSERT_TRUE(document.HasParseError());
        const std::string written = LogRedactor::redact(c.text);
        EXPECT_EQ(written, c.written);
        // The made-up secrets share the stem "hunter", so this catches a leftover even if the
        // expected text of a row were mistyped.
        EXPECT_EQ(written.find("hunter"), std::string::npos);
    }
}

} // namespace

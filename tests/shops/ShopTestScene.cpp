/*
 * Runs the core inside a test with a manual clock and a spy in place of the host. Every text, from
 * login to module requests, goes through deliver() to the message manager, and answers are read
 * back from what the spy recorded. Setup builds clock, spy, catalog and delegate before the first
 * text is delivered, and teardown releases them with the clock last. Most texts carry a number
 * from the shared counter mSeqId, which lets request() find its own answer.
 */
#include "ShopTestScene.h"

#include "bridge/catalog/StageCatalog.h"
#include "bridge/catalog/StageCore.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "support/FrameDriver.h"
#include "support/TouchDriver.h"
#include "ui/SceneModule.h"

#include <engine/Capture.h>
#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/ReleasePool.h>
#include <engine/UserDefault.h>

namespace shopstest {

void ShopTestScene::SetUp() {
    mScopedClock.emplace(mClock);
    mClock.setLocal(2026, 1, 1, 12);
    engine::FileUtils::getInstance()->addSearchPath(STAGE_DEMO_ASSET_DIR, true);
    mSpy.emplace();
    engine::Director::getInstance()->setFrameSize(1080, 1920);
    StageCatalog::install();
    mDelegate.emplace();
    mDelegate->applicationDidFinishLaunching();
    deliver(
        R"({"SEQ_ID":"2","MODULE":"communication","LEVEL":"manager","CONTENT":{"OPERATION":"setDesignResolution","IS_VERTICAL":"true"}})");
    // The reminder of the recycle layers is shown once per installation; each test starts before it.
    engine::UserDefault::getInstance()->setBoolForKey("RECYCLE_REMIND_KEY", false);
    login("boy");
    frames(1);
    // Drops what launch and login sent, so a test sees only its own traffic.
    clearSent();
}

void ShopTestScene::TearDown() {
    // Pending releases run first, while the core, spy and delegate still exist for the objects
    // being destroyed.
    engine::ReleasePool::getInstance().drain();
    mSpy.reset();
    StageCore::reset();
    mDelegate.reset();
    mScopedClock.reset();
}

void ShopTestScene::login(const std::string& mySex) {
    const std::string spouse = mySex == "boy" ? "girl" : "boy";
    // The services of a login are made for the couple of that login.
    deliver(R"({"SEQ_ID":")" + std::to_string(++mSeqId) +
            R"(","MODULE":"communication","LEVEL":"manager","CONTENT":{"OPERATION":"logout"}})");
    deliver(
        R"({"SEQ_ID":")" + std::to_string(++mSeqId) +
        R"(","MODULE":"communication","LEVEL":"manager","CONTENT":{"OPERATION":"login","ME_INFO":{"SEX":")" +
        mySex + R"(","NAME":"Ming"},"SPOUSE_INFO":{"SEX":")" + spouse +
        R"(","NAME":"Hong"},"IS_GUEST":"false"}})");
}

// initData is inserted unquoted, so it must be JSON itself. Unlike request(), this takes the last
// message after one frame without matching its SEQ_ID.
std::string ShopTestScene::load(const std::string& module, const std::string& initData) {
    deliver(R"({"SEQ_ID":")" + std::to_string(++mSeqId) +
            R"(","MODULE":"communication","LEVEL":"manager","CONTENT":{"OPERATION":"loadModule","MODULE":")" +
            module + R"(","INIT_DATA":)" + initData + "}}");
    frames(1);
    return mSpy->lastMessage().reason;
}

std::string ShopTestScene::request(const std::string& module, const std::string& content) {
    const std::string seq = std::to_string(++mSeqId);
    deliver(R"({"SEQ_ID":")" + seq + R"(","MODULE":")" + module + R"(","LEVEL":"scene","CONTENT":)" +
            content + "}");
    // Searches from the newest message back and wants a result as well as the number, so a message
    // without a result isn't taken for the answer. No frame runs before the search, so the answer
    // must arrive during deliver(). The loop form ends at zero without wrapping the unsigned
    // index.
    for (size_t i = mSpy->count(); i-- > 0;) {
        const auto message = mSpy->message(i);
        if (message.seqId == seq && !message.result.empty()) {
            return message.reason;
        }
    }
    return "<no answer>";
}

void ShopTestScene::deliver(const std::string& text) {
    StageMessageManager::getInstance()->platformSendMessageToStage(text);
}

SceneModule* ShopTestScene::find(const std::string& name) {
    return dynamic_cast<SceneModule*>(StageMessageHandler::getInstance()->getMessageHandler(name));
}

std::vector<std::string> ShopTestScene::sent() const {
    return mSpy->requests();
}

void ShopTestScene::tap(const engine::Vec2& point) {
    stagetest::TouchDriver::tap(point.x, point.y);
}

void ShopTestScene::frames(int count) {
    stagetest::FrameDriver::frames(count);
}

bool ShopTestScene::captureScreenTo(const std::string& path) {
    bool written = false;
    // The callback writes to a local by reference, so it has to run within the two frames below.
    engine::captureScreen([&](bool ok, const std::string&) { written = ok; }, path);
    frames(2);
    return written;
}

void ShopTestScene::seconds(double value) {
    stagetest::FrameDriver::seconds(value);
}

// Values are quoted but not escaped, and come out as strings in the given order:
// {{"TYPE","house"},{"ID","1"}} gives {"TYPE":"house","ID":"1"}. Elements with numbers or objects
// as values have to be written as raw text.
std::string ShopTestScene::element(const std::vector<std::pair<std::string, std::string>>& members) {
    std::string text = "{";
    for (const auto& [key, value] : members) {
        if (text.size() > 1) {
            text += ",";
        }
        text += "\"";
        text += key;
        text += "\":\"";
        text += value;
        text += "\"";
    }
    return text + "}";
}

} // namespace shopstest

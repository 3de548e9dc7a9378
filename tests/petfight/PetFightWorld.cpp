/*
 * Builds the surroundings of a pet-fight test and takes them down again: temporary folders, texts,
 * net settings aimed at the fake server, a scene and, on demand, the game module. SetUp() finishes
 * files and settings before load() can create the module, which reads them. account() opens the
 * connection, pump() handles what arrives, and enterLobby() joins the two until the start-up is
 * through. push(), lastRequest() and the prompt helpers then let a test play the server and the
 * player and read back what the game did.
 */
#include "petfight/PetFightWorld.h"

#include "petfight/MainPage.h"
#include "petfight/data/GameManager.h"
#include "petfight/data/MUI.h"
#include "petfight/net/NetSettings.h"
#include "petfight/net/Protocol.h"
#include "petfight/net/SendMessageHelper.h"
#include "support/FixtureBuilder.h"
#include "support/FrameDriver.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/ReleasePool.h>
#include <engine/Scene.h>
#include <engine/UserDefault.h>
#include <engine/Value.h>

namespace petfighttest {
namespace {

using game::MUI;

// The keys whose texts the tests read back; each reads as its own name.
const char* const SHOWN_KEYS[] = {
    MUI::KEY_dialogBtn_accept,
    MUI::KEY_dialogBtn_cancel,
    MUI::KEY_dialogBtn_confirm,
    MUI::KEY_dialogBtn_exit,
    MUI::KEY_dialogBtn_refuse,
    MUI::KEY_dialogBtn_continueGame,
    MUI::KEY_dialogMsg_accountPasswordError,
    MUI::KEY_dialogMsg_buyEnergyFail,
    MUI::KEY_dialogMsg_continueLastFight,
    MUI::KEY_dialogMsg_convertCandyToDiamondFail,
    MUI::KEY_dialogMsg_forceLogout,
    MUI::KEY_dialogMsg_spouseInviteForFightHoney,
    MUI::KEY_dialogMsg_unableToConnectServer,
    MUI::KEY_dialogMsg_whetherExitGame,
    MUI::KEY_prepareFight_serverException,
    MUI::KEY_prepareFightHoney_inviteExpire,
    MUI::KEY_update_gameVersionTooOld,
    MUI::KEY_update_needUpdateRes,
    MUI::KEY_toast_buyEnergySucc,
    MUI::KEY_toast_convertCandyToDiamondSucc,
    MUI::KEY_news_getAward,
    MUI::KEY_news_getAwardSucc,
    MUI::KEY_news_getAwardFail,
    MUI::KEY_ranklist_noRank,
    MUI::KEY_transferToCandy_confirmTransfer,
    MUI::KEY_property_candy,
    MUI::KEY_property_diamond,
    MUI::KEY_toast_buyPropSucc,
    MUI::KEY_dialogMsg_buyPropFail,
    MUI::KEY_toast_resetSkillSucc,
    MUI::KEY_toast_propRunOut,
};

} // namespace

// The base comes first, since the port of its server goes into the settings below.
void PetFightWorld::SetUp() {
    ManagerNetTest::SetUp();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->createDirectory(mDir.file("writable/"));
    files->createDirectory(mDir.file("assets/"));
    // Everything the game saves lands in the test's own folder, and so leaves no trace for the
    // next test.
    files->setWritablePath(mDir.file("writable/"));
    // Replaces the search paths, so the texts come from the plist written below. A derived fixture
    // that wants other assets sets its paths after this call.
    files->setSearchPaths({mDir.file("assets/")});
    engine::ValueMap texts;
    for (const char* shown : SHOWN_KEYS) {
        // A text equal to its key lets a test compare a prompt with the MUI constant, whatever the
        // real wording is.
        texts[shown] = engine::Value(shown);
    }
    stagetest::FixtureBuilder(mDir.path()).plist("assets/petfight/config/MUI.plist", texts);
    const uint16_t port = mServer.port();
    // Both hosts point to loopback, so it makes no difference which of them the game picks.
    mSettings = std::make_unique<nettest::ScopedNetSettings>([port](game::NetSettings& settings) {
        settings.productionServerHost = "127.0.0.1";
        settings.testServerHost = "127.0.0.1";
        settings.serverPort = port;
    });
    mLobby = std::make_unique<fakeserver::LobbyPlay>(mServer);
    mScene = stagetest::FrameDriver::runDesignScene();
    // The record is shared by all tests in the process and would otherwise still show the prompts
    // of an earlier one.
    LobbyPrompts::clearRecord();
}

// The module goes first, while the manager, the user defaults and the file utilities it may use on
// its way out still exist. The drain releases what the pool still holds before those singletons
// are destroyed.
void PetFightWorld::TearDown() {
    if (mGame) {
        mGame->removeFromParent();
        mGame = nullptr;
    }
    engine::ReleasePool::getInstance().drain();
    LobbyPrompts::clearRecord();
    game::GameManager::destroyInstance();
    engine::UserDefault::destroyInstance();
    ManagerNetTest::TearDown();
    mSettings.reset();
    // Takes the paths of the temporary folder with it, so the next test starts with a new
    // instance.
    engine::FileUtils::destroyInstance();
}

PetFightGame* PetFightWorld::load() {
    // account() calls this every time, so a test may load the module itself beforehand and keep
    // the same one.
    if (!mGame) {
        mGame = PetFightGame::create();
        mScene->addChild(mGame.get());
    }
    return mGame.get();
}

// The texts are put into the JSON as they are, without escaping, so sex and name must hold no
// quotes or backslashes.
std::string PetFightWorld::account(const std::string& sex, const std::string& name) {
    rapidjson::Document content;
    std::string text = R"({"OPERATION":"setAccountInfo","ACCOUNT":")";
    text += name;
    text += R"(","SEX":")";
    text += sex;
    text += R"(","PASSWORD":"secret"})";
    content.Parse(text.c_str());
    // Both counts are taken before the message is handled, because the connection may start during
    // the call. Waiting for one more than before also works when the server has had connections
    // already.
    const int sleeps = mSleeper->sleeps();
    const size_t connections = mServer.connectionCount();
    std::string reason = load()->handlePlatformMessage(content);
    // A refused message opens no connection, and waiting for one would just run into the time
    // limit.
    if (reason == StageMessageHandler::HANDLE_SUCCESS) {
        EXPECT_TRUE(mSleeper->waitForSleeps(sleeps + 1));
        EXPECT_TRUE(mServer.waitForConnections(connections + 1));
    }
    return reason;
}

bool PetFightWorld::pump(const std::function<bool()>& condition) {
    return nettest::waitUntil([&] {
        // Arrived messages are handled here, on the test's own thread, before the condition is
        // asked. A false result means the time ran out, so callers assert it.
        game::GameMessageManager::getInstance()->recvMessage_timeProc(0.0f);
        return condition();
    });
}

void PetFightWorld::enterLobby() {
    // An assertion that fails in here ends this helper, not the test that called it.
    ASSERT_EQ(account(), StageMessageHandler::HANDLE_SUCCESS);
    // The start-up ends with the rank list, the last of the login's syncs.
    ASSERT_TRUE(pump([&] {
        // No single sign is enough: the login is done before its syncs are, and the pending count
        // may touch zero between two of them. isOpponentInvitingMe is the last request sent, so
        // the server must have seen it too.
        return game::GameManager::getInstance()->getLoggedIn().mValue &&
               game::GameManager::getInstance()->getDataSync().getHelper().getPendingCount() == 0 &&
               requests("isOpponentInvitingMe") == 1;
    }));
    ASSERT_NE(mGame->getMainPage(), nullptr);
    ASSERT_FALSE(mGame->getMainPage()->isLoading());
}

size_t PetFightWorld::requests(const std::string& operation, size_t connection) const {
    return mServer.countRequests(connection, operation);
}

rapidjson::Document PetFightWorld::lastRequest(const std::string& operation, size_t connection) const {
    rapidjson::Document found;
    // Starts as an empty object, so member() gives "" for a request that was not sent.
    found.Parse("{}");
    for (const auto& frame : mServer.frames(connection)) {
        rapidjson::Document document;
        document.Parse(frame.body.c_str());
        // The checks go from the outside in, since reading a member that is not there is an error
        // in rapidjson.
        if (document.IsObject() && document.HasMember("content") && document["content"].IsObject() &&
            document["content"].HasMember("operation") &&
            document["content"]["operation"] == operation.c_str()) {
            // Copied with the allocator of the result, because the parsed frame ends with this
            // round of the loop. A later match overwrites an earlier one, so the last one stays.
            found.CopyFrom(document["content"], found.GetAllocator());
        }
    }
    return found;
}

void PetFightWorld::push(const std::string& content, const std::string& module) {
    ASSERT_TRUE(mServer.push(0, module, content));
    // A push has no reply to wait for; the reply to a heartbeat sent after it comes behind it on the
    // same stream, so once that reply is in, the push has been handled.
    game::SendMessageHelper marker;
    rapidjson::Document beat;
    beat.Parse(R"({"operation":"heartBeat"})");
    // The marker is a helper of its own, so its pending count covers this one heartbeat and
    // nothing the game itself has sent.
    marker.sendMessage(game::GAME_MAIN, beat, nullptr, nullptr, 0);
    ASSERT_TRUE(pump([&] { return marker.getPendingCount() == 0; }));
}

game::GameManager* PetFightWorld::manager() {
    return game::GameManager::getInstance();
}

std::string PetFightWorld::member(const rapidjson::Value& object, const char* name) {
    return object.IsObject() && object.HasMember(name) && object[name].IsString() ? object[name].GetString()
                                                                                  : "";
}

LobbyPrompts::Shown PetFightWorld::lastPrompt() const {
    const auto& record = LobbyPrompts::record();
    return record.empty() ? LobbyPrompts::Shown{LobbyPrompts::Kind::TOAST, {}, {}, {}} : record.back();
}

void PetFightWorld::pressPrompt(size_t button) {
    // Held as a copy: the action may show another prompt, and the record would then grow under a
    // reference.
    const LobbyPrompts::Shown shown = lastPrompt();
    // The blank prompt has no actions, so pressing with nothing shown fails here instead of
    // reading past the end.
    ASSERT_LT(button, shown.actions.size());
    // A button may have no action, and pressing it then does nothing.
    if (shown.actions[button]) {
        shown.actions[button]();
    }
}

} // namespace petfighttest

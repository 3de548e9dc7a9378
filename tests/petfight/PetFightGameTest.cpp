/*
 * Drives the pet-fight module from end to end against a fake server on loopback, from the version
 * check to the lobby and out of it again. A test usually sets the server's world first, because
 * the version check, the login and its syncs are answered from it, and then connects through
 * account() or enterLobby(). Messages are handled while pump() polls, timers move through
 * advance(), and a reconnection waits for a tick of the sleeper. Results are read in three places:
 * the frames the server recorded, the manager's data holders, and the labels and prompts a player
 * would see.
 */
#include "petfight/PetFightWorld.h"

#include "petfight/MainPage.h"
#include "petfight/data/GameManager.h"
#include "petfight/data/GameResManager.h"
#include "petfight/data/MUI.h"
#include "petfight/data/ZipFixture.h"
#include "petfight/lobby/RankListLayer.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/Label.h>
#include <engine/Log.h>
#include <engine/ReleasePool.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace petfighttest {
namespace {

using game::GameManager;
using game::MUI;
using Kind = LobbyPrompts::Kind;

using PetFightGameTest = PetFightWorld;

// Follows one whole start-up. The three balances differ from one another, so a label bound to the
// wrong holder shows up as a wrong number.
TEST_F(PetFightGameTest, StartUpChecksTheVersionLogsInSyncsAndShowsTheLobby) {
    fakeserver::LobbyWorld world;
    world.candy = 1234;
    world.diamond = 56;
    world.energy = 7;
    mLobby->setWorld(world);
    load();
    ASSERT_NE(mGame->getMainPage(), nullptr);
    // The page exists as soon as the module is loaded, before an account is known, and stays in
    // its loading state until enterLobby() has logged in. enterLobby() goes on with this same
    // module, since load() creates one only when there is none.
    EXPECT_TRUE(mGame->getMainPage()->isLoading());
    enterLobby();

    const rapidjson::Document version = lastRequest("verifyVersion");
    EXPECT_EQ(member(version, "code_version"), "1.0.5");
    EXPECT_EQ(member(version, "resource_version_id"), "0");
    EXPECT_EQ(member(version, "platform"), "android");
    const rapidjson::Document login = lastRequest("login");
    EXPECT_EQ(member(login, "account"), "lily");
    // account() passes "girl" by default; on the wire the sex goes out as "2".
    EXPECT_EQ(member(login, "sex"), "2");
    EXPECT_EQ(member(login, "password"), "secret");
    EXPECT_EQ(member(login, "version"), "1.0.5");

    // The login's syncs, in order, after the login itself.
    std::vector<std::string> operations;
    for (const auto& frame : mServer.frames(0)) {
        rapidjson::Document document;
        document.Parse(frame.body.c_str());
        const std::string operation = member(document["content"], "operation");
        // Heartbeats go out on a timer and may fall between any two syncs, so they are left out to
        // keep the comparison to the order of the syncs.
        if (operation != "heartBeat") {
            operations.push_back(operation);
        }
    }
    const std::vector<std::string> expected = {"verifyVersion",  "login",       "getUserInfo",
                                               "getFightRecord", "getPropList", "getUserPropList",
                                               "getNewsList",    "getRankList", "isOpponentInvitingMe"};
    EXPECT_EQ(operations, expected);

    MainPage* page = mGame->getMainPage();
    EXPECT_EQ(page->getText(MainPage::CANDY_TEXT_NAME)->getString(), "1234");
    EXPECT_EQ(page->getText(MainPage::DIAMOND_TEXT_NAME)->getString(), "56");
    EXPECT_EQ(page->getText(MainPage::ENERGY_TEXT_NAME)->getString(), "7");
    // The pet, the spouse and the skills below are not set by this test: they come from the world
    // the fake server starts with.
    EXPECT_EQ(page->getText(MainPage::PET_NAME_NAME)->getString(), "Biscuit");
    EXPECT_EQ(page->getText(MainPage::PET_LEVEL_NAME)->getString(), "LV.3");
    EXPECT_EQ(manager()->getUserInfo().mSpouse.name, "Bo");
    EXPECT_EQ(manager()->getPetData().mSkills.size(), 2U);
    EXPECT_EQ(manager()->getPetData().mSkills[1].id, "freeze");
}

// Each way of failing must show its own message box, leave the player logged out and lead back to
// the host when the box is answered.
TEST_F(PetFightGameTest, StartUpFailuresEndInTheirBox) {
    struct Case {
        const char* id;
        bool canPlay;
        const char* loginResult;
        const char* loginReason;
        std::string text;
        // Whether the failure also ends the connection: a version that is too old does, a refused
        // login keeps the socket open.
        bool socketClosed;
    };
    // The first row fails at the version check, so its "succ" for the login must not lead to a
    // logged-in player. The other two pass the check and fail on the login's answer.
    const std::vector<Case> cases = {
        {"too old", false, "succ", "", MUI::KEY_update_gameVersionTooOld, true},
        {"wrong account", true, "fail", "account_error", MUI::KEY_dialogMsg_accountPasswordError, false},
        {"server exception", true, "server_exception", "", MUI::KEY_prepareFight_serverException, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Every row needs a fresh module, server and prompt record. Tearing down first keeps the
        // calls paired: the first round ends the SetUp made by the framework, and the framework's
        // own TearDown ends the last one made here.
        TearDown();
        SetUp();
        fakeserver::LobbyWorld world;
        world.canPlay = c.canPlay;
        world.loginResult = c.loginResult;
        world.loginReason = c.loginReason;
        mLobby->setWorld(world);
        ASSERT_EQ(account(), StageMessageHandler::HANDLE_SUCCESS);
        ASSERT_TRUE(pump([&] { return !LobbyPrompts::record().empty(); }));
        EXPECT_EQ(lastPrompt().kind, Kind::MESSAGE_BOX);
        EXPECT_EQ(lastPrompt().text, c.text);
        EXPECT_FALSE(manager()->getLoggedIn().mValue);
        EXPECT_EQ(game::GameMessageManager::getInstance()->isConnected(), !c.socketClosed);
        // Forgets what the start-up asked of the host, so the request found after the press can
        // only come from the press.
        mHost.clear();
        pressPrompt(0);
        ASSERT_FALSE(mHost.requests().empty());
        EXPECT_EQ(mHost.requests().back(), R"(petFightGame {"OPERATION":"transitionBack"})");
    }
}

TEST_F(PetFightGameTest, PackagesToUpdateAreAskedAboutWithTheirTotalSize) {
    using Package = game::GameResManager::PackageInfo;
    // The total is cut after one decimal, not rounded: 0.25 and 0.5 are exact as floats and add up
    // to 0.75, which must read "0.7". 12.34 reads "12.3" either way.
    EXPECT_EQ(PetFightGame::sizeText({Package{"", 1, 12.34f}}), "12.3");
    EXPECT_EQ(PetFightGame::sizeText({Package{"", 1, 0.25f}, Package{"", 2, 0.5f}}), "0.7");
    fakeserver::LobbyWorld world;
    // The size travels as text. The address need not lead anywhere, because the test stops at the
    // question and does not accept the download.
    world.packages = {{"http://127.0.0.1:1/", "res_2.zip", 2, "12.34"}};
    mLobby->setWorld(world);
    ASSERT_EQ(account(), StageMessageHandler::HANDLE_SUCCESS);
    ASSERT_TRUE(pump([&] { return !LobbyPrompts::record().empty(); }));
    EXPECT_EQ(lastPrompt().kind, Kind::TWO_BUTTON_BOX);
    EXPECT_EQ(lastPrompt().text, std::string(MUI::KEY_update_needUpdateRes) + "12.3M");
    EXPECT_EQ(mGame->getMainPage()->visibleFootprints(), 1);
    // The start-up stands still while the question is open: no login may go out before the player
    // has answered.
    EXPECT_EQ(requests("login"), 0U);
}

// The fake server serves the package over loopback HTTP; once it is installed the game logs in with it.
TEST_F(PetFightGameTest, AnAcceptedUpdateInstallsThePackageAndLogsIn) {
    // The package holds one small file. Its path inside the zip is the one asked for through
    // getAbsPath() at the end, which shows that the package was unpacked where the game looks for
    // it.
    ASSERT_TRUE(mLobby->offerPackage(
        "res_3.zip", stagetest::zipBytes(mDir.file("res_3.zip"), {{"GUI/main/new.txt", "fresh"}}), 3));
    ASSERT_EQ(account(), StageMessageHandler::HANDLE_SUCCESS);
    // With nothing recorded lastPrompt() gives a blank TOAST, so this cannot hold before the
    // question is really there.
    ASSERT_TRUE(pump([&] { return lastPrompt().kind == Kind::TWO_BUTTON_BOX; }));
    // After the update the server has nothing newer to offer.
    fakeserver::LobbyWorld world = mLobby->world();
    // Makes sure the offer was in the world to begin with; the rest of the world is kept and goes
    // back unchanged.
    ASSERT_EQ(world.packages.size(), 1U);
    world.packages.clear();
    mLobby->setWorld(world);
    // Button 1 accepts the update.
    pressPrompt(1);
    ASSERT_TRUE(pump([&] {
        // pump() by itself handles messages only. Stepping the director as well, with no time
        // passing, runs what the update has left for the next frame.
        engine::Director::getInstance()->step(0.0f);
        return manager()->getLoggedIn().mValue;
    }));
    EXPECT_EQ(game::GameResManager::getResourceVersionId(), 3);
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(
                  game::GameResManager::getAbsPath("GUI/main/new.txt")),
              "fresh");
    EXPECT_EQ(mGame->getChildByName(PetFightGame::PROGRESS_TEXT_NODE_NAME), nullptr);
}

// The second connection must go through the version check again and carry one login, even after
// the times at which unanswered requests are repeated.
TEST_F(PetFightGameTest, AReconnectionChecksTheVersionAgainAndLogsInOnce) {
    enterLobby();
    EXPECT_EQ(requests("verifyVersion"), 1U);
    // A login still pending when the connection drops is not resent behind the new one.
    mLobby->hold("login", true);
    mServer.dropConnection(0);
    // The game learns of the drop while its messages are polled, so the logged-out state has to be
    // waited for.
    ASSERT_TRUE(pump([&] { return !manager()->getLoggedIn().mValue; }));
    // Replies to logins are let through again before the new connection is made, otherwise its
    // login would stay unanswered.
    mLobby->hold("login", false);
    // The next attempt to connect sleeps first; the tick ends that sleep and lets the second
    // connection come.
    ASSERT_TRUE(mSleeper->tick());
    ASSERT_TRUE(mServer.waitForConnections(2));
    ASSERT_TRUE(pump([&] { return manager()->getLoggedIn().mValue; }));
    // Gives a request that still counts as pending three chances to be sent again. A second login
    // would then show in the count below.
    for (int pass = 0; pass < 3; ++pass) {
        advance(game::SendMessageHelper::REPEAT_SEND_INTERVAL);
    }
    ASSERT_TRUE(pump([&] { return manager()->getDataSync().getHelper().getPendingCount() == 0; }));
    // Connections count from 0, so 1 is the new one and the requests of the dropped connection are
    // not mixed in.
    EXPECT_EQ(requests("verifyVersion", 1), 1U);
    EXPECT_EQ(requests("login", 1), 1U);
}

// Silence on an open socket must count as a lost connection once three heartbeats have gone
// without an answer.
TEST_F(PetFightGameTest, AServerThatStopsAnsweringIsReconnectedAfterThreeHeartbeats) {
    enterLobby();
    mServer.setSilent(true);
    // Each step moves the clock by one whole interval, so one beat falls due per step.
    for (int beat = 0; beat < 3; ++beat) {
        advance(game::GameHeartBeat::HEART_BEAT_INTERVAL);
    }
    ASSERT_TRUE(pump([&] { return !manager()->getLoggedIn().mValue; }));
    // The count is read on the server's side, which may take in the last beat after the game has
    // given up, so it is waited for. It is exact: a fourth beat on the first connection would
    // fail.
    EXPECT_TRUE(mServer.waitUntil([&] { return requests("heartBeat") == 3; }));
    ASSERT_TRUE(mSleeper->tick());
    ASSERT_TRUE(mServer.waitForConnections(2));
    // Still silent: the new connection asks for the version and waits, and the lobby stays as it was.
    ASSERT_TRUE(pump([&] { return requests("verifyVersion", 1) == 1; }));
    // The version request got no answer, so the session stays logged out while the page is still
    // there.
    EXPECT_FALSE(manager()->getLoggedIn().mValue);
    EXPECT_NE(mGame->getMainPage(), nullptr);
}

// One lobby serves all the pushes here, so each step builds on the values left by the one before.
TEST_F(PetFightGameTest, PushesUpdateTheHoldersAndTheLobby) {
    enterLobby();
    push(R"({"operation":"updateBalance","candy":"99","diamond":"7"})");
    EXPECT_EQ(mGame->getMainPage()->getText(MainPage::CANDY_TEXT_NAME)->getString(), "99");
    // The holder keeps the value it had before the push: 100 from the login's sync, then 7.
    EXPECT_EQ(manager()->getDiamond().mPreviousValue, 100);
    EXPECT_EQ(mGame->getMainPage()->getText(MainPage::DIAMOND_TEXT_NAME)->getString(), "7");

    struct SkillCase {
        const char* id;
        const char* skills;
        std::string first;
    };
    // The skills are replaced when exactly two arrive; with one or three the old pair stays,
    // "poison" being its first. The replacing row comes last because it changes what the other
    // rows compare with.
    const std::vector<SkillCase> skillCases = {
        {"one skill keeps", R"([{"id":"rage","name":"Rage"}])", "poison"},
        {"three keep", R"([{"id":"a","name":"A"},{"id":"b","name":"B"},{"id":"c","name":"C"}])", "poison"},
        {"two replace", R"([{"id":"rage","name":"Rage"},{"id":"dodge","name":"Dodge"}])", "rage"},
    };
    for (const SkillCase& c : skillCases) {
        SCOPED_TRACE(c.id);
        // The skills go in as a JSON array, unlike the other members, which are all texts.
        push(std::string(R"({"operation":"updatePetBaseData","extra_attack":"9","extra_defend":"1",)") +
             R"("extra_blood":"2","skill":)" + c.skills + "}");
        EXPECT_EQ(manager()->getPetData().mSkills.front().id, c.first);
        // The rest of the push is taken over even when its skills are not: the first row already
        // expects the 9.
        EXPECT_EQ(manager()->getPetData().mExtraAttack, 9);
    }
    push(R"({"operation":"updateUserEnergy","energy":"3","energy_recover_seconds":"125"})");
    EXPECT_EQ(mGame->getMainPage()->getText(MainPage::ENERGY_TEXT_NAME)->getString(), "3");
    // 125 seconds are 2 minutes and 5 seconds, each part padded to two digits.
    EXPECT_EQ(mGame->getMainPage()->getText(MainPage::COUNTDOWN_NAME)->getString(), "02 : 05");
    push(R"({"operation":"updateSpouseOnline","is_online":"true"})");
    EXPECT_TRUE(manager()->getSpouseOnline().mValue);
    // Missing and wrongly typed members read as zero; an unknown push is logged and dropped.
    push(R"({"operation":"updateBalance","candy":5})");
    // The 5 was sent as a number, not as the text "5". It must neither count as 5 nor leave the 99
    // of the first push standing.
    EXPECT_EQ(manager()->getCandy().mValue, 0);
    // The capture has to exist before the push whose log line it is to catch.
    engine::LogCapture log;
    push(R"({"operation":"noSuchPush"})");
    EXPECT_TRUE(log.contains("push dropped: noSuchPush"));
}

// A push that overtakes the login's reply must change neither the data nor the page, and the login
// must still go through afterwards.
TEST_F(PetFightGameTest, APushBeforeTheLoginLeavesTheLoadingPage) {
    mLobby->hold("login", true);
    ASSERT_EQ(account(), StageMessageHandler::HANDLE_SUCCESS);
    // One held reply means the login has reached the server and the game is waiting for it, which
    // is the moment this test needs.
    ASSERT_TRUE(pump([&] { return mLobby->heldCount() == 1; }));
    engine::LogCapture log;
    // Sent through the server itself: the log line, not the heartbeat of the fixture's push(),
    // tells here that the push has been handled.
    ASSERT_TRUE(mServer.push(0, "main", R"({"operation":"updateBalance","candy":"5","diamond":"6"})"));
    ASSERT_TRUE(pump([&] { return log.contains("push before the login dropped: updateBalance"); }));
    EXPECT_TRUE(mGame->getMainPage()->isLoading());
    EXPECT_EQ(manager()->getCandy().mValue, 0);
    // Exactly one reply was held back. Letting it go finishes the login as if it had just been
    // slow.
    EXPECT_EQ(mLobby->releaseHeld(0), 1U);
    ASSERT_TRUE(pump([&] { return manager()->getLoggedIn().mValue; }));
    EXPECT_FALSE(mGame->getMainPage()->isLoading());
}

// While an invitation waits for its answer, a second one must not open a second box.
TEST_F(PetFightGameTest, InvitationsAskOnceAndNotOverTheRoom) {
    enterLobby();
    push(R"({"operation":"opponentInviteFight"})", "fight_honey");
    push(R"({"operation":"opponentInviteFight"})", "fight_honey");
    size_t asked = 0;
    // Counts by text, since the record keeps every prompt shown so far and not just the
    // invitations.
    for (const auto& shown : LobbyPrompts::record()) {
        asked += shown.text == MUI::KEY_dialogMsg_spouseInviteForFightHoney ? 1 : 0;
    }
    EXPECT_EQ(asked, 1U);
    // Button 0 refuses, which the server must see as is_accept "false".
    pressPrompt(0);
    ASSERT_TRUE(pump([&] { return requests("respondInvitation") == 1; }));
    EXPECT_EQ(member(lastRequest("respondInvitation"), "is_accept"), "false");
    // After the answer the next invitation asks again.
    push(R"({"operation":"opponentInviteFight"})", "fight_honey");
    EXPECT_EQ(lastPrompt().text, MUI::KEY_dialogMsg_spouseInviteForFightHoney);
}

TEST_F(PetFightGameTest, AForcedLogoutEndsTheSessionAndLeaves) {
    enterLobby();
    // Not the fixture's push(): that waits for the reply to a heartbeat, which cannot come once
    // the logout has closed the connection.
    ASSERT_TRUE(mServer.push(0, "main", R"({"operation":"forceLogout"})"));
    ASSERT_TRUE(pump([&] { return !manager()->getLoggedIn().mValue; }));
    EXPECT_FALSE(manager()->getLoggedIn().mValue);
    EXPECT_FALSE(game::GameMessageManager::getInstance()->isConnected());
    EXPECT_EQ(lastPrompt().text, MUI::KEY_dialogMsg_forceLogout);
    // Cleared so that the last request below is the one made by the button.
    mHost.clear();
    pressPrompt(0);
    EXPECT_EQ(mHost.requests().back(), R"(petFightGame {"OPERATION":"transitionBack"})");
}

TEST_F(PetFightGameTest, AnUnfinishedFightIsOfferedAndItsSurrenderGoesToItsModule) {
    fakeserver::LobbyWorld world;
    // The server reports a fight of this module as still running, which makes the lobby ask
    // whether to go on with it.
    world.curModule = "fight_honey";
    mLobby->setWorld(world);
    enterLobby();
    EXPECT_EQ(lastPrompt().text, MUI::KEY_dialogMsg_continueLastFight);
    // Button 0 gives the fight up.
    pressPrompt(0);
    ASSERT_TRUE(mServer.waitUntil([&] { return requests("myPetSurrender") == 1; }));
    // lastRequest() returns the content alone, but the module stands beside the content in the
    // frame, so the whole frame is parsed. The surrender has to be the newest frame on the
    // connection.
    rapidjson::Document frame;
    frame.Parse(mServer.frames(0).back().body.c_str());
    EXPECT_EQ(member(frame, "module"), "fight_honey");
}

// The game's landscape design lasts while it runs; when it goes, the design found at its start comes
// back, unless the host has chosen one since (its portrait screens come next).
TEST_F(PetFightGameTest, TheDesignFoundAtTheStartComesBackUnlessTheHostChoseAnother) {
    struct Case {
        const char* id;
        engine::Size before;
        // An empty size means that the host chooses nothing while the game runs.
        engine::Size hostsChoice;
        engine::Size after;
    } cases[] = {
        {"portrait before, nothing chosen", {1080, 1920}, {}, {1080, 1920}},
        {"landscape before, portrait chosen", {1920, 1080}, {1080, 1920}, {1080, 1920}},
        {"portrait before, portrait chosen", {1080, 1920}, {1080, 1920}, {1080, 1920}},
        {"landscape before, nothing chosen", {1920, 1080}, {}, {1920, 1080}},
    };
    engine::Director* director = engine::Director::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Set before load(), because the module takes note of the design it finds when it starts.
        director->setDesignResolutionSize(c.before.width, c.before.height,
                                          engine::ResolutionPolicy::EXACT_FIT);
        load();
        EXPECT_EQ(director->getDesignResolutionSize(), engine::Size(1920, 1080));
        if (c.hostsChoice.width > 0) {
            director->setDesignResolutionSize(c.hostsChoice.width, c.hostsChoice.height,
                                              engine::ResolutionPolicy::EXACT_FIT);
        }
        // The module goes away only when the last reference does: the scene's, the fixture's and
        // one the release pool may still hold. The design is restored at that point, so it is
        // compared after the drain. Clearing mGame also lets load() create a new module for the
        // next row.
        mGame->removeFromParent();
        mGame = nullptr;
        engine::ReleasePool::getInstance().drain();
        EXPECT_EQ(director->getDesignResolutionSize(), c.after);
    }
}

TEST_F(PetFightGameTest, HostOperationsAnswerByTheirRules) {
    load();
    struct Case {
        const char* id;
        const char* content;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"no account", R"({"OPERATION":"setAccountInfo","SEX":"boy"})", PetFightGame::MISSING_ACCOUNT},
        {"unknown", R"({"OPERATION":"noSuch"})", "invalid OPERATION: noSuch"},
        {"back", R"({"OPERATION":"androidBackPressed"})", StageMessageHandler::HANDLE_SUCCESS},
        {"back again", R"({"OPERATION":"androidBackPressed"})", StageMessageHandler::HANDLE_SUCCESS},
    };
    // The rows share one module and their order counts: the second press of the back key must find
    // the question of the first still open.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        rapidjson::Document content;
        content.Parse(c.content);
        EXPECT_EQ(mGame->handlePlatformMessage(content), c.reason);
    }
    // An operation without an account is refused before anything is sent, so no connection may
    // have been opened.
    EXPECT_EQ(mServer.connectionCount(), 0U);
    // Two presses, one exit question; after cancel the next press asks again.
    ASSERT_EQ(LobbyPrompts::record().size(), 1U);
    EXPECT_EQ(lastPrompt().text, MUI::KEY_dialogMsg_whetherExitGame);
    // Button 0 cancels and closes the question, which makes room for the next one.
    pressPrompt(0);
    rapidjson::Document back;
    back.Parse(R"({"OPERATION":"androidBackPressed"})");
    mGame->handlePlatformMessage(back);
    EXPECT_EQ(LobbyPrompts::record().size(), 2U);
}

TEST_F(PetFightGameTest, LoadingTheCurrentModuleKeepsEverythingAndAnAwardOpensTheRanking) {
    enterLobby();
    engine::Node* page = mGame->getMainPage();
    // "main" is already the current module, so the page must stay the very same object and not be
    // built anew.
    mGame->loadModule("main");
    EXPECT_EQ(mGame->getMainPage(), page);
    // The flag is set directly on the holder, so nobody hears of it until notify() is called; the
    // lobby then opens the ranking by itself.
    manager()->getRankList().mHasAward = true;
    manager()->getRankList().notify();
    EXPECT_NE(dynamic_cast<RankListLayer*>(son()), nullptr);
}

} // namespace
} // namespace petfighttest

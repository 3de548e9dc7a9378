// Random-match fights against the fake server on loopback: the clock and the frames move only when the
// test moves them; the network is waited for (bounded) without moving time.
#include "FightPlayer.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "fakeserver/FakeFightPlay.h"
#include "petfight/battle/Fight_1Pvs1P.h"
#include "petfight/battle/GameModuleHost.h"
#include "petfight/battle/GamePet.h"
#include "petfight/battle/GamePromptManager.h"
#include "petfight/data/GameManager.h"
#include "petfight/net/NetTestSupport.h"
#include "support/HostSpy.h"
#include "support/TempDir.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/Layer.h>
#include <engine/ProgressTimer.h>
#include <engine/RefPtr.h>
#include <engine/Scene.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using fakeserver::FakeFightPlay;
using game::Fight_1Pvs1P;
using game::Fight_1Pvs1P_base;
using game::GamePromptManager;

constexpr float FRAME = battletest::FightPlayer::FRAME;

// The game module as a fight sees it: it records the module loads asked of it.
class FightHost : public game::GameModuleHost {
public:
    explicit FightHost(engine::Scene* scene) : mNode(engine::Layer::create()) {
        scene->addChild(mNode.get());
    }
    void loadModule(const std::string& name) override { loads.push_back(name); }
    void replaceSonLayer(engine::Layer*) override {}
    void exitGame() override {}
    engine::Node* getGameNode() override { return mNode.get(); }

    std::vector<std::string> loads;

private:
    engine::RefPtr<engine::Layer> mNode;
};

class FightNetTest : public nettest::ManagerNetTest {
protected:
    void SetUp() override {
        ManagerNetTest::SetUp();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(mDir.path());
        StageMessageManager::getInstance()->setStageMessageHandler(StageMessageHandler::getInstance());
        mSpy.emplace();
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(1920, 1080);
        director->setDesignResolutionSize(1920, 1080, engine::ResolutionPolicy::EXACT_FIT);
        mScene = engine::Scene::create();
        director->runWithScene(mScene);
        mHost.emplace(mScene);
        GamePromptManager::setPetFightGame(&*mHost);
        game::PetDataSubject& pet = game::GameManager::getInstance()->getPetData();
        pet.mSpecies = "cat";
        pet.mLevel = 5;
        pet.mName = "Tom";
        pet.mBaseBlood = FakeFightPlay::FULL_BLOOD;
        setLoggedIn(true, false);
    }
    void TearDown() override {
        if (mFight) {
            mFight->removeFromParent();
            mFight = nullptr;
        }
        GamePromptManager::destroyInstance();
        mPlay.reset();
        mSpy.reset();
        StageMessageHandler::destroyInstance();
        StageMessageManager::destroyInstance();
        game::GameManager::destroyInstance();
        ManagerNetTest::TearDown();
    }

    static void setLoggedIn(bool loggedIn, bool notify) {
        BoolSubject& flag = game::GameManager::getInstance()->getLoggedIn();
        flag.mPreviousValue = flag.mValue;
        flag.mValue = loggedIn;
        if (notify) {
            flag.notify();
        }
    }

    void startFight() {
        mPlay = std::make_unique<FakeFightPlay>(mServer);
        open();
        ASSERT_TRUE(mManager->isConnected());
        mFight = Fight_1Pvs1P::create();
        mHost->getGameNode()->addChild(mFight);
    }

    size_t requests(const std::string& operation, size_t connection = 0) const {
        return mServer.countRequests(connection, operation);
    }

    void playUntil(const std::function<bool()>& stop) { player().playUntil(stop); }
    bool settle() { return player().settle(); }
    battletest::FightPlayer& player() {
        if (!mPlayer) {
            mPlayer.emplace(
                mFight, [this](float seconds) { advance(seconds); },
                [this] { mManager->recvMessage_timeProc(0.0f); });
        }
        return *mPlayer;
    }

    static bool hasDescendant(const engine::Node* node, const std::string& name) {
        if (!node) {
            return false;
        }
        for (const engine::Node* child : node->getChildren()) {
            if (child->getName() == name || hasDescendant(child, name)) {
                return true;
            }
        }
        return false;
    }

    bool resultShown() const {
        return mFight->getChildByName(Fight_1Pvs1P_base::RESULT_DIALOG_NAME) != nullptr;
    }

    // The statistics sent to the host, as "OPERATION" texts.
    std::vector<std::string> hostStatistics() const {
        std::vector<std::string> found;
        for (const std::string& request : mSpy->requests()) {
            if (request.find("statistic") != std::string::npos) {
                found.push_back(request);
            }
        }
        return found;
    }

    stagetest::TempDir mDir;
    std::optional<stagetest::HostSpy> mSpy;
    engine::Scene* mScene = nullptr;
    std::optional<FightHost> mHost;
    std::unique_ptr<FakeFightPlay> mPlay;
    Fight_1Pvs1P* mFight = nullptr;
    std::optional<battletest::FightPlayer> mPlayer;
};

TEST_F(FightNetTest, AWholeFightPlaysFromTheFightDataToTheResultAndReportsTheAward) {
    startFight();
    playUntil([&] { return resultShown(); });
    ASSERT_TRUE(resultShown()) << "state " << mFight->getState() << " round "
                               << mFight->getRound().curRoundId;

    // My walk went out as a path of two grids from where my pet stood.
    EXPECT_EQ(requests("myPetMove"), 1u);
    // I threw until the opponent's blood was gone; the opponent's rounds came in between.
    EXPECT_EQ(player().throws(), 3);
    EXPECT_EQ(requests("myPetAttack"), 3u);
    EXPECT_EQ(requests("myPetPressedBegin"), 3u);
    EXPECT_EQ(requests("getPetData"), 1u);
    EXPECT_EQ(mPlay->opponentBlood(), 0);
    EXPECT_EQ(mPlay->myBlood(), FakeFightPlay::FULL_BLOOD - 2 * FakeFightPlay::OPPONENT_HIT_DAMAGE);
    EXPECT_EQ(mFight->getMyPet().leftBlood, mPlay->myBlood());
    EXPECT_EQ(mFight->getOpponentPet().leftBlood, 0);
    // Each round was shown once, in order.
    EXPECT_EQ(mPlay->roundsPushed(), (std::vector<int>{1, 2, 3, 4, 5}));

    EXPECT_EQ(mFight->getState(), Fight_1Pvs1P_base::OVER);
    EXPECT_TRUE(mFight->getResult().isMyPetSucc);
    EXPECT_EQ(mFight->getResult().condition, Fight_1Pvs1P_base::NORMAL);
    EXPECT_EQ(mFight->getResult().starChange, FakeFightPlay::STAR_CHANGE_WIN);
    EXPECT_EQ(mFight->getRoundNumber(), 5);
    EXPECT_TRUE(hasDescendant(mFight->getChildByName(Fight_1Pvs1P_base::RESULT_DIALOG_NAME),
                              Fight_1Pvs1P::WIN_DIALOG));
    EXPECT_EQ(mFight->getMyPet().pet->getCurAction(), game::GamePet::WIN);

    // The award went to the host as a currency gain with the new balance.
    const std::vector<std::string> statistics = hostStatistics();
    ASSERT_EQ(statistics.size(), 1u);
    EXPECT_NE(statistics[0].find("\"statisticGainCurrency\""), std::string::npos) << statistics[0];
    EXPECT_NE(statistics[0].find("\"50\""), std::string::npos) << statistics[0];
    EXPECT_NE(statistics[0].find("\"1050\""), std::string::npos) << statistics[0];

    // Nothing is asked after the game over, and its button leads back to the lobby.
    const size_t roundRequests = requests("doneAndRequestRound");
    advance(10.0f);
    mManager->recvMessage_timeProc(0.0f);
    EXPECT_EQ(requests("doneAndRequestRound"), roundRequests);
    mFight->backToMain();
    EXPECT_EQ(mHost->loads, std::vector<std::string>{"main"});
}

TEST_F(FightNetTest, StaleRoundsAndAnotherFightsGameOverChangeNothing) {
    startFight();
    playUntil([&] { return mFight->getRound().curRoundId == "2"; });
    ASSERT_EQ(mFight->getRound().curRoundId, "2");
    const int myBlood = mFight->getMyPet().leftBlood;

    // A game over pushed for the partner fight reaches no handler of this fight; a late copy of round 1
    // is dropped.
    mPlay->pushGameOverOfOtherFight();
    mPlay->pushStaleRound(1);
    ASSERT_TRUE(mServer.waitUntil([&] { return true; }));
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(settle());
        advance(FRAME);
    }
    EXPECT_EQ(mFight->getRound().curRoundId, "2") << ::testing::PrintToString(mPlay->roundsPushed());
    EXPECT_FALSE(mFight->getResult().over);
    EXPECT_EQ(mFight->getMyPet().leftBlood, myBlood);
    EXPECT_TRUE(hostStatistics().empty());

    playUntil([&] { return mFight->getRound().curRoundId == "3"; });
    EXPECT_EQ(mPlay->roundsPushed(), (std::vector<int>{1, 2, 3}));
}

TEST_F(FightNetTest, ReconnectMidFightResyncsFromTheFightDataAndTheCurrentRound) {
    startFight();
    playUntil([&] { return mFight->getRound().curRoundId == "2"; });
    const int roundBefore = mPlay->currentRound();

    // The connection drops; the module marks the login lost.
    mServer.dropConnection(0);
    ASSERT_TRUE(pollUntil([&] { return !mManager->isConnected(); }));
    setLoggedIn(false, true);
    advance(5.0f);
    ASSERT_TRUE(mSleeper->tick());
    ASSERT_TRUE(mServer.waitForConnections(2));
    ASSERT_TRUE(pollUntil([&] { return mManager->isConnected(); }));
    // A new login within the 20 s: the fight asks for its data again, once, on the new connection.
    setLoggedIn(true, true);
    EXPECT_EQ(mFight->getState(), Fight_1Pvs1P_base::WAITING_FIGHT_DATA);
    ASSERT_TRUE(mServer.waitUntil([&] { return mServer.countRequests(1, "getPetData") == 1; }));
    playUntil([&] { return mFight->getState() == Fight_1Pvs1P_base::ROUND_RUNNING; });
    EXPECT_EQ(mFight->getRound().curRoundId, std::to_string(mPlay->currentRound()));
    EXPECT_GE(mPlay->currentRound(), roundBefore);
    // The lost-login wait ended with the login: no unstable dialog later.
    advance(25.0f);
    EXPECT_EQ(GamePromptManager::getDialogCount(), 0);
    EXPECT_EQ(mServer.countRequests(1, "getPetData"), 1u);
}

TEST_F(FightNetTest, ASilentServerGetsTheRoundRequestEvery3SecondsAndTheLostLoginAsksThePlayer) {
    startFight();
    playUntil([&] { return mFight->getRound().curRoundId == "1" && mFight->isCountdownRunning(); });
    ASSERT_TRUE(mFight->getRound().isMyRound);
    mServer.setSilent(true);
    const size_t atSilence = requests("doneAndRequestRound");
    // My round runs out untouched: the give-up goes out and the next round is asked for.
    for (int i = 0; i < 40 && mFight->getState() != Fight_1Pvs1P_base::ROUND_REQUESTED; ++i) {
        advance(0.5f);
    }
    ASSERT_EQ(mFight->getState(), Fight_1Pvs1P_base::ROUND_REQUESTED);
    ASSERT_TRUE(mServer.waitUntil([&] { return requests("myPetGiveupAttack") == 1; }));
    ASSERT_TRUE(mServer.waitUntil([&] { return requests("doneAndRequestRound") == atSilence + 1; }));
    advance(3.1f);
    advance(3.1f);
    EXPECT_TRUE(mServer.waitUntil([&] { return requests("doneAndRequestRound") == atSilence + 3; }));
    EXPECT_EQ(mFight->getState(), Fight_1Pvs1P_base::ROUND_REQUESTED);

    // The heartbeat's loss of the connection ends the login; 20 s later the player is asked.
    setLoggedIn(false, true);
    advance(19.0f);
    EXPECT_EQ(GamePromptManager::getDialogCount(), 0);
    advance(1.5f);
    EXPECT_EQ(GamePromptManager::getDialogCount(), 1);
}

} // namespace

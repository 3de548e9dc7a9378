/*
 * Drives the lobby's dialogs against a fake server and checks three sides of each action: the
 * request that went out, the prompt that was recorded and the state left in the game manager or
 * the nodes. A test presses a main page button, takes the resulting son layer as the expected
 * dialog type and calls its methods directly, without touch input. Replies arrive asynchronously,
 * so a test pumps until a prompt or a value shows that the answer was handled. Tests that need
 * other server data copy the current world, change it and set it back before they open the dialog,
 * because the dialog's requests are answered from it.
 */
#include "petfight/PetFightWorld.h"

#include "petfight/MainPage.h"
#include "petfight/data/GameManager.h"
#include "petfight/data/MUI.h"
#include "petfight/lobby/FightRecord.h"
#include "petfight/lobby/GameSettingLayer.h"
#include "petfight/lobby/News.h"
#include "petfight/lobby/PurchaseDialogs.h"
#include "petfight/lobby/RankListLayer.h"
#include "petfight/lobby/ShopDialogs.h"
#include "ui/Button.h"

#include <engine/Label.h>
#include <engine/LayerColor.h>
#include <engine/ReleasePool.h>
#include <engine/Scale9Sprite.h>
#include <engine/Sprite.h>
#include <engine/UserDefault.h>
#include <engine/ui/ScrollView.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace petfighttest {
namespace {

using game::GameManager;
using game::MUI;
using Kind = LobbyPrompts::Kind;

// Starts each test inside the lobby with two news items, one of them an award, two ranked players
// and a player who has no rank of their own. The expected counts and dates in the tests come from
// this data.
class LobbyDialogsTest : public PetFightWorld {
protected:
    void SetUp() override {
        PetFightWorld::SetUp();
        // The world has to be set before the lobby is entered, since entering already asks the
        // server for data such as the news list.
        fakeserver::LobbyWorld world;
        world.news = {{"20261230101010000", "Old", "old text", "notice", false},
                      {"20261231090000000", "Prize", "prize text", "award", false}};
        world.ranks = {{1, "cat", "Top", 9, 300}, {4, "dog", "Fourth", 5, 120}};
        world.myRank = game::RankListSubject::Item::RANK_NEVER_PLAY;
        mLobby->setWorld(world);
        enterLobby();
        // Drops the prompts recorded while entering, so that the first and the last prompt a test
        // reads come from its own actions.
        LobbyPrompts::clearRecord();
    }

    // Presses a lobby button and returns the son layer it opened, as T.
    template <typename T> T* open(MainPage::ButtonId button) {
        mGame->getMainPage()->press(button);
        // The cast gives null when the button opened no layer or one of another type, which is why
        // several tests assert the pointer before they use it.
        return dynamic_cast<T*>(son());
    }
    // Waits until the operation has had as many requests on the connection and all replies are in.
    bool answered(const std::string& operation, size_t count,
                  const game::SendMessageHelper* helper = nullptr) {
        return pump([&] {
            return requests(operation) >= count && (helper == nullptr || helper->getPendingCount() == 0);
        });
    }
};

// The cases share one game and close nothing in between, so each press also has to replace the
// dialog of the case before it.
TEST_F(LobbyDialogsTest, EveryLobbyButtonOpensItsDialogAsTheOneSonLayer) {
    struct Case {
        const char* id;
        MainPage::ButtonId button;
        // A plain function pointer is enough here because the lambdas in the table capture
        // nothing; each one only tests the dynamic type.
        bool (*isIt)(engine::Node*);
    };
    const std::vector<Case> cases = {
        {"skill", MainPage::SKILL,
         [](engine::Node* n) { return dynamic_cast<ResetSkillLayer*>(n) != nullptr; }},
        {"energy", MainPage::ENERGY, [](engine::Node* n) { return dynamic_cast<BuyEnergy*>(n) != nullptr; }},
        {"candy", MainPage::CANDY,
         [](engine::Node* n) { return dynamic_cast<TransferDiamondToCandy*>(n) != nullptr; }},
        {"diamond", MainPage::DIAMOND,
         [](engine::Node* n) { return dynamic_cast<ChargeDiamond*>(n) != nullptr; }},
        {"mall", MainPage::MALL, [](engine::Node* n) { return dynamic_cast<GameMall*>(n) != nullptr; }},
        {"ranking", MainPage::RANKLIST,
         [](engine::Node* n) { return dynamic_cast<RankListLayer*>(n) != nullptr; }},
        {"settings", MainPage::SETTING,
         [](engine::Node* n) { return dynamic_cast<GameSettingLayer*>(n) != nullptr; }},
        {"news", MainPage::NEWS, [](engine::Node* n) { return dynamic_cast<News*>(n) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mGame->getMainPage()->press(c.button);
        EXPECT_TRUE(c.isIt(son()));
        // The sons are counted by node name because son() yields a single layer and would not
        // reveal a second one left underneath.
        size_t sons = 0;
        for (engine::Node* child : mGame->getChildren()) {
            sons += child->getName() == PetFightGame::LAYER_NODE_NAME__SON ? 1 : 0;
        }
        EXPECT_EQ(sons, 1U);
    }
    // Without energy a fight button opens nothing and says so.
    manager()->getEnergy().mEnergy = 0;
    // The news dialog of the last case is still open. It has to go first, or the null check below
    // would find it instead of showing what the fight button did.
    mGame->replaceSonLayer(nullptr);
    mGame->getMainPage()->press(MainPage::FIGHT_1Pvs1P);
    EXPECT_EQ(son(), nullptr);
    EXPECT_EQ(lastPrompt().kind, Kind::NOT_ENOUGH);
    EXPECT_EQ(lastPrompt().text, LobbyPrompts::ENERGY);
}

TEST_F(LobbyDialogsTest, EnergyIsBoughtOneToAHundredAtFiftyCandyEach) {
    auto* dialog = open<BuyEnergy>(MainPage::ENERGY);
    ASSERT_NE(dialog, nullptr);
    // The number starts at its lower limit, so a minus here has to leave it at 1.
    dialog->minus();
    EXPECT_EQ(dialog->getNumber(), 1);
    // Starting from 1, 120 steps would give 121; the upper limit holds the number at 100, which
    // costs 100 * 50 = 5000.
    for (int i = 0; i < 120; ++i) {
        dialog->plus();
    }
    EXPECT_EQ(dialog->getNumber(), 100);
    EXPECT_EQ(dialog->getPriceText(), "5000");
    // 100 - 97 = 3 units, and 3 * 50 = 150 candy.
    for (int i = 0; i < 97; ++i) {
        dialog->minus();
    }
    EXPECT_EQ(dialog->getPriceText(), "150");
    const int candyBefore = manager()->getCandy().mValue;
    // Empties the host's list so that the two messages counted below can only belong to this
    // purchase.
    mHost.clear();
    dialog->sendMessage_buyEnergy(3);
    // The progress display is recorded during the send itself, before any reply is pumped, so it
    // is the first entry; the toast follows once the answer is handled.
    EXPECT_EQ(LobbyPrompts::record().front().kind, Kind::PROGRESS_HUD);
    ASSERT_TRUE(pump([&] { return lastPrompt().kind == Kind::TOAST; }));
    EXPECT_EQ(member(lastRequest("buyEnergy"), "number"), "3");
    EXPECT_EQ(lastPrompt().text, MUI::KEY_toast_buyEnergySucc);
    // Energy does change with the reply: the 3 units bought bring it to 13. Candy is treated
    // differently, as the next check shows.
    EXPECT_EQ(manager()->getEnergy().mEnergy, 13);
    // The balances wait for the server's push.
    EXPECT_EQ(manager()->getCandy().mValue, candyBefore);
    const auto sent = mHost.requests();
    // One purchase gives two statistics in a fixed order, first the currency spent and then the
    // item bought. The amount left is reported as 1000 - 150 = 850 although the local candy
    // balance has not moved yet.
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_NE(sent[0].find(R"("OPERATION":"statisticConsumeCurrency")"), std::string::npos);
    EXPECT_NE(sent[0].find(R"("CURRENCY_CONSUME":"150","CURRENCY_LEFT":"850")"), std::string::npos);
    EXPECT_NE(sent[1].find(R"("OPERATION":"statisticBuyItem")"), std::string::npos);
}

// Covers both purchase dialogs with two outcomes each: too little balance leads to the prompt for
// the missing currency, and another refusal leads to a message box with the dialog's own failure
// text.
TEST_F(LobbyDialogsTest, APurchaseThatFailsSaysWhyAndCloses) {
    struct Case {
        const char* id;
        const char* refusal;
        bool energy;
        Kind kind;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"energy short", "balance_not_enough", true, Kind::NOT_ENOUGH, LobbyPrompts::CANDY},
        {"energy refused", "server_exception", true, Kind::MESSAGE_BOX, MUI::KEY_dialogMsg_buyEnergyFail},
        {"exchange short", "balance_not_enough", false, Kind::NOT_ENOUGH, LobbyPrompts::DIAMOND},
        {"exchange refused", "", false, Kind::MESSAGE_BOX, MUI::KEY_dialogMsg_convertCandyToDiamondFail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Copying the current world keeps whatever the case does not set. The refusal is
        // overwritten in each round, so none carries over from the case before.
        fakeserver::LobbyWorld world = mLobby->world();
        world.purchaseRefusal = c.refusal;
        world.diamond = std::string(c.id) == "exchange refused" ? 0 : world.diamond;
        if (std::string(c.id) == "exchange refused") {
            world.purchaseRefusal = "game_not_exist";
        }
        mLobby->setWorld(world);
        // Without clearing, the last prompt would still be the previous case's result, which is no
        // progress display, and could be taken for this case's answer.
        LobbyPrompts::clearRecord();
        if (c.energy) {
            open<BuyEnergy>(MainPage::ENERGY)->sendMessage_buyEnergy(1);
        } else {
            open<TransferDiamondToCandy>(MainPage::CANDY)->sendMessage_transferDiamondToCandy(5);
        }
        ASSERT_TRUE(pump([&] { return lastPrompt().kind != Kind::PROGRESS_HUD; }));
        EXPECT_EQ(lastPrompt().kind, c.kind);
        EXPECT_EQ(lastPrompt().text, c.text);
        // The dialog removes itself after a delay, so the clock is stepped by twice that time
        // before the son layer is expected to be gone.
        engine::Director::getInstance()->step(LobbyDialog::REMOVE_DELAY * 2);
        EXPECT_EQ(son(), nullptr);
    }
    // Not logged in: nothing is sent.
    const size_t sent = requests("buyEnergy");
    // Only the flag is changed and the connection stays up, so the refusal to send has to come
    // from the login check and not from a failed connection.
    manager()->getLoggedIn().mValue = false;
    open<BuyEnergy>(MainPage::ENERGY)->sendMessage_buyEnergy(1);
    EXPECT_EQ(lastPrompt().kind, Kind::NETWORK_UNSTABLE);
    EXPECT_EQ(requests("buyEnergy"), sent);
}

// Follows option 2 through the whole exchange: it costs 200 diamonds and gives 4300 candy, so 500
// diamonds become 300 and 1000 candy become 5300.
TEST_F(LobbyDialogsTest, AnExchangeIsConfirmedSendsItsDiamondsAndSetsBothBalances) {
    fakeserver::LobbyWorld world = mLobby->world();
    world.diamond = 500;
    mLobby->setWorld(world);
    auto* dialog = open<TransferDiamondToCandy>(MainPage::CANDY);
    dialog->confirm(2);
    EXPECT_EQ(lastPrompt().text,
              std::string(MUI::KEY_transferToCandy_confirmTransfer) + "4300" + MUI::KEY_property_candy);
    // The exchange waits behind a confirmation; button index 1 is the one that agrees to it.
    pressPrompt(1);
    ASSERT_TRUE(pump([&] { return lastPrompt().kind == Kind::TOAST; }));
    EXPECT_EQ(member(lastRequest("transferDiamondToCandy"), "number_of_diamond"), "200");
    // Unlike the energy purchase, both balances are already updated when the toast appears, and
    // the main page label follows the candy value.
    EXPECT_EQ(manager()->getDiamond().mValue, 300);
    EXPECT_EQ(manager()->getCandy().mValue, 1000 + 4300);
    EXPECT_EQ(mGame->getMainPage()->getText(MainPage::CANDY_TEXT_NAME)->getString(), "5300");
}

TEST_F(LobbyDialogsTest, ChargingMarksTheFirstChargeAndAsksTheHost) {
    for (bool charged : {false, true}) {
        SCOPED_TRACE(charged ? "charged before" : "first charge");
        fakeserver::LobbyWorld world = mLobby->world();
        world.hasChargedDiamond = charged;
        mLobby->setWorld(world);
        // The request count is taken before opening, because the second round would otherwise be
        // satisfied by the request of the first.
        const size_t before = requests("getHasChargedDiamond");
        auto* dialog = open<ChargeDiamond>(MainPage::DIAMOND);
        // Nothing has been pumped since the dialog opened, so the server's answer is not handled
        // yet and no package may be marked, whichever answer is coming.
        for (int i = 0; i < ChargeDiamond::PACKAGES; ++i) {
            EXPECT_FALSE(dialog->isFirstChargeShown(i));
        }
        // For a player who charged before, the mark is absent from the start, so that half of the
        // condition holds at once and only the request count makes the loop wait.
        ASSERT_TRUE(pump([&] {
            return requests("getHasChargedDiamond") > before && dialog->isFirstChargeShown(4) != charged;
        }));
        mHost.clear();
        dialog->charge(0);
        ASSERT_EQ(mHost.requests().size(), 1U);
        // The host gets the opposite of the charged flag: a player who never charged is reported
        // with IS_FIRST_CHARGE "true". Package index 0 maps to the option "rmb6".
        EXPECT_EQ(mHost.requests()[0],
                  std::string(R"(petFightGame {"OPERATION":"chargeDiamond","IS_FIRST_CHARGE":")") +
                      (charged ? "false" : "true") + R"(","OPTION":"rmb6"})");
    }
}

TEST_F(LobbyDialogsTest, TheFightRecordPutsTheCoupleBySexAndRefreshesFromItsReply) {
    // Emptied so that the state before the reply is a known zero record, whatever entering the
    // lobby has loaded.
    manager()->getFightRecord().mMyRecord = {};
    auto* ranking = open<RankListLayer>(MainPage::RANKLIST);
    ASSERT_NE(ranking, nullptr);
    auto* record = FightRecord::create();
    ranking->addChild(record);
    // Before the reply: my zero record in the girl panel, a bar of 10 and "100%".
    auto bar = [&](const char* panel) {
        // Looks the panel up again on each call instead of keeping a pointer, so it stays valid if
        // the refresh replaces the panel. The bar sits inside the panel's last child.
        return record->getChildByName(panel)->getChildren().back()->getChildByName(FightRecord::BAR_NAME);
    };
    EXPECT_FLOAT_EQ(bar(FightRecord::GIRL_LAYOUT_NODE_NAME)->getContentSize().width,
                    FightRecord::EMPTY_BAR_WIDTH);
    ASSERT_TRUE(pump([&] { return manager()->getFightRecord().mMyRecord.total_1Pvs1P == 10; }));
    // My bar is filled to 40 percent of the full width, 410 * 0.4 = 164, while the spouse's bar
    // takes the whole 410.
    EXPECT_FLOAT_EQ(bar(FightRecord::GIRL_LAYOUT_NODE_NAME)->getContentSize().width, 410.0f * 0.4f);
    EXPECT_FLOAT_EQ(bar(FightRecord::SPOUSE_LAYOUT_NODE_NAME)->getContentSize().width, 410.0f);
    // Guards against a refresh that adds a new panel beside the old one; a lookup by name alone
    // would not notice the duplicate.
    size_t panels = 0;
    for (engine::Node* child : record->getChildren()) {
        panels += child->getName() == FightRecord::GIRL_LAYOUT_NODE_NAME ? 1 : 0;
    }
    EXPECT_EQ(panels, 1U);
    const auto* girlName = record->getChildByName(FightRecord::GIRL_LAYOUT_NODE_NAME)
                               ->getChildByName<engine::Label*>(FightRecord::PLAYER_NAME);
    EXPECT_EQ(girlName->getString(), "Ann");
    const auto* badge = record->getChildByName(FightRecord::GIRL_LAYOUT_NODE_NAME)->getChildren()[0];
    EXPECT_NE(badge, nullptr);
}

TEST_F(LobbyDialogsTest, TheRankingShowsMedalsNumbersAndMyMissingRank) {
    auto* ranking = open<RankListLayer>(MainPage::RANKLIST);
    ASSERT_NE(ranking, nullptr);
    EXPECT_TRUE(ranking->getTableView()->isVisible());
    EXPECT_EQ(ranking->numberOfCellsInTableView(ranking->getTableView()), 2);
    // Rank 3 still gets a picture, while rank 4 below is the first with a number. Both use the
    // same node name, so only the node's type tells them apart.
    engine::Node* third = ranking->createItem({3, "cat", "[]", "C", "", "", 1, 1}, false);
    EXPECT_NE(dynamic_cast<engine::Sprite*>(third->getChildByName(RankListLayer::RANK_NODE_NAME)), nullptr);
    engine::Node* fourth = ranking->createItem({4, "cat", "[]", "D", "", "", 1, 1}, false);
    EXPECT_EQ(fourth->getChildByName<engine::Label*>(RankListLayer::RANK_NODE_NAME)->getString(), "4");
    // A title id that is no plain name shows no title picture.
    engine::Node* unsafe = ranking->createItem({5, "cat", "not json", "E", "../../x", "Boss", 1, 1}, false);
    // Counts what lies on the item's plates. A title picture placed there would raise the number
    // above the single node expected.
    size_t onPlates = 0;
    for (engine::Node* child : unsafe->getChildren()) {
        if (auto* plate = dynamic_cast<engine::Scale9Sprite*>(child)) {
            onPlates += plate->getChildrenCount();
        }
    }
    EXPECT_EQ(onPlates, 1U);
    engine::Node* mine = ranking->getContentNode()->getChildByName(RankListLayer::MY_RANK_NODE_NAME);
    EXPECT_EQ(mine->getChildByName<engine::Label*>(RankListLayer::RANK_NODE_NAME)->getString(),
              MUI::KEY_ranklist_noRank);
    // Replacing the items is followed by an explicit notify. The checks come right after it
    // without pumping, so the layer has to swap the table for the empty text within that call.
    manager()->getRankList().setAllItem({});
    manager()->getRankList().notify();
    EXPECT_FALSE(ranking->getTableView()->isVisible());
    EXPECT_NE(ranking->getContentNode()->getChildByName(RankListLayer::EMPTY_DESC_NODE_NAME), nullptr);
    // Award nodes are spread evenly and centred.
    EXPECT_EQ(RankListLayer::awardPositions(1, 1920), std::vector<float>({960}));
    // Both results fit steps of width / (count + 1): one node stands at 1920 / 2 = 960, and three
    // nodes stand 1920 / 4 = 480 apart.
    EXPECT_EQ(RankListLayer::awardPositions(3, 1920), std::vector<float>({480, 960, 1440}));
}

TEST_F(LobbyDialogsTest, NewsAreMarkedReadAndAnAwardIsClaimedOnce) {
    auto* news = open<News>(MainPage::NEWS);
    ASSERT_NE(news, nullptr);
    ASSERT_EQ(news->getList().size(), 2U);
    // Opening asks for what is newer than the newest held.
    ASSERT_TRUE(mServer.waitUntil([&] { return requests("getNewsList") == 2; }));
    EXPECT_EQ(member(lastRequest("getNewsList"), "max_date"), "20261231090000000");
    // Index 0 is the older, plain notice. Opening it marks it read in local data at once and
    // offers nothing but a confirm button.
    news->newsClickedCallback(0);
    EXPECT_EQ(lastPrompt().buttons, std::vector<std::string>{MUI::KEY_dialogBtn_confirm});
    EXPECT_TRUE(manager()->getNews().getItem("20261230101010000").isReadLocally);
    news->newsClickedCallback(1);
    EXPECT_EQ(lastPrompt().text, "prize text");
    EXPECT_EQ(lastPrompt().buttons, std::vector<std::string>{MUI::KEY_news_getAward});
    // The award button is the only button, so index 0 sends the claim. Once it succeeds, the same
    // item opens with a plain confirm button like any notice.
    pressPrompt(0);
    ASSERT_TRUE(pump([&] { return lastPrompt().kind == Kind::TOAST; }));
    EXPECT_EQ(lastPrompt().text, MUI::KEY_news_getAwardSucc);
    EXPECT_EQ(member(lastRequest("receiveAwardForNews"), "date"), "20261231090000000");
    news->newsClickedCallback(1);
    EXPECT_EQ(lastPrompt().buttons, std::vector<std::string>{MUI::KEY_dialogBtn_confirm});
    // A second claim the server refuses says so.
    news->sendMessage_receiveAwardForNews(1);
    ASSERT_TRUE(pump([&] { return lastPrompt().kind == Kind::MESSAGE_BOX; }));
    EXPECT_EQ(lastPrompt().text, MUI::KEY_news_getAwardFail);
    // Closing saves the read flags.
    mGame->replaceSonLayer(nullptr);
    // The removed layer can live on until the release pool is drained, so the saved state is
    // checked only after that.
    engine::ReleasePool::getInstance().drain();
    EXPECT_FALSE(manager()->getNews().isDirty());
    EXPECT_FALSE(manager()->getNews().hasUnreadMessage());
}

TEST_F(LobbyDialogsTest, TheMallAndTheSkillResetSayHowTheirRequestsEnded) {
    game::GameMallSubject::Item shield;
    shield.id = "shield";
    shield.name = "Shield";
    shield.price = 20;
    // The price type decides which currency the prompt names when the balance is short, hence
    // DIAMOND in the "prop short" case.
    shield.priceType = game::GameMallSubject::Item::DIAMOND;
    shield.isOnSale = true;
    // The item goes straight into the local mall data, and the dialogs opened below are expected
    // to list exactly this one.
    manager()->getMall().addItem(shield);
    struct Case {
        const char* id;
        const char* refusal;
        bool mall;
        Kind kind;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"prop bought", "", true, Kind::TOAST, MUI::KEY_toast_buyPropSucc},
        {"prop short", "balance_not_enough", true, Kind::NOT_ENOUGH, LobbyPrompts::DIAMOND},
        {"prop refused", "server_exception", true, Kind::MESSAGE_BOX, MUI::KEY_dialogMsg_buyPropFail},
        {"skills reset", "", false, Kind::TOAST, MUI::KEY_toast_resetSkillSucc},
        {"no reset card", "prop_not_enough", false, Kind::TOAST, MUI::KEY_toast_propRunOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        fakeserver::LobbyWorld world = mLobby->world();
        world.purchaseRefusal = c.refusal;
        mLobby->setWorld(world);
        LobbyPrompts::clearRecord();
        if (c.mall) {
            auto* mall = open<GameMall>(MainPage::MALL);
            ASSERT_EQ(mall->getItems().size(), 1U);
            mall->sendMessage_buyProp("shield");
        } else {
            open<ResetSkillLayer>(MainPage::SKILL)->sendMessage_resetSkill();
        }
        ASSERT_TRUE(pump([&] { return lastPrompt().kind != Kind::PROGRESS_HUD; }));
        EXPECT_EQ(lastPrompt().kind, c.kind);
        EXPECT_EQ(lastPrompt().text, c.text);
    }
    EXPECT_EQ(member(lastRequest("buyProp"), "prop_id"), "shield");
    // A prop the mall does not hold is not asked for.
    const size_t asked = requests("buyProp");
    // The id is looked up in the local mall first, so an unknown one leaves the request count as
    // it was.
    open<GameMall>(MainPage::MALL)->sendMessage_buyProp("../nothing");
    EXPECT_EQ(requests("buyProp"), asked);
}

TEST_F(LobbyDialogsTest, SettingsSwitchesStoreTheirStateAndTheExplanationOpensOverThem) {
    // Set before the dialog opens, so the switch has to take its dark state from the stored
    // setting.
    manager()->getGameSetting().setIsBackgroundMusicOn(false);
    auto* settings = open<GameSettingLayer>(MainPage::SETTING);
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->getMusicSwitch()->isBright());
    settings->toggleMusic();
    EXPECT_TRUE(settings->getMusicSwitch()->isBright());
    EXPECT_TRUE(
        engine::UserDefault::getInstance()->getBoolForKey("GameSetting::IS_BACKGROUND_MUSIC_ON", false));
    settings->toggleEffect();
    EXPECT_FALSE(manager()->getGameSetting().isEffectMusicOn());
    settings->openExplanation();
    GameExplanation* explanation = nullptr;
    for (engine::Node* child : settings->getChildren()) {
        // Keeps the first match and skips the cast for the children after it.
        explanation = explanation != nullptr ? explanation : dynamic_cast<GameExplanation*>(child);
    }
    ASSERT_NE(explanation, nullptr);
    // The explanation is a child of the settings dialog and not a son layer of its own, so
    // removing it has to leave the settings open with their switches as they were.
    explanation->removeFromParent();
    EXPECT_EQ(son(), settings);
    EXPECT_FALSE(settings->getEffectSwitch()->isBright());
}

} // namespace
} // namespace petfighttest

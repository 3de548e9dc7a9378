#include "BattleAssetRoot.h"

#include "petfight/battle/GameModuleHost.h"
#include "petfight/battle/GamePromptManager.h"
#include "petfight/data/GameManager.h"
#include "petfight/data/MUI.h"
#include "petfight/net/GameMessageManager.h"
#include "support/FrameDriver.h"
#include "support/TouchDriver.h"

#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/Scene.h>
#include <engine/Value.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using game::GamePromptManager;
using game::MUI;

// The game module as the prompts see it: a layer on the scene that records what it is asked.
class RecordingGame : public game::GameModuleHost {
public:
    // The layer joins the scene at once, so whatever the prompts attach to it is part of the
    // running scene. This class keeps a plain pointer and never frees it.
    explicit RecordingGame(engine::Scene* scene) : mNode(engine::Layer::create()) { scene->addChild(mNode); }

    void loadModule(const std::string& name) override { calls.push_back("load " + name); }
    // Just the layer's name is kept, not the layer, so tests tell the screens apart by name. A
    // null layer is recorded too, as "son none".
    void replaceSonLayer(engine::Layer* layer) override {
        calls.push_back(layer ? "son " + layer->getName() : "son none");
    }
    void exitGame() override { calls.push_back("exit"); }
    engine::Node* getGameNode() override { return mNode; }

    // Requests in the order they arrived; a test with several cases has to clear the list between
    // them.
    std::vector<std::string> calls;

private:
    engine::Layer* mNode;
};

class GamePromptManagerTest : public battletest::BattleAssetRoot {
protected:
    // Pictures and texts are written before the scene runs and before any prompt is shown, so they
    // are in place when a box asks for them.
    GamePromptManagerTest() {
        for (const char* picture :
             {"global/button.png", "global/dialog_close_button.png", "global/transparent_half.png",
              "global/progress_circle.png", "global/scale9sprite_dialog_rounded_rectangle.png"}) {
            mFiles.picture(std::string(BUILT_IN) + "GUI/" + picture, 200, 80,
                           engine::Color4B(90, 90, 200, 255));
        }
        engine::ValueMap texts;
        for (const char* key : {MUI::KEY_dialogBtn_confirm, MUI::KEY_dialogBtn_cancel,
                                MUI::KEY_dialogBtn_exitGame, MUI::KEY_dialogBtn_reconnect,
                                MUI::KEY_dialogMsg_networkUnstable, MUI::KEY_dialogMsg_energyNotEnough,
                                MUI::KEY_dialogMsg_candyNotEnough, MUI::KEY_dialogMsg_diamondNotEnough}) {
            // Each text contains its own key, so a dialog that looks up the wrong key shows a text
            // that differs from the expected one.
            texts[key] = engine::Value(std::string("text of ") + key);
        }
        mFiles.plist(std::string(BUILT_IN) + MUI::FILE_NAME, texts);
        mScene = stagetest::FrameDriver::runDesignScene();
        // The game adds its layer to the scene in its constructor, so the scene has to exist
        // first. The manager then gets the address of the object inside mGame, which must stay in
        // place as long as the manager may use it.
        mGame.emplace(mScene);
        GamePromptManager::setPetFightGame(&*mGame);
        stagetest::FrameDriver::step();
    }
    // The managers are destroyed while mGame still exists, because members go only after this body
    // has run. Open boxes and the login state therefore don't carry over into the next test.
    ~GamePromptManagerTest() override {
        GamePromptManager::destroyInstance();
        game::GameManager::destroyInstance();
        game::GameMessageManager::destroyInstance();
    }

    // Walks all children and keeps the last match, so with several boxes open the one added last
    // counts as topmost. Null means no box is open. The prompt layer must exist, so this is only
    // for tests that have a game set.
    static engine::Node* topBox() {
        engine::Node* found = nullptr;
        for (engine::Node* child : GamePromptManager::getPromptLayer()->getChildren()) {
            if (child->getName() == GamePromptManager::BOX_NAME) {
                found = child;
            }
        }
        return found;
    }
    // A missing box and a box without a text label both give "no box", so a failed comparison
    // prints something readable instead of following a null pointer.
    static std::string topText() {
        engine::Node* box = topBox();
        auto* label = box ? findNamed<engine::Label*>(box, GamePromptManager::TEXT_NAME) : nullptr;
        return label ? label->getString() : std::string("no box");
    }
    // Searches depth first, the node itself before its children. A node with the right name but
    // another type gives null for its whole branch, and the search goes on with its siblings.
    template <typename T> static T findNamed(engine::Node* node, const std::string& name) {
        if (node->getName() == name) {
            return dynamic_cast<T>(node);
        }
        for (engine::Node* child : node->getChildren()) {
            if (T found = findNamed<T>(child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    // Taps the named button of the topmost box where it shows on the screen.
    static void press(const char* name) {
        engine::Node* box = topBox();
        // A failed ASSERT leaves only this function, not the calling test, so the test runs on and
        // its own checks fail as well.
        ASSERT_NE(box, nullptr) << name;
        engine::Node* button = findNamed<engine::Node*>(box, name);
        ASSERT_NE(button, nullptr) << name;
        // The middle is given in the button's own coordinates, (100, 40) for a size of 200 by 80,
        // and converted to the world because the tap works on screen positions. The step
        // afterwards gives the tap a frame to take effect.
        const engine::Size size = button->getContentSize();
        const engine::Vec2 point = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        stagetest::TouchDriver::tap(point.x, point.y);
        stagetest::FrameDriver::step();
    }
    // Writes straight into the shared GameManager, so the value stays until it is set again or the
    // destructor drops the instance.
    static void setLoggedIn(bool loggedIn) {
        game::GameManager::getInstance()->getLoggedIn().mValue = loggedIn;
    }

    engine::Scene* mScene = nullptr;
    // Optional because the game needs the scene, which the constructor body creates only after the
    // members have been initialised.
    std::optional<RecordingGame> mGame;
    std::vector<std::string> mEvents;
};

TEST_F(GamePromptManagerTest, EachBoxButtonClosesItsBoxThenCallsBackOnce) {
    // Builds a callback that notes its label. It keeps just the pointer to the label, which is
    // fine for string literals as they live as long as the program.
    const auto record = [this](const char* what) { return [this, what]() { mEvents.push_back(what); }; };
    struct Case {
        const char* id;
        std::function<void()> show;
        const char* button;
        std::vector<std::string> events;
    };
    // Each row names the one button to press and the events this must leave. The last row passes
    // an empty callback: the box must still close, and calling an empty std::function would throw.
    const std::vector<Case> cases = {
        {"one button",
         [&] { GamePromptManager::showMessageBox_oneButton("T", "OK", record("ok")); },
         GamePromptManager::FIRST_BUTTON_NAME,
         {"ok"}},
        {"two, left",
         [&] { GamePromptManager::showMessageBox_twoButton("T", "L", "R", record("l"), record("r")); },
         GamePromptManager::FIRST_BUTTON_NAME,
         {"l"}},
        {"two, right",
         [&] { GamePromptManager::showMessageBox_twoButton("T", "L", "R", record("l"), record("r")); },
         GamePromptManager::SECOND_BUTTON_NAME,
         {"r"}},
        {"ok and close, ok",
         [&] { GamePromptManager::showMessageBox_okAndClose("T", "OK", record("ok"), record("close")); },
         GamePromptManager::FIRST_BUTTON_NAME,
         {"ok"}},
        {"ok and close, close",
         [&] { GamePromptManager::showMessageBox_okAndClose("T", "OK", record("ok"), record("close")); },
         GamePromptManager::CLOSE_BUTTON_NAME,
         {"close"}},
        {"no callback",
         [&] { GamePromptManager::showMessageBox_oneButton("T", "OK", {}); },
         GamePromptManager::FIRST_BUTTON_NAME,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mEvents.clear();
        c.show();
        stagetest::FrameDriver::step();
        // An ASSERT, since pressing a button makes no sense unless exactly one box is open.
        ASSERT_EQ(GamePromptManager::getDialogCount(), 1);
        EXPECT_EQ(topText(), "T");
        press(c.button);
        EXPECT_EQ(GamePromptManager::getDialogCount(), 0);
        EXPECT_EQ(mEvents, c.events);
    }
}

TEST_F(GamePromptManagerTest, BoxClosesByItselfOnlyAfterItsTimeAndOnlyWhenNotPressed) {
    GamePromptManager::showMessageBox_oneButton(
        "T", "OK", [this] { mEvents.push_back("ok"); }, 10.0f, [this] { mEvents.push_back("auto"); });
    // The time limit is 10 s: the box is still there at 9.9 s and gone at 10.1 s.
    stagetest::FrameDriver::seconds(9.9);
    EXPECT_EQ(GamePromptManager::getDialogCount(), 1);
    stagetest::FrameDriver::seconds(0.2);
    EXPECT_EQ(GamePromptManager::getDialogCount(), 0);
    EXPECT_EQ(mEvents, std::vector<std::string>{"auto"});

    mEvents.clear();
    GamePromptManager::showMessageBox_oneButton(
        "T", "OK", [this] { mEvents.push_back("ok"); }, 10.0f, [this] { mEvents.push_back("auto"); });
    stagetest::FrameDriver::seconds(1.0);
    press(GamePromptManager::FIRST_BUTTON_NAME);
    // Runs to about 13 s, well past the limit of 10 s, so a timer that outlived the pressed box
    // would add "auto" to the list.
    stagetest::FrameDriver::seconds(12.0);
    EXPECT_EQ(mEvents, std::vector<std::string>{"ok"});
}

TEST_F(GamePromptManagerTest, TimedOutRequestWhileLoggedOutLeadsThroughProgressToTheUnstableDialog) {
    struct Case {
        const char* id;
        bool loggedIn;
        bool pressOk;
        double progressSeconds; // 0: no progress follows
    };
    const Case cases[] = {
        {"logged out, OK pressed", false, true, 20.0},
        {"logged out, closed by itself", false, false, 10.0},
        {"logged in, OK pressed", true, true, 0.0},
        {"logged in, closed by itself", true, false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The logged-out cases end with the unstable dialog still open. Without this the next case
        // would start with a box on the screen and its counts would be wrong.
        GamePromptManager::removeAllDialog();
        setLoggedIn(c.loggedIn);
        GamePromptManager::showDialog_requestTimeout("request failed");
        stagetest::FrameDriver::step();
        EXPECT_EQ(topText(), "request failed");
        if (c.pressOk) {
            press(GamePromptManager::FIRST_BUTTON_NAME);
        } else {
            // Waiting slightly past the limit also uses up to 0.1 s of the progress that follows.
            stagetest::FrameDriver::seconds(GamePromptManager::TIMEOUT_BOX_SECONDS + 0.1);
        }
        EXPECT_EQ(GamePromptManager::getDialogCount(), 0);
        EXPECT_EQ(GamePromptManager::isProgressShown(), c.progressSeconds > 0.0);
        if (c.progressSeconds > 0.0) {
            // The 0.2 s margin covers the time already spent. When the box closed by itself,
            // progress is checked at about 9.9 s of 10, and 0.3 s later at about 10.2 s it must be
            // over.
            stagetest::FrameDriver::seconds(c.progressSeconds - 0.2);
            EXPECT_TRUE(GamePromptManager::isProgressShown());
            stagetest::FrameDriver::seconds(0.3);
            EXPECT_FALSE(GamePromptManager::isProgressShown());
            EXPECT_EQ(topText(), "text of " + std::string(MUI::KEY_dialogMsg_networkUnstable));
        } else {
            // Longer than the longest progress in the table, 20 s, so a dialog that was merely
            // delayed would show up here.
            stagetest::FrameDriver::seconds(30.0);
            EXPECT_EQ(GamePromptManager::getDialogCount(), 0);
        }
    }
}

TEST_F(GamePromptManagerTest, UnstableDialogShowsOnceAndItsExitLeavesTheGame) {
    GamePromptManager::showDialog_networkUnstable();
    // The second call comes while the first dialog is still open and must not add another box.
    GamePromptManager::showDialog_networkUnstable();
    stagetest::FrameDriver::step();
    EXPECT_EQ(GamePromptManager::getDialogCount(), 1);
    press(GamePromptManager::SECOND_BUTTON_NAME);
    EXPECT_EQ(mGame->calls, std::vector<std::string>{"exit"});
    // Answered, it may come again.
    GamePromptManager::showDialog_networkUnstable();
    EXPECT_EQ(GamePromptManager::getDialogCount(), 1);
}

TEST_F(GamePromptManagerTest, NotEnoughDialogsOpenTheirPurchaseScreenOrNothingOnCancel) {
    // Returns a function that creates a new layer on each call and names it, and that name is what
    // the recording game writes down.
    const auto factory = [](const char* name) {
        return [name]() {
            engine::Layer* layer = engine::Layer::create();
            layer->setName(name);
            return layer;
        };
    };
    GamePromptManager::setPurchaseFactory(GamePromptManager::Purchase::ENERGY, factory("BuyEnergy"));
    GamePromptManager::setPurchaseFactory(GamePromptManager::Purchase::CANDY,
                                          factory("TransferDiamondToCandy"));
    GamePromptManager::setPurchaseFactory(GamePromptManager::Purchase::DIAMOND, factory("ChargeDiamond"));
    struct Case {
        const char* id;
        void (*show)();
        const char* textKey;
        const char* son;
    };
    const Case cases[] = {
        {"energy", &GamePromptManager::showDialog_energyNotEnough, MUI::KEY_dialogMsg_energyNotEnough,
         "BuyEnergy"},
        {"candy", &GamePromptManager::showDialog_candyNotEnough, MUI::KEY_dialogMsg_candyNotEnough,
         "TransferDiamondToCandy"},
        {"diamond", &GamePromptManager::showDialog_diamondNotEnough, MUI::KEY_dialogMsg_diamondNotEnough,
         "ChargeDiamond"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mGame->calls.clear();
        c.show();
        stagetest::FrameDriver::step();
        EXPECT_EQ(topText(), "text of " + std::string(c.textKey));
        // The first button is the cancel one: it closes the box and asks nothing of the game. The
        // dialog is then shown again to try the second button.
        press(GamePromptManager::FIRST_BUTTON_NAME);
        EXPECT_TRUE(mGame->calls.empty());
        c.show();
        stagetest::FrameDriver::step();
        press(GamePromptManager::SECOND_BUTTON_NAME);
        // The whole list is compared, so exactly one screen may have been opened since the calls
        // were cleared.
        EXPECT_EQ(mGame->calls, std::vector<std::string>{std::string("son ") + c.son});
    }
}

TEST_F(GamePromptManagerTest, RemoveAllDialogDropsBoxesAndProgressWithoutCallingThem) {
    GamePromptManager::showMessageBox_oneButton("A", "OK", {}, 5.0f, [this] { mEvents.push_back("auto"); });
    GamePromptManager::showMessageBox_twoButton("B", "L", "R", {}, {});
    GamePromptManager::showProgress(3.0f, [this] { mEvents.push_back("expired"); });
    GamePromptManager::showToast("toast");
    stagetest::FrameDriver::step();
    // Only the two message boxes count as dialogs; the progress and the toast don't.
    EXPECT_EQ(GamePromptManager::getDialogCount(), 2);
    GamePromptManager::removeAllDialog();
    EXPECT_EQ(GamePromptManager::getDialogCount(), 0);
    EXPECT_FALSE(GamePromptManager::isProgressShown());
    // Outlasts both the 5 s box and the 3 s progress, so a timer still running after the removal
    // would have added an event.
    stagetest::FrameDriver::seconds(10.0);
    EXPECT_TRUE(mEvents.empty());
    // The toast went by itself.
    EXPECT_EQ(GamePromptManager::getPromptLayer()->getChildrenCount(), 0u);
}

TEST_F(GamePromptManagerTest, WithoutAGameEveryPromptIsDropped) {
    // Takes away the game that the fixture has set. From here each call must return without
    // showing anything or keeping a callback for later.
    GamePromptManager::setPetFightGame(nullptr);
    GamePromptManager::showMessageBox_oneButton(
        "T", "OK", [this] { mEvents.push_back("ok"); }, 1.0f);
    GamePromptManager::showProgress(1.0f, [this] { mEvents.push_back("expired"); });
    GamePromptManager::showDialog_networkUnstable();
    GamePromptManager::showDialog_energyNotEnough();
    GamePromptManager::showToast("toast");
    GamePromptManager::removeAllDialog();
    // Twice the 1 s given to the box and the progress, so a prompt that was kept in spite of the
    // missing game would have called back.
    stagetest::FrameDriver::seconds(2.0);
    EXPECT_EQ(GamePromptManager::getPromptLayer(), nullptr);
    EXPECT_EQ(GamePromptManager::getDialogCount(), 0);
    EXPECT_TRUE(mEvents.empty());
    // mGame itself still exists, so its node can be checked for a prompt layer left behind.
    EXPECT_EQ(mGame->getGameNode()->getChildrenCount(), 0u);
}

} // namespace

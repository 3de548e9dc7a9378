#include "RoomTestScene.h"

#include "actors/Cat.h"
#include "actors/CatManager.h"
#include "actors/PersonManager.h"
#include "rooms/BalconyChat.h"
#include "rooms/BedRoomChat.h"
#include "rooms/ChatAvatars.h"
#include "rooms/ChatBackdrop.h"
#include "rooms/ChatPersonController.h"
#include "rooms/LivingRoomChat.h"
#include "rooms/components/Bed.h"
#include "rooms/components/BedsideTable.h"
#include "rooms/components/Quilt.h"
#include "rooms/components/SwingClosed.h"
#include "rooms/components/SwingFar.h"
#include "support/FrameDriver.h"
#include "ui/ComponentButton.h"

#include <engine/Clock.h>
#include <engine/Log.h>
#include <engine/ReleasePool.h>
#include <engine/Scene.h>
#include <engine/ui/Button.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Vec2;
using stagetest::FrameDriver;
using Kind = ChatBackdrop::Kind;

constexpr float HOME_Y = 1920.0f / 9;
const Vec2 ME_HOME{900, HOME_Y};
const Vec2 PARTNER_HOME{180, HOME_Y};

// Stands where a room component will stand: a node with an engine button, remembering its kind.
class StandInPiece : public engine::Node, public tivoro::ComponentButton {
public:
    // autorelease() hands the new piece to the release pool, so it lives on only if a parent has
    // taken it by the time the pool is drained.
    static StandInPiece* create(Kind kind) {
        auto* piece = new StandInPiece(kind);
        piece->init();
        piece->autorelease();
        return piece;
    }
    bool init() override {
        engine::Node::init();
        mButton = engine::ui::Button::create();
        addChild(mButton);
        return true;
    }
    const Kind kind;

private:
    explicit StandInPiece(Kind madeKind) : kind(madeKind) {}
};

// The content is inserted unquoted as a nested JSON object, so it has to be valid JSON already.
std::string hostRequest(const std::string& content) {
    return R"({"SEQ_ID":"7","MODULE":"person","LEVEL":"scene","CONTENT":)" + content + "}";
}

// The chat views over stand-in furniture, with both avatars and the pet made at login. Random numbers
// come from a fixed value.
class ChatViewsTest : public roomstest::RoomTestScene {
protected:
    ChatViewsTest() {
        // With 0 a random stand is STAND and the next one follows after 15 seconds.
        engine::Random::setSource([] { return 0L; });
        ChatBackdrop::setMaker([](Kind kind) { return StandInPiece::create(kind); });
        mMe = mPersons->mMe;
        mPartner = mPersons->mSpouse;
    }
    ~ChatViewsTest() override {
        // An empty maker brings back the default one, which makes the real room components.
        ChatBackdrop::setMaker({});
        engine::Random::setSource({});
    }

    // For "kiss" and "spouse" the content becomes
    // {"OPERATION":"chatAction","TYPE":"kiss","WHO":"spouse"}. Both values go in without escaping,
    // so they must not contain quotes.
    void sendChatAction(const std::string& type, const std::string& who) {
        mPersons->handlePlatformMessage(
            hostRequest(R"({"OPERATION":"chatAction","TYPE":")" + type + R"(","WHO":")" + who + R"("})"));
    }

    // A living-room view in the scene with the partner's entrance over.
    RoomChat* showLivingRoomChat() {
        RoomChat* view = LivingRoomChat::create();
        mScene->addChild(view);
        // The extra 0.1 seconds let the partner arrive and stand at home, which the walking
        // distances in the tests count from.
        FrameDriver::seconds(ChatAvatars::ENTRANCE_SECONDS + 0.1);
        return view;
    }

    Person* mMe = nullptr;
    Person* mPartner = nullptr;
};

TEST_F(ChatViewsTest, EachRoomPutsItsFurnitureUnderTheRoomsNames) {
    struct Piece {
        const char* name;
        Kind kind;
        int z;
    };
    struct Case {
        const char* id;
        std::function<RoomChat*()> create;
        const char* scene;
        std::vector<Piece> pieces;
    };
    const std::vector<Case> cases = {
        {"livingRoom",
         [] { return LivingRoomChat::create(); },
         "livingRoom",
         {{"desk", Kind::TABLE, 2},
          {"leftchair", Kind::CHAIR_LEFT, 5},
          {"rightchair", Kind::CHAIR_RIGHT, 5}}},
        {"bedRoom",
         [] { return BedRoomChat::create(); },
         "bedRoom",
         {{"bed", Kind::BED, 2}, {"quilt", Kind::QUILT, 3}, {"bedtable", Kind::BEDSIDE_TABLE, 3}}},
        {"balcony",
         [] { return BalconyChat::create(); },
         "balcony",
         {{"swingfar", Kind::SWING_FAR, 1}, {"swingclosed", Kind::SWING_CLOSED, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // None of the three rooms has this name, so the name found afterwards must have been set
        // by the view.
        mPersons->mMeScene = "house";
        RoomChat* view = c.create();
        mScene->addChild(view);
        EXPECT_EQ(mPersons->mMeScene, c.scene);
        EXPECT_EQ(view->getScene(), c.scene);
        size_t components = 0;
        for (engine::Node* child : view->getChildren()) {
            // The avatars are children of the view too. The cast succeeds only for nodes that are
            // also a ComponentButton, so just the furniture is counted.
            components += dynamic_cast<tivoro::ComponentButton*>(child) != nullptr ? 1 : 0;
        }
        EXPECT_EQ(components, c.pieces.size());
        for (const Piece& piece : c.pieces) {
            SCOPED_TRACE(piece.name);
            auto* made = dynamic_cast<StandInPiece*>(view->getChildByName(piece.name));
            // A failed ASSERT leaves the test here, before the next lines read through a null
            // pointer.
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->kind, piece.kind);
            EXPECT_EQ(made->getLocalZOrder(), piece.z);
        }
        view->removeFromParent();
    }
}

// By default the pieces are the room components of their kinds; pieces that a maker does not make are
// left out with a log line.
TEST_F(ChatViewsTest, TheDefaultMakerMakesTheRoomComponentsAndMissingPiecesAreLeftOut) {
    // The pieces are made inside create(), so the maker has to be changed before a view is made,
    // and the views need not be shown.
    ChatBackdrop::setMaker({});
    RoomChat* bedRoom = BedRoomChat::create();
    EXPECT_NE(bedRoom->getChildByName<tivoro::Bed*>("bed"), nullptr);
    EXPECT_NE(bedRoom->getChildByName<tivoro::Quilt*>("quilt"), nullptr);
    EXPECT_NE(bedRoom->getChildByName<tivoro::BedsideTable*>("bedtable"), nullptr);
    RoomChat* balcony = BalconyChat::create();
    EXPECT_NE(balcony->getChildByName<tivoro::SwingFar*>("swingfar"), nullptr);
    EXPECT_NE(balcony->getChildByName<tivoro::SwingClosed*>("swingclosed"), nullptr);

    ChatBackdrop::setMaker([](Kind) { return static_cast<engine::Node*>(nullptr); });
    // The capture starts after the first two views, so the counts belong to the last one alone:
    // three log lines for bed, quilt and bedtable, and the two avatars as the only children.
    engine::LogCapture log;
    RoomChat* view = BedRoomChat::create();
    EXPECT_EQ(view->getChildren().size(), 2u);
    EXPECT_EQ(log.count("no piece made for"), 3u);
    EXPECT_TRUE(log.contains("\"bedtable\""));
}

TEST_F(ChatViewsTest, AvatarsTakeTheirPlacesAndThePartnerWalksIn) {
    // Both avatars start out facing the opposite way from what is expected, so the facings checked
    // below must come from the view.
    mMe->setFaceLeft(false);
    mPartner->setFaceLeft(true);
    RoomChat* view = LivingRoomChat::create();
    mScene->addChild(view);
    for (Person* person : {mMe, mPartner}) {
        EXPECT_EQ(person->getParent(), view);
        EXPECT_EQ(person->getLocalZOrder(), RoomChat::AVATAR_Z_ORDER);
        // scaleX is positive for both, although they end up facing opposite ways. The facing read
        // by isFacingLeft() is thus separate from the sign of scaleX, which the controller flips
        // when somebody turns.
        EXPECT_FLOAT_EQ(person->getScaleX(), ChatPersonController::AVATAR_SCALE);
        EXPECT_FLOAT_EQ(person->getScaleY(), ChatPersonController::AVATAR_SCALE);
        EXPECT_EQ(person->getAnchorPoint(), Vec2(0.5f, 0.0f));
    }
    EXPECT_EQ(view->getMe(), mMe);
    EXPECT_EQ(view->getPartner(), mPartner);
    EXPECT_EQ(mMe->getPosition(), ME_HOME);
    EXPECT_TRUE(mMe->isFacingLeft());
    EXPECT_EQ(mMe->getAction(), Person::STAND);
    // The partner starts one avatar width and another 100 units left of x = 0; a width of 200
    // would give -300. From there the way leads right to x = 180.
    EXPECT_EQ(mPartner->getPosition(), Vec2(-mPartner->getContentSize().width - 100, HOME_Y));
    EXPECT_FALSE(mPartner->isFacingLeft());
    EXPECT_EQ(mPartner->getAction(), Person::WALK);

    FrameDriver::seconds(ChatAvatars::ENTRANCE_SECONDS + 0.05);
    EXPECT_EQ(mPartner->getPosition(), PARTNER_HOME);
    EXPECT_EQ(mPartner->getAction(), Person::STAND);
}

TEST_F(ChatViewsTest, ChatActionsFromTheHostAreActedOut) {
    showLivingRoomChat();
    sendChatAction("kiss", "spouse");
    EXPECT_EQ(mPartner->getAction(), Person::WALK);
    // The meeting point lies 200 units left of my home, 900 - 200 = 700, so the partner walks 520
    // units.
    FrameDriver::seconds((700.0 - 180.0) / ChatPersonController::WALK_SPEED + 0.05);
    EXPECT_EQ(mPartner->getPosition(), Vec2(700, HOME_Y));
    EXPECT_EQ(mPartner->getAction(), Person::KISS);
    EXPECT_EQ(mMe->getAction(), Person::KISSED);

    // Leaves time for the kiss and the walk home, so that the next action finds me free.
    FrameDriver::seconds(10);
    sendChatAction("noSuchAction", "me");
    // An unknown type is not dropped: it plays NONE and makes me busy like a mood does.
    EXPECT_EQ(mMe->getAction(), Person::NONE);
    EXPECT_FALSE(ChatPersonController::getInstance()->isFree(mMe));
}

TEST_F(ChatViewsTest, AGoingViewGivesTheAvatarsBack) {
    struct Case {
        const char* id;
        bool shown;
        std::function<void(RoomChat*)> go;
    };
    // Removal with cleanup gives the avatars back at once. Without cleanup, or for a view that was
    // never added to the scene, the pool must first be drained to drop the last reference to the
    // view.
    const std::vector<Case> cases = {
        {"removed", true, [](RoomChat* view) { view->removeFromParent(); }},
        {"removedWithoutCleanup", true,
         [](RoomChat* view) {
             view->removeFromParentAndCleanup(false);
             engine::ReleasePool::getInstance().drain();
         }},
        {"neverShown", false, [](RoomChat*) { engine::ReleasePool::getInstance().drain(); }},
    };
    Cat* pet = mPets->getCat();
    mScene->addChild(pet);
    int petTaps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Set anew before each view is made; once the view has gone, a tap on the pet must no
        // longer reach this callback.
        pet->setTapCallback([&petTaps](Cat*) { ++petTaps; });
        FrameDriver::step();
        RoomChat* view = LivingRoomChat::create();
        if (c.shown) {
            mScene->addChild(view);
        }
        for (Person* person : {mMe, mPartner}) {
            // Set after the view was made, so it has to be the going view that clears it.
            person->mClickCallback = [](Person*) {};
        }
        c.go(view);
        for (Person* person : {mMe, mPartner}) {
            EXPECT_EQ(person->getParent(), nullptr);
            EXPECT_FLOAT_EQ(person->getScaleX(), 1.0f);
            EXPECT_FLOAT_EQ(person->getScaleY(), 1.0f);
            EXPECT_FALSE(person->mClickCallback);
        }
        EXPECT_EQ(ChatPersonController::peekInstance(), nullptr);
        tapCentreOf(pet->getTouchButton());
        EXPECT_EQ(petTaps, 0);

        // Another node can take the avatars right away, as they have no parent any more. With no
        // chat view left, the host's kiss must not move the partner.
        auto* ground = engine::Node::create();
        mScene->addChild(ground);
        ground->addChild(mMe);
        ground->addChild(mPartner);
        EXPECT_EQ(mMe->getParent(), ground);
        EXPECT_EQ(mPartner->getParent(), ground);
        const Vec2 partnerAt = mPartner->getPosition();
        sendChatAction("kiss", "spouse");
        EXPECT_EQ(mPartner->getPosition(), partnerAt);
        ground->removeFromParent();
        // Leaves the avatars without a parent for the next case.
        ground->removeAllChildren();
    }
}

TEST_F(ChatViewsTest, AvatarsStillHeldElsewhereAreTakenOver) {
    auto* ground = engine::Node::create();
    mScene->addChild(ground);
    ground->addChild(mMe);
    ground->addChild(mPartner);
    engine::LogCapture log;
    // Making the view takes each avatar out of its old parent before adding it, with one log line
    // per avatar, so the engine has no second parent to complain about.
    RoomChat* view = BedRoomChat::create();
    mScene->addChild(view);
    EXPECT_EQ(mMe->getParent(), view);
    EXPECT_EQ(mPartner->getParent(), view);
    EXPECT_TRUE(ground->getChildren().empty());
    EXPECT_EQ(log.count("took the avatar"), 2u);
    EXPECT_FALSE(log.contains("already has a parent"));
}

TEST_F(ChatViewsTest, ASecondViewKeepsItsAvatarsWhenTheFirstGoes) {
    RoomChat* first = showLivingRoomChat();
    RoomChat* second = LivingRoomChat::create();
    mScene->addChild(second);
    // The avatars are in the second view by now, so the first must neither take them out nor reset
    // their scale when it goes. The smile below shows that the host's actions still arrive.
    first->removeFromParent();
    for (Person* person : {mMe, mPartner}) {
        EXPECT_EQ(person->getParent(), second);
        EXPECT_FLOAT_EQ(person->getScaleY(), ChatPersonController::AVATAR_SCALE);
    }
    EXPECT_EQ(second->getMe(), mMe);
    FrameDriver::seconds(1);
    sendChatAction("smile", "me");
    EXPECT_EQ(mMe->getAction(), Person::SMILE);
}

TEST_F(ChatViewsTest, NothingTheViewStartedActsInTheNextScene) {
    struct Case {
        const char* id;
        std::vector<std::pair<const char*, const char*>> actions;
    };
    const std::vector<Case> cases = {
        {"moods", {{"sad", "me"}, {"smile", "spouse"}}},
        {"coupleWalk", {{"kiss", "spouse"}}},
        {"entrance", {}},
    };
    // Couple actions set Z orders from 100 to 120, so a leftover step of theirs would visibly
    // overwrite this value.
    constexpr int NEXT_SCENE_Z = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        RoomChat* view = LivingRoomChat::create();
        mScene->addChild(view);
        // The "entrance" case has no actions and skips the wait, so its view goes 0.3 seconds
        // after the entrance began.
        if (!c.actions.empty()) {
            FrameDriver::seconds(ChatAvatars::ENTRANCE_SECONDS + 0.1);
        }
        for (const auto& [type, who] : c.actions) {
            sendChatAction(type, who);
        }
        FrameDriver::seconds(0.3);
        view->removeFromParent();
        EXPECT_EQ(ChatPersonController::peekInstance(), nullptr);
        // Read after the removal: whatever the avatars show now has to stay as it is, even a WALK
        // stopped on the way.
        const Vec2 meAt = mMe->getPosition();
        const Vec2 partnerAt = mPartner->getPosition();
        const Person::Action meDoing = mMe->getAction();
        const Person::Action partnerDoing = mPartner->getAction();
        // The next scene shows the avatars, and a controller of its own exists.
        mScene->addChild(mMe, NEXT_SCENE_Z);
        mScene->addChild(mPartner, NEXT_SCENE_Z);
        // With a controller in place, a leftover step that looks one up would find it, and even
        // then it must not act on the avatars.
        ChatPersonController* next = ChatPersonController::getInstance();

        // Four times the 15 seconds after which an idle stand would follow with the fixed random
        // number.
        FrameDriver::seconds(60);
        EXPECT_EQ(mMe->getPosition(), meAt);
        EXPECT_EQ(mPartner->getPosition(), partnerAt);
        EXPECT_EQ(mMe->getAction(), meDoing);
        EXPECT_EQ(mPartner->getAction(), partnerDoing);
        for (Person* person : {mMe, mPartner}) {
            EXPECT_EQ(person->getLocalZOrder(), NEXT_SCENE_Z);
            EXPECT_FLOAT_EQ(person->getScaleY(), 1.0f);
        }
        EXPECT_TRUE(next->isFree(mMe));
        ChatPersonController::releaseInstance();
        mMe->removeFromParent();
        mPartner->removeFromParent();
    }
}

} // namespace

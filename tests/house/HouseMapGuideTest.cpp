#include "GuideMapTestScene.h"

#include "actors/MenuList.h"
#include "actors/Person.h"
#include "actors/PersonManager.h"
#include "house/ChatTransit.h"
#include "house/HouseMapGuide.h"
#include "house/MainControlLayer.h"
#include "house/MapExclamation.h"
#include "support/FrameDriver.h"
#include "support/TouchDriver.h"
#include "ui/Button.h"
#include <engine/ui/ImageView.h>

#include <engine/Create.h>
#include <engine/Layer.h>
#include <engine/LayerColor.h>
#include <engine/ReleasePool.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace housetest {
namespace {

using Step = HouseMapGuide::Step;

class TestHouseMapGuide : public HouseMapGuide {
public:
    using HouseMapGuide::mHouseObjects;

private:
    friend class engine::Creation;
    TestHouseMapGuide() = default;
};
using P = ProgressSubject;

class HouseMapGuideTest : public GuideMapTestScene {
protected:
    void TearDown() override {
        removeGuide();
        GuideMapTestScene::TearDown();
    }

    // The guide as the house module makes it at the progress, on the running scene; no frame has run.
    HouseMapGuide* loadGuide(P::Progress progress) {
        removeGuide();
        setProgress(progress);
        mGuide = engine::create<TestHouseMapGuide>();
        if (mGuide != nullptr) {
            mGuide->mFinishCallback = [this] { ++mFinished; };
            mScene->addChild(mGuide);
        }
        return mGuide;
    }

    void removeGuide() {
        if (mGuide != nullptr) {
            mGuide->removeFromParent();
            mGuide = nullptr;
            engine::ReleasePool::getInstance().drain();
        }
    }

    static void pause() {
        stagetest::FrameDriver::seconds(1.0);
        stagetest::FrameDriver::step();
    }

    // The cloud menu's one button in the current widget.
    engine::Vec2 cloudButton() const {
        for (engine::Node* child : mGuide->getGuideWidget()->getChildren()) {
            if (dynamic_cast<tivoro::MenuList*>(child) != nullptr) {
                return worldPositionOf(child) + engine::Vec2(0.0f, 30.0f);
            }
        }
        ADD_FAILURE() << "no cloud menu in the widget";
        return {};
    }

    engine::Vec2 lastLifted() const {
        const std::vector<HouseObject*>& lifted = mGuide->getLiftedObjects();
        if (lifted.empty()) {
            ADD_FAILURE() << "nothing lifted";
            return {};
        }
        return worldPositionOf(lifted.back()->getMainSprite());
    }

    Person* me() const { return mPersons->mMe; }
    const std::vector<engine::RefPtr<HouseObject>>& guideObjects() const {
        return static_cast<TestHouseMapGuide*>(mGuide)->mHouseObjects;
    }
    // A point of the item's picture that no other item covers: its centre, moved up until nothing else
    // is hit there.
    engine::Vec2 opaquePointOf(const HouseObject* object) const {
        const engine::Node* picture = object->getMainSprite();
        const engine::Size size = picture->getContentSize();
        for (float y = size.height / 2.0f; y < size.height; y += 4.0f) {
            const engine::Vec2 point = picture->convertToWorldSpace(engine::Vec2(size.width / 2.0f, y));
            if (mGuide->getObjectAtScreenPoint(point) == object) {
                return point;
            }
        }
        return picture->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    }
    static void tapCentreOfNode(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        tap(node->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f)));
    }
    Person* spouse() const { return mPersons->mSpouse; }

    HouseMapGuide* mGuide = nullptr;
    int mFinished = 0;
};

// One move of the user or the host, and the step it leads to.
enum class Move {
    OK,
    ME_CLOUD,
    SPOUSE_CLOUD,
    DRESS_ICON,
    CLOAK_ROOM_ICON,
    INVITE,
    LIFTED_CALENDAR,
    LIFTED_ALBUM,
    TOOL_ICON,
    TASK_ICON,
    PAUSE,
    // The host tells the map the progress.
    NOTIFY,
    // The host comes back to a new house module at the progress.
    RELOAD,
};

struct Stage {
    Move move;
    Step step;
    // The progress the move sends, or null; for NOTIFY and RELOAD the progress told.
    const char* sent = nullptr;
    P::Progress progress = P::NONE;
};

struct Road {
    const char* id;
    P::Progress start;
    std::vector<Stage> stages;
};

// Both partners start alike: out of bed, dressed by the wardrobe, which the last tap asks for.
std::vector<Stage> toTheCloakRoom(const char* sent) {
    return {
        {Move::OK, Step::BETWEEN_START_AT_HOUSE_AND_GETUP},
        {Move::PAUSE, Step::GETUP},
        {Move::ME_CLOUD, Step::BETWEEN_GETUP_AND_GO_TO_CLOAK_ROOM},
        {Move::PAUSE, Step::GO_TO_CLOAK_ROOM},
        {Move::OK, Step::GO_TO_CLOAK_ROOM_1},
        {Move::DRESS_ICON, Step::GO_TO_CLOAK_ROOM_2},
        {Move::CLOAK_ROOM_ICON, Step::GO_TO_CLOAK_ROOM_2, sent},
    };
}

std::vector<Stage> concat(std::vector<Stage> first, const std::vector<Stage>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const std::vector<Road>& roads() {
    static const std::vector<Road> list = {
        {"invitor", P::INVITOR_START_AT_HOUSE,
         concat(toTheCloakRoom("invitor_goToCloakRoom"),
                {
                    {Move::RELOAD, Step::BETWEEN_BACK_FROM_CLOAK_ROOM_AND_WAKEUP_SPOUSE, nullptr,
                     P::INVITOR_BACK_FROM_CLOAK_ROOM},
                    {Move::PAUSE, Step::WAKEUP_SPOUSE},
                    {Move::SPOUSE_CLOUD, Step::INVITE_SPOUSE},
                    {Move::INVITE, Step::INVITE_SPOUSE, "invitor_inviteSpouse"},
                    {Move::RELOAD, Step::BETWEEN_BACK_FROM_INVITE_SPOUSE_AND_INTRODUCE_COMPONENT, nullptr,
                     P::INVITOR_BACK_FROM_INVITE},
                    {Move::PAUSE, Step::INTRODUCE_COMPONENT},
                    {Move::OK, Step::BETWEEN_INTRODUCE_COMPONENT_AND_GO_TO_CALENDAR},
                    {Move::PAUSE, Step::GO_TO_CALENDAR},
                    {Move::LIFTED_CALENDAR, Step::GO_TO_CALENDAR, "invitor_goToCalendar"},
                    {Move::NOTIFY, Step::BETWEEN_BACK_FROM_CALENDAR_AND_GO_TO_TASK, nullptr,
                     P::INVITOR_BACK_FROM_CALENDAR},
                    {Move::PAUSE, Step::GO_TO_TASK},
                    {Move::TOOL_ICON, Step::GO_TO_TASK_1},
                    {Move::TASK_ICON, Step::GO_TO_TASK_1, "invitor_goToTask"},
                    {Move::NOTIFY, Step::BACK_FROM_TASK_PAUSE, nullptr, P::INVITOR_BACK_FROM_TASK_PAUSE},
                    {Move::NOTIFY, Step::GO_TO_ROOF, nullptr, P::INVITOR_BACK_FROM_TASK_AHEAD},
                    {Move::OK, Step::GO_TO_ROOF, "invitor_finishAtHouse"},
                })},
        {"invitee", P::INVITEE_START_AT_HOUSE,
         concat(toTheCloakRoom("invitee_goToCloakRoom"),
                {
                    {Move::RELOAD, Step::INVITEE_BETWEEN_BACK_FROM_CLOAK_ROOM_AND_INTRODUCE_COMPONENT,
                     nullptr, P::INVITEE_BACK_FROM_CLOAK_ROOM},
                    {Move::PAUSE, Step::INTRODUCE_COMPONENT},
                    {Move::OK, Step::BETWEEN_INTRODUCE_COMPONENT_AND_GO_TO_ALBUM},
                    {Move::PAUSE, Step::GO_TO_ALBUM},
                    {Move::LIFTED_ALBUM, Step::GO_TO_ALBUM, "invitee_goToAlbum"},
                    {Move::NOTIFY, Step::INVITEE_BETWEEN_BACK_FROM_ALBUM_AND_GO_TO_TASK, nullptr,
                     P::INVITEE_BACK_FROM_ALBUM},
                    {Move::PAUSE, Step::GO_TO_TASK},
                    {Move::TOOL_ICON, Step::GO_TO_TASK_1},
                    {Move::TASK_ICON, Step::GO_TO_TASK_1, "invitee_goToTask"},
                    {Move::RELOAD, Step::BACK_FROM_TASK_PAUSE, nullptr, P::INVITEE_BACK_FROM_TASK_PAUSE},
                    {Move::NOTIFY, Step::GO_TO_ROOF, nullptr, P::INVITEE_BACK_FROM_TASK_AHEAD},
                    {Move::OK, Step::GO_TO_ROOF, "invitee_finishAtHouse"},
                })},
        // Loaded again at a step it does not resume at, the guide starts over on the same partner's road.
        {"invitor-loaded-again", P::INVITOR_GO_TO_CLOAK_ROOM, toTheCloakRoom("invitor_goToCloakRoom")},
    };
    return list;
}

// Both partners' roads through the house, step by step, with what each step sends and the host's
// returns; the last tap gives the avatars back and calls the finish callback once.
TEST_F(HouseMapGuideTest, EachPartnersRoadWalksTheStepsAndSendsTheProgress) {
    for (const Road& road : roads()) {
        SCOPED_TRACE(road.id);
        mFinished = 0;
        ASSERT_NE(loadGuide(road.start), nullptr);
        stagetest::FrameDriver::step();
        EXPECT_EQ(mGuide->getStep(), Step::START_AT_HOUSE);
        mSpy.clear();
        for (size_t i = 0; i < road.stages.size(); ++i) {
            const Stage& stage = road.stages[i];
            SCOPED_TRACE("stage " + std::to_string(i));
            switch (stage.move) {
            case Move::OK:
                tap(OK_BUTTON);
                break;
            case Move::ME_CLOUD:
            case Move::SPOUSE_CLOUD:
                tap(cloudButton());
                break;
            case Move::DRESS_ICON:
                tap({267.0f, 105.0f});
                break;
            case Move::CLOAK_ROOM_ICON:
                tap({168.0f, 328.0f});
                break;
            case Move::INVITE:
                tap(worldPositionOf(spouse()) + engine::Vec2(0.0f, 80.0f + 480.0f * spouse()->getScale()));
                break;
            case Move::LIFTED_CALENDAR:
                // The 180 x 240 area from 90 below the calendar.
                tap(lastLifted() + engine::Vec2(90.0f, 30.0f));
                break;
            case Move::LIFTED_ALBUM:
                // The mirrored 170 x 290 area left of 10 left of the album, from 85 below it.
                tap(lastLifted() + engine::Vec2(-95.0f, 60.0f));
                break;
            case Move::TOOL_ICON:
                tap({1002.0f, 1835.0f});
                break;
            case Move::TASK_ICON:
                tap({725.5f, 1835.5f});
                break;
            case Move::PAUSE:
                pause();
                break;
            case Move::NOTIFY:
                informProgress(stage.progress);
                break;
            case Move::RELOAD:
                ASSERT_NE(loadGuide(stage.progress), nullptr);
                break;
            }
            EXPECT_EQ(mGuide->getStep(), stage.step);
            EXPECT_EQ(sentProgress(), stage.sent != nullptr ? std::vector<std::string>{stage.sent}
                                                            : std::vector<std::string>{});
            mSpy.clear();
        }
        if (road.stages.back().step != Step::GO_TO_ROOF) {
            continue;
        }
        EXPECT_EQ(mFinished, 1);
        EXPECT_EQ(me()->getParent(), nullptr);
        EXPECT_EQ(spouse()->getParent(), nullptr);
        EXPECT_FLOAT_EQ(me()->getScale(), 1.0f);
    }
}

// Only the steps that the progress names at loading resume; any other house step starts again at the
// first step, in the wide view, with my avatar in the empty suit.
TEST_F(HouseMapGuideTest, LoadingResumesAtTheStepThatTheProgressNames) {
    struct Case {
        const char* id;
        P::Progress progress;
        Step step;
        float scale;
    };
    const std::vector<Case> cases = {
        {"invitor-start", P::INVITOR_START_AT_HOUSE, Step::START_AT_HOUSE, 2.37f},
        {"back-from-cloak-room", P::INVITOR_BACK_FROM_CLOAK_ROOM,
         Step::BETWEEN_BACK_FROM_CLOAK_ROOM_AND_WAKEUP_SPOUSE, 2.417f},
        {"back-from-invite", P::INVITOR_BACK_FROM_INVITE,
         Step::BETWEEN_BACK_FROM_INVITE_SPOUSE_AND_INTRODUCE_COMPONENT, 2.417f},
        {"task-pause", P::INVITOR_BACK_FROM_TASK_PAUSE, Step::BACK_FROM_TASK_PAUSE, 2.37f},
        {"invitee-task-pause", P::INVITEE_BACK_FROM_TASK_PAUSE, Step::BACK_FROM_TASK_PAUSE, 2.37f},
        {"invitee-back-from-cloak-room", P::INVITEE_BACK_FROM_CLOAK_ROOM,
         Step::INVITEE_BETWEEN_BACK_FROM_CLOAK_ROOM_AND_INTRODUCE_COMPONENT, 2.417f},
        {"invitee-start", P::INVITEE_START_AT_HOUSE, Step::START_AT_HOUSE, 2.37f},
        {"go-to-cloak-room-restarts", P::INVITOR_GO_TO_CLOAK_ROOM, Step::START_AT_HOUSE, 2.37f},
        {"back-from-calendar-restarts", P::INVITOR_BACK_FROM_CALENDAR, Step::START_AT_HOUSE, 2.37f},
        {"task-ahead-restarts", P::INVITOR_BACK_FROM_TASK_AHEAD, Step::START_AT_HOUSE, 2.37f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_NE(loadGuide(c.progress), nullptr);
        EXPECT_EQ(mGuide->getStep(), c.step);
        EXPECT_FLOAT_EQ(mGuide->getMapScale(), c.scale);
        EXPECT_EQ(mGuide->hasTouchListener(), c.step == Step::BACK_FROM_TASK_PAUSE);
        EXPECT_EQ(mGuide->getMaskLayer()->isVisible(), c.step != Step::BACK_FROM_TASK_PAUSE);
        EXPECT_EQ(me()->getParent(), mGuide->getMapLayer());
        EXPECT_EQ(spouse()->getParent(), mGuide->getMapLayer());
    }
}

// The first step: I lie in bed; the inviting partner's spouse lies beside me, the invited partner's
// stands at the bed's side.
TEST_F(HouseMapGuideTest, TheFirstStepPutsTheCoupleInOrBesideTheBed) {
    ASSERT_NE(loadGuide(P::INVITOR_START_AT_HOUSE), nullptr);
    const HouseMapGuide::GuidePoints& points = HouseMapGuide::getGuidePoints();
    EXPECT_NE(points.b, points.c);
    EXPECT_EQ(me()->getPosition(), points.c);
    EXPECT_EQ(me()->getAction(), Person::SLEEP);
    EXPECT_EQ(spouse()->getPosition(), points.b);
    EXPECT_EQ(spouse()->getAction(), Person::SLEEP);
    EXPECT_EQ(mGuide->getGuideWidget()->getParent(), mGuide->getGuideLayer());
    EXPECT_TRUE(mGuide->getGuideLayer()->isVisible());
    // A and D are free cells beside the bed.
    EXPECT_EQ(mGuide->getGridStatus(mGuide->pointToGrid(points.a)), GridMap::FREE);
    EXPECT_EQ(mGuide->getGridStatus(mGuide->pointToGrid(points.d)), GridMap::FREE);

    ASSERT_NE(loadGuide(P::INVITEE_START_AT_HOUSE), nullptr);
    EXPECT_EQ(me()->getPosition(), points.c);
    EXPECT_EQ(me()->getAction(), Person::SLEEP);
    EXPECT_EQ(spouse()->getPosition(), points.d);
    EXPECT_EQ(spouse()->getAction(), Person::STAND);
}

TEST_F(HouseMapGuideTest, ProgressThatNoStepWaitsForChangesNothing) {
    ASSERT_NE(loadGuide(P::INVITOR_BACK_FROM_INVITE), nullptr);
    pause();
    ASSERT_EQ(mGuide->getStep(), Step::INTRODUCE_COMPONENT);
    const engine::Node* widget = mGuide->getGuideWidget();
    for (P::Progress ignored :
         {P::INVITOR_GO_TO_CALENDAR, P::INVITOR_GO_TO_TASK, P::INVITOR_FINISH_AT_HOUSE, P::NONE}) {
        SCOPED_TRACE(ignored);
        informProgress(ignored);
        EXPECT_EQ(mGuide->getStep(), Step::INTRODUCE_COMPONENT);
        EXPECT_EQ(mGuide->getGuideWidget(), widget);
    }
}

// The components step lifts the wall and desk components onto the widget; its tap puts the default
// dress back, with every item on the map again.
TEST_F(HouseMapGuideTest, LiftedComponentsReturnToTheMapWithTheDress) {
    ASSERT_NE(loadGuide(P::INVITOR_BACK_FROM_INVITE), nullptr);
    pause();
    const std::vector<HouseObject*> lifted = mGuide->getLiftedObjects();
    std::vector<std::string> types;
    for (const HouseObject* object : lifted) {
        types.push_back(object->getItemType());
        EXPECT_EQ(object->getMainSprite()->getParent(), mGuide->getGuideWidget());
    }
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<std::string>{"album", "calendar", "diary", "window"}));
    tap(OK_BUTTON);
    EXPECT_TRUE(mGuide->getLiftedObjects().empty());
    pause();
    ASSERT_EQ(mGuide->getStep(), Step::GO_TO_CALENDAR);
    ASSERT_EQ(mGuide->getLiftedObjects().size(), 1u);
    EXPECT_EQ(mGuide->getLiftedObjects().front()->getItemType(), "calendar");
}

// Between two steps the camera glides for a second to the next view.
TEST_F(HouseMapGuideTest, AGlideReachesItsScaleWithinTheStepPause) {
    ASSERT_NE(loadGuide(P::INVITOR_START_AT_HOUSE), nullptr);
    stagetest::FrameDriver::step();
    const engine::Vec2 origin = mGuide->getMapOrigin();
    tap(OK_BUTTON);
    EXPECT_TRUE(mGuide->isCameraMoving());
    pause();
    EXPECT_FALSE(mGuide->isCameraMoving());
    EXPECT_NEAR(mGuide->getMapScale(), 2.417f, 0.01f);
    EXPECT_NE(mGuide->getMapOrigin(), origin);
}

// The free play after the task view: taps on items ask for their views, other items show the mark and
// walk me there, the floor walks me; drags pan, pinches zoom and neither taps.
TEST_F(HouseMapGuideTest, TheFreePlayAnswersTapsDragsAndPinches) {
    ASSERT_NE(loadGuide(P::INVITOR_BACK_FROM_TASK_PAUSE), nullptr);
    stagetest::FrameDriver::step();
    ASSERT_TRUE(mGuide->hasTouchListener());
    EXPECT_EQ(mGuide->getControlLayer()->getGuideStatus(), MainControlLayer::GUIDE_TASK);
    struct Case {
        const char* id;
        const char* tag;
        const char* request;
        bool walks;
    };
    const std::vector<Case> cases = {
        {"calendar", "house_calendar", R"(house {"OPERATION":"transition","TO_VIEW":"calendar"})", false},
        {"moneybox", "house_moneybox", R"(house {"OPERATION":"transition","TO_VIEW":"inAppPurchase"})",
         false},
        {"diary", "house_diary", R"(house {"OPERATION":"transition","TO_VIEW":"diary"})", false},
        {"bed", "15", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const int32_t index = mGuide->getIndexOfObjectTag(c.tag);
        ASSERT_GE(index, 0);
        const HouseObject* object = guideObjects()[static_cast<size_t>(index)].get();
        const engine::Vec2 point = opaquePointOf(object);
        ASSERT_EQ(mGuide->getObjectAtScreenPoint(point), object);
        mSpy.clear();
        me()->stopAllActions();
        me()->play(Person::STAND);
        tap(point);
        EXPECT_EQ(mSpy.requests(),
                  c.request != nullptr ? std::vector<std::string>{c.request} : std::vector<std::string>{});
        EXPECT_EQ(mGuide->getMapLayer()->getChildByName(MapExclamation::NODE_NAME) != nullptr, c.walks);
        EXPECT_EQ(me()->getNumberOfRunningActions() > 0, c.walks);
    }

    // A tap on the bare floor walks me there.
    const GridMap::Grid cell{10, 3};
    ASSERT_EQ(mGuide->getGridStatus(cell), GridMap::FREE);
    const engine::Vec2 floor = mGuide->getMapLayer()->convertToWorldSpace(mGuide->gridToPoint(cell));
    ASSERT_EQ(mGuide->getObjectAtScreenPoint(floor), nullptr);
    me()->stopAllActions();
    tap(floor);
    EXPECT_EQ(me()->getAction(), Person::WALK);
    stagetest::FrameDriver::seconds(10.0);
    EXPECT_EQ(mGuide->pointToGrid(me()->getPosition()), cell);
    EXPECT_EQ(me()->getAction(), Person::STAND);

    // A drag pans by its moves and taps nothing.
    mSpy.clear();
    const engine::Vec2 origin = mGuide->getMapOrigin();
    stagetest::TouchDriver::drag({{500, 900}, {520, 900}, {540, 880}});
    EXPECT_NE(mGuide->getMapOrigin(), origin);
    EXPECT_TRUE(mSpy.requests().empty());
    // A pinch, one finger at a time, zooms out and never taps.
    const float scale = mGuide->getMapScale();
    stagetest::TouchDriver::down(300, 900, 1);
    stagetest::TouchDriver::down(700, 900, 2);
    stagetest::TouchDriver::move(600, 900, 2);
    EXPECT_LT(mGuide->getMapScale(), scale);
    stagetest::TouchDriver::up(300, 900, 1);
    stagetest::TouchDriver::up(600, 900, 2);
    EXPECT_TRUE(mSpy.requests().empty());
    EXPECT_EQ(me()->getAction(), Person::STAND);
}

// Once the host tells that the task view was left ahead, the mask is back and the map no longer moves.
TEST_F(HouseMapGuideTest, TheFreePlayEndsWhenTheHostMovesOn) {
    ASSERT_NE(loadGuide(P::INVITOR_BACK_FROM_TASK_PAUSE), nullptr);
    informProgress(P::INVITOR_BACK_FROM_TASK_AHEAD);
    EXPECT_EQ(mGuide->getStep(), Step::GO_TO_ROOF);
    EXPECT_TRUE(mGuide->getMaskLayer()->isVisible());
    EXPECT_EQ(mGuide->getControlLayer()->getGuideStatus(), MainControlLayer::GUIDE_NONE);
    EXPECT_TRUE(mGuide->getControlLayer()->getSceneSwitchBar()->isVisible());
    const engine::Vec2 origin = mGuide->getMapOrigin();
    mGuide->handleSlip({40.0f, 0.0f});
    mGuide->setMapOrigin(origin);
    stagetest::TouchDriver::drag({{500, 900}, {540, 900}});
    EXPECT_EQ(mGuide->getMapOrigin(), origin);
}

// The chat button during the free play: everything is covered while the camera flies to my avatar, then
// the host is asked for the chat view, and the cover goes 2 s later. The chat view borrows both avatars
// and gives them back where they stood.
TEST_F(HouseMapGuideTest, TheChatButtonFliesToTheChatViewAndTheAvatarsComeBack) {
    ASSERT_NE(loadGuide(P::INVITEE_BACK_FROM_TASK_PAUSE), nullptr);
    stagetest::FrameDriver::step();
    mSpy.clear();
    tapCentreOfNode(mGuide->getControlLayer()->getChatButton());
    ASSERT_NE(mGuide->getChildByName(ChatTransit::COVER_NODE_NAME), nullptr);
    EXPECT_TRUE(mGuide->isCameraMoving());
    EXPECT_TRUE(mSpy.requests().empty());
    pause();
    EXPECT_EQ(mSpy.requests(),
              std::vector<std::string>{R"(house {"OPERATION":"transition","TO_VIEW":"chat"})"});
    EXPECT_NEAR(mGuide->getMapScale(), HouseMapGuide::CHAT_ZOOM, 0.01f);
    stagetest::FrameDriver::seconds(2.0);
    stagetest::FrameDriver::step();
    EXPECT_EQ(mGuide->getChildByName(ChatTransit::COVER_NODE_NAME), nullptr);

    const engine::Vec2 mine = me()->getPosition();
    const engine::Vec2 partners = spouse()->getPosition();
    mGuide->enterChatMode();
    EXPECT_EQ(me()->getParent(), nullptr);
    EXPECT_FLOAT_EQ(spouse()->getScale(), 1.0f);
    me()->setPosition(10, 10);
    mGuide->exitChatMode();
    EXPECT_EQ(me()->getParent(), mGuide->getMapLayer());
    EXPECT_EQ(me()->getPosition(), mine);
    EXPECT_EQ(spouse()->getPosition(), partners);
    EXPECT_FLOAT_EQ(me()->getScale(), 0.5f);
    EXPECT_EQ(spouse()->getAction(), Person::STAND);
}

} // namespace
} // namespace housetest

#include "petfight/battle/Fight_1Pvs1P_base.h"

#include "common/JsonReader.h"
#include "common/StringUtils.h"
#include "common/TimeUtils.h"
#include "petfight/battle/Ballistics.h"
#include "petfight/battle/GameIds.h"
#include "petfight/battle/GameModuleHost.h"
#include "petfight/battle/GamePet.h"
#include "petfight/battle/GamePromptManager.h"
#include "petfight/data/GameManager.h"
#include "petfight/data/GameResManager.h"
#include "petfight/data/GameSetting.h"
#include "petfight/data/GameStatistic.h"
#include "petfight/data/MUI.h"
#include "petfight/net/Protocol.h"
#include "ui/NodeScaling.h"
#include "ui/PromptManager.h"
#include "ui/UiAssets.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/EventListenerTouchOneByOne.h>
#include <engine/Label.h>
#include <engine/Log.h>
#include <engine/ProgressTimer.h>
#include <engine/Scale9Sprite.h>
#include <engine/Sprite.h>
#include <engine/Touch.h>
#include <engine/ui/Button.h>

#include <algorithm>
#include <cstdlib>

namespace game {

namespace {

// The field as the convertor sees it.
const engine::Vec2 FIELD_LEFT_TOP{220.0f, 490.0f};
const engine::Vec2 FIELD_LEFT_BOTTOM{0.0f, 100.0f};
const engine::Vec2 FIELD_RIGHT_BOTTOM{1920.0f, 100.0f};
constexpr int FIELD_DIVISIONS = 17;
constexpr float FIELD_NET_WIDTH = 220.0f;

constexpr const char* COUNTDOWN_DIR = "fight/countdown/";
constexpr const char* COUNTDOWN_SECOND = "fight/countdown/second.png";
constexpr const char* COUNTDOWN_VS = "fight/countdown/vs.png";
constexpr const char* WIND_ARROW_MINE = "fight/wind_arrow_right.png";
constexpr const char* WIND_ARROW_THEIRS = "fight/wind_arrow_left.png";
constexpr const char* POWER_BAR = "fight/power_bar.png";
constexpr const char* POWER_BAR_BACKGROUND = "fight/power_bar_background.png";
constexpr const char* POWER_BUTTON = "fight/power_button.png";
constexpr const char* ROUND_MARK = "fight/round_mark.png";
constexpr const char* BLOOD_BAR = "fight/blood_bar.png";
constexpr const char* BLOOD_BACKGROUND = "fight/blood_background.png";
constexpr const char* BACK_BUTTON = "main/back_button.png";
constexpr const char* COVER = "global/transparent_half.png";
constexpr const char* DIALOG = "global/scale9sprite_dialog_rounded_rectangle.png";
constexpr const char* TITLE_BACKGROUND = "global/dialog_title_background.png";
constexpr const char* PNG = ".png";

const engine::Vec2 COUNTDOWN_POSITION{960.0f, 980.0f};
constexpr float WIND_Y = 880.0f;
constexpr float WIND_STEP = 36.0f;
constexpr float WIND_FIRST_OFFSET = 60.0f;
const engine::Vec2 POWER_BAR_POSITION{1560.0f, 60.0f};
const engine::Vec2 POWER_BUTTON_POSITION{1800.0f, 160.0f};
const engine::Vec2 BACK_POSITION{80.0f, 1010.0f};
constexpr float PANEL_Y = 1000.0f;
constexpr float MY_PANEL_X = 1500.0f;
constexpr float OPPONENT_PANEL_X = 420.0f;
constexpr float PANEL_FONT_SIZE = 32.0f;
constexpr float ROUND_MARK_HEIGHT = 190.0f;
constexpr float SPEECH_HEIGHT = 230.0f;
constexpr float SPEECH_SECONDS = 3.0f;
constexpr float SPEECH_FONT_SIZE = 34.0f;
// Display width a spoken word is cut to.
constexpr int MAX_WORD_WIDTH = 40;
constexpr float DIALOG_WIDTH = 1000.0f;
constexpr float DIALOG_EXTRA_HEIGHT = 260.0f;
constexpr float RESULT_FONT_SIZE = 40.0f;
constexpr float HIGHLIGHT_GAP = 12.0f;
const engine::Rect DIALOG_INSETS{144.0f, 127.0f, 1.0f, 1.0f};
const engine::Color4B HIGHLIGHT_COLOUR{255, 120, 0, 255};
const engine::Color4B RESULT_TEXT_COLOUR{77, 77, 77, 255};

std::string gui(const std::string& relative) {
    return GameResManager::getAbsPath_gui(relative);
}

engine::Size visible() {
    return engine::Director::getInstance()->getVisibleSize();
}

} // namespace

Fight_1Pvs1P_base::Fight_1Pvs1P_base(const std::string& module)
    : mModule(module),
      mConvertor(std::make_unique<GameCoordinateGridConvertor>(FIELD_LEFT_TOP, FIELD_LEFT_BOTTOM,
                                                               FIELD_RIGHT_BOTTOM, FIELD_DIVISIONS,
                                                               FIELD_ROWS, FIELD_NET_WIDTH)),
      mGridMap(std::make_unique<SimpleGridMap>(FIELD_COLUMNS, FIELD_ROWS)) {
    for (int x = 1; x < FIELD_COLUMNS; ++x) {
        for (int y = 0; y < FIELD_ROWS; ++y) {
            mGridMap->setGridStatus(x, y, GridMap::FREE);
        }
    }
    mCreationTime = getCurTimeInSeconds();
    mScratch.SetObject();
    GameManager::getInstance()->getLoggedIn().attach(this);
    GameManager::getInstance()->getGameSetting().playBackgroundMusic(GameSetting::FIGHT_BACKGROUND);
}

Fight_1Pvs1P_base::~Fight_1Pvs1P_base() {
    *mAlive = false;
    unscheduleAllCallbacks();
    mRequests.clearAllMessage();
    if (GameMessageManager::hasInstance()) {
        GameMessageManager::getInstance()->unRegisterAllMessageHanler(this);
    }
    GameManager::getInstance()->getLoggedIn().detach(this);
    GameManager::getInstance()->getGameSetting().playBackgroundMusic(GameSetting::MAIN_BACKGROUND);
}

bool Fight_1Pvs1P_base::init() {
    if (!Layer::init()) {
        return false;
    }
    buildScene();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { tapField(touch->getLocation()); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    GameMessageManager::getInstance()->registerMessageHandler(this, mModule);
    initData();
    sendMessage_getPetData();
    return true;
}

void Fight_1Pvs1P_base::buildScene() {
    const engine::Size size = visible();
    mField = engine::Node::create();
    addChild(mField);
    mFieldPicture = engine::Sprite::create();
    mFieldPicture->setPosition(size.width / 2, size.height / 2);
    mField->addChild(mFieldPicture, -2);
    mNetPicture = engine::Sprite::create();
    mNetPicture->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_BOTTOM);
    mNetPicture->setPosition(NET_X, FIELD_LEFT_BOTTOM.y);
    mField->addChild(mNetPicture, FIELD_ROWS + 1);

    mCountdown = engine::Node::create();
    mCountdown->setPosition(COUNTDOWN_POSITION);
    addChild(mCountdown, 10);
    for (int list = 0; list < 2; ++list) {
        for (int i = 0; i < MAX_WIND_LEVEL; ++i) {
            auto* arrow = engine::Sprite::create(gui(list == 0 ? WIND_ARROW_MINE : WIND_ARROW_THEIRS));
            const float offset = WIND_FIRST_OFFSET + WIND_STEP * static_cast<float>(i);
            arrow->setPosition(list == 0 ? NET_X + offset : NET_X - offset, WIND_Y);
            arrow->setVisible(false);
            addChild(arrow, 10);
            mWindArrows[list].push_back(arrow);
        }
    }

    auto* barBackground = engine::Sprite::create(gui(POWER_BAR_BACKGROUND));
    barBackground->setPosition(POWER_BAR_POSITION);
    addChild(barBackground, 10);
    mPowerBar = engine::ProgressTimer::create(engine::Sprite::create(gui(POWER_BAR)));
    mPowerBar->setType(engine::ProgressTimer::Type::BAR);
    mPowerBar->setMidpoint(engine::Vec2(0.0f, 0.5f));
    mPowerBar->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    mPowerBar->setPosition(POWER_BAR_POSITION);
    mPowerBar->setVisible(false);
    addChild(mPowerBar, 11);
    mPowerButton = engine::ui::Button::create(gui(POWER_BUTTON));
    mPowerButton->setPosition(POWER_BUTTON_POSITION);
    mPowerButton->setVisible(false);
    mPowerButton->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::BEGAN) {
            forceOnTouchBeganCallback(sender);
        } else if (type == engine::ui::Widget::TouchEventType::ENDED ||
                   type == engine::ui::Widget::TouchEventType::CANCELED) {
            forceOnTouchEndedCallback(sender);
        }
    });
    addChild(mPowerButton, 12);

    auto* back = engine::ui::Button::create(gui(BACK_BUTTON));
    back->setPosition(BACK_POSITION);
    back->addClickEventListener([this](engine::Ref*) {
        GameManager::getInstance()->getGameSetting().playEffectMusic(GameSetting::BUTTON_PRESSED);
        handleBackButtonClicked();
    });
    addChild(back, 12);
    mButtonBar = engine::Node::create();
    addChild(mButtonBar, 12);

    buildPetPanel(mMyPet, true);
    buildPetPanel(mOpponentPet, false);
}

void Fight_1Pvs1P_base::buildPetPanel(PetData& pet, bool mine) {
    const float x = mine ? MY_PANEL_X : OPPONENT_PANEL_X;
    auto* background = engine::Sprite::create(gui(BLOOD_BACKGROUND));
    background->setPosition(x, PANEL_Y);
    addChild(background, 10);
    pet.bloodBar = engine::ProgressTimer::create(engine::Sprite::create(gui(BLOOD_BAR)));
    pet.bloodBar->setType(engine::ProgressTimer::Type::BAR);
    pet.bloodBar->setMidpoint(engine::Vec2(mine ? 1.0f : 0.0f, 0.5f));
    pet.bloodBar->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    pet.bloodBar->setPercentage(100.0f);
    pet.bloodBar->setPosition(x, PANEL_Y);
    addChild(pet.bloodBar, 11);
    pet.infoLabel = engine::Label::createWithSystemFont("", tivoro::UiAssets::SYSTEM_FONT, PANEL_FONT_SIZE);
    pet.infoLabel->setPosition(x, PANEL_Y - 50.0f);
    addChild(pet.infoLabel, 11);
}

void Fight_1Pvs1P_base::refreshPetPanel(PetData& pet) {
    const int fullBlood = std::max(1, pet.mBaseBlood + pet.mExtraBlood);
    const int blood = std::clamp(pet.leftBlood, 0, fullBlood);
    if (pet.bloodBar) {
        pet.bloodBar->setPercentage(100.0f * static_cast<float>(blood) / static_cast<float>(fullBlood));
    }
    if (pet.infoLabel) {
        std::string text = pet.mName;
        text += "  LV.";
        text += std::to_string(pet.mLevel);
        text += "  ";
        text += std::to_string(pet.leftBlood);
        pet.infoLabel->setString(text);
    }
}

void Fight_1Pvs1P_base::placePet(PetData& pet, const GridMap::Grid& gridInMyView, bool mine) {
    if (!pet.pet) {
        pet.pet = GamePet::create(pet.mSpecies, pet.mFigures, pet.mLevel);
        mField->addChild(pet.pet);
        pet.statuses.setTargetNode(pet.pet);
        pet.roundMark = engine::Sprite::create(gui(ROUND_MARK));
        pet.roundMark->setPosition(0.0f, ROUND_MARK_HEIGHT);
        pet.roundMark->setVisible(false);
        pet.pet->addChild(pet.roundMark);
    }
    pet.pet->stopAllActions();
    pet.moving = false;
    pet.pet->setFacingRight(!mine);
    pet.pet->setPosition(gridToPoint(gridInMyView));
    pet.pet->setLocalZOrder(FIELD_ROWS - gridInMyView.y);
    pet.gridX = gridInMyView.x;
    pet.gridY = gridInMyView.y;
}

void Fight_1Pvs1P_base::takeMyPetFromGame() {
    GameManager* manager = GameManager::getInstance();
    const PetDataSubject& mine = manager->getPetData();
    static_cast<PetDataSubject&>(mMyPet).mSpecies = mine.mSpecies;
    mMyPet.mLevel = mine.mLevel;
    mMyPet.mFigures = mine.mFigures;
    mMyPet.mName = mine.mName;
    mMyPet.mBaseAttack = mine.mBaseAttack;
    mMyPet.mBaseDefend = mine.mBaseDefend;
    mMyPet.mBaseBlood = mine.mBaseBlood;
    mMyPet.mExtraAttack = mine.mExtraAttack;
    mMyPet.mExtraDefend = mine.mExtraDefend;
    mMyPet.mExtraBlood = mine.mExtraBlood;
    mMyPet.mTitleId = mine.mTitleId;
    mMyPet.mTitleName = mine.mTitleName;
    mMyPet.mSkills = mine.mSkills;
    mMyPet.info = manager->getUserInfo().mMe;
}

void Fight_1Pvs1P_base::requestFightData() {
    rapidjson::Value content = makeContent("getPetData");
    sendRequest(
        content, [this](const rapidjson::Value& reply) { handleFightData(reply); },
        SendMessageHelper::REPEAT_FOREVER);
}

bool Fight_1Pvs1P_base::isCountdownRunning() const {
    return isScheduled(COUNTDOWN_KEY);
}

void Fight_1Pvs1P_base::update(Subject* subject) {
    BoolSubject& loggedIn = GameManager::getInstance()->getLoggedIn();
    if (subject != &loggedIn) {
        return;
    }
    if (loggedIn.getValue()) {
        // A new login: the lost-login wait ends and the fight starts again from the server's data.
        removeChildByName(LOST_LOGIN_NODE);
        if (mState != OVER) {
            mState = WAITING_FIGHT_DATA;
            sendMessage_getPetData();
        }
        return;
    }
    startLostLoginWait();
}

void Fight_1Pvs1P_base::startLostLoginWait() {
    unschedule(COUNTDOWN_KEY);
    unschedule(ROUND_REQUEST_KEY);
    unschedule(SHELL_KEY);
    stopAllActions();
    removeChildByName(LOST_LOGIN_NODE);
    auto* wait = engine::Node::create();
    wait->setName(LOST_LOGIN_NODE);
    addChild(wait);
    wait->runAction(engine::Sequence::create(
        engine::DelayTime::create(LOST_LOGIN_WAIT),
        engine::CallFunc::create([]() { GamePromptManager::showDialog_networkUnstable(); }), nullptr));
}

// --- Rounds -------------------------------------------------------------------------------------------

void Fight_1Pvs1P_base::takeStartRound(const rapidjson::Value& content) {
    const std::string roundId = JsonReader::stringOr(content, CUR_ROUND_ID);
    if (roundId.empty() || roundId == mRound.curRoundId) {
        return;
    }
    // A late copy of an earlier round (ids count up) would put the field back in time.
    if (stringToInt(roundId) < stringToInt(mRound.curRoundId)) {
        engine::log(LOG_OLD_ROUND, roundId.c_str(), mRound.curRoundId.c_str());
        return;
    }
    mRound.curRoundId = roundId;
    mCalculator.resetForRoundBegin();
    mRound.isMyRound = JsonReader::view(content, "is_my_round") == TRUE_TEXT;
    mRound.remainSeconds = stringToInt(JsonReader::stringOr(content, "remain_second"));
    mRound.windLevel =
        std::clamp(stringToInt(JsonReader::stringOr(content, "wind_level")), -MAX_WIND_LEVEL, MAX_WIND_LEVEL);
    unschedule(ROUND_REQUEST_KEY);
    for (const bool mine : {true, false}) {
        PetData& pet = mine ? mMyPet : mOpponentPet;
        const rapidjson::Value& block = JsonReader::objectOr(content, mine ? MY_PET : OPPONENT_PET);
        const GridMap::Grid grid = readGrid(JsonReader::objectOr(block, GRID));
        placePet(pet, mine ? grid : symmetryGridX(grid), mine);
        pet.leftBlood = stringToInt(JsonReader::stringOr(block, LEFT_BLOOD));
        AttackAnimationCalculator::PetData& calc =
            mine ? mCalculator.getMyPet() : mCalculator.getOpponentPet();
        const std::vector<std::string> passive = readIds(block, "passive_skill");
        calc.passiveSkill = passive.empty() ? std::string() : passive.front();
        pet.statuses.removeAllStatus();
        for (const std::string& status : readIds(block, "status")) {
            pet.statuses.addStatus(status);
        }
        calc.statuses = pet.statuses.getAllStatus();
        pet.usingProp = JsonReader::stringOr(block, "using_prop");
        calc.prop = pet.usingProp;
        refreshPetPanel(pet);
    }
    mState = ROUND_RUNNING;
    execCurRound();
}

void Fight_1Pvs1P_base::execCurRound() {
    if (mRound.isMyRound && mMyPet.statuses.hasStatus(status::FASCINATED)) {
        // A fascinated pet throws by itself after a random hold.
        const long r = lrand48();
        forceOnTouchBeganCallback(nullptr);
        mMyPet.pet->play(GamePet::AIM);
        const float hold = static_cast<float>(r % 100) * 1.5f / 100.0f;
        mMyPet.pet->runAction(engine::Sequence::create(
            engine::DelayTime::create(hold),
            engine::CallFunc::create([this]() { forceOnTouchEndedCallback(nullptr); }), nullptr));
        return;
    }
    mMyPet.pet->play(GamePet::STAND);
    mOpponentPet.pet->play(GamePet::STAND);
    mRound.pressed = false;
    roundBegin();
}

void Fight_1Pvs1P_base::roundBegin() {
    if (!isScheduled(COUNTDOWN_KEY)) {
        schedule([this](float dt) { updateRoundCountdown(dt); }, COUNTDOWN_INTERVAL, COUNTDOWN_KEY);
    }
    const int w = mRound.windLevel;
    const bool firstList = (mRound.isMyRound && w > 0) || (!mRound.isMyRound && w < 0);
    for (int list = 0; list < 2; ++list) {
        const bool shown = w != 0 && (list == 0) == firstList;
        for (int i = 0; i < MAX_WIND_LEVEL; ++i) {
            mWindArrows[list][static_cast<size_t>(i)]->setVisible(shown && i < std::abs(w));
        }
    }
    mRound.roundStart = getCurTimeInSeconds();
    setCountdownNum(mRound.remainSeconds);
    mMyPet.roundMark->setVisible(mRound.isMyRound);
    mOpponentPet.roundMark->setVisible(!mRound.isMyRound);
    mPowerButton->setVisible(mRound.isMyRound);
    updateRoundCountdown(0.0f);
}

void Fight_1Pvs1P_base::updateRoundCountdown(float) {
    const int elapsed = getCurTimeInSeconds() - mRound.roundStart;
    const int left = mRound.remainSeconds - elapsed;
    setCountdownNum(left);
    engine::log(LOG_COUNTDOWN, elapsed, left);
    if (left >= 1 && left <= 3 && !mRound.pressed) {
        GameManager::getInstance()->getGameSetting().playEffectMusic(GameSetting::FIGHT_ATTACK_COUNTDOWN);
    }
    if (left <= 0) {
        handleRoundTimeout();
    }
}

void Fight_1Pvs1P_base::setCountdownNum(int n) {
    mCountdown->removeAllChildren();
    mCountdown->stopAllActions();
    const auto add = [this](const std::string& picture, float x) {
        auto* sprite = engine::Sprite::create(gui(picture));
        sprite->setPositionX(x);
        mCountdown->addChild(sprite);
    };
    if (n > COUNTDOWN_DISPLAY_MAX) {
        add(std::string(COUNTDOWN_DIR) + "1" + PNG, -60.0f);
        add(std::string(COUNTDOWN_DIR) + "0" + PNG, 0.0f);
        add(COUNTDOWN_SECOND, 60.0f);
    } else if (n >= 0) {
        std::string digit = COUNTDOWN_DIR;
        digit += std::to_string(n);
        digit += PNG;
        add(digit, -30.0f);
        add(COUNTDOWN_SECOND, 40.0f);
        if (n == 0) {
            mCountdown->runAction(engine::Sequence::create(
                engine::DelayTime::create(1.0f), engine::CallFunc::create([this]() { setCountdownNum(-1); }),
                nullptr));
        }
    } else {
        add(COUNTDOWN_VS, 0.0f);
    }
}

void Fight_1Pvs1P_base::roundEnd(bool showVs) {
    unschedule(COUNTDOWN_KEY);
    if (showVs) {
        setCountdownNum(-1);
    }
    mMyPet.roundMark->setVisible(false);
    mOpponentPet.roundMark->setVisible(false);
    if (mPowerBar->isVisible()) {
        mPowerBar->setVisible(false);
        mPowerButton->setVisible(false);
    }
}

void Fight_1Pvs1P_base::handleRoundTimeout() {
    roundEnd(false);
    if (mRound.isMyRound) {
        if (mRound.pressed) {
            return;
        }
        const GridMap::Grid grid = pointToGrid(mMyPet.pet->getPosition());
        sendMessage_myPetGiveupAttack(grid);
        if (mMyPet.pet->getNumberOfRunningActions() == 0) {
            sendMessage_doneAndRequestRound();
            return;
        }
        petMove(true, {mMyPet.pet->getPosition(), gridToPoint(grid)}, [this](GamePet* pet) {
            pet->play(GamePet::STAND);
            pet->setFacingRight(false);
            mMyPet.moving = false;
            sendMessage_doneAndRequestRound();
        });
        return;
    }
    mState = OPPONENT_TIMED_OUT;
    removeChildByName(ROUND_TIMEOUT_NODE);
    auto* wait = engine::Node::create();
    wait->setName(ROUND_TIMEOUT_NODE);
    addChild(wait);
    wait->runAction(engine::Sequence::create(engine::DelayTime::create(OPPONENT_TIMEOUT_WAIT),
                                             engine::CallFunc::create([this]() {
                                                 if (mState == OPPONENT_TIMED_OUT) {
                                                     sendMessage_doneAndRequestRound();
                                                 }
                                             }),
                                             nullptr));
}

void Fight_1Pvs1P_base::sendMessage_doneAndRequestRound() {
    if (mState == OVER) {
        return;
    }
    mState = ROUND_REQUESTED;
    if (!isScheduled(ROUND_REQUEST_KEY)) {
        schedule([this](float dt) { updateSendMessage_doneAndRequestRound(dt); }, ROUND_REQUEST_INTERVAL,
                 ROUND_REQUEST_KEY);
    }
    sendRoundRequest();
}

void Fight_1Pvs1P_base::updateSendMessage_doneAndRequestRound(float) {
    if (mState != ROUND_REQUESTED) {
        unschedule(ROUND_REQUEST_KEY);
        return;
    }
    sendRoundRequest();
}

// Once, with no resend by the helper: the scene's own 3.01 s tick repeats it.
void Fight_1Pvs1P_base::sendRoundRequest() {
    rapidjson::Value content = makeContent("doneAndRequestRound");
    content.AddMember(rapidjson::StringRef(CUR_ROUND_ID),
                      rapidjson::Value(mRound.curRoundId.c_str(), allocator()), allocator());
    sendRequest(
        content,
        [this](const rapidjson::Value& reply) {
            if (JsonReader::view(reply, RESULT) != SUCC) {
                handleFailureReason(reply);
            }
        },
        0);
}

void Fight_1Pvs1P_base::syncSinceRoundException() {
    if (isCountdownRunning()) {
        roundEnd(false);
    }
    mRound.isMyRound = false;
    sendMessage_doneAndRequestRound();
    for (PetData* pet : {&mMyPet, &mOpponentPet}) {
        if (pet->pet) {
            pet->pet->stopAllActions();
            pet->moving = false;
            pet->pet->play(GamePet::STAND);
        }
    }
}

void Fight_1Pvs1P_base::handleFailureReason(const rapidjson::Value& content) {
    const std::string_view reason = JsonReader::view(content, REASON);
    if (reason == SERVER_EXCEPTION) {
        showDialog_serverException();
    } else if (reason == GAME_NOT_EXIST) {
        showDialog_gameNotExist();
    }
}

void Fight_1Pvs1P_base::showDialog_serverException() {
    mState = OVER;
    GamePromptManager::showMessageBox_oneButton(
        MUI::getString_MUI(MUI::KEY_prepareFight_serverException),
        MUI::getString_MUI(MUI::KEY_dialogBtn_confirm), [this]() { backToMain(); },
        GamePromptManager::TIMEOUT_BOX_SECONDS, [this]() { backToMain(); });
}

void Fight_1Pvs1P_base::showDialog_gameNotExist() {
    mState = OVER;
    GamePromptManager::showMessageBox_oneButton(
        MUI::getString_MUI(MUI::KEY_fight_gameNotExist), MUI::getString_MUI(MUI::KEY_dialogBtn_confirm),
        [this]() { backToMain(); }, GamePromptManager::TIMEOUT_BOX_SECONDS, [this]() { backToMain(); });
}

void Fight_1Pvs1P_base::backToMain() {
    if (GameModuleHost* game = GamePromptManager::getPetFightGame()) {
        game->loadModule(MAIN_MODULE);
    }
}

void Fight_1Pvs1P_base::handleBackButtonClicked() {
    if (mBackDialogOpen || mState == OVER) {
        if (mState == OVER) {
            backToMain();
        }
        return;
    }
    mBackDialogOpen = true;
    GamePromptManager::showMessageBox_twoButton(
        MUI::getString_MUI(MUI::KEY_fight_exitWillSurrender), MUI::getString_MUI(MUI::KEY_dialogBtn_cancel),
        MUI::getString_MUI(MUI::KEY_dialogBtn_confirm), [this]() { mBackDialogOpen = false; },
        [this]() {
            mBackDialogOpen = false;
            sendMessage_myPetSurrender();
        });
}

// --- Game over ----------------------------------------------------------------------------------------

void Fight_1Pvs1P_base::takeGameOver(const rapidjson::Value& content, const std::string& module) {
    mResult.over = true;
    mResult.isMyPetSucc = JsonReader::view(content, "is_my_pet_succ") == TRUE_TEXT;
    const std::string_view condition = JsonReader::view(content, "condition");
    mResult.condition = condition == "normal"      ? NORMAL
                        : condition == "surrender" ? OPPONENT_SURRENDERED
                                                   : OTHER;
    if (mResult.condition != OTHER) {
        const rapidjson::Value& award = JsonReader::objectOr(content, "award");
        mResult.awardType = JsonReader::stringOr(award, "type");
        mResult.awardNumber = stringToInt(JsonReader::stringOr(award, "number"));
        const std::string reasonKey =
            module == GAME_FIGHT_HONEY ? MUI::KEY_statistic_fightHoney : MUI::KEY_statistic_fight1Pvs1P;
        std::string reason = MUI::getString_MUI(reasonKey);
        if (mResult.awardType == "prop") {
            mResult.awardId = JsonReader::stringOr(award, "id");
            mResult.awardName = JsonReader::stringOr(award, "name");
            reason +=
                MUI::getString_MUI(mResult.isMyPetSucc ? MUI::KEY_statistic_win : MUI::KEY_statistic_lose);
            GameStatistic::statisticGainItem(mResult.awardName, mResult.awardNumber, reason);
        } else if (mResult.awardType == "candy" || mResult.awardType == "diamond") {
            const bool isDiamond = mResult.awardType == "diamond";
            const rapidjson::Value& balance = JsonReader::objectOr(content, "balance");
            const int left = stringToInt(JsonReader::stringOr(balance, isDiamond ? "diamond" : "candy"));
            GameStatistic::statisticGainCurrency(isDiamond, mResult.awardNumber, left, reason);
        }
    }
    showFightResult(false);
}

void Fight_1Pvs1P_base::showFightResult(bool fromAnimationEnd) {
    mState = OVER;
    unschedule(ROUND_REQUEST_KEY);
    removeChildByName(ROUND_TIMEOUT_NODE);
    GamePromptManager::removeAllDialog();
    if (mAttackAnimationRunning && !fromAnimationEnd) {
        // The throw's end shows it.
        mResultPending = true;
        return;
    }
    mResultPending = false;
    runResultShow();
}

void Fight_1Pvs1P_base::runResultShow() {
    if (getChildByName(RESULT_DIALOG_NAME)) {
        return;
    }
    roundEnd(false);
    mMyPet.statuses.removeAllStatus();
    mOpponentPet.statuses.removeAllStatus();
    GameSetting& setting = GameManager::getInstance()->getGameSetting();
    setting.playEffectMusic(mResult.isMyPetSucc ? GameSetting::FIGHT_SUCC : GameSetting::FIGHT_FAIL);
    if (mMyPet.pet && mOpponentPet.pet) {
        mMyPet.pet->play(mResult.isMyPetSucc ? GamePet::WIN : GamePet::LOSE);
        mOpponentPet.pet->play(mResult.isMyPetSucc ? GamePet::LOSE : GamePet::WIN);
    }
    showResultDialog();
}

engine::Node* Fight_1Pvs1P_base::createResultFrame(const std::string& titlePicture, float bodyHeight) {
    const engine::Size size = visible();
    auto* frame = engine::Layer::create();
    frame->setName(RESULT_DIALOG_NAME);
    addChild(frame, 100);
    auto* cover = engine::ui::Button::create(gui(COVER));
    tivoro::scaleToSize(cover, size);
    cover->setSwallowTouches(true);
    cover->setPosition(size.width / 2, size.height / 2);
    frame->addChild(cover);
    const float height = bodyHeight + DIALOG_EXTRA_HEIGHT;
    auto* dialog = engine::Scale9Sprite::create(gui(DIALOG));
    dialog->setCapInsets(DIALOG_INSETS);
    dialog->setContentSize(engine::Size(DIALOG_WIDTH, height));
    dialog->setPosition(size.width / 2, size.height / 2);
    frame->addChild(dialog);
    auto* titleBar = engine::Sprite::create(gui(TITLE_BACKGROUND));
    titleBar->setPosition(DIALOG_WIDTH / 2, height);
    dialog->addChild(titleBar);
    auto* title = engine::Sprite::create(gui(titlePicture));
    const engine::Size barSize = titleBar->getContentSize();
    title->setPosition(barSize.width / 2, barSize.height / 2);
    titleBar->addChild(title);
    auto* body = engine::Node::create();
    body->setPosition(DIALOG_WIDTH / 2, height - DIALOG_EXTRA_HEIGHT / 2);
    dialog->addChild(body);
    auto* confirm = engine::ui::Button::create(gui("global/button.png"));
    confirm->setName(GamePromptManager::FIRST_BUTTON_NAME);
    confirm->setPosition(engine::Vec2(DIALOG_WIDTH / 2, DIALOG_EXTRA_HEIGHT / 3));
    confirm->addClickEventListener([this](engine::Ref*) { backToMain(); });
    auto* label = engine::Label::createWithSystemFont(MUI::getString_MUI(MUI::KEY_dialogBtn_confirm),
                                                      tivoro::UiAssets::SYSTEM_FONT, RESULT_FONT_SIZE);
    const engine::Size buttonSize = confirm->getContentSize();
    label->setPosition(buttonSize.width / 2, buttonSize.height / 2);
    confirm->addChild(label);
    dialog->addChild(confirm);
    return body;
}

engine::Node* Fight_1Pvs1P_base::createResult_highlight(const std::string& text, int number) {
    auto* line = engine::Node::create();
    auto* label = engine::Label::createWithSystemFont(text, tivoro::UiAssets::SYSTEM_FONT, RESULT_FONT_SIZE);
    label->setTextColor(RESULT_TEXT_COLOUR);
    label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_RIGHT);
    line->addChild(label);
    auto* value = engine::Label::createWithSystemFont(std::to_string(std::abs(number)),
                                                      tivoro::UiAssets::SYSTEM_FONT, RESULT_FONT_SIZE);
    value->setTextColor(HIGHLIGHT_COLOUR);
    value->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
    value->setPositionX(HIGHLIGHT_GAP);
    line->addChild(value);
    return line;
}

std::string Fight_1Pvs1P_base::statisticFightReason() const {
    return MUI::getString_MUI(mModule == GAME_FIGHT_HONEY ? MUI::KEY_statistic_fightHoney
                                                          : MUI::KEY_statistic_fight1Pvs1P);
}

// --- Speech -------------------------------------------------------------------------------------------

void Fight_1Pvs1P_base::showWordOnPet(PetData& pet, const std::string& word) {
    if (!pet.pet) {
        return;
    }
    pet.pet->removeChildByName(SPEECH_NAME);
    engine::Node* bubble = tivoro::createToast_singleLine(cutString_utf8(word, MAX_WORD_WIDTH),
                                                          SPEECH_FONT_SIZE, tivoro::UiAssets::WHITE);
    bubble->setName(SPEECH_NAME);
    bubble->setPosition(0.0f, SPEECH_HEIGHT);
    bubble->runAction(engine::Sequence::create(engine::DelayTime::create(SPEECH_SECONDS),
                                               engine::RemoveSelf::create(), nullptr));
    pet.pet->addChild(bubble);
}

} // namespace game

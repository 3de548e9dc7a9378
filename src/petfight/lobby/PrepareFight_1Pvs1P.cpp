/*
 * Runs the way into a one-against-one fight: choosing props, asking for a match, waiting for an
 * opponent and handing over to the fight. The screen has two faces, the dialog under mDialogRoot
 * and the matching view that startMatching() puts in its place once the server accepts the
 * request. The opponent does not come in that reply but as a later "startFight" message to
 * handleGameMessage(), which leads to setOpponentInfo(). If none comes within MATCH_LIMIT, the
 * search is cancelled. Each way out ends in closeScreen().
 */
#include "petfight/lobby/PrepareFight_1Pvs1P.h"

#include "actors/FigureKey.h"
#include "common/JsonReader.h"
#include "common/StringUtils.h"
#include "petfight/battle/Ballistics.h"
#include "petfight/battle/GameModuleHost.h"
#include "petfight/battle/GamePet.h"
#include "petfight/battle/GamePromptManager.h"
#include "petfight/data/GameManager.h"
#include "petfight/data/GameResManager.h"
#include "petfight/data/GameSetting.h"
#include "petfight/data/GameStatistic.h"
#include "petfight/data/MUI.h"
#include "petfight/lobby/PropSlotPicker.h"
#include "petfight/lobby/ShopDialogs.h"
#include "petfight/net/Protocol.h"
#include "ui/Button.h"
#include "ui/CircleMoveAction.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Scale9Sprite.h>
#include <engine/Sprite.h>

#include <cmath>

namespace game {

namespace {

// The sizes and places from here to START_MATCH_X belong to the dialog and count from the bottom
// left of the frame, or of the match button for START_MATCH_X, not from the screen's corner.
const engine::Size PLAYER_PANEL{960.0f, 140.0f};
const engine::Vec2 PLAYER_PANEL_AT{95.0f, 530.0f};
const engine::Size SLOT_PANEL{960.0f, 100.0f};
const engine::Vec2 SLOT_PANEL_AT{95.0f, 400.0f};
const engine::Size LIST_SIZE{950.0f, 130.0f};
constexpr float HINT_Y = 360.0f;
constexpr float MATCH_Y = 100.0f;
constexpr float START_MATCH_X = 220.0f;
constexpr float PORTRAIT_SIZE = 100.0f;
constexpr float NAME_FONT = 40.0f;
constexpr float HINT_FONT = 30.0f;
const engine::Color3B TEXT_GREY{77, 77, 77};
// These four are screen positions, used inside the holder of addPetAndCard(); the search picture
// also circles around OPPONENT_PET_AT. The pets stand 500 to either side of x 960.
const engine::Vec2 MY_PET_AT{460.0f, 500.0f};
const engine::Vec2 OPPONENT_PET_AT{1460.0f, 500.0f};
const engine::Vec2 MY_CARD_AT{250.0f, 320.0f};
const engine::Vec2 OPPONENT_CARD_AT{1350.0f, 320.0f};
constexpr float SHADOW_X = 20.0f;
constexpr float CARD_TEXT_X = 100.0f;
constexpr float CARD_TEXT_Y = 30.0f;
constexpr float LEVEL_GAP = 30.0f;
constexpr float ICON_OFFSET = 30.0f;

std::string mui(const char* key) {
    return MUI::getString_MUI(key);
}

engine::Node* scaledPortrait(const std::string& path) {
    auto* portrait = engine::Sprite::create(path);
    const engine::Size size = portrait->getContentSize();
    if (size.width > 0 && size.height > 0) {
        // Both axes are scaled separately to give exactly 100 x 100, so the picture's proportions
        // are not kept: 200 x 400 gets the scales 0.5 and 0.25.
        portrait->setScale(PORTRAIT_SIZE / size.width, PORTRAIT_SIZE / size.height);
    }
    return portrait;
}

} // namespace

// Registers for the messages of this fight mode and for changes of the mall. Both registrations
// hold the bare this pointer, so the destructor has to undo both.
PrepareFight_1Pvs1P::PrepareFight_1Pvs1P() {
    GameMessageManager::getInstance()->registerMessageHandler(this, GAME_FIGHT_1Pvs1P);
    GameManager::getInstance()->getMall().attach(this);
}

PrepareFight_1Pvs1P::~PrepareFight_1Pvs1P() {
    // The message manager may already be gone when the screen is destroyed, so it is fetched only
    // if it still exists.
    if (GameMessageManager::hasInstance()) {
        GameMessageManager::getInstance()->unRegisterMessageHandler(this, GAME_FIGHT_1Pvs1P);
    }
    GameManager::getInstance()->getMall().detach(this);
}

bool PrepareFight_1Pvs1P::init() {
    if (!LobbyDialog::init()) {
        return false;
    }
    // Everything of the choosing dialog hangs under this one node, so startMatching() can hide it
    // with a single call while the screen itself stays visible and carries the matching view.
    mDialogRoot = engine::Node::create();
    mDialogRoot->setName(DIALOG_ROOT_NAME);
    addChild(mDialogRoot);
    auto* blocker = picture(TRANSPARENT);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    blocker->setPosition(visible.width / 2, visible.height / 2);
    const engine::Size blockerSize = blocker->getContentSize();
    if (blockerSize.width > 0 && blockerSize.height > 0) {
        blocker->setScale(visible.width / blockerSize.width, visible.height / blockerSize.height);
    }
    // At z -2 the blocker lies below the half-transparent cover, which addFrame() puts at -1 on
    // the same parent.
    mDialogRoot->addChild(blocker, -2);
    addFrame(
        engine::Size(DIALOG_WIDTH, DIALOG_HEIGHT), TITLE, [this] { closeScreen(); }, mDialogRoot);
    engine::Node* frame = getFrame();

    const GameUserInfo::Info& me = GameManager::getInstance()->getUserInfo().mMe;
    auto* playerPanel = panel(PLAYER_PANEL);
    playerPanel->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    playerPanel->setPosition(PLAYER_PANEL_AT);
    frame->addChild(playerPanel);
    engine::Node* portrait = scaledPortrait(GameResManager::getPortrait(me.portraitFileName, me.isMale));
    portrait->setPosition(PORTRAIT_SIZE, PLAYER_PANEL.height / 2);
    playerPanel->addChild(portrait);
    // The icon shows the login state at the moment the screen opens; nothing here changes it
    // afterwards.
    auto* online = picture(GameManager::getInstance()->getLoggedIn().getValue() ? ICON_ONLINE : ICON_OFFLINE);
    online->setPosition(PORTRAIT_SIZE + ICON_OFFSET, PLAYER_PANEL.height / 2 - ICON_OFFSET);
    playerPanel->addChild(online);
    auto* name = LobbyDialog::text(me.name, NAME_FONT, TEXT_GREY);
    name->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
    name->setPosition(PORTRAIT_SIZE * 2, PLAYER_PANEL.height / 2);
    playerPanel->addChild(name);

    auto* slotPanel = panel(SLOT_PANEL);
    slotPanel->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    slotPanel->setPosition(SLOT_PANEL_AT);
    frame->addChild(slotPanel);
    auto* hint = LobbyDialog::text(mui(MUI::KEY_prepareFightHoney_clickToAddProp), HINT_FONT, TEXT_GREY);
    hint->setPosition(DIALOG_WIDTH / 2, HINT_Y);
    frame->addChild(hint);
    // The picker's callback opens the mall on the screen itself at z 10, above the dialog. A
    // purchase there comes back through update(), which refreshes the picker.
    mPicker = PropSlotPicker::create(LIST_SIZE, [this] { addChild(GameMall::create(), 10); });
    frame->addChild(mPicker);

    tivoro::Button* match = button(MATCH_BUTTON, [this] {
        playButtonSound();
        // The button is disabled for MATCH_BUTTON_LOCK seconds so that quick repeated taps do not
        // each send a request. The lock ends by time alone, whether or not a reply has come.
        // mMatchButton is read at the click, long after it is set below.
        mMatchButton->runAction(engine::Sequence::create(
            engine::CallFunc::create(
                [this] { static_cast<tivoro::Button*>(mMatchButton)->setEnabled(false); }),
            engine::DelayTime::create(MATCH_BUTTON_LOCK), engine::CallFunc::create([this] {
                static_cast<tivoro::Button*>(mMatchButton)->setEnabled(true);
            }),
            nullptr));
        sendMessage_requestMatchFight();
    });
    match->setName(MATCH_BUTTON_NAME);
    match->setZoomScale(0.0f);
    match->setPosition(engine::Vec2(DIALOG_WIDTH / 2, MATCH_Y));
    const engine::Size matchSize = match->getContentSize();
    auto* start = picture(START_MATCH);
    start->setPosition(START_MATCH_X, matchSize.height / 2);
    match->addChild(start);
    auto* energy = picture(ENERGY_LABEL);
    // START_MATCH_X is the centre of the start picture, while the energy picture and the cost are
    // placed by their left edges. With a start picture 200 wide, energyX is 220 + 100 + 20 = 340;
    // an energy picture 50 wide then puts the cost at 400.
    const float energyX = START_MATCH_X + start->getContentSize().width / 2 + 20.0f;
    energy->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
    energy->setPosition(energyX, matchSize.height / 2);
    match->addChild(energy);
    auto* cost = LobbyDialog::text(ENERGY_COST, NAME_FONT);
    cost->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
    cost->setPosition(energyX + energy->getContentSize().width + 10.0f, matchSize.height / 2);
    match->addChild(cost);
    frame->addChild(match);
    mMatchButton = match;

    mPicker->refreshProps(true);
    GameStatistic::statisticEvent(EVENT_CLICK);
    return true;
}

void PrepareFight_1Pvs1P::update(Subject* subject) {
    // The mall is observed from the constructor on, but the picker exists only after init(), hence
    // the second test. The false sets this refresh apart from the first one in init(), which
    // passes true.
    if (subject == &GameManager::getInstance()->getMall() && mPicker) {
        mPicker->refreshProps(false);
    }
}

// Sends the chosen props and the pet's skills and waits under a progress indicator. A success
// switches to the matching view; a refusal leaves the dialog open with a prompt, so the player can
// try again.
void PrepareFight_1Pvs1P::sendMessage_requestMatchFight() {
    if (!GameManager::getInstance()->getLoggedIn().getValue()) {
        GamePromptManager::showDialog_networkUnstable();
        return;
    }
    GamePromptManager::showProgress(REQUEST_PROGRESS, whileAlive([this] {
                                        // No answer in time: the request is dropped, so a late match cannot
                                        // start behind the box.
                                        mRequests.clearAllMessage();
                                        GamePromptManager::showDialog_requestTimeout(
                                            mui(MUI::KEY_prepareFight_networkTimeout));
                                    }));
    // The document only lends its allocator. The copied strings and the arrays of content live in
    // that memory, so the document has to stay alive until sendMessage() has been called.
    rapidjson::Document document;
    rapidjson::Value content(rapidjson::kObjectType);
    auto& allocator = document.GetAllocator();
    content.AddMember("operation", "requestMatchFight", allocator);
    content.AddMember("module", rapidjson::StringRef(GAME_FIGHT_1Pvs1P), allocator);
    rapidjson::Value skills(rapidjson::kArrayType);
    const std::vector<PetDataSubject::Skill>& mine = GameManager::getInstance()->getPetData().mSkills;
    // At most SKILL_COUNT skills are sent, in the order of the pet's list; a shorter list is sent
    // as it is, without filling up.
    for (size_t i = 0; i < mine.size() && i < PetDataSubject::SKILL_COUNT; ++i) {
        skills.PushBack(rapidjson::Value(mine[i].id.c_str(), allocator), allocator);
    }
    // AddMember moves the array into content and leaves skills as a null value, so the array must
    // be filled before this line. The same goes for props.
    content.AddMember("skill", skills, allocator);
    rapidjson::Value props(rapidjson::kArrayType);
    for (const std::string& prop : mPicker->chosenProps()) {
        props.PushBack(rapidjson::Value(prop.c_str(), allocator), allocator);
    }
    content.AddMember("prop", props, allocator);
    mRequests.sendMessage(
        GAME_FIGHT_1Pvs1P, content,
        [this](const rapidjson::Value& reply) {
            GamePromptManager::hideProgress();
            if (JsonReader::view(reply, Protocol::RESULT) == "succ") {
                startMatching();
                GameStatistic::statisticEvent(EVENT_START_MATCH);
                return;
            }
            // The view points into the reply and is good only inside this handler. Two reasons
            // have their own answer, the missing energy and the missing props; every other one, an
            // absent reason included, is shown as a server exception.
            const std::string_view reason = JsonReader::view(reply, Protocol::REASON);
            if (reason == "energy_not_enough") {
                GamePromptManager::showDialog_energyNotEnough();
            } else {
                GamePromptManager::showMessageBox_oneButton(mui(reason == "prop_not_enough"
                                                                    ? MUI::KEY_prepareFight_propExpire
                                                                    : MUI::KEY_prepareFight_serverException),
                                                            mui(MUI::KEY_dialogBtn_confirm), nullptr);
            }
        },
        nullptr, SendMessageHelper::REPEAT_FOREVER);
}

// Replaces the dialog with the matching view: the player's half, the empty opponent's half, the
// circling search picture and the VS sign. A second call during a running match is ignored, as it
// would add another set of panels and another time-out.
void PrepareFight_1Pvs1P::startMatching() {
    if (isMatching()) {
        return;
    }
    mDialogRoot->setVisible(false);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const auto fullWidth = [&visible](engine::Node* node) {
        const engine::Size size = node->getContentSize();
        if (size.width > 0) {
            // One factor serves both axes, so the proportions stay: a picture 960 wide on a screen
            // 1920 wide gets scale 2, and its height doubles too.
            node->setScale(visible.width / size.width);
        }
    };
    mLeftPanel = picture(LEFT_PANEL);
    mLeftPanel->setPosition(visible.width / 2, visible.height / 2);
    fullWidth(mLeftPanel);
    addChild(mLeftPanel);
    const PetDataSubject& pet = GameManager::getInstance()->getPetData();
    const GameUserInfo::Info& me = GameManager::getInstance()->getUserInfo().mMe;
    addPetAndCard(mLeftPanel, true, pet.mSpecies, pet.mFigures, pet.mLevel, pet.mName, me.name, me.isMale,
                  GameResManager::getPortrait(me.portraitFileName, me.isMale));
    mRightPanel = picture(RIGHT_PANEL);
    mRightPanel->setPosition(visible.width / 2, visible.height / 2);
    fullWidth(mRightPanel);
    addChild(mRightPanel);
    mSearch = picture(SEARCH);
    mSearch->setPosition(OPPONENT_PET_AT);
    if (auto* circle =
            CircleMoveAction::create(SEARCH_DURATION, OPPONENT_PET_AT, SEARCH_RADIUS, 360.0f, 0.0f)) {
        mSearch->runAction(circle);
    }
    addChild(mSearch);
    mVs = picture(VS);
    mVs->setPosition(visible.width / 2, visible.height / 2);
    addChild(mVs);
    // The time-out runs as an action of mVs, so it can be set only after mVs has been created.
    setupMatchFightTimeout();
}

// Puts one side's pet, shadow, portrait and texts on its panel; mine chooses the side, the facing
// and the direction of the shadow's offset. Being children of the panel, they move along when
// setOpponentInfo() slides it away.
void PrepareFight_1Pvs1P::addPetAndCard(engine::Node* panel, bool mine, const std::string& species,
                                        const std::vector<FigureKey>& figures, int level,
                                        const std::string& petName, const std::string& ownerName,
                                        bool ownerIsBoy, const std::string& portrait) {
    // Panels are scaled to the screen: place in screen units by undoing the panel's scale.
    auto* holder = engine::Node::create();
    const float scale = panel->getScaleX() > 0 ? panel->getScaleX() : 1.0f;
    holder->setScale(1.0f / scale);
    const engine::Size size = panel->getContentSize();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // This puts the holder's origin on the screen's bottom left corner. Take a panel picture of
    // 960 x 600 at scale 2 on a screen of 1920 x 1080: the panel is 1200 high and starts 60 below
    // the screen. The holder gets scale 0.5 and position (480 - 480, 300 - 270) = (0, 30), and 30
    // panel units are those 60 screen units.
    holder->setPosition(size.width / 2 - visible.width / 2 / scale,
                        size.height / 2 - visible.height / 2 / scale);
    panel->addChild(holder);
    auto* shadow = picture(PET_SHADOW);
    shadow->setPosition((mine ? MY_PET_AT : OPPONENT_PET_AT) +
                        engine::Vec2(mine ? SHADOW_X : -SHADOW_X, 0.0f));
    holder->addChild(shadow);
    GamePet* gamePet = GamePet::create(species, figures, level);
    gamePet->setFacingRight(mine);
    gamePet->setScale(PET_SCALE);
    gamePet->play(GamePet::STAND);
    gamePet->setPosition(mine ? MY_PET_AT : OPPONENT_PET_AT);
    holder->addChild(gamePet);
    const engine::Vec2 card = mine ? MY_CARD_AT : OPPONENT_CARD_AT;
    engine::Node* photo = scaledPortrait(portrait);
    photo->setPosition(card);
    holder->addChild(photo);
    auto* sex = picture(ownerIsBoy ? ICON_BOY : ICON_GIRL);
    sex->setPosition(card + engine::Vec2(ICON_OFFSET, -ICON_OFFSET));
    holder->addChild(sex);
    auto* name = LobbyDialog::text(petName, NAME_FONT);
    name->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
    name->setPosition(card + engine::Vec2(CARD_TEXT_X, CARD_TEXT_Y));
    holder->addChild(name);
    std::string levelText = "LV.";
    levelText += std::to_string(level);
    auto* levelLabel = LobbyDialog::text(levelText, NAME_FONT);
    levelLabel->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
    // The level follows the measured width of the name, so the name's text must be set first. On
    // the player's card the name starts at x 350; if it is 120 wide, the level starts at 500.
    levelLabel->setPosition(name->getPosition() +
                            engine::Vec2(name->getContentSize().width + LEVEL_GAP, 0.0f));
    holder->addChild(levelLabel);
    std::string owner = mui(MUI::KEY_property_master);
    owner += mui(MUI::KEY_symbol_colon);
    owner += ownerName;
    auto* ownerLabel = LobbyDialog::text(owner, NAME_FONT);
    ownerLabel->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
    ownerLabel->setPosition(card + engine::Vec2(CARD_TEXT_X, -CARD_TEXT_Y));
    holder->addChild(ownerLabel);
}

void PrepareFight_1Pvs1P::setupMatchFightTimeout() {
    mVs->runAction(engine::Sequence::create(
        engine::DelayTime::create(MATCH_LIMIT),
        engine::CallFunc::create([this] { sendMessage_cancleMatchFight(); }), nullptr));
}

// Stops every action of mVs, not the time-out alone. It must therefore run before another action,
// such as the closing slide, is started on that node.
void PrepareFight_1Pvs1P::cleanMatchFightTimeout() {
    if (mVs) {
        mVs->stopAllActions();
    }
}

// Ends a search that found nobody. Three outcomes are possible: a success shows a box whose button
// closes the screen, a refusal shows a toast and closes it, and no reply within CANCEL_FALLBACK
// seconds does the same as a refusal.
void PrepareFight_1Pvs1P::sendMessage_cancleMatchFight() {
    rapidjson::Document document;
    rapidjson::Value content(rapidjson::kObjectType);
    content.AddMember("operation", "cancleMatchFight", document.GetAllocator());
    const auto lackPlayer = [this] {
        GamePromptManager::showToast(mui(MUI::KEY_prepareFight_lackPlayer));
        closeScreen();
    };
    // The fallback timer gets a node of its own with a name, so the reply can find it and stop it
    // without touching other actions of the screen.
    auto* fallback = engine::Node::create();
    fallback->setName(CANCEL_FALLBACK_NAME);
    addChild(fallback);
    fallback->runAction(engine::Sequence::create(engine::DelayTime::create(CANCEL_FALLBACK),
                                                 engine::CallFunc::create(lackPlayer), nullptr));
    GameStatistic::statisticEvent(EVENT_UNFIND);
    mRequests.sendMessage(
        GAME_FIGHT_1Pvs1P, content,
        [this, lackPlayer](const rapidjson::Value& reply) {
            // Removing the node ends its waiting action as well. Without this the toast and the
            // closing would still come while the box of a successful cancel is open.
            removeChildByName(CANCEL_FALLBACK_NAME);
            if (JsonReader::view(reply, Protocol::RESULT) != "succ") {
                lackPlayer();
                return;
            }
            GamePromptManager::showMessageBox_oneButton(mui(MUI::KEY_prepareFight_lackPlayer),
                                                        mui(MUI::KEY_dialogBtn_confirm),
                                                        whileAlive([this] { closeScreen(); }));
        },
        nullptr, 0);
}

void PrepareFight_1Pvs1P::handleGameMessage(const std::string& message) {
    rapidjson::Document document;
    JsonReader::parse(document, message);
    const rapidjson::Value& content = JsonReader::objectOr(document, Protocol::CONTENT);
    // Other operations sent to this module are ignored here.
    if (JsonReader::view(content, Protocol::OPERATION) != "startFight") {
        return;
    }
    const rapidjson::Value& opponent = JsonReader::objectOr(content, "opponent_simple_data");
    std::vector<FigureKey> figures;
    // Without a "figure" array the list stays empty and the opponent is still shown, by species
    // and level.
    if (const rapidjson::Value* list = JsonReader::findArray(opponent, "figure")) {
        for (const rapidjson::Value& figure : list->GetArray()) {
            figures.emplace_back(JsonReader::stringOr(figure, "species"),
                                 JsonReader::stringOr(figure, "type"), JsonReader::stringOr(figure, "id"));
        }
    }
    const rapidjson::Value& photo = JsonReader::objectOr(opponent, "owner_headphoto");
    // The level is handed on as text and becomes a number in setOpponentInfo(). Only the sex "1"
    // counts as a boy; any other value gives the girl icon.
    setOpponentInfo(JsonReader::stringOr(opponent, "species"), figures,
                    JsonReader::stringOr(opponent, "name"), JsonReader::stringOr(opponent, "level"),
                    JsonReader::stringOr(opponent, "owner_name"),
                    JsonReader::view(opponent, "owner_sex") == "1", JsonReader::stringOr(photo, "host"),
                    JsonReader::stringOr(photo, "name"));
    if (GameModuleHost* game = GamePromptManager::getPetFightGame()) {
        game->loadModule(GAME_FIGHT_1Pvs1P);
    }
}

void PrepareFight_1Pvs1P::setOpponentInfo(const std::string& species, const std::vector<FigureKey>& figures,
                                          const std::string& name, const std::string& level,
                                          const std::string& ownerName, bool ownerIsBoy,
                                          const std::string& photoHost, const std::string& photoName) {
    // Outside a running match there is no right panel to fill, so the data is dropped.
    if (!isMatching()) {
        return;
    }
    GameManager::getInstance()->getGameSetting().playEffectMusic(GameSetting::MATCH_SUCC);
    // This comes before the slides below: it stops all actions of mVs, and called later it would
    // stop the slide of the VS sign too. Left out, the time-out could cancel a match already
    // found.
    cleanMatchFightTimeout();
    const std::string fileName = GameResManager::toPortraitFileName(photoName);
    addPetAndCard(mRightPanel, false, species, figures, stringToInt(level), name, ownerName, ownerIsBoy,
                  GameResManager::getPortrait(fileName, ownerIsBoy));
    // The card is drawn with what getPortrait() gives now. The empty callback means that a
    // finished download does not change this card. Without a file name there is nothing to fetch.
    if (!fileName.empty()) {
        GameResManager::downloadPortrait(photoHost, fileName, [](bool, const std::string&) {});
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Rounding down makes the slide end no later than the screen closes. If loading took 3.0 s and
    // the slide 0.5 s, wait would be floor(2.5) = 2, and the slide would be over at 2.5 s, half a
    // second before closeScreen() is called.
    const float wait = std::floor(TIME_FOR_LOADING_FIGHT_UI - TIME_FOR_PREPARE_UI_TO_FIGHT_UI);
    mSearch->setVisible(false);
    const auto slide = [&](engine::Node* node, const engine::Vec2& by) {
        node->runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                                 engine::MoveBy::create(TIME_FOR_PREPARE_UI_TO_FIGHT_UI, by),
                                                 nullptr));
    };
    // The halves leave to the left and right and the VS sign upwards, each by a full screen width
    // or height, which opens the view on what lies behind this screen.
    slide(mLeftPanel, engine::Vec2(-visible.width, 0.0f));
    slide(mRightPanel, engine::Vec2(visible.width, 0.0f));
    slide(mVs, engine::Vec2(0.0f, visible.height));
    runAction(engine::Sequence::create(engine::DelayTime::create(TIME_FOR_LOADING_FIGHT_UI),
                                       engine::CallFunc::create([this] { closeScreen(); }), nullptr));
}

void PrepareFight_1Pvs1P::closeScreen() {
    // Later, not now: a reply of this screen's own helper may be what closes it.
    removeFromParentLater();
}

} // namespace game

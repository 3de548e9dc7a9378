/*
 * Shows the couple's fight statistics from the data GameManager holds, then asks the server for
 * newer ones. A successful reply is first applied to that shared data and the panels are then
 * rebuilt from it, so refreshFightRecord is the one place that turns records into nodes. Each
 * refresh sorts me and my spouse into girl and boy, and the panel builders work only with those
 * two sides.
 */
#include "petfight/lobby/FightRecord.h"
#include "petfight/lobby/LobbyRequest.h"

#include "common/JsonReader.h"
#include "common/StringUtils.h"
#include "petfight/data/GameManager.h"
#include "petfight/data/GameResManager.h"
#include "petfight/data/MUI.h"
#include "petfight/data/Portrait.h"
#include "petfight/net/Protocol.h"

#include <engine/Create.h>
#include <engine/Label.h>
#include <engine/LayerColor.h>
#include <engine/Scale9Sprite.h>
#include <engine/Sprite.h>

namespace {

using game::FightRecordSubject;
using game::GameDataSync;
using game::MUI;

const engine::Size DIALOG_SIZE(1160, 800);
const engine::Size SIDE_PANEL(470, 324);
const engine::Size HONEY_PANEL(960, 225);
const engine::Size SIDE_TRACK(410, 60);
const engine::Size HONEY_TRACK(912, 60);
const engine::Color3B COUNT_COLOUR(225, 116, 27);
constexpr float FONT = 40.0f;

// One player's data, borrowed from GameManager for the length of a refresh. The builders copy what
// they show into labels and bars, so no node keeps these pointers.
struct Side {
    const game::GameUserInfo::Info* info;
    const FightRecordSubject::Record* record;
    bool online;
};

struct Colours {
    engine::Color3B name;
    engine::Color4B track;
    engine::Color4B bar;
};

// The values follow the field order of Colours: name, track, bar.
const Colours GIRL_COLOURS = {{247, 100, 127}, {255, 178, 185, 255}, {255, 124, 139, 255}};
const Colours BOY_COLOURS = {{54, 167, 252}, {169, 218, 254, 255}, {77, 176, 255, 255}};

// The rate is a fraction of the track and is not clamped here: 0.5 on a 410 wide track gives 205.
// Without any fights the rate is ignored and a stub 10 wide keeps the bar visible; a player who
// has fought at a rate of 0 gets a bar of width 0.
float barWidth(float trackWidth, int total, float rate) {
    return total != 0 ? trackWidth * rate : FightRecord::EMPTY_BAR_WIDTH;
}

engine::Label* lineAt(const std::string& value, const engine::Vec2& position, const engine::Vec2& anchor,
                      const engine::Color3B& colour = engine::Color3B::WHITE) {
    auto* label = LobbyDialog::text(value, FONT, colour);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    return label;
}

// Builds one player's random-match panel. Positions inside are relative to the direct parent: the
// badge to the portrait node, the bar and its text to the track. The names given to the nodes
// repeat in the other panels, so a lookup has to start from the right panel.
engine::Node* sidePanel(const Side& side, const Colours& colours, const engine::Vec2& position) {
    auto* panel = LobbyDialog::panel(SIDE_PANEL);
    panel->setPosition(position);
    auto* portrait = engine::Node::create();
    portrait->setPosition(engine::Vec2(75, 250));
    portrait->addChild(game::createPortrait(
        game::GameResManager::getPortrait(side.info->portraitFileName, side.info->isMale),
        engine::Size(100, 100)));
    auto* badge = LobbyDialog::picture(side.online ? FightRecord::ONLINE_BADGE : FightRecord::OFFLINE_BADGE);
    badge->setName(FightRecord::BADGE_NAME);
    badge->setPosition(engine::Vec2(30, -30));
    portrait->addChild(badge);
    panel->addChild(portrait);
    // Placed from the portrait's position, 60 to its right, so it follows when the portrait is
    // moved. The left-middle anchor lets longer names grow to the right only.
    auto* name = lineAt(side.info->name, portrait->getPosition() + engine::Vec2(60, 0), engine::Vec2(0, 0.5f),
                        colours.name);
    name->setName(FightRecord::PLAYER_NAME);
    panel->addChild(name);
    const FightRecordSubject::Record& record = *side.record;
    auto* count = lineAt(LobbyRequest::mui(MUI::KEY_fightRecord_fight_1Pvs1P) +
                             LobbyRequest::mui(MUI::KEY_symbol_colon) + intToString(record.total_1Pvs1P) +
                             LobbyRequest::mui(MUI::KEY_fightRecord_round),
                         engine::Vec2(25, 145), engine::Vec2(0, 0.5f), COUNT_COLOUR);
    count->setName(FightRecord::COUNT_NAME);
    panel->addChild(count);
    auto* track = engine::LayerColor::create(colours.track, SIDE_TRACK.width, SIDE_TRACK.height);
    track->setPosition(engine::Vec2(25, 25));
    auto* bar = engine::LayerColor::create(
        colours.bar, barWidth(SIDE_TRACK.width, record.total_1Pvs1P, record.getWinRate_1Pvs1P()),
        SIDE_TRACK.height);
    bar->setName(FightRecord::BAR_NAME);
    track->addChild(bar);
    // Added after the bar so that the text is drawn over it. It is a child of the track, not of
    // the bar, so its place does not depend on the win rate.
    auto* rate = lineAt(LobbyRequest::mui(MUI::KEY_fightRecord_win) + record.getWinRateStr_1Pvs1P() +
                            LobbyRequest::mui(MUI::KEY_symbol_comma) + intToString(record.win_1Pvs1P) +
                            LobbyRequest::mui(MUI::KEY_fightRecord_round),
                        engine::Vec2(25, SIDE_TRACK.height * 0.5f), engine::Vec2(0, 0.5f));
    rate->setName(FightRecord::RATE_NAME);
    track->addChild(rate);
    panel->addChild(track);
    return panel;
}

// Builds the partner-fight panel, where both players share one track: the girl's bar grows from
// the left end and the boy's from the right. The heading takes the number of fights from the boy's
// record, while each bar uses its own player's record.
engine::Node* honeyPanel(const Side& girl, const Side& boy) {
    auto* panel = LobbyDialog::panel(HONEY_PANEL);
    panel->setPosition(engine::Vec2(480, 210));
    auto* count = lineAt(LobbyRequest::mui(MUI::KEY_fightRecord_fight_honey) +
                             LobbyRequest::mui(MUI::KEY_symbol_colon) + intToString(boy.record->total_honey) +
                             LobbyRequest::mui(MUI::KEY_fightRecord_round),
                         engine::Vec2(25, 170), engine::Vec2(0, 0.5f), COUNT_COLOUR);
    count->setName(FightRecord::COUNT_NAME);
    panel->addChild(count);
    auto* track = engine::LayerColor::create(engine::Color4B(245, 229, 193, 255), HONEY_TRACK.width,
                                             HONEY_TRACK.height);
    track->setPosition(engine::Vec2(25, 30));
    auto* girlBar = engine::LayerColor::create(
        GIRL_COLOURS.bar,
        barWidth(HONEY_TRACK.width, girl.record->total_honey, girl.record->getWinRate_honey()),
        HONEY_TRACK.height);
    girlBar->setName(FightRecord::BAR_NAME);
    track->addChild(girlBar);
    const float boyWidth =
        barWidth(HONEY_TRACK.width, boy.record->total_honey, boy.record->getWinRate_honey());
    auto* boyBar = engine::LayerColor::create(BOY_COLOURS.bar, boyWidth, HONEY_TRACK.height);
    boyBar->setName(FightRecord::BOY_BAR_NAME);
    // Shifts the bar so that its right edge meets the end of the track. At a rate of 0.25 it is
    // 228 wide and starts at 684, just where a girl's bar at 0.75 ends. With no fights, both ends
    // show a 10 wide stub.
    boyBar->setPositionX(HONEY_TRACK.width - boyWidth);
    track->addChild(boyBar);
    auto wins = [](const Side& side) {
        return LobbyRequest::mui(MUI::KEY_fightRecord_win) + intToString(side.record->win_honey) +
               LobbyRequest::mui(MUI::KEY_fightRecord_round);
    };
    track->addChild(lineAt(wins(girl), engine::Vec2(25, HONEY_TRACK.height * 0.5f), engine::Vec2(0, 0.5f)));
    // Anchored at its right edge, so the text grows to the left and stays inside the track,
    // mirroring the girl's.
    track->addChild(lineAt(wins(boy), engine::Vec2(HONEY_TRACK.width - 25, HONEY_TRACK.height * 0.5f),
                           engine::Vec2(1, 0.5f)));
    panel->addChild(track);
    return panel;
}

} // namespace

FightRecord* FightRecord::create() {
    return engine::create<FightRecord>();
}

bool FightRecord::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    addFrame(DIALOG_SIZE, TITLE);
    // Drawn from the data at hand first, so the dialog has content while the request is under way.
    refreshFightRecord();
    sendMessage_getFightRecord();
    return true;
}

void FightRecord::refreshFightRecord() {
    game::GameManager* manager = game::GameManager::getInstance();
    const game::GameUserInfo& users = manager->getUserInfo();
    const FightRecordSubject& records = manager->getFightRecord();
    // My own badge follows the login state, my spouse's a separate online state.
    const Side me = {&users.mMe, &records.mMyRecord, manager->getLoggedIn().mValue};
    const Side spouse = {&users.mSpouse, &records.mSpouseRecord, manager->getSpouseOnline().mValue};
    // My sex alone decides both sides, so the two panels can never show the same player.
    const Side& boy = users.mMe.isMale ? me : spouse;
    const Side& girl = users.mMe.isMale ? spouse : me;
    // The old panels go first, or every refresh would stack new ones over them. The first call
    // finds none to remove.
    removeChildByName(GIRL_LAYOUT_NODE_NAME);
    removeChildByName(SPOUSE_LAYOUT_NODE_NAME);
    removeChildByName(HONEY_LAYOUT_NODE_NAME);
    engine::Node* girlPanel = sidePanel(girl, GIRL_COLOURS, engine::Vec2(480, 450));
    girlPanel->setName(GIRL_LAYOUT_NODE_NAME);
    addChild(girlPanel);
    engine::Node* boyPanel = sidePanel(boy, BOY_COLOURS, engine::Vec2(970, 450));
    // This name marks the boy's panel, also when the boy is me.
    boyPanel->setName(SPOUSE_LAYOUT_NODE_NAME);
    addChild(boyPanel);
    engine::Node* honey = honeyPanel(girl, boy);
    honey->setName(HONEY_LAYOUT_NODE_NAME);
    addChild(honey);
}

void FightRecord::sendMessage_getFightRecord() {
    rapidjson::Document content(rapidjson::kObjectType);
    // StringRef stores only the pointer, which is enough here because both strings are constants
    // that outlive the document.
    content.AddMember(rapidjson::StringRef(game::Protocol::OPERATION), rapidjson::StringRef(OPERATION),
                      content.GetAllocator());
    mHelper.sendMessage(
        game::GAME_MAIN, content, [this](const rapidjson::Value& reply) { onReply(reply); }, nullptr,
        game::SendMessageHelper::REPEAT_FOREVER);
}

void FightRecord::onReply(const rapidjson::Value& content) {
    // A reply that did not succeed changes nothing: the panels keep showing the earlier data.
    if (!LobbyRequest::succeeded(content)) {
        return;
    }
    // Must come before the refresh, which reads only what GameManager holds and never sees the
    // reply itself.
    GameDataSync::applyFightRecordReply(content);
    refreshFightRecord();
}

/*
 * Builds one of two pages on a single layer, the loading page or the lobby, and the choice is
 * fixed in init. The lobby is a picture of GameManager's data at the moment it is built: apart
 * from the countdown nothing on it is updated in place, and PetFightGame puts a new page in its
 * place when the data changes. Button taps all meet in press, which hands dialogs and screens to
 * the game object. Labels carry node names, through which getText and the countdown find them
 * again.
 */
#include "petfight/MainPage.h"

#include "common/StringUtils.h"
#include "petfight/PetFightGame.h"
#include "petfight/PetFightScreens.h"
#include "petfight/battle/GamePet.h"
#include "petfight/data/GameManager.h"
#include "petfight/data/MUI.h"
#include "petfight/lobby/GameSettingLayer.h"
#include "petfight/lobby/LobbyDialog.h"
#include "petfight/lobby/LobbyPrompts.h"
#include "petfight/lobby/LobbyRequest.h"
#include "petfight/lobby/News.h"
#include "petfight/lobby/PurchaseDialogs.h"
#include "petfight/lobby/RankListLayer.h"
#include "petfight/lobby/ShopDialogs.h"
#include "ui/Button.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Sprite.h>

#include <cstdio>

namespace {

using game::GameManager;
using game::MUI;

const engine::Color3B TEXT_COLOUR(123, 53, 3);
constexpr float BALANCE_FONT = 40.0f;
constexpr float PET_FONT = 36.0f;

// Pads to at least two digits and never cuts: 5 gives "05" and 125 gives "125". The buffer has
// room for any 32-bit int with its sign.
std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

} // namespace

MainPage* MainPage::create(PetFightGame* game, bool showLoading) {
    return engine::create<MainPage>(game, showLoading);
}

// The game pointer is stored before a page is built because the buttons use it in press. It is not
// owned and has to stay valid as long as the page can be tapped.
bool MainPage::init(PetFightGame* game, bool showLoading) {
    if (!engine::Layer::init()) {
        return false;
    }
    mGame = game;
    mIsLoading = showLoading;
    if (showLoading) {
        buildLoading();
    } else {
        buildLobby();
    }
    return true;
}

void MainPage::buildLoading() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    auto* page = LobbyDialog::picture(LOADING_PAGE);
    page->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
    // The scale follows the width alone, so a picture 960 wide on a 1920 wide view is doubled in
    // both directions. The check avoids dividing by zero when the picture has no size.
    if (page->getContentSize().width > 0) {
        page->setScale(visible.width / page->getContentSize().width);
    }
    addChild(page);
    addButton(BACK, BACK_BUTTON, engine::Vec2(80, visible.height - 70));
    for (int i = 0; i < FOOTPRINTS; ++i) {
        auto* footprint = LobbyDialog::picture(FOOT_PRINT);
        // The footprints stand 50 apart, from x 688 for the first to 688 + 50 * 11 = 1238 for the
        // twelfth.
        footprint->setPosition(engine::Vec2(static_cast<float>(688 + 50 * i), 180));
        footprint->setVisible(false);
        addChild(footprint);
        mFootprints.push_back(footprint);
    }
    // The call comes before the delay, so the first footprint shows as soon as the action starts
    // and not a second later.
    auto* walk = engine::RepeatForever::create(engine::Sequence::create(
        engine::CallFunc::create([this] { stepFootprints(); }), engine::DelayTime::create(1.0f)));
    walk->setTag(FOOTPRINT_TAG);
    // The walk runs on the first footprint, which is therefore the node that stopFootprints has to
    // ask to stop it.
    mFootprints.front()->runAction(walk);
}

// The next picture is worked out from how many footprints are visible now. With twelve of them, 0
// shown becomes 1, 11 becomes 12, and 12 starts again at 1.
void MainPage::stepFootprints() {
    const int count = static_cast<int>(mFootprints.size());
    const int shown = visibleFootprints();
    for (int i = 0; i < count; ++i) {
        mFootprints[i]->setVisible(shown < count ? i < shown + 1 : i < 1);
    }
}

// Counts the nodes themselves, so there is no separate step counter that could disagree with what
// is on the screen.
int MainPage::visibleFootprints() const {
    int shown = 0;
    for (const auto* footprint : mFootprints) {
        shown += footprint->isVisible() ? 1 : 0;
    }
    return shown;
}

void MainPage::stopFootprints() {
    // The lobby has no footprints, and front() on an empty vector would be undefined.
    if (mFootprints.empty()) {
        return;
    }
    mFootprints.front()->stopActionByTag(FOOTPRINT_TAG);
    for (size_t i = 0; i < mFootprints.size(); ++i) {
        mFootprints[i]->setVisible(i == 0);
    }
}

// The listener captures the page and the id; as a child of the page the button is removed together
// with it.
void MainPage::addButton(ButtonId id, const std::string& picture, const engine::Vec2& position) {
    auto* button = LobbyDialog::button(picture, [this, id] { press(id); });
    button->setPosition(position);
    addChild(button);
}

// The name is what getText searches for, so two labels of one page must not share it. A null
// parent means the page itself.
void MainPage::addText(const std::string& name, const std::string& value, float fontSize,
                       const engine::Vec2& position, engine::Node* parent) {
    auto* label = LobbyDialog::text(value, fontSize, TEXT_COLOUR);
    label->setName(name);
    label->setPosition(position);
    (parent != nullptr ? parent : this)->addChild(label);
}

// Looks among the page's own children first and then one level below them; a label nested deeper
// is not found and gives null.
engine::Label* MainPage::getText(const std::string& name) const {
    engine::Label* label = getChildByName<engine::Label*>(name);
    if (label != nullptr) {
        return label;
    }
    for (engine::Node* child : getChildren()) {
        if (auto* found = child->getChildByName<engine::Label*>(name)) {
            return found;
        }
    }
    return nullptr;
}

// Lays the icon over the left edge of the background and the button over the right edge. For a
// background 300 wide at x 420 they are centred at 270 and 570, with the value at 420.
void MainPage::addBalance(ButtonId id, const std::string& icon, const std::string& textName,
                          const std::string& value, const engine::Vec2& position) {
    auto* background = LobbyDialog::picture(BALANCE_BACKGROUND);
    background->setPosition(position);
    addChild(background);
    auto* label = LobbyDialog::picture(icon);
    label->setPosition(position + engine::Vec2(-background->getContentSize().width / 2, 0));
    addChild(label);
    addText(textName, value, BALANCE_FONT, position);
    addButton(id, id == SKILL ? SKILL_BUTTON : ADD_BUTTON,
              position + engine::Vec2(background->getContentSize().width / 2, 0));
}

// Children are added from back to front: the background comes first, and the shadow goes in before
// the pet so that the pet stands on top of it.
void MainPage::buildLobby() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    GameManager* manager = GameManager::getInstance();
    const game::PetDataSubject& pet = manager->getPetData();
    auto* background = LobbyDialog::picture(MAIN_BACKGROUND);
    background->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
    addChild(background);
    addButton(BACK, BACK_BUTTON, engine::Vec2(80, visible.height - 70));

    std::string skills;
    for (const auto& skill : pet.mSkills) {
        // The mark is added only when a name is already there, so one skill has no mark, two have
        // one between them, and no skills leave the text empty.
        if (!skills.empty()) {
            skills += LobbyRequest::mui(MUI::KEY_symbol_slight_pause_mark);
        }
        skills += skill.name;
    }
    const float top = visible.height - 70;
    addBalance(SKILL, SKILL_LABEL, SKILL_TEXT_NAME, skills, engine::Vec2(420, top));
    addBalance(ENERGY, ENERGY_LABEL, ENERGY_TEXT_NAME, intToString(manager->getEnergy().mEnergy),
               engine::Vec2(800, top));
    addBalance(CANDY, CANDY_LABEL, CANDY_TEXT_NAME, intToString(manager->getCandy().mValue),
               engine::Vec2(1180, top));
    addBalance(DIAMOND, DIAMOND_LABEL, DIAMOND_TEXT_NAME, intToString(manager->getDiamond().mValue),
               engine::Vec2(1560, top));
    // With LOW_ENERGY at 5, an energy of 4 shows the countdown and an energy of 5 does not.
    if (manager->getEnergy().mEnergy < LOW_ENERGY) {
        auto* countdown = LobbyDialog::picture(ENERGY_COUNTDOWN);
        countdown->setPosition(engine::Vec2(800, top - 80));
        addChild(countdown);
        addText(COUNTDOWN_NAME, "", 30, engine::Vec2(800, top - 80));
        // The label starts empty and the scheduled call first comes after a second, so one tick is
        // made by hand. It must follow addText, because the tick finds the label by name.
        tickCountdown();
        schedule([this](float) { tickCountdown(); }, 1.0f, COUNTDOWN_KEY);
    }

    addButton(FIGHT_1Pvs1P, FIGHT_1Pvs1P_BUTTON, engine::Vec2(1400, 640));
    addButton(FIGHT_HONEY, FIGHT_LOVER_BUTTON, engine::Vec2(1400, 380));
    addButton(MALL, MALL_BUTTON, engine::Vec2(1100, 120));
    addButton(RANKLIST, RANKLIST_BUTTON, engine::Vec2(1300, 120));
    addButton(SETTING, SETTING_BUTTON, engine::Vec2(1500, 120));
    addButton(NEWS, MESSAGE_BUTTON, engine::Vec2(1700, 120));
    if (manager->getNews().hasUnreadMessage()) {
        auto* unread = LobbyDialog::picture(MESSAGE_BUTTON_LABEL);
        unread->setName(UNREAD_NAME);
        unread->setPosition(engine::Vec2(1740, 160));
        addChild(unread);
    }

    auto* panel = LobbyDialog::picture(PET_BACKGROUND);
    panel->setPosition(engine::Vec2(520, 500));
    addChild(panel);
    auto* shadow = LobbyDialog::picture(PET_SHADOW);
    shadow->setPosition(engine::Vec2(520, 380));
    addChild(shadow);
    // When no view can be made for the species and figures, the panel keeps its shadow and texts
    // and only the pet is absent.
    if (auto* petView = game::GamePet::create(pet.mSpecies, pet.mFigures, pet.mLevel)) {
        petView->setPosition(engine::Vec2(520, 390));
        addChild(petView);
    }
    const std::string colon = LobbyRequest::mui(MUI::KEY_symbol_colon);
    addText(PET_NAME_NAME, pet.mName, PET_FONT, engine::Vec2(420, 760));
    std::string level = LEVEL_PREFIX;
    level += intToString(pet.mLevel);
    addText(PET_LEVEL_NAME, level, PET_FONT, engine::Vec2(640, 760));
    // Blood, attack and defend are each shown as one sum of base and extra: a base of 100 and an
    // extra of 20 read as 120.
    addText(BLOOD_NAME,
            LobbyRequest::mui(MUI::KEY_property_blood) + colon +
                intToString(pet.mBaseBlood + pet.mExtraBlood),
            PET_FONT, engine::Vec2(520, 320));
    addText(ATTACK_NAME,
            LobbyRequest::mui(MUI::KEY_property_attack) + colon +
                intToString(pet.mBaseAttack + pet.mExtraAttack),
            PET_FONT, engine::Vec2(520, 270));
    addText(DEFEND_NAME,
            LobbyRequest::mui(MUI::KEY_property_defend) + colon +
                intToString(pet.mBaseDefend + pet.mExtraDefend),
            PET_FONT, engine::Vec2(520, 220));
    addText(WIN_RATE_NAME,
            LobbyRequest::mui(MUI::KEY_property_winRate) + colon +
                manager->getFightRecord().mMyRecord.getWinRateStr_1Pvs1P(),
            PET_FONT, engine::Vec2(520, 170));
}

// Does nothing on a page without the countdown label, that is on the loading page or with enough
// energy.
void MainPage::tickCountdown() {
    engine::Label* label = getText(COUNTDOWN_NAME);
    if (label == nullptr) {
        return;
    }
    const int remain = GameManager::getInstance()->getEnergy().getRemainSecond();
    // The display stops at zero while the remaining time itself may go below it. 125 seconds read
    // "02 : 05", and -3 reads "00 : 00".
    const int shown = remain > 0 ? remain : 0;
    std::string text = twoDigits(shown / 60);
    text += COUNTDOWN_SEPARATOR;
    text += twoDigits(shown % 60);
    label->setString(text);
    // Once the time is up the user's data is asked for at 0, and again at -10, -20 and so on if
    // the count goes on below zero, so the host is not asked every second.
    if (remain <= 0 && remain % SYNC_EVERY_SECONDS == 0) {
        GameManager::getInstance()->getDataSync().syncUserInfo();
    }
}

// Going back is settled before the sound and the energy check, so it works the same on the loading
// page, where it is the only button. The dialogs opened here share the game's son slot, so each
// takes the place of the one before.
void MainPage::press(ButtonId button) {
    if (button == BACK) {
        mGame->exitGame();
        return;
    }
    LobbyDialog::playButtonSound();
    const bool hasEnergy = GameManager::getInstance()->getEnergy().mEnergy > 0;
    switch (button) {
    case SKILL:
        mGame->replaceSonLayer(ResetSkillLayer::create());
        break;
    case ENERGY:
        mGame->replaceSonLayer(BuyEnergy::create());
        break;
    case CANDY:
        mGame->replaceSonLayer(TransferDiamondToCandy::create());
        break;
    case DIAMOND:
        mGame->replaceSonLayer(ChargeDiamond::create());
        break;
    case FIGHT_1Pvs1P:
    case FIGHT_HONEY:
        // Only the two fights need energy; at zero the prompt appears and no preparation screen is
        // opened.
        if (hasEnergy) {
            mGame->openScreen(button == FIGHT_1Pvs1P ? PetFightScreens::PREPARE_1Pvs1P
                                                     : PetFightScreens::PREPARE_HONEY);
        } else {
            LobbyPrompts::notEnough(LobbyPrompts::ENERGY);
        }
        break;
    case MALL:
        mGame->replaceSonLayer(GameMall::create());
        break;
    case RANKLIST:
        mGame->replaceSonLayer(RankListLayer::create());
        break;
    case SETTING:
        mGame->replaceSonLayer(GameSettingLayer::create());
        break;
    case NEWS:
        mGame->replaceSonLayer(News::create());
        break;
    // Already handled above the switch; the case is there so that the switch names every button.
    case BACK:
        break;
    }
}

/*
 * Runs the pet game from the account message to the teardown. setAccountInfo opens the socket; the
 * connection event makes update send the version check, whose reply leads through an optional
 * download to the login, and the login reply fills GameManager and replaces the loading page by
 * the lobby. Two named child slots hold the screen: the content layer for the current module and
 * the son layer above it for dialogs. Pushes change GameManager's subjects and notify them, and
 * update reacts by building the page again. A disconnection clears the login state, so the next
 * connection walks the same chain from its start.
 */
#include "petfight/PetFightGame.h"

#include "bridge/channel/HostSender.h"
#include "common/JsonReader.h"
#include "common/StringUtils.h"
#include "petfight/MainPage.h"
#include "petfight/PetFightScreens.h"
#include "petfight/battle/Fight_1Pvs1P.h"
#include "petfight/battle/GamePromptManager.h"
#include "petfight/data/GameManager.h"
#include "petfight/data/MUI.h"
#include "petfight/lobby/LobbyPrompts.h"
#include "petfight/lobby/LobbyRequest.h"
#include "petfight/lobby/PurchaseDialogs.h"
#include "petfight/lobby/RankListLayer.h"
#include "petfight/net/NetSettings.h"
#include "petfight/net/Protocol.h"

#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Log.h>

#include <cmath>

namespace {

using game::GameDataSync;
using game::GameManager;
using game::MUI;

// Numbers are read from the message as text and then converted, so each numeric field passes
// through the same two steps.
int numberOf(const rapidjson::Value& object, const char* key) {
    return stringToInt(JsonReader::stringOr(object, key));
}

// Keeps the old value for observers that compare the two, and tells nobody. The caller calls
// notify once all related values are stored.
void setInt(IntSubject& subject, int value) {
    subject.mPreviousValue = subject.mValue;
    subject.mValue = value;
}

void setBool(BoolSubject& subject, bool value) {
    subject.mPreviousValue = subject.mValue;
    subject.mValue = value;
}

// Two skills replace the pet's; any other number leaves them.
void readSkills(const rapidjson::Value& object, game::PetDataSubject& pet) {
    // Without the array the pet keeps its skills, which lets a push leave them out.
    const rapidjson::Value* skills = JsonReader::findArray(object, "skill");
    if (skills == nullptr) {
        return;
    }
    std::vector<game::PetDataSubject::Skill> list;
    for (const auto& skill : skills->GetArray()) {
        list.push_back({JsonReader::stringOr(skill, "id"), JsonReader::stringOr(skill, "name")});
    }
    pet.replaceSkills(list);
}

// Fills the pet in place and does not notify; onLoginReply refreshes the page afterwards.
void readPet(const rapidjson::Value& data, game::PetDataSubject& pet) {
    pet.mBaseAttack = numberOf(data, "base_attack");
    pet.mBaseDefend = numberOf(data, "base_defend");
    pet.mBaseBlood = numberOf(data, "base_blood");
    pet.mExtraAttack = numberOf(data, "extra_attack");
    pet.mExtraDefend = numberOf(data, "extra_defend");
    pet.mExtraBlood = numberOf(data, "extra_blood");
    pet.mLevel = numberOf(data, "level");
    pet.mName = JsonReader::stringOr(data, "name");
    pet.mSpecies = JsonReader::stringOr(data, "species");
    pet.mTitleId = JsonReader::stringOr(data, "title_id");
    pet.mTitleName = JsonReader::stringOr(data, "title_name");
    // Cleared before reading, so that a second login does not add the figures twice. Unlike the
    // skills, figures absent from the message end up empty.
    pet.mFigures.clear();
    if (const rapidjson::Value* figures = JsonReader::findArray(data, "figure")) {
        for (const auto& figure : figures->GetArray()) {
            pet.mFigures.emplace_back(JsonReader::stringOr(figure, "species"),
                                      JsonReader::stringOr(figure, "type"),
                                      JsonReader::stringOr(figure, "id"));
        }
    }
    readSkills(data, pet);
}

// The two modules in which a fight fills the content slot; loadModule, the back key and the offer
// to continue a fight all depend on this test.
bool isFightModule(const std::string& name) {
    return name == PetFightGame::MODULE_FIGHT_1Pvs1P || name == PetFightGame::MODULE_FIGHT_HONEY;
}

} // namespace

PetFightGame::PetFightGame() : SceneModule(MODULE_NAME, FrameRate::FOLLOW_ACTORS) {}

PetFightGame* PetFightGame::create() {
    return engine::create<PetFightGame>();
}

// Attaches to the subjects, registers for messages and shows the loading page. No connection is
// made here; that waits for setAccountInfo.
bool PetFightGame::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    engine::Director* director = engine::Director::getInstance();
    // The host's design is read before it is replaced, as the destructor needs it to put things
    // back. The new design has to be in place before the main page is built, because the page lays
    // itself out from the visible size.
    mPreviousDesign = director->getDesignResolutionSize();
    mPreviousPolicy = director->getResolutionPolicy();
    director->setDesignResolutionSize(DESIGN_WIDTH, DESIGN_HEIGHT, engine::ResolutionPolicy::EXACT_FIT);
    GameManager* manager = GameManager::getInstance();
    game::GameMessageManager* messages = game::GameMessageManager::getInstance();
    messages->getConnectSubject().attach(this);
    messages->getDisconnectSubject().attach(this);
    manager->getCandy().attach(this);
    manager->getDiamond().attach(this);
    manager->getPetData().attach(this);
    manager->getEnergy().attach(this);
    manager->getFightRecord().attach(this);
    manager->getNews().attach(this);
    manager->getRankList().attach(this);
    // Has to come before refreshMainLayer, which returns without building anything unless the
    // current module is the main one.
    manager->getCurrentModule().setValue(MODULE_MAIN);
    messages->registerMessageHandler(this, game::GAME_MAIN);
    messages->registerMessageHandler(this, game::GAME_FIGHT_HONEY);
    refreshMainLayer(true);
    game::GamePromptManager::setPetFightGame(this);
    using Purchase = game::GamePromptManager::Purchase;
    // The prompts get functions that make the purchase dialogs, so a dialog is created only when
    // one is asked for.
    game::GamePromptManager::setPurchaseFactory(Purchase::ENERGY, [] { return BuyEnergy::create(); });
    game::GamePromptManager::setPurchaseFactory(Purchase::CANDY,
                                                [] { return TransferDiamondToCandy::create(); });
    game::GamePromptManager::setPurchaseFactory(Purchase::DIAMOND, [] { return ChargeDiamond::create(); });
    return true;
}

// Mirrors the attach calls of init: a subject attached there needs its line here, or it would keep
// a pointer to a destroyed game.
void PetFightGame::detachAll() {
    GameManager* manager = GameManager::getInstance();
    manager->getCandy().detach(this);
    manager->getDiamond().detach(this);
    manager->getPetData().detach(this);
    manager->getEnergy().detach(this);
    manager->getFightRecord().detach(this);
    manager->getNews().detach(this);
    manager->getRankList().detach(this);
    // The message manager is reached only while an instance exists; the handlers registered in
    // init are dropped together with its two subjects.
    if (game::GameMessageManager::hasInstance()) {
        game::GameMessageManager* messages = game::GameMessageManager::getInstance();
        messages->getConnectSubject().detach(this);
        messages->getDisconnectSubject().detach(this);
        messages->unRegisterAllMessageHanler(this);
    }
}

PetFightGame::~PetFightGame() {
    *mAlive = false;
    game::GameResManager::cancelAllDownloads();
    // Everything that still reaches the managers goes first: pending requests, the heartbeat, the son
    // layer and the content layer (dialogs save and detach as they go), then the managers themselves.
    mRequests.clearAllMessage();
    mHeartBeat.heartBeatEnd();
    LobbyPrompts::removeAllDialog();
    detachAll();
    game::GamePromptManager::destroyInstance();
    // Done by hand because the base class would release the children only after this body, when
    // the managers they use are already gone.
    removeAllChildren();
    game::GameMessageManager::destroyInstance();
    GameManager::destroyInstance();
    // The design found at the start comes back unless the host has chosen another since (a
    // "setDesignResolution" sent before the next module is loaded wins).
    engine::Director* director = engine::Director::getInstanceOrNull();
    // Restores only when a design was saved and the current one is still the game's own size.
    if (director && mPreviousDesign.width > 0 && mPreviousDesign.height > 0 &&
        director->getDesignResolutionSize() == engine::Size(DESIGN_WIDTH, DESIGN_HEIGHT)) {
        director->setDesignResolutionSize(mPreviousDesign.width, mPreviousDesign.height, mPreviousPolicy);
    }
}

// The table ties each operation name to its method. It is static, so it is built once, on the
// first call.
std::string PetFightGame::handleOperation(const std::string& operation, const rapidjson::Value& content) {
    static const Operation<PetFightGame> operations[] = {
        {OPERATION_SET_ACCOUNT_INFO, &PetFightGame::setAccountInfo},
        {OPERATION_ANDROID_BACK_PRESSED, &PetFightGame::androidBackPressed},
        {OPERATION_REFRESH_BALANCE, &PetFightGame::refreshBalance},
        {OPERATION_SET_COMPONENT_ATTRS, &PetFightGame::setComponentAttrs},
    };
    return runOperation(*this, operations, operation, content);
}

// Stores the login data and opens the socket. The login itself follows later from the connection
// event, so the success returned here says only that the account was accepted.
std::string PetFightGame::setAccountInfo(const rapidjson::Value& content) {
    // Never a built-in account: without one the game does not connect.
    if (!JsonReader::readString(content, ACCOUNT, mAccount) || mAccount.empty()) {
        engine::log(LOG_NO_ACCOUNT);
        return MISSING_ACCOUNT;
    }
    mSex = JsonReader::stringOr(content, SEX);
    mPassword = JsonReader::stringOr(content, PASSWORD);
    const game::NetSettings& settings = game::NetSettings::get();
    // A host chosen by an earlier call is kept when this message does not mention the test server;
    // the production host is only the first default.
    if (mServerHost.empty()) {
        mServerHost = settings.productionServerHost;
    }
    // When the field is present it always decides: TRUE_TEXT selects the test server and any other
    // text the production one.
    if (JsonReader::has(content, IS_TEST_SERVER)) {
        mServerHost = JsonReader::stringOr(content, IS_TEST_SERVER) == TRUE_TEXT
                          ? settings.testServerHost
                          : settings.productionServerHost;
    }
    GameManager* manager = GameManager::getInstance();
    const bool isMale = mSex == SEX_BOY;
    // The partner is entered with the opposite sex to mine, and a value other than SEX_BOY counts
    // me as a girl.
    manager->getUserInfo().mMe = {isMale, {}, {}, {}};
    manager->getUserInfo().mSpouse = {!isMale, {}, {}, {}};
    manager->getUserInfo().mAccount = mAccount;
    manager->checkVersion();
    manager->openCacheDatabase(mAccount, mSex);
    // The timeout may fire after the game has been destroyed. The weak pointer does not keep the
    // game's flag alive, so an expired one tells the callback not to touch this.
    std::weak_ptr<bool> alive = mAlive;
    game::GameMessageManager::getInstance()->openSocket(
        mServerHost, settings.serverPort,
        [this, alive] {
            if (!alive.expired()) {
                onConnectTimeout();
            }
        },
        settings.connectTimeoutSeconds);
    return StageMessageHandler::HANDLE_SUCCESS;
}

void PetFightGame::onConnectTimeout() {
    LobbyPrompts::messageBox(LobbyRequest::mui(MUI::KEY_dialogMsg_unableToConnectServer),
                             LobbyRequest::mui(MUI::KEY_dialogBtn_confirm), [this] {
                                 // Asked when the button is tapped and not when the box appears:
                                 // if the login has succeeded in the meantime, confirming just
                                 // closes the box.
                                 if (!GameManager::getInstance()->getLoggedIn().mValue) {
                                     exitGame();
                                 }
                             });
}

// Looks for a running 1Pvs1P fight first, then for any other fight, and only outside both offers
// to leave the game.
std::string PetFightGame::androidBackPressed(const rapidjson::Value&) {
    const std::string& current = GameManager::getInstance()->getCurrentModule().mValue;
    if (auto* fight = dynamic_cast<game::Fight_1Pvs1P_base*>(getContentLayer())) {
        fight->handleBackButtonClicked();
        return StageMessageHandler::HANDLE_SUCCESS;
    }
    if (isFightModule(current) && getContentLayer() != nullptr) {
        // A fight made elsewhere handles the back key itself.
        return StageMessageHandler::HANDLE_SUCCESS;
    }
    // The flag keeps repeated presses of the back key from stacking dialogs; cancelling clears it.
    if (!mExitDialogShown) {
        mExitDialogShown = true;
        LobbyPrompts::twoButtonBox(
            LobbyRequest::mui(MUI::KEY_dialogMsg_whetherExitGame),
            LobbyRequest::mui(MUI::KEY_dialogBtn_cancel), [this] { mExitDialogShown = false; },
            LobbyRequest::mui(MUI::KEY_dialogBtn_exit), [this] { exitGame(); });
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string PetFightGame::refreshBalance(const rapidjson::Value&) {
    GameManager::getInstance()->getDataSync().syncBalance();
    return StageMessageHandler::HANDLE_SUCCESS;
}

engine::Node* PetFightGame::getContentLayer() const {
    return getChildByName(LAYER_NODE_NAME__MODULE);
}

engine::Node* PetFightGame::getSonLayer() const {
    return getChildByName(LAYER_NODE_NAME__SON);
}

// Gives null while a fight fills the content slot, so callers have to check the result.
MainPage* PetFightGame::getMainPage() const {
    return dynamic_cast<MainPage*>(getContentLayer());
}

// Switches the content slot. Asking for the module already shown does nothing, so a fight in
// progress is not restarted by a second request.
void PetFightGame::loadModule(const std::string& name) {
    StringSubject& current = GameManager::getInstance()->getCurrentModule();
    if (name == current.mValue) {
        return;
    }
    // The name is set first because refreshMainLayer below builds the page only for the current
    // module.
    current.setValue(name);
    LobbyPrompts::removeAllDialog();
    removeChildByName(LAYER_NODE_NAME__MODULE);
    if (name == MODULE_MAIN) {
        refreshMainLayer(false);
        // A finished fight may have changed any of these, so they are fetched again on the way
        // back to the lobby. The page above is shown at once with the values held now, and is
        // built again when their subjects report changes.
        GameDataSync& sync = GameManager::getInstance()->getDataSync();
        sync.syncUserInfo();
        sync.syncBalance();
        sync.syncFightRecord();
        sync.syncUserPropList();
        sync.syncNewsList();
        sync.syncRankList();
    } else if (isFightModule(name)) {
        engine::Layer* fight =
            name == MODULE_FIGHT_1Pvs1P ? game::Fight_1Pvs1P::create() : PetFightScreens::create(name);
        // When no layer is made the content slot stays empty, although the current module already
        // has the new name.
        if (fight != nullptr) {
            fight->setName(LAYER_NODE_NAME__MODULE);
            addChild(fight, CONTENT_Z);
        }
    }
}

// Keeps at most one son layer, as the old one is removed before the new one is added. Passing null
// just closes the current one.
void PetFightGame::replaceSonLayer(engine::Layer* layer) {
    removeChildByName(LAYER_NODE_NAME__SON);
    // Layers given directly have no screen name. openScreen sets it again after this call, so a
    // stale name never describes another layer.
    mSonScreen.clear();
    if (layer != nullptr) {
        layer->setName(LAYER_NODE_NAME__SON);
        addChild(layer, SON_Z);
    }
}

// Quiets the game's sound settings for the background and asks the host to go back; the scene
// itself is not removed here.
void PetFightGame::exitGame() {
    GameManager::getInstance()->getGameSetting().goToBackground();
    tivoro::sendPureOperation(MODULE_NAME, OPERATION_TRANSITION_BACK);
}

// Replaces the page as a whole, since a MainPage does not change between loading and lobby. During
// a fight it returns at once, so data changes there cannot push the fight off the screen.
void PetFightGame::refreshMainLayer(bool showLoading) {
    StringSubject& current = GameManager::getInstance()->getCurrentModule();
    if (current.mValue != MODULE_MAIN) {
        return;
    }
    removeChildByName(LAYER_NODE_NAME__MODULE);
    MainPage* page = MainPage::create(this, showLoading);
    if (page != nullptr) {
        page->setName(LAYER_NODE_NAME__MODULE);
        addChild(page, CONTENT_Z);
    }
    current.setValue(MODULE_MAIN);
}

// First request of the chain. It is sent with REPEAT_FOREVER, so a connection lost meanwhile has
// to clear it, as update does, before the chain starts again.
void PetFightGame::sendMessage_verifyVersion() {
    rapidjson::Document content = LobbyRequest::content(OPERATION_VERIFY_VERSION);
    LobbyRequest::addField(content, CODE_VERSION, game::CLIENT_VERSION);
    LobbyRequest::addField(content, RESOURCE_VERSION_ID,
                           intToString(game::GameResManager::getResourceVersionId()));
    LobbyRequest::addField(content, PLATFORM, PLATFORM_ANDROID);
    mRequests.sendMessage(
        game::GAME_VERIFY_VERSION, content, [this](const rapidjson::Value& reply) { onVersionReply(reply); },
        nullptr, game::SendMessageHelper::REPEAT_FOREVER);
}

// Turns the reply into a list of packages and passes the decision to checkUpdateFinished. A failed
// check ends here with a message, so no login is sent.
void PetFightGame::onVersionReply(const rapidjson::Value& content) {
    if (!LobbyRequest::succeeded(content)) {
        LobbyPrompts::messageBox(CHECK_UPDATE_FAIL, OK);
        return;
    }
    std::vector<game::GameResManager::PackageInfo> packages;
    if (const rapidjson::Value* list = JsonReader::findArray(content, UPDATE_RESOURCE_LIST)) {
        for (const auto& element : list->GetArray()) {
            game::GameResManager::PackageInfo package;
            package.address = JsonReader::stringOr(element, HOST) + JsonReader::stringOr(element, NAME);
            package.resourceVersionId = numberOf(element, RESOURCE_VERSION_ID);
            package.size = std::strtof(JsonReader::stringOr(element, SIZE).c_str(), nullptr);
            // Text such as "nan", "inf" or a negative number would spoil the total in sizeText, so
            // it counts as 0. Text that is not a number already reads as 0.
            if (!std::isfinite(package.size) || package.size < 0) {
                package.size = 0;
            }
            packages.push_back(package);
        }
    }
    checkUpdateFinished(JsonReader::stringOr(content, CAN_PLAY) == TRUE_TEXT, packages);
}

// Writes the total with one decimal, cut and not rounded: packages of 2.5 and 0.75 add up to 3.25,
// which becomes 32 tenths and reads "3.2". A total below a tenth reads "0.0".
std::string PetFightGame::sizeText(const std::vector<game::GameResManager::PackageInfo>& packages) {
    double total = 0;
    for (const auto& package : packages) {
        total += package.size;
    }
    const long long tenths = static_cast<long long>(total * 10);
    std::string text = std::to_string(tenths / 10);
    text += ".";
    text += std::to_string(tenths % 10);
    return text;
}

// Three outcomes, tested in this order: a client that may not play is told so and disconnected,
// one with nothing to download logs in at once, and otherwise the player is asked. Declining the
// download leaves the game.
void PetFightGame::checkUpdateFinished(bool canPlay,
                                       const std::vector<game::GameResManager::PackageInfo>& packages) {
    if (!canPlay) {
        LobbyPrompts::messageBox(LobbyRequest::mui(MUI::KEY_update_gameVersionTooOld),
                                 LobbyRequest::mui(MUI::KEY_dialogBtn_confirm), [this] { exitGame(); });
        // Closed without waiting for the player to confirm the message, so nothing more is
        // exchanged with the server meanwhile.
        game::GameMessageManager::getInstance()->closeSocket();
        return;
    }
    if (packages.empty()) {
        sendMessage_login();
        return;
    }
    // The walk stops while the question waits. The page may be absent when another module is
    // shown, hence the check.
    if (MainPage* page = getMainPage()) {
        page->stopFootprints();
    }
    std::string question = LobbyRequest::mui(MUI::KEY_update_needUpdateRes);
    question += LobbyRequest::mui(MUI::KEY_symbol_left_bracket);
    question += sizeText(packages);
    question += MEGABYTES;
    question += LobbyRequest::mui(MUI::KEY_symbol_right_bracket);
    question += LobbyRequest::mui(MUI::KEY_symbol_questionMark);
    LobbyPrompts::twoButtonBox(
        question, LobbyRequest::mui(MUI::KEY_update_notUpdate), [this] { exitGame(); },
        LobbyRequest::mui(MUI::KEY_update_updateNow), [this, packages] { startUpdate(packages); });
}

// Each call makes a new label in place of the old one, found by its name, so there is one progress
// text at most.
void PetFightGame::showProgress(const std::string& text) {
    removeChildByName(PROGRESS_TEXT_NODE_NAME);
    auto* label = engine::Label::createWithSystemFont(text, engine::Label::DEFAULT_FONT_NAME, 30);
    label->setTextColor(engine::Color4B(123, 53, 3, 255));
    label->setPosition(engine::Vec2(960, 105));
    label->setName(PROGRESS_TEXT_NODE_NAME);
    addChild(label, PROMPT_Z);
}

// Downloads the packages and continues with the login, or offers another try. Both callbacks may
// come late, so each checks the weak pointer before it uses the game.
void PetFightGame::startUpdate(const std::vector<game::GameResManager::PackageInfo>& packages) {
    const int count = static_cast<int>(packages.size());
    // Captures only the count, by value, so the copy held by the progress callback stays valid
    // after this method has returned.
    auto progressText = [count](int done) {
        std::string text = LobbyRequest::mui(MUI::KEY_update_updating);
        text += "(";
        text += intToString(done);
        text += "/";
        text += intToString(count);
        text += ")";
        return text;
    };
    showProgress(progressText(0));
    std::weak_ptr<bool> alive = mAlive;
    game::GameResManager::updateResources(
        packages,
        [this, alive, count, progressText](float percent) {
            if (!alive.expired()) {
                // Turns a percentage into finished packages. With three packages, 50 percent gives
                // 1.51 and so 1. The small addition makes up for float rounding: 33.3333 percent
                // of three is just under 1 and would otherwise be cut to 0.
                showProgress(progressText(static_cast<int>(percent * count / 100 + 0.01f)));
            }
        },
        [this, alive](bool ok) {
            if (alive.expired()) {
                return;
            }
            removeChildByName(PROGRESS_TEXT_NODE_NAME);
            if (ok) {
                sendMessage_login();
                return;
            }
            // Trying again goes back to the version check, so the list of packages is asked for
            // afresh and not reused.
            LobbyPrompts::twoButtonBox(
                LobbyRequest::mui(MUI::KEY_update_updateResFail), LobbyRequest::mui(MUI::KEY_dialogBtn_retry),
                [this] { sendMessage_verifyVersion(); }, LobbyRequest::mui(MUI::KEY_dialogBtn_exitGame),
                [this] { exitGame(); });
        });
}

// Reached with the resources up to date, either at once or after a download. The reply goes to
// onLoginReply.
void PetFightGame::sendMessage_login() {
    // The version check is over, so the next connection event may start a new one.
    mVersionCheckSent = false;
    rapidjson::Document content = LobbyRequest::content(OPERATION_LOGIN);
    LobbyRequest::addField(content, LOGIN_ACCOUNT, mAccount);
    LobbyRequest::addField(content, LOGIN_SEX, mSex == SEX_BOY ? SEX_CODE_BOY : SEX_CODE_GIRL);
    LobbyRequest::addField(content, LOGIN_PASSWORD, mPassword);
    LobbyRequest::addField(content, LOGIN_VERSION, game::CLIENT_VERSION);
    LobbyRequest::addField(content, PLATFORM, PLATFORM_ANDROID);
    mRequests.sendMessage(
        game::GAME_MAIN, content, [this](const rapidjson::Value& reply) { onLoginReply(reply); }, nullptr,
        game::SendMessageHelper::REPEAT_FOREVER);
}

// Sent once with no reply handler: nothing in the game waits for the answer.
void PetFightGame::sendMessage_logout() {
    rapidjson::Document content = LobbyRequest::content(OPERATION_LOGOUT);
    mRequests.sendMessage(game::GAME_MAIN, content, nullptr, nullptr, 0);
}

// Handles both the first login and one after a reconnection, when a fight may still be on the
// screen. A refusal ends in a message whose button leaves the game.
void PetFightGame::onLoginReply(const rapidjson::Value& content) {
    if (!LobbyRequest::succeeded(content)) {
        // Only ACCOUNT_ERROR is reported as a wrong account or password; other reasons appear as a
        // server problem.
        const bool accountError = LobbyRequest::reason(content) == ACCOUNT_ERROR;
        LobbyPrompts::messageBox(LobbyRequest::mui(accountError ? MUI::KEY_dialogMsg_accountPasswordError
                                                                : MUI::KEY_prepareFight_serverException),
                                 LobbyRequest::mui(MUI::KEY_dialogBtn_confirm), [this] { exitGame(); });
        return;
    }
    GameManager* manager = GameManager::getInstance();
    readPet(JsonReader::objectOr(content, "pet_base_data"), manager->getPetData());
    const rapidjson::Value& account = JsonReader::objectOr(content, "account_data");
    // The values are stored without notifying, because the single refreshMainLayer below shows
    // them all. Notifying each one would build the page several times.
    setInt(manager->getCandy(), numberOf(account, GameDataSync::CANDY));
    setInt(manager->getDiamond(), numberOf(account, GameDataSync::DIAMOND));
    const rapidjson::Value& energy = JsonReader::objectOr(content, GameDataSync::ENERGY);
    manager->getEnergy().mEnergy = numberOf(energy, GameDataSync::ENERGY_NUMBER);
    manager->getEnergy().setRemainSecond(numberOf(energy, GameDataSync::ENERGY_RECOVER_SECONDS));
    GameDataSync& sync = manager->getDataSync();
    sync.syncUserInfo();
    sync.syncFightRecord();
    sync.syncMallPropList();
    sync.syncUserPropList();
    sync.syncNewsList();
    sync.syncRankList();
    sendMessage_isOpponentInvitingMe();
    // Comes after the pet, balances and energy are stored, since the lobby reads them while it is
    // being built. With a fight on the screen it does nothing.
    refreshMainLayer(false);
    // The flag is told, so that a fight running behind a reconnection learns it may resync.
    setBool(manager->getLoggedIn(), true);
    manager->getLoggedIn().notify();
    // Started only after a successful login; the disconnection and the forced logout both end it.
    mHeartBeat.heartBeatBegin();

    const std::string lastModule = JsonReader::stringOr(content, CUR_MODULE);
    const std::string& current = manager->getCurrentModule().mValue;
    if (lastModule != MODULE_MAIN && isFightModule(lastModule) && current == MODULE_MAIN) {
        LobbyPrompts::twoButtonBox(
            LobbyRequest::mui(MUI::KEY_dialogMsg_continueLastFight),
            LobbyRequest::mui(MUI::KEY_dialogBtn_cancel),
            [lastModule] {
                // Declining gives the fight up, so the message goes to the fight's own module and
                // not to the main one. The lambda holds a copy of the name, as the reply is gone
                // by then.
                rapidjson::Document surrender = LobbyRequest::content(OPERATION_SURRENDER);
                game::GameMessageManager::getInstance()->sendMessage(lastModule, surrender);
            },
            LobbyRequest::mui(MUI::KEY_dialogBtn_continueGame),
            [this, lastModule] { loadModule(lastModule); });
    }
    // Checked so that a login in the middle of a fight does not start the lobby music over it.
    if (manager->getCurrentModule().mValue == MODULE_MAIN) {
        manager->getGameSetting().playBackgroundMusic(game::GameSetting::MAIN_BACKGROUND);
    }
}

void PetFightGame::sendMessage_isOpponentInvitingMe() {
    rapidjson::Document content = LobbyRequest::content(OPERATION_IS_INVITING);
    mRequests.sendMessage(
        game::GAME_FIGHT_HONEY, content, [this](const rapidjson::Value& reply) { onInvitationReply(reply); },
        nullptr, 0);
}

// A failed request and a missing invitation are both passed over in silence. If the other side has
// already left, a notice takes the place of the question.
void PetFightGame::onInvitationReply(const rapidjson::Value& content) {
    if (!LobbyRequest::succeeded(content) || JsonReader::stringOr(content, IS_INVITING) != TRUE_TEXT) {
        return;
    }
    if (JsonReader::stringOr(content, OPPONENT_STATUS) == STATUS_OUT) {
        LobbyPrompts::messageBox(LobbyRequest::mui(MUI::KEY_prepareFightHoney_inviteExpire),
                                 LobbyRequest::mui(MUI::KEY_dialogBtn_confirm));
        return;
    }
    showInvitedDialog();
}

// The answer is sent as text, TRUE_TEXT or "false", and no reply is handled.
void PetFightGame::sendMessage_respondInvitation(bool accept) {
    rapidjson::Document content = LobbyRequest::content(OPERATION_RESPOND_INVITATION);
    LobbyRequest::addField(content, IS_ACCEPT, accept ? TRUE_TEXT : "false");
    mRequests.sendMessage(game::GAME_FIGHT_HONEY, content, nullptr, nullptr, 0);
}

// Reached both from the query after the login and from a push, so the same invitation can arrive
// twice. It is shown only in the lobby, not while the preparation screen for that fight is open,
// and not while the question is already there.
void PetFightGame::showInvitedDialog() {
    if (GameManager::getInstance()->getCurrentModule().mValue != MODULE_MAIN) {
        return;
    }
    if (getSonLayer() != nullptr && mSonScreen == PetFightScreens::PREPARE_HONEY) {
        return;
    }
    if (mInvitedDialogShown) {
        return;
    }
    mInvitedDialogShown = true;
    LobbyPrompts::twoButtonBox(
        LobbyRequest::mui(MUI::KEY_dialogMsg_spouseInviteForFightHoney),
        LobbyRequest::mui(MUI::KEY_dialogBtn_refuse),
        [this] {
            mInvitedDialogShown = false;
            sendMessage_respondInvitation(false);
        },
        LobbyRequest::mui(MUI::KEY_dialogBtn_accept),
        [this] {
            mInvitedDialogShown = false;
            // Opening the screen also records its name, so a repeated invitation is ignored from
            // here on.
            openScreen(PetFightScreens::PREPARE_HONEY);
            sendMessage_respondInvitation(true);
        });
}

// Makes a screen by name and puts it in the son slot. For a name that gives no screen, the layer
// shown now is left alone.
void PetFightGame::openScreen(const std::string& name) {
    engine::Layer* screen = PetFightScreens::create(name);
    if (screen == nullptr) {
        return;
    }
    replaceSonLayer(screen);
    // Must follow replaceSonLayer, which clears the name.
    mSonScreen = name;
}

// Entry for messages from the two modules registered in init. Text that does not parse, or whose
// top level is not an object, is dropped here, so applyPush always gets a parsed message.
void PetFightGame::handleGameMessage(const std::string& message) {
    rapidjson::Document document;
    JsonReader::parse(document, message);
    if (document.HasParseError() || !document.IsObject()) {
        return;
    }
    const rapidjson::Value& content = JsonReader::objectOr(document, game::Protocol::CONTENT);
    applyPush(JsonReader::stringOr(content, game::Protocol::OPERATION), content);
}

// Each branch stores all its values and then notifies, so observers never see half of a change. An
// operation not listed is only logged.
void PetFightGame::applyPush(const std::string& operation, const rapidjson::Value& content) {
    GameManager* manager = GameManager::getInstance();
    // Before the login nothing is shown that a push could update: the loading page stays.
    if (!manager->getLoggedIn().mValue && operation != PUSH_FORCE_LOGOUT) {
        engine::log(LOG_PUSH_BEFORE_LOGIN, operation.c_str());
        return;
    }
    if (operation == PUSH_FORCE_LOGOUT) {
        game::GameMessageManager::getInstance()->closeSocket();
        // Closing raises no disconnection, so the flag and the heartbeat are ended here.
        mHeartBeat.heartBeatEnd();
        // Cleared so that a request set to repeat does not go on after the logout.
        mRequests.clearAllMessage();
        setBool(manager->getLoggedIn(), false);
        manager->getLoggedIn().notify();
        LobbyPrompts::messageBox(LobbyRequest::mui(MUI::KEY_dialogMsg_forceLogout),
                                 LobbyRequest::mui(MUI::KEY_dialogBtn_confirm), [this] { exitGame(); });
    } else if (operation == PUSH_UPDATE_BALANCE) {
        // Both balances are stored before the first notify, because that one already builds the
        // page again and reads the two of them.
        setInt(manager->getCandy(), numberOf(content, GameDataSync::CANDY));
        setInt(manager->getDiamond(), numberOf(content, GameDataSync::DIAMOND));
        manager->getCandy().notify();
        manager->getDiamond().notify();
    } else if (operation == PUSH_UPDATE_PET_BASE_DATA) {
        game::PetDataSubject& pet = manager->getPetData();
        // Only the extra values and the skills come with this push; level, name, figures and base
        // values stay as the login left them.
        pet.mExtraAttack = numberOf(content, "extra_attack");
        pet.mExtraDefend = numberOf(content, "extra_defend");
        pet.mExtraBlood = numberOf(content, "extra_blood");
        readSkills(content, pet);
        pet.notify();
    } else if (operation == PUSH_UPDATE_USER_PROP) {
        game::GameMallSubject& mall = manager->getMall();
        if (const rapidjson::Value* props = JsonReader::findArray(content, GameDataSync::USER_PROP_LIST)) {
            for (const auto& prop : props->GetArray()) {
                mall.setItemOwnNum(JsonReader::stringOr(prop, GameDataSync::ID),
                                   numberOf(prop, GameDataSync::NUMBER));
            }
        }
        // Notified once after the whole list, not for each item.
        mall.notify();
    } else if (operation == PUSH_UPDATE_USER_ENERGY) {
        manager->getEnergy().mEnergy = numberOf(content, GameDataSync::ENERGY);
        manager->getEnergy().setRemainSecond(numberOf(content, "energy_recover_seconds"));
        manager->getEnergy().notify();
    } else if (operation == PUSH_UPDATE_SPOUSE_ONLINE) {
        setBool(manager->getSpouseOnline(), JsonReader::stringOr(content, "is_online") == TRUE_TEXT);
        manager->getSpouseOnline().notify();
    } else if (operation == PUSH_OPPONENT_INVITE_FIGHT) {
        showInvitedDialog();
    } else {
        engine::log(LOG_PUSH_DROPPED, operation.c_str());
    }
}

// The subject is recognised by its address, so one method serves all the subjects attached in
// init.
void PetFightGame::update(Subject* subject) {
    GameManager* manager = GameManager::getInstance();
    game::GameMessageManager* messages = game::GameMessageManager::getInstance();
    if (subject == &messages->getConnectSubject()) {
        // The flag lets only one version check start for a connection; the login request and the
        // disconnection both set it back.
        if (!mVersionCheckSent) {
            mVersionCheckSent = true;
            sendMessage_verifyVersion();
        }
    } else if (subject == &messages->getDisconnectSubject()) {
        // A login or version check still pending would be resent after the reconnection as well as
        // started again by it: drop them, the connection event starts the chain afresh.
        mRequests.clearAllMessage();
        mVersionCheckSent = false;
        setBool(manager->getLoggedIn(), false);
        manager->getLoggedIn().notify();
        mHeartBeat.heartBeatEnd();
    } else if (subject == &manager->getRankList()) {
        // The list opens by itself only for an award and only in the lobby, where it replaces a
        // dialog that may be open. During a fight it is left out.
        if (manager->getRankList().mHasAward && manager->getCurrentModule().mValue == MODULE_MAIN) {
            replaceSonLayer(RankListLayer::create());
        }
    } else {
        // Candy, diamond, pet data, energy, fight record and news end up here. Each of them builds
        // the lobby anew, which also starts its countdown again from the current values.
        refreshMainLayer(false);
        if (subject == &manager->getFightRecord()) {
            onFightRecordChanged();
        }
    }
}

// Runs after each change of the fight record, since whether a player still needs the guide is
// asked anew each time. Cancelling marks the guide as finished; starting it opens the guide screen
// in the son slot and marks nothing here.
void PetFightGame::onFightRecordChanged() {
    if (!PetFightScreens::shouldGuideNewUser()) {
        return;
    }
    LobbyPrompts::twoButtonBox(
        LobbyRequest::mui(MUI::KEY_fightGuide_entrance), LobbyRequest::mui(MUI::KEY_dialogBtn_cancel),
        [] { PetFightScreens::markFinishGuide(); }, LobbyRequest::mui(MUI::KEY_fightGuide_entranceStart),
        [this] { openScreen(PetFightScreens::FIGHT_GUIDE); });
}

/*
 * Ties the pet-fight game to four partners through one scene node. The host speaks to it in named
 * operations with JSON content and gets a string back, the server through text messages, the
 * observed subjects through update, and the game's own screens through the module host interface.
 * Requests go out through one helper owned by the node, and their replies come back to separate
 * handlers. Account data, the version-check flag and the dialog flags live in the node, so these
 * paths meet in shared state and depend on the order in which they run.
 */
#pragma once

#include "common/Observer.h"
#include "petfight/battle/GameModuleHost.h"
#include "petfight/data/GameResManager.h"
#include "petfight/net/GameHeartBeat.h"
#include "petfight/net/GameMessageManager.h"
#include "petfight/net/SendMessageHelper.h"
#include "ui/SceneModule.h"

#include <engine/Director.h>

#include <rapidjson/document.h>

#include <memory>

#include <string>
#include <vector>

namespace engine {
class Node;
}

class MainPage;

// The pet-fight game as a scene module: the host's account starts the connection, the version check,
// the resource update and the login; the main scene shows the lobby with one lobby dialog (the son layer)
// above it, and a fight runs in place of the main scene. Server pushes of "main" and "fight_honey"
// update the holders and ask about invitations. Main thread only.
class PetFightGame : public SceneModule,
                     public Observer,
                     public game::GameMessageManager::Handler,
                     public game::GameModuleHost {
public:
    // The names here are plain character pointers. Compare them through std::string or by content,
    // because == between two const char* compares addresses and may be false for equal text.
    static constexpr const char* MODULE_NAME = "petFightGame";
    static constexpr const char* OPERATION_SET_ACCOUNT_INFO = "setAccountInfo";
    static constexpr const char* OPERATION_ANDROID_BACK_PRESSED = "androidBackPressed";
    static constexpr const char* OPERATION_REFRESH_BALANCE = "refreshBalance";
    static constexpr const char* OPERATION_TRANSITION_BACK = "transitionBack";
    static constexpr const char* ACCOUNT = "ACCOUNT";
    static constexpr const char* SEX = "SEX";
    static constexpr const char* PASSWORD = "PASSWORD";
    static constexpr const char* IS_TEST_SERVER = "IS_TEST_SERVER";
    static constexpr const char* SEX_BOY = "boy";
    static constexpr const char* TRUE_TEXT = "true";
    static constexpr const char* MISSING_ACCOUNT = "missing ACCOUNT";
    static constexpr const char* LAYER_NODE_NAME__MODULE = "LAYER_NODE_NAME__MODULE";
    static constexpr const char* LAYER_NODE_NAME__SON = "LAYER_NODE_NAME__SON";
    static constexpr const char* PROGRESS_TEXT_NODE_NAME = "PROGRESS_TEXT_NODE_NAME";
    // The order is 1 for the content, 2 for the son layer and 10 for prompts, so a prompt stays
    // above an open dialog. Values 3 to 9 are free for something that must sit between those two.
    static constexpr int CONTENT_Z = 1;
    static constexpr int SON_Z = 2;
    static constexpr int PROMPT_Z = 10;
    static constexpr float DESIGN_WIDTH = 1920.0f;
    static constexpr float DESIGN_HEIGHT = 1080.0f;
    static constexpr const char* MODULE_MAIN = "main";
    static constexpr const char* MODULE_FIGHT_1Pvs1P = "fight_1Pvs1P";
    static constexpr const char* MODULE_FIGHT_HONEY = "fight_honey";

    // Requests and replies.
    static constexpr const char* OPERATION_VERIFY_VERSION = "verifyVersion";
    static constexpr const char* OPERATION_LOGIN = "login";
    static constexpr const char* OPERATION_LOGOUT = "logout";
    static constexpr const char* OPERATION_IS_INVITING = "isOpponentInvitingMe";
    static constexpr const char* OPERATION_RESPOND_INVITATION = "respondInvitation";
    static constexpr const char* OPERATION_SURRENDER = "myPetSurrender";
    static constexpr const char* CODE_VERSION = "code_version";
    static constexpr const char* RESOURCE_VERSION_ID = "resource_version_id";
    static constexpr const char* PLATFORM = "platform";
    static constexpr const char* PLATFORM_ANDROID = "android";
    static constexpr const char* CAN_PLAY = "can_play";
    static constexpr const char* UPDATE_RESOURCE_LIST = "update_resource_list";
    static constexpr const char* HOST = "host";
    static constexpr const char* NAME = "name";
    static constexpr const char* SIZE = "size";
    static constexpr const char* LOGIN_ACCOUNT = "account";
    static constexpr const char* LOGIN_SEX = "sex";
    static constexpr const char* LOGIN_PASSWORD = "password";
    static constexpr const char* LOGIN_VERSION = "version";
    // These digits are a different form from the text "boy" that mSex starts with, so comparing
    // mSex directly with a code would not match.
    static constexpr const char* SEX_CODE_BOY = "1";
    static constexpr const char* SEX_CODE_GIRL = "2";
    static constexpr const char* ACCOUNT_ERROR = "account_error";
    static constexpr const char* CUR_MODULE = "cur_module";
    static constexpr const char* IS_INVITING = "is_inviting";
    static constexpr const char* OPPONENT_STATUS = "opponent_status";
    static constexpr const char* STATUS_OUT = "out";
    static constexpr const char* IS_ACCEPT = "is_accept";
    static constexpr const char* CHECK_UPDATE_FAIL = "check update fail";
    static constexpr const char* OK = "ok";
    static constexpr const char* MEGABYTES = "M";
    // Pushes.
    static constexpr const char* PUSH_FORCE_LOGOUT = "forceLogout";
    static constexpr const char* PUSH_UPDATE_BALANCE = "updateBalance";
    static constexpr const char* PUSH_UPDATE_PET_BASE_DATA = "updatePetBaseData";
    static constexpr const char* PUSH_UPDATE_USER_PROP = "updateUserProp";
    static constexpr const char* PUSH_UPDATE_USER_ENERGY = "updateUserEnergy";
    static constexpr const char* PUSH_UPDATE_SPOUSE_ONLINE = "updateSpouseOnline";
    static constexpr const char* PUSH_OPPONENT_INVITE_FIGHT = "opponentInviteFight";
    // The %s takes a C string, so a std::string operation name has to be passed with c_str().
    // LOG_NO_ACCOUNT has no placeholder and takes no argument.
    static constexpr const char* LOG_PUSH_DROPPED = "\n[PetFightGame] push dropped: %s";
    static constexpr const char* LOG_PUSH_BEFORE_LOGIN = "\n[PetFightGame] push before the login dropped: %s";
    static constexpr const char* LOG_NO_ACCOUNT = "\n[PetFightGame] no account: the game stays offline";

    // The constructor is private, so outside code gets its instance here and cannot put the node
    // on the stack or build it with new.
    static PetFightGame* create();
    ~PetFightGame() override;
    bool init() override;

    void loadModule(const std::string& name) override;
    // Removes the son layer and, when layer is given, makes it the son layer.
    void replaceSonLayer(engine::Layer* layer) override;
    void exitGame() override;
    // The module is itself the node that screens attach to. The pointer is borrowed and gives the
    // caller no ownership.
    engine::Node* getGameNode() override { return this; }
    void refreshMainLayer(bool showLoading);

    void sendMessage_verifyVersion();
    // Takes no arguments, so the account data must already be stored in the fields when this is
    // called.
    void sendMessage_login();
    void sendMessage_logout();
    void sendMessage_isOpponentInvitingMe();
    void sendMessage_respondInvitation(bool accept);
    // The list is borrowed for the duration of the call. Work that runs later, such as the answer
    // to a question put to the player, needs its own copy.
    void checkUpdateFinished(bool canPlay, const std::vector<game::GameResManager::PackageInfo>& packages);
    void showInvitedDialog();
    // The lobby's buttons open these.
    void openScreen(const std::string& name);

    void update(Subject* subject) override;
    void handleGameMessage(const std::string& message) override;

    // This class has no field for the content layer, the son layer or the main page, so there is
    // no stored pointer here to reset when a layer is replaced. Callers should ask again after a
    // switch and not keep the result.
    engine::Node* getContentLayer() const;
    engine::Node* getSonLayer() const;
    MainPage* getMainPage() const;
    bool isVersionCheckSent() const { return mVersionCheckSent; }
    // The total size of packages as the update question shows it: whole part, ".", first decimal.
    static std::string sizeText(const std::vector<game::GameResManager::PackageInfo>& packages);

protected:
    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;

private:
    // Lets the engine's creation helper reach the private constructor.
    friend class engine::Creation;
    PetFightGame();

    // These take the same content and give the same string result as handleOperation, so their
    // result can be handed back to the host unchanged.
    std::string setAccountInfo(const rapidjson::Value& content);
    std::string androidBackPressed(const rapidjson::Value& content);
    std::string refreshBalance(const rapidjson::Value& content);

    // The reply handlers get values that are already parsed. A rapidjson value lives no longer
    // than its document, so text needed after the call must be copied, as into the std::string
    // fields below.
    void onVersionReply(const rapidjson::Value& content);
    void onLoginReply(const rapidjson::Value& content);
    void onInvitationReply(const rapidjson::Value& content);
    void onConnectTimeout();
    void startUpdate(const std::vector<game::GameResManager::PackageInfo>& packages);
    void showProgress(const std::string& text);
    void applyPush(const std::string& operation, const rapidjson::Value& content);
    void onFightRecordChanged();
    void detachAll();

    // Members are destroyed in reverse order of declaration: mAlive goes first, then the strings,
    // then mHeartBeat and last mRequests. Moving these lines changes that order.
    game::SendMessageHelper mRequests;
    game::GameHeartBeat mHeartBeat;
    bool mExitDialogShown = false;
    bool mInvitedDialogShown = false;
    bool mVersionCheckSent = false;
    std::string mAccount;
    std::string mSex = SEX_BOY;
    std::string mPassword;
    std::string mServerHost;
    // The name of the screen last made the son layer through openScreen ("" for lobby dialogs).
    std::string mSonScreen;
    // The design the host had before the game's landscape one, given back when the game goes.
    engine::Size mPreviousDesign;
    // Belongs with mPreviousDesign: the host's size given back under another policy would scale
    // its scenes differently. EXACT_FIT is only the starting value.
    engine::ResolutionPolicy mPreviousPolicy = engine::ResolutionPolicy::EXACT_FIT;
    // A callback that may run late can hold its own copy of this pointer and read the flag after
    // the game is gone, whereas reaching it through this would touch freed memory. Destroying the
    // game does not change the bool, so a shared copy sees false only if false was written first;
    // a weak_ptr notices the end by expiring once no shared copy is left.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

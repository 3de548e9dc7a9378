/*
 * Runs a two-pet fight as an event-driven layer: JSON replies and pushes are read into plain
 * structs for the pets, the round, the attack and the result, and the round, movement and throw
 * methods work from those structs. Touches take the opposite path, becoming a walk or a throw on
 * the field and a message built in the shared JSON allocator. A concrete fight kind derives from
 * the layer, fills in the pure virtual hooks and reuses the protected reply and dialog helpers.
 * Network answers and animations run on separate clocks, so the state, the round id and the
 * running flags are what keep them in step.
 */
#pragma once

#include "actors/SimpleGridMap.h"
#include "common/Observer.h"
#include "petfight/battle/AttackAnimationCalculator.h"
#include "petfight/battle/GameCoordinateGridConvertor.h"
#include "petfight/battle/ShellTrack.h"
#include "petfight/battle/StatusAnimationHandler.h"
#include "petfight/data/GameUserInfo.h"
#include "petfight/data/PetDataSubject.h"
#include "petfight/net/GameMessageManager.h"
#include "petfight/net/SendMessageHelper.h"

#include <engine/Layer.h>

#include <rapidjson/document.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
// None of these types is used by value in this header, so the declarations suffice. An inline
// method that calls into one of them would need the full header here.
class Label;
class ProgressTimer;
class Sprite;
class Touch;
class Event;
namespace ui {
class Button;
}
} // namespace engine

namespace game {

class GamePet;

// One fight of two pets: mine on the right half of a 9 x 5 field, the opponent's on the left, the net
// at x 960. The server decides rounds, wind, blood, statuses and the winner; the scene shows them, lets
// the player walk and throw in his own round, reports what he did and asks for the next round once a
// round's animations are done. The fight kinds supply the fight data request and the result dialog.
class Fight_1Pvs1P_base : public engine::Layer, public GameMessageManager::Handler, public Observer {
public:
    // The enum is unscoped with an int base, which lets mState and getState() carry it as a plain
    // int; the compiler therefore does not reject an int outside these values.
    enum State : int {
        WAITING_FIGHT_DATA = 0,
        ROUND_REQUESTED = 1,
        ROUND_RUNNING = 2,
        SHELL_FLYING = 3,
        OPPONENT_TIMED_OUT = 4,
        OVER = 5,
    };
    enum Condition : int { NORMAL = 0, I_SURRENDERED = 1, OPPONENT_SURRENDERED = 2, OTHER = 3 };

    // One pet of the fight as the scene knows it.
    struct PetData : public PetDataSubject {
        // The scene holds both pets as direct members, so a reference from getMyPet() or
        // getOpponentPet() is valid exactly as long as the scene is.
        GameUserInfo::Info info;
        int leftBlood = 0;
        int gridX = 0;
        int gridY = 0;
        bool moving = false;
        StatusAnimationHandler statuses;
        std::vector<std::string> skills;
        // Three slots; "" is an empty one.
        std::vector<std::string> props = std::vector<std::string>(PROP_SLOTS);
        // This pointer and the node pointers below start as null and are filled in separately from
        // the plain data, so data may be present while there is still nothing on the field to draw
        // it with.
        GamePet* pet = nullptr;
        engine::Node* roundMark = nullptr;
        engine::ProgressTimer* bloodBar = nullptr;
        engine::Label* infoLabel = nullptr;
        // The using-prop of the round ("" when none).
        std::string usingProp;
    };

    struct RoundData {
        // Kept as text, so age cannot be judged by comparing the strings directly: "10" sorts
        // before "9" although it is the later round. Equality works on the text as it is.
        std::string curRoundId = "0";
        bool isMyRound = false;
        int remainSeconds = 0;
        int roundStart = 0;
        int windLevel = 0;
        bool pressed = false;
    };

    struct ResultData {
        // Read this before the other fields: isMyPetSucc is false after a defeat but also while no
        // result has come in.
        bool over = false;
        bool isMyPetSucc = false;
        // Starts as OTHER and not as the zero value NORMAL, so a result whose condition was never
        // filled in does not pass for an ordinary ending.
        int condition = OTHER;
        std::string awardType;
        int awardNumber = 0;
        std::string awardId;
        std::string awardName;
        int starChange = 0;
    };

    struct CurrentAttack {
        bool running = false;
        // Selects what attacker() and defender() return, so it has to be set before either is used
        // and stay unchanged until the attack is over.
        bool attackerIsMe = false;
        int force = 0;
        // The two blood values go by side, not by role. When attackerIsMe is false the pet being
        // hit is mine, so defender() pairs with myBloodAfter; when it is true, defender() pairs
        // with opponentBloodAfter.
        int myBloodAfter = 0;
        int opponentBloodAfter = 0;
        int hitPercentage = 0;
        engine::Vec2 start;
        engine::Vec2 target;
        engine::Size netSize{DEFAULT_NET_WIDTH, DEFAULT_NET_HEIGHT};
        // One attack can hold several tracks, while flightTime below is a single value for the
        // whole attack.
        std::vector<ShellTrack> tracks;
        float flightTime = 0.0f;
    };

    // Also the fixed length of PetData::props, whose size() is 3 even for a pet without props;
    // test the slot strings, not empty(). PetData can use the constant ahead of this line because
    // default member initializers are compiled once the whole class is known.
    static constexpr size_t PROP_SLOTS = 3;
    static constexpr float DEFAULT_NET_WIDTH = 100.0f;
    static constexpr float DEFAULT_NET_HEIGHT = 140.0f;
    static constexpr float NET_X = 960.0f;
    // symmetryGridX mirrors by negation, which maps a field onto itself only if it is centred on
    // column 0; nine columns fit that as -4 to 4. An even count would have no middle column and
    // would need another mirror formula.
    static constexpr int FIELD_COLUMNS = 9;
    static constexpr int FIELD_ROWS = 5;
    // Slightly longer than a second, so ticks are not a count of seconds: ten ticks take at least
    // 10.1 s and a hundred at least 101 s.
    static constexpr float COUNTDOWN_INTERVAL = 1.01f;
    static constexpr float ROUND_REQUEST_INTERVAL = 3.01f;
    static constexpr float OPPONENT_TIMEOUT_WAIT = 3.0f;
    static constexpr float LOST_LOGIN_WAIT = 20.0f;
    static constexpr float SURRENDER_PROGRESS_SECONDS = 10.0f;
    // Tied to FORCE_PER_PERCENT: 34.1667 * 2.92683 is just over 100, so the top of the bar gives a
    // force of 100 even after truncation to int, and half of it, about 17.083, gives 50. Change
    // one and the other must follow.
    static constexpr float POWER_TOP_PERCENT = 34.1667f;
    static constexpr float POWER_HALF_SECONDS = 1.5f;
    static constexpr float FORCE_PER_PERCENT = 2.92683f;
    // This factor and the next lie ten percent either side of 1: a base value of 100 becomes 110
    // and 90.
    static constexpr float SHOTGUN_FAST = 1.1f;
    static constexpr float SHOTGUN_SLOW = 0.9f;
    static constexpr float MIN_SEGMENT = 10.0f;
    static constexpr float PRETEND_DEATH_DELAY = 1.0f;
    static constexpr int COUNTDOWN_DISPLAY_MAX = 9;

    static constexpr const char* ROUND_TIMEOUT_NODE = "ROUND_TIMEOUT_NODE";
    static constexpr const char* LOST_LOGIN_NODE = "LOST_LOGIN_NODE";
    static constexpr const char* FIRST_ROUND_NODE = "FIRST_ROUND_NODE";
    static constexpr const char* RESULT_DIALOG_NAME = "FIGHT_RESULT_DIALOG";
    static constexpr const char* SPEECH_NAME = "FIGHT_SPEECH";
    // The keys spell out method names but are ordinary strings, so renaming a method does not
    // change its key. They have to stay different from each other to tell the callbacks apart.
    static constexpr const char* COUNTDOWN_KEY = "Fight_1Pvs1P_base::updateRoundCountdown";
    static constexpr const char* ROUND_REQUEST_KEY =
        "Fight_1Pvs1P_base::updateSendMessage_doneAndRequestRound";
    static constexpr const char* SHELL_KEY = "Fight_1Pvs1P_base::updateShellPos";
    static constexpr const char* MAIN_MODULE = "main";
    static constexpr const char* LOG_COUNTDOWN = "secondElapsed=%d, secondLeft=%d";
    static constexpr const char* LOG_MOVE = "myPetMoveTo(%d, %d)";
    static constexpr const char* LOG_THROWS = " ----- getMaxThrowTime = %d ----- ";
    static constexpr const char* LOG_BOMB = "game::prop::BOMB playAnimationAtPos";
    static constexpr const char* LOG_DROPPED = "\n[Fight] push dropped: %s";
    // Both placeholders expect C strings, so round ids held as std::string must be passed through
    // c_str().
    static constexpr const char* LOG_OLD_ROUND = "\n[Fight] round %s is older than %s: dropped";

    // Protocol words.
    static constexpr const char* OPERATION = "operation";
    static constexpr const char* RESULT = "result";
    static constexpr const char* REASON = "reason";
    static constexpr const char* SUCC = "succ";
    // This is text, not a JSON boolean: a quoted "true" is a string to rapidjson, and IsBool() is
    // false for it. Compare contents, since == on two char pointers compares only addresses.
    static constexpr const char* TRUE_TEXT = "true";
    static constexpr const char* SERVER_EXCEPTION = "server_exception";
    static constexpr const char* GAME_NOT_EXIST = "game_not_exist";
    static constexpr const char* CUR_ROUND_ID = "cur_round_id";
    static constexpr const char* MY_PET = "my_pet";
    static constexpr const char* OPPONENT_PET = "opponent_pet";
    static constexpr const char* GRID = "grid";
    static constexpr const char* X = "x";
    static constexpr const char* Y = "y";
    static constexpr const char* PATH = "path";
    static constexpr const char* FORCE = "force";
    static constexpr const char* HIT_PERCENTAGE = "hit_percentage";
    static constexpr const char* LEFT_BLOOD = "left_blood";

    // Destroying mAlive does not change the bool it points to, as pending closures may share it;
    // the flag has to be set to false explicitly. A closure must test its own copy of the shared
    // pointer before touching the scene, because reading the member would already go through a
    // dead object.
    ~Fight_1Pvs1P_base() override;

    bool init() override;
    void update(Subject* subject) override;
    void handleGameMessage(const std::string& message) override;

    // The back button and the host's back key.
    void handleBackButtonClicked();
    void backToMain();

    int getState() const { return mState; }
    const RoundData& getRound() const { return mRound; }
    const ResultData& getResult() const { return mResult; }
    const CurrentAttack& getAttack() const { return mAttack; }
    const std::string& getModule() const { return mModule; }
    PetData& getMyPet() { return mMyPet; }
    PetData& getOpponentPet() { return mOpponentPet; }
    engine::Node* getCountdownNode() const { return mCountdown; }
    engine::ui::Button* getPowerButton() const { return mPowerButton; }
    engine::ProgressTimer* getPowerBar() const { return mPowerBar; }
    // The index goes straight into an array of two lists without a range check, so list must be 0
    // or 1.
    const std::vector<engine::Sprite*>& getWindArrows(int list) const { return mWindArrows[list]; }
    const std::vector<engine::Sprite*>& getShells() const { return mShells; }
    bool isCountdownRunning() const;
    const AttackAnimationCalculator& getCalculator() const { return mCalculator; }
    // A separate member from getAttack().running: resetting mAttack to a fresh CurrentAttack
    // leaves this flag as it was.
    bool isAttackAnimationRunning() const { return mAttackAnimationRunning; }
    size_t getPendingRequestCount() const { return mRequests.getPendingCount(); }

    // The press and release of the power button.
    void forceOnTouchBeganCallback(engine::Ref* sender);
    void forceOnTouchEndedCallback(engine::Ref* sender);
    // A tap at a screen point of the field (the touch handler's end).
    void tapField(const engine::Vec2& point);
    // Says a word over my pet and tells the opponent.
    void sendMessage_myPetSpeak(const std::string& word);
    void sendMessage_myPetSurrender();
    void sendMessage_myPetUseSkill(const std::string& skill);
    void sendMessage_myPetUseProp(const std::string& prop);

    // Dereferences mConvertor, which is null until the converter has been created; the same holds
    // for gridToPoint.
    GridMap::Grid pointToGrid(const engine::Vec2& point) { return mConvertor->pointToGrid(point); }
    engine::Vec2 gridToPoint(const GridMap::Grid& grid) { return mConvertor->gridToPoint(grid); }
    // Switches a grid between the two players' views. (3, 1) becomes (-3, 1), column 0 stays in
    // place, and applying it twice gives back the original grid.
    static GridMap::Grid symmetryGridX(const GridMap::Grid& grid) { return GridMap::Grid(-grid.x, grid.y); }
    static std::vector<GridMap::Grid> symmetryGridPath(const std::vector<GridMap::Grid>& path);
    std::vector<engine::Vec2> gridPathToPointPath(const std::vector<GridMap::Grid>& path);
    std::vector<GridMap::Grid> cutPathByTime(const std::vector<GridMap::Grid>& path, int seconds);

protected:
    explicit Fight_1Pvs1P_base(const std::string& module);

    // The hooks cannot be called from this class's constructor, because the derived part does not
    // exist yet at that point; they can run from init() onwards.
    virtual void initData() = 0;
    virtual void sendMessage_getPetData() = 0;
    virtual void showResultDialog() = 0;

    // My pet and my info as the game's data hold them.
    void takeMyPetFromGame();
    // The "getPetData" request, resent until answered; its reply goes to handleFightData.
    void requestFightData();
    // The fight data reply, shared by the kinds.
    void handleFightData(const rapidjson::Value& content);
    // content is a non-const reference, and rapidjson moves values when they are assigned or added
    // as members, so callers should not rely on it being intact afterwards.
    void sendRequest(rapidjson::Value& content, SendMessageHelper::RespondCallback onRespond, int repeat,
                     SendMessageHelper::TimeoutCallback onTimeout = SendMessageHelper::TimeoutCallback());
    // A content object {"operation": op} in the scene's allocator.
    rapidjson::Value makeContent(const char* operation);
    // Values built with this allocator point into mScratch's memory pool and must not outlive it.
    // The pool does not release single values, so its memory stays in use until the pool is
    // cleared or destroyed.
    rapidjson::Document::AllocatorType& allocator() { return mScratch.GetAllocator(); }
    // The result dialog frame: cover, rounded dialog, title bar and title picture; returns the body to fill.
    engine::Node* createResultFrame(const std::string& titlePicture, float bodyHeight);
    // A text with the number beside it, highlighted; the pair centred on x 0.
    static engine::Node* createResult_highlight(const std::string& text, int number);
    // The texts of the scene's module for statistics reasons.
    std::string statisticFightReason() const;

    std::string mModule;
    SendMessageHelper mRequests;
    ResultData mResult;
    PetData mMyPet;
    PetData mOpponentPet;

private:
    void buildScene();
    void buildPetPanel(PetData& pet, bool mine);
    void refreshPetPanel(PetData& pet);
    // The grid must already be in my view. One expressed in the opponent's own view, say (2, 1),
    // has to be mirrored to (-2, 1) first, or his pet would land on my half.
    void placePet(PetData& pet, const GridMap::Grid& gridInMyView, bool mine);

    // Rounds.
    void takeStartRound(const rapidjson::Value& content);
    void execCurRound();
    void roundBegin();
    void roundEnd(bool showVs);
    void updateRoundCountdown(float dt);
    void setCountdownNum(int n);
    void handleRoundTimeout();
    void sendMessage_doneAndRequestRound();
    void updateSendMessage_doneAndRequestRound(float dt);
    void sendRoundRequest();
    void syncSinceRoundException();
    void handleFailureReason(const rapidjson::Value& content);
    void showDialog_serverException();
    void showDialog_gameNotExist();
    void takeGameOver(const rapidjson::Value& content, const std::string& module);
    // The flag distinguishes a call made at the end of an animation from other calls. A result can
    // arrive while a throw is still being shown, which is the case mResultPending exists for.
    void showFightResult(bool fromAnimationEnd);
    void runResultShow();
    void requestFirstRound();
    void startLostLoginWait();

    // Movement.
    void myPetMoveTo(const GridMap::Grid& target);
    void opponentPetMoveTo(const GridMap::Grid& target);
    void petMove(bool mine, const std::vector<engine::Vec2>& points,
                 const std::function<void(GamePet*)>& done);
    void sendMessage_myPetMove(const std::vector<GridMap::Grid>& path);
    void sendMessage_myPetGiveupAttack(const GridMap::Grid& grid);

    // Throws.
    void handleMyPetAttack(int force);
    void setupShellTracks();
    int getHitPercentageByShell() const;
    void execCurAttack();
    // first separates the opening throw from later ones, since one attack may consist of several.
    void attackBegin(bool first);
    void updateShellBegin();
    void updateShellPos(float dt);
    void updateShellEnd();
    void endOneThrow();
    // The reply and the throw animation finish independently, so neither can be assumed to come
    // last.
    void attackEnd(bool fromReply);
    void finishAttack();
    void takeAttackResult(const rapidjson::Value& content);
    void readAttackResult(const rapidjson::Value& content);
    void takeOpponentAttack(const rapidjson::Value& content);
    void sendMessage_myPetPressedBegin();
    void sendMessage_myPetAttack(const GridMap::Grid& grid, int force, int hitPercentage);
    void powerAutoEnd();

    // Skills, props and speech.
    void petUseSkill(PetData& pet, const std::string& skill);
    void petUseProp(PetData& pet, const std::string& prop);
    void showWordOnPet(PetData& pet, const std::string& word);
    void refreshSkillAndPropButtons();

    // Never signals "no attack": attackerIsMe defaults to false, so before the first attack this
    // returns the opponent's pet and defender() returns mine. Check mAttack.running where that
    // matters.
    PetData& attacker() { return mAttack.attackerIsMe ? mMyPet : mOpponentPet; }
    PetData& defender() { return mAttack.attackerIsMe ? mOpponentPet : mMyPet; }
    bool roundMatches(const rapidjson::Value& content) const;
    static GridMap::Grid readGrid(const rapidjson::Value& object);
    static std::vector<std::string> readIds(const rapidjson::Value& object, const char* name);
    // Not static, unlike readGrid, because building a JSON object needs the scene's allocator
    // while reading one does not.
    rapidjson::Value gridValue(const GridMap::Grid& grid);

    std::unique_ptr<GameCoordinateGridConvertor> mConvertor;
    std::unique_ptr<SimpleGridMap> mGridMap;
    RoundData mRound;
    CurrentAttack mAttack;
    AttackAnimationCalculator mCalculator;
    int mState = WAITING_FIGHT_DATA;
    int mCreationTime = 0;
    bool mBackDialogOpen = false;
    bool mAttackAnimationRunning = false;
    bool mResultPending = false;

    engine::Node* mField = nullptr;
    engine::Sprite* mFieldPicture = nullptr;
    engine::Sprite* mNetPicture = nullptr;
    engine::Node* mCountdown = nullptr;
    engine::ProgressTimer* mPowerBar = nullptr;
    engine::ui::Button* mPowerButton = nullptr;
    engine::Node* mButtonBar = nullptr;
    std::vector<engine::Sprite*> mWindArrows[2];
    std::vector<engine::Sprite*> mShells;
    rapidjson::Document mScratch;
    // Cleared by the destructor: closures posted to the scheduler check it.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

} // namespace game

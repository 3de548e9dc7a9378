/*
 * Plays the server's side of a fight by answering the client's operations with scripted JSON. The
 * constructor installs one responder per operation; those that touch the fight's state do so under
 * one mutex. The client's requests drive the rounds: doneAndRequestRound starts the next round,
 * repeats the running one or ends the fight, and what follows is handed to pushAfterReply. The
 * private helpers that build messages or advance the fight expect the caller to hold the mutex,
 * which is not recursive, while the public readers lock it themselves. The destructor replaces the
 * responders, since they point back to this object.
 */
#include "fakeserver/FakeFightPlay.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace fakeserver {

namespace {

constexpr const char* SUCC = R"({"result":"succ"})";
// The opponent stays in this row throughout; only its column changes.
constexpr int FIGHT_ROW = 2;
// The column limits hold for both pets, each counted in its own view.
constexpr int MIN_COLUMN = 2;
constexpr int MAX_COLUMN = 7;
constexpr int MAX_ROW = 4;

// Yields an empty string when the value is no object, the member is absent or it is not a string.
// A bare number such as 3 counts as absent too; callers pass the result to atoi, which turns the
// empty string into 0.
std::string text(const rapidjson::Value& object, const char* name) {
    // RapidJSON's FindMember requires an object, and the last entry of a client's path may be
    // something else.
    if (!object.IsObject()) {
        return {};
    }
    auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsString()) {
        return {};
    }
    return member->value.GetString();
}

// The request itself must be a JSON object. The result is a reference into the request or to the
// static empty object, so callers can search it without a check, but must not keep it beyond the
// request.
const rapidjson::Value& contentOf(const rapidjson::Document& request) {
    static const rapidjson::Value empty(rapidjson::kObjectType);
    auto member = request.FindMember("content");
    return member != request.MemberEnd() && member->value.IsObject() ? member->value : empty;
}

// Coordinates travel as strings: grid(5, 2) gives {"x":"5","y":"2"}.
std::string grid(int x, int y) {
    std::string out = R"({"x":")";
    out += std::to_string(x);
    out += R"(","y":")";
    out += std::to_string(y);
    out += R"("})";
    return out;
}

std::string quoted(int value) {
    std::string out = "\"";
    out += std::to_string(value);
    out += "\"";
    return out;
}

} // namespace

FakeFightPlay::FakeFightPlay(FakePetFightServer& server) : FakeFightPlay(server, Options()) {}

// The responders capture this, which is why the class cannot be copied and the destructor has to
// replace them.
FakeFightPlay::FakeFightPlay(FakePetFightServer& server, Options options)
    : mServer(server), mOptions(options) {
    // The request succeeds in either case; without a match the startFight push is simply left out.
    // No lock is needed, as the options do not change after construction.
    mServer.setResponder(MODULE, "requestMatchFight", [this](const rapidjson::Document&) {
        if (mOptions.matchFound) {
            FakePetFightServer::pushAfterReply(
                MODULE,
                R"({"operation":"startFight","opponent_simple_data":{"figure":[{"species":"cat",)"
                R"("type":"hat","id":"2"}],"owner_sex":"2","species":"cat","name":"Rival","level":"7",)"
                R"("owner_name":"Ann","owner_headphoto":{"host":"","name":"ann.png"}}})");
        }
        return std::optional<std::string>(SUCC);
    });
    mServer.setResponder(MODULE, "cancleMatchFight",
                         [](const rapidjson::Document&) { return std::optional<std::string>(SUCC); });
    // Reports the present state, so asking again in mid-fight shows the blood and grids reached so
    // far. Both columns start at 5, which is not the same spot, since each is counted in its pet's
    // own view.
    mServer.setResponder(MODULE, "getPetData", [this](const rapidjson::Document&) {
        std::lock_guard<std::mutex> lock(mMutex);
        std::string reply = R"({"result":"succ","fight_field":"beach","my_pet_fight_data":{"left_blood":)";
        reply += quoted(mMyBlood);
        reply += R"(,"grid":)";
        reply += grid(mMyColumn, mMyRow);
        reply +=
            R"(,"skill":["poison","dizzy"],"prop":["shotgun","bomb"]},"opponent_pet_fight_data":{"left_blood":)";
        reply += quoted(mOpponentBlood);
        reply += R"(,"grid":)";
        reply += grid(mOpponentColumn, FIGHT_ROW);
        reply +=
            R"(,"skill":["rage","coquetry"],"prop":[]},"opponent_pet_base_data":{"base_attack":"20",)"
            R"("base_defend":"10","base_blood":"100","extra_attack":"0","extra_defend":"0","extra_blood":"0",)"
            R"("name":"Rival","level":"7","win_rate":"0.5","title_id":"t1","title_name":"Brave","species":"cat",)"
            R"("figure":[{"species":"cat","type":"hat","id":"2"}],"skill":[{"id":"rage","name":"Rage"},)"
            R"({"id":"coquetry","name":"Charm"}]},"opponent_owner_data":{"sex":"2","name":"Ann",)"
            R"("headphoto":{"host":"","name":"ann.png"}}})";
        return std::optional<std::string>(reply);
    });
    // The order of the tests matters: a finished fight is only acknowledged, an exhausted pet ends
    // it, and only then are round ids compared. A first request with the id "0", or with none,
    // matches the initial mRound of 0 and starts round 1.
    mServer.setResponder(MODULE, "doneAndRequestRound", [this](const rapidjson::Document& request) {
        const int asked = std::atoi(text(contentOf(request), "cur_round_id").c_str());
        std::lock_guard<std::mutex> lock(mMutex);
        if (mOver) {
            return std::optional<std::string>(SUCC);
        }
        // The client's own hits only lower the blood, so its victory is announced here, at the
        // next request.
        if (mMyBlood <= 0 || mOpponentBlood <= 0) {
            finish(mOpponentBlood <= 0, "normal");
        } else if (asked == mRound) {
            nextRound();
        } else {
            // A client behind the server: the running round again.
            FakePetFightServer::pushAfterReply(MODULE, startRoundContent(mRound, mClientsRound));
            // A repeat is recorded as well, so the same id can appear twice in a row, but it does
            // not count as another round fought.
            mRoundsPushed.push_back(mRound);
        }
        return std::optional<std::string>(SUCC);
    });
    // Three hits take the opponent from 100 to 60, 20 and 0; the floor stops the last at 0 instead
    // of -20.
    mServer.setResponder(MODULE, "myPetAttack", [this](const rapidjson::Document&) {
        std::lock_guard<std::mutex> lock(mMutex);
        mOpponentBlood = std::max(0, mOpponentBlood - MY_HIT_DAMAGE);
        std::string reply = R"({"result":"succ",)";
        reply += attackResultBlock();
        reply += "}";
        return std::optional<std::string>(reply);
    });
    // Surrender sets mOver itself and skips finish, so no gameOver push follows and the star
    // change travels in the reply.
    mServer.setResponder(MODULE, "myPetSurrender", [this](const rapidjson::Document&) {
        std::lock_guard<std::mutex> lock(mMutex);
        mOver = true;
        std::string reply = R"({"result":"succ","star_changed":)";
        reply += quoted(STAR_CHANGE_SURRENDER);
        reply += "}";
        return std::optional<std::string>(reply);
    });
    // The client's walk in its own view: its pet stands where the path ends in the rounds that follow.
    mServer.setResponder(MODULE, "myPetMove", [this](const rapidjson::Document& request) {
        const rapidjson::Value& content = contentOf(request);
        auto path = content.FindMember("path");
        // A missing or empty path leaves the pet where it stands; the check for emptiness also
        // keeps Size() - 1 from wrapping round.
        if (path != content.MemberEnd() && path->value.IsArray() && !path->value.Empty()) {
            const rapidjson::Value& last = path->value[path->value.Size() - 1];
            std::lock_guard<std::mutex> lock(mMutex);
            // A path ending at x 9, y 6 puts the pet at column 7, row 4. Unreadable coordinates
            // count as 0 and give column 2, row 0.
            mMyColumn = std::clamp(std::atoi(text(last, "x").c_str()), MIN_COLUMN, MAX_COLUMN);
            mMyRow = std::clamp(std::atoi(text(last, "y").c_str()), 0, MAX_ROW);
        }
        return std::optional<std::string>(SUCC);
    });
    // Answered although the client waits for none of them, so a test can tell when the line is quiet.
    for (const char* accepted :
         {"myPetPressedBegin", "myPetUseSkill", "myPetUseProp", "myPetGiveupAttack", "myPetSpeak"}) {
        mServer.setResponder(MODULE, accepted,
                             [](const rapidjson::Document&) { return std::optional<std::string>(SUCC); });
    }
}

FakeFightPlay::~FakeFightPlay() {
    // This list must name every operation the constructor registers, or a responder would keep a
    // pointer to the destroyed object.
    for (const char* operation :
         {"requestMatchFight", "cancleMatchFight", "getPetData", "doneAndRequestRound", "myPetAttack",
          "myPetSurrender", "myPetMove", "myPetGiveupAttack", "myPetSpeak", "myPetPressedBegin",
          "myPetUseSkill", "myPetUseProp"}) {
        mServer.setResponder(MODULE, operation,
                             [](const rapidjson::Document&) { return std::optional<std::string>(); });
    }
}

// Gives two members without enclosing braces, for the caller to place inside its own object. The
// blood is read here, so damage must be applied first.
std::string FakeFightPlay::attackResultBlock() const {
    std::string out = R"("my_pet":{"left_blood":)";
    out += quoted(mMyBlood);
    out += R"(,"during_attack_active_skill":[],"during_attack_passive_skill":[],"during_attack_prop":[],)"
           R"("after_attack_status":[]},"opponent_pet":{"left_blood":)";
    out += quoted(mOpponentBlood);
    out += R"(,"during_attack_active_skill":[],"during_attack_passive_skill":[],"during_attack_prop":[],)"
           R"("after_attack_status":[]})";
    return out;
}

// The id and the turn are parameters so that an old round can be imitated; blood and grids are
// still the current ones.
std::string FakeFightPlay::startRoundContent(int roundId, bool clientsRound) const {
    std::string out = R"({"operation":"startRound","cur_round_id":)";
    out += quoted(roundId);
    out += R"(,"is_my_round":")";
    out += clientsRound ? "true" : "false";
    out += R"(","remain_second":)";
    out += quoted(ROUND_SECONDS);
    // With the default wind of 2 the client reads "2" in its own rounds and "-2" in the
    // opponent's.
    out += R"(,"wind_level":)";
    // The wind's sign is relative to the thrower.
    out += quoted(clientsRound ? mOptions.wind : -mOptions.wind);
    out += R"(,"my_pet":{"grid":)";
    out += grid(mMyColumn, mMyRow);
    out += R"(,"left_blood":)";
    out += quoted(mMyBlood);
    out += R"(,"passive_skill":[],"status":[],"using_prop":""},"opponent_pet":{"grid":)";
    out += grid(mOpponentColumn, FIGHT_ROW);
    out += R"(,"left_blood":)";
    out += quoted(mOpponentBlood);
    out += R"(,"passive_skill":[],"status":[],"using_prop":""}})";
    return out;
}

void FakeFightPlay::nextRound() {
    ++mRound;
    ++mRoundsFought;
    // Only round 1 looks at the option; after that the turns alternate.
    mClientsRound = mRound == 1 ? mOptions.clientFirst : !mClientsRound;
    FakePetFightServer::pushAfterReply(MODULE, startRoundContent(mRound, mClientsRound));
    mRoundsPushed.push_back(mRound);
    if (mClientsRound) {
        return;
    }
    // The scripted opponent steps one grid towards the net and throws at once.
    const int from = mOpponentColumn;
    // Starting from 5, the opponent reaches 4, 3 and 2 in its successive rounds and then stays, so
    // its path holds the same grid twice.
    mOpponentColumn = std::clamp(mOpponentColumn - 1, MIN_COLUMN, MAX_COLUMN);
    std::string move = R"({"operation":"opponentPetMove","cur_round_id":)";
    move += quoted(mRound);
    move += R"(,"path":[)";
    move += grid(from, FIGHT_ROW);
    move += ",";
    move += grid(mOpponentColumn, FIGHT_ROW);
    move += "]}";
    FakePetFightServer::pushAfterReply(MODULE, move);
    // The damage comes before attackResultBlock so that the push shows the blood left after the
    // throw.
    if (mOptions.opponentHits) {
        mMyBlood = std::max(0, mMyBlood - OPPONENT_HIT_DAMAGE);
    }
    std::string attack = R"({"operation":"opponentPetAttack","cur_round_id":)";
    attack += quoted(mRound);
    attack += R"(,"grid":)";
    attack += grid(mOpponentColumn, FIGHT_ROW);
    attack += R"(,"force":"55","hit_percentage":)";
    attack += quoted(mOptions.opponentHits ? 100 : 0);
    attack += ",";
    attack += attackResultBlock();
    attack += "}";
    FakePetFightServer::pushAfterReply(MODULE, attack);
    // A loss ends the fight at once, with gameOver queued behind the attack that caused it.
    if (mMyBlood <= 0) {
        finish(false, "normal");
    }
}

void FakeFightPlay::finish(bool clientWon, const char* condition) {
    mOver = true;
    std::string over = R"({"operation":"gameOver","is_my_pet_succ":")";
    over += clientWon ? "true" : "false";
    over += R"(","condition":")";
    over += condition;
    // Award and balance are the same for a win and a loss; only the winner flag and the sign of
    // the star change differ.
    over += R"(","award":{"type":"candy","number":)";
    over += quoted(AWARD_CANDY);
    over += R"(},"balance":{"candy":)";
    over += quoted(CANDY_AFTER_AWARD);
    over += R"(,"diamond":"20"},"star_changed":)";
    over += quoted(clientWon ? STAR_CHANGE_WIN : -STAR_CHANGE_WIN);
    over += R"(,"round_number":)";
    over += quoted(mRoundsFought);
    over += "}";
    FakePetFightServer::pushAfterReply(MODULE, over);
}

// Index of the newest connection. Without any it gives 0, because subtracting 1 from an unsigned 0
// would wrap to a huge index.
size_t FakeFightPlay::lastConnection() const {
    const size_t count = mServer.connectionCount();
    return count == 0 ? 0 : count - 1;
}

void FakeFightPlay::pushStaleRound(int roundId) {
    std::string content;
    {
        // The lock covers only the building of the message, so the mutex is free again when the
        // server is called. Neither mRound nor mRoundsPushed changes.
        std::lock_guard<std::mutex> lock(mMutex);
        content = startRoundContent(roundId, mClientsRound);
    }
    mServer.push(lastConnection(), MODULE, content);
}

// Sent under another module name and without touching this fight's state, so isOver stays as it
// was. The award of 999 differs from AWARD_CANDY, which lets a test tell the two apart.
void FakeFightPlay::pushGameOverOfOtherFight() {
    mServer.push(
        lastConnection(), "fight_honey",
        R"({"operation":"gameOver","is_my_pet_succ":"true","condition":"normal","award":{"type":"candy",)"
        R"("number":"999"},"balance":{"candy":"9999","diamond":"0"}})");
}

int FakeFightPlay::currentRound() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mRound;
}

int FakeFightPlay::myBlood() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mMyBlood;
}

int FakeFightPlay::opponentBlood() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mOpponentBlood;
}

// Also true after a surrender, although no gameOver was pushed then.
bool FakeFightPlay::isOver() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mOver;
}

// Returns a copy made under the lock, so a test can go through it while further rounds are added.
std::vector<int> FakeFightPlay::roundsPushed() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mRoundsPushed;
}

} // namespace fakeserver

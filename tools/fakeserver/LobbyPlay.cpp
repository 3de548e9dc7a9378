/*
 * Answers the lobby requests of the game client from one LobbyWorld, on top of a
 * FakePetFightServer. The constructor registers a builder function for each pair of module and
 * operation; a builder reads or changes the world and returns the reply's content as JSON text.
 * Requests arrive on the server's reader threads, so the world and the held replies sit in a
 * shared State behind one mutex. A reply whose operation is on hold is queued in its full envelope
 * instead of being sent, until releaseHeld() writes it out.
 */
#include "fakeserver/LobbyPlay.h"

#include "petfight/net/Protocol.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <utility>

namespace fakeserver {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

std::string text(int value) {
    return std::to_string(value);
}

std::string member(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) {
        return {};
    }
    auto found = object.FindMember(name);
    // A missing or non-string member reads as an empty string, which the callers that expect a
    // number turn into 0 through atoi.
    return found != object.MemberEnd() && found->value.IsString() ? found->value.GetString() : std::string();
}

void pair(Writer& writer, const char* key, const std::string& value) {
    writer.Key(key);
    // Numbers and flags pass through here as text too, so a level of 5 is sent as "5", not as a
    // bare number.
    writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}

std::string finish(rapidjson::StringBuffer& buffer) {
    return std::string(buffer.GetString(), buffer.GetSize());
}

// A "succ" reply whose other members the body writes.
std::string succ(const std::function<void(Writer&)>& body) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    pair(writer, game::Protocol::RESULT, LobbyPlay::SUCC);
    // The object is already open and the result written, so the body must add whole key and value
    // pairs and close whatever it opens itself.
    body(writer);
    writer.EndObject();
    return finish(buffer);
}

void balance(Writer& writer, const LobbyWorld& world) {
    // Nested under its own key for the purchase replies; getBalance() below writes the same two
    // numbers directly at the top level.
    writer.Key("balance");
    writer.StartObject();
    pair(writer, "candy", text(world.candy));
    pair(writer, "diamond", text(world.diamond));
    writer.EndObject();
}

std::string simple(const std::string& result) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    pair(writer, game::Protocol::RESULT, result);
    writer.EndObject();
    return finish(buffer);
}

std::string refusal(const std::string& reason) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    pair(writer, game::Protocol::RESULT, "fail");
    pair(writer, game::Protocol::REASON, reason);
    writer.EndObject();
    return finish(buffer);
}

std::string verifyVersion(LobbyWorld& world, const rapidjson::Value&) {
    return succ([&](Writer& writer) {
        pair(writer, "can_play", world.canPlay ? "true" : "false");
        writer.Key("update_resource_list");
        writer.StartArray();
        // Lists whatever packages the world holds; offerPackage() adds to them, and an empty list
        // still gives an empty array.
        for (const auto& package : world.packages) {
            writer.StartObject();
            pair(writer, "host", package.host);
            pair(writer, "name", package.name);
            pair(writer, "resource_version_id", text(package.resourceVersionId));
            pair(writer, "size", package.size);
            writer.EndObject();
        }
        writer.EndArray();
    });
}

std::string login(LobbyWorld& world, const rapidjson::Value&) {
    return LobbyPlay::loginReply(world);
}

std::string heartBeat(LobbyWorld&, const rapidjson::Value&) {
    return simple(LobbyPlay::SUCC);
}

void info(Writer& writer, const char* key, const std::string& name) {
    writer.Key(key);
    writer.StartObject();
    pair(writer, "name", name);
    // The portrait members are present but empty for both players.
    pair(writer, "portrait_host", "");
    pair(writer, "portrait_name", "");
    writer.EndObject();
}

std::string userInfo(LobbyWorld& world, const rapidjson::Value&) {
    return succ([&](Writer& writer) {
        info(writer, "my_info", world.myName);
        info(writer, "spouse_info", world.spouseName);
        writer.Key("energy");
        writer.StartObject();
        pair(writer, "number", text(world.energy));
        pair(writer, "recover_seconds", text(world.recoverSeconds));
        writer.EndObject();
    });
}

std::string getBalance(LobbyWorld& world, const rapidjson::Value&) {
    return succ([&](Writer& writer) {
        pair(writer, "candy", text(world.candy));
        pair(writer, "diamond", text(world.diamond));
    });
}

void record(Writer& writer, const char* key, int total, int wins, int honeyTotal, int honeyWins) {
    writer.Key(key);
    writer.StartObject();
    pair(writer, "1Pvs1P_total", text(total));
    pair(writer, "1Pvs1P_win", text(wins));
    pair(writer, "honey_total", text(honeyTotal));
    pair(writer, "honey_win", text(honeyWins));
    writer.EndObject();
}

std::string fightRecord(LobbyWorld& world, const rapidjson::Value&) {
    return succ([&](Writer& writer) {
        // Both records share honeyTotal, because the couple plays those fights together; only the
        // wins differ.
        record(writer, "my_data", world.myTotal, world.myWins, world.honeyTotal, world.myHoneyWins);
        record(writer, "spouse_data", world.spouseTotal, world.spouseWins, world.honeyTotal,
               world.spouseHoneyWins);
    });
}

std::string emptyList(const char* key) {
    return succ([&](Writer& writer) {
        writer.Key(key);
        writer.StartArray();
        writer.EndArray();
    });
}

std::string propList(LobbyWorld&, const rapidjson::Value&) {
    return emptyList("prop_list");
}

std::string userPropList(LobbyWorld&, const rapidjson::Value&) {
    return emptyList("user_prop_list");
}

std::string newsList(LobbyWorld& world, const rapidjson::Value& content) {
    const std::string after = member(content, "max_date");
    return succ([&](Writer& writer) {
        writer.Key("news_list");
        writer.StartArray();
        for (const auto& news : world.news) {
            // Dates are compared as text, so they must be in a form that sorts in time order. An
            // item dated exactly max_date is left out. With no max_date in the request, after is
            // empty and each item that has a date is sent.
            if (news.date <= after) {
                continue;
            }
            writer.StartObject();
            pair(writer, "date", news.date);
            pair(writer, "title", news.title);
            pair(writer, "content", news.content);
            pair(writer, "type", news.type);
            pair(writer, "has_received_award", news.hasReceivedAward ? "true" : "false");
            writer.EndObject();
        }
        writer.EndArray();
    });
}

// The list rows and the player's own row share this shape, and here too figure is an empty array
// and the title members are empty strings.
void rankRow(Writer& writer, const LobbyWorld::Rank& rank) {
    writer.StartObject();
    pair(writer, "rank", text(rank.rank));
    pair(writer, "species", rank.species);
    writer.Key("figure");
    writer.StartArray();
    writer.EndArray();
    pair(writer, "pet_name", rank.petName);
    pair(writer, "title_id", "");
    pair(writer, "title_name", "");
    pair(writer, "pet_level", text(rank.level));
    pair(writer, "score", text(rank.score));
    writer.EndObject();
}

std::string rankList(LobbyWorld& world, const rapidjson::Value&) {
    return succ([&](Writer& writer) {
        writer.Key("rank_list");
        writer.StartArray();
        for (const auto& rank : world.ranks) {
            rankRow(writer, rank);
        }
        writer.EndArray();
        writer.Key("my_rank");
        // The values are positional: rank, species, pet name, level and score. The player's own
        // score is sent as 0.
        rankRow(writer, {world.myRank, world.species, world.petName, world.level, 0});
        pair(writer, "has_award", world.hasAward ? "true" : "false");
    });
}

std::string buyEnergy(LobbyWorld& world, const rapidjson::Value& content) {
    // Text that is not a number, or a negative one, becomes 0. Such a purchase costs nothing and
    // still gets a success reply with the unchanged balance.
    const int number = std::max(0, std::atoi(member(content, "number").c_str()));
    // A scripted refusal comes before the balance check, so its reason is reported even when the
    // player could not have paid.
    if (!world.purchaseRefusal.empty()) {
        return refusal(world.purchaseRefusal);
    }
    // Having exactly the price is enough: with candy for three units, buying three leaves 0 and
    // adds 3 energy. Both refusals return before the world is touched.
    if (world.candy < number * LobbyWorld::ENERGY_PRICE) {
        return refusal(LobbyPlay::BALANCE_NOT_ENOUGH);
    }
    world.candy -= number * LobbyWorld::ENERGY_PRICE;
    world.energy += number;
    return succ([&](Writer& writer) { balance(writer, world); });
}

std::string hasCharged(LobbyWorld& world, const rapidjson::Value&) {
    return succ([&](Writer& writer) {
        pair(writer, "has_charged_diamond", world.hasChargedDiamond ? "true" : "false");
    });
}

// Twenty candy per diamond, with a bonus on the larger offers as the client's table shows.
int candyFor(int diamonds) {
    // The bonus is what exceeds the plain rate: 200 diamonds would give 4000 candy and give 4300
    // here, while 50 give exactly 1000.
    static const std::pair<int, int> offers[] = {{50, 1000},  {100, 2100},  {200, 4300},
                                                 {400, 8700}, {600, 13100}, {800, 17500}};
    for (const auto& [diamond, candy] : offers) {
        if (diamond == diamonds) {
            return candy;
        }
    }
    // Only exact amounts match an offer, so 150 diamonds give 3000 candy with no bonus, less than
    // the offers for 100 and 50 give together.
    return diamonds * 20;
}

std::string transfer(LobbyWorld& world, const rapidjson::Value& content) {
    const int diamonds = std::max(0, std::atoi(member(content, "number_of_diamond").c_str()));
    if (!world.purchaseRefusal.empty()) {
        return refusal(world.purchaseRefusal);
    }
    // Follows the same order as buyEnergy(): scripted refusal, then balance, then the change.
    // Holding 100 diamonds and moving 100 leaves 0 and adds 2100 candy.
    if (world.diamond < diamonds) {
        return refusal(LobbyPlay::BALANCE_NOT_ENOUGH);
    }
    world.diamond -= diamonds;
    world.candy += candyFor(diamonds);
    return succ([&](Writer& writer) { balance(writer, world); });
}

std::string receiveAward(LobbyWorld& world, const rapidjson::Value& content) {
    const std::string date = member(content, "date");
    for (auto& news : world.news) {
        // The date serves as the item's key. Marking the item makes a second claim for it fail,
        // unless another unclaimed item has the same date.
        if (news.date == date && !news.hasReceivedAward && !world.newsAwardRefused) {
            news.hasReceivedAward = true;
            return simple(LobbyPlay::SUCC);
        }
    }
    // An unknown date, a claimed award and a scripted refusal all end here, with a bare result and
    // no reason member.
    return simple("server_exception");
}

std::string isInviting(LobbyWorld& world, const rapidjson::Value&) {
    return succ([&](Writer& writer) {
        pair(writer, "is_inviting", world.isInviting ? "true" : "false");
        pair(writer, "opponent_status", world.opponentStatus);
    });
}

std::string plainSucc(LobbyWorld&, const rapidjson::Value&) {
    return simple(LobbyPlay::SUCC);
}

// Purchases without a price of their own here: they succeed unless the world refuses them.
std::string refusable(LobbyWorld& world, const rapidjson::Value&) {
    return world.purchaseRefusal.empty() ? simple(LobbyPlay::SUCC) : refusal(world.purchaseRefusal);
}

std::string envelope(const std::string& pckId, const std::string& module, const std::string& content) {
    // The pieces are joined as they are, without JSON escaping, so id and module must hold no
    // quote or backslash, and content must be complete JSON text.
    std::string body = "{\"pck_id\":\"";
    body += pckId;
    body += "\",\"module\":\"";
    body += module;
    body += "\",\"content\":";
    body += content;
    body += "}";
    return body;
}

} // namespace

// The mutex guards the three members after it. The registered responders share ownership, so the
// state lives as long as the server keeps them, even after the LobbyPlay object is gone.
struct LobbyPlay::State {
    std::mutex mutex;
    LobbyWorld world;
    std::set<std::string> held;
    std::deque<std::string> heldReplies;
};

LobbyPlay::LobbyPlay(FakePetFightServer& server) : mServer(server), mState(std::make_shared<State>()) {
    // Each line ties one request to its builder. Requests outside this table get no reply from
    // here.
    answer(game::GAME_VERIFY_VERSION, "verifyVersion", verifyVersion);
    answer(game::GAME_MAIN, "login", login);
    answer(game::GAME_MAIN, "heartBeat", heartBeat);
    answer(game::GAME_MAIN, "logout", plainSucc);
    answer(game::GAME_MAIN, "getUserInfo", userInfo);
    answer(game::GAME_MAIN, "getBalance", getBalance);
    answer(game::GAME_MAIN, "getFightRecord", fightRecord);
    answer(game::GAME_MAIN, "getUserPropList", userPropList);
    answer(game::GAME_MALL, "getPropList", propList);
    answer(game::GAME_NEWS, "getNewsList", newsList);
    answer(game::GAME_RANK, "getRankList", rankList);
    answer(game::GAME_MALL, "buyEnergy", buyEnergy);
    answer(game::GAME_MALL, "getHasChargedDiamond", hasCharged);
    answer(game::GAME_MALL, "transferDiamondToCandy", transfer);
    answer(game::GAME_NEWS, "receiveAwardForNews", receiveAward);
    answer(game::GAME_FIGHT_HONEY, "isOpponentInvitingMe", isInviting);
    answer(game::GAME_FIGHT_HONEY, "respondInvitation", plainSucc);
    answer(game::GAME_MALL, "buyProp", refusable);
    answer(game::GAME_MAIN, "resetSkill", refusable);
}

void LobbyPlay::answer(const char* module, const char* operation,
                       std::string (*build)(LobbyWorld& world, const rapidjson::Value& content)) {
    // The responder captures this pointer and copies of the names, not the LobbyPlay object, so it
    // does not depend on that object's lifetime.
    std::shared_ptr<State> state = mState;
    std::string name = operation;
    std::string moduleName = module;
    mServer.setResponder(
        module, operation,
        [state, name, moduleName, build](const rapidjson::Document& request) -> std::optional<std::string> {
            std::lock_guard<std::mutex> lock(state->mutex);
            // The server calls a responder only after it has found a content member, so this
            // lookup has something to return. The builder runs even for a held operation: a held
            // purchase changes the world at once, and its reply shows the balance of that moment,
            // not of the release.
            std::string content = build(state->world, request[game::Protocol::CONTENT]);
            if (state->held.count(name) == 0) {
                return content;
            }
            // The envelope is built now because the id the client matches on is known only from
            // this request.
            state->heldReplies.push_back(
                envelope(member(request, game::Protocol::PCK_ID), moduleName, content));
            // An empty result makes the server write no reply of its own.
            return std::nullopt;
        });
}

void LobbyPlay::setWorld(const LobbyWorld& world) {
    std::lock_guard<std::mutex> lock(mState->mutex);
    // Replaces the whole world, its packages included, so offers made earlier with offerPackage()
    // vanish from the version reply unless the new world carries them.
    mState->world = world;
}

LobbyWorld LobbyPlay::world() const {
    std::lock_guard<std::mutex> lock(mState->mutex);
    // Returns a copy; changes made by later requests do not show in it.
    return mState->world;
}

void LobbyPlay::hold(const std::string& operation, bool held) {
    std::lock_guard<std::mutex> lock(mState->mutex);
    if (held) {
        // Matches by operation name alone, whatever the module. Ending a hold affects new requests
        // only; replies already queued stay there until releaseHeld().
        mState->held.insert(operation);
    } else {
        mState->held.erase(operation);
    }
}

size_t LobbyPlay::releaseHeld(size_t connection) {
    std::deque<std::string> replies;
    {
        std::lock_guard<std::mutex> lock(mState->mutex);
        // Emptying the queue under the lock and sending after it lets readers go on answering
        // meanwhile. A reply that cannot be sent is not put back.
        replies.swap(mState->heldReplies);
    }
    size_t sent = 0;
    for (const auto& body : replies) {
        // Replies go out in the order they were held, all to the given connection, whichever one
        // asked. The result counts the successful sends, so three held replies to a closed
        // connection give 0.
        sent += mServer.sendBody(connection, body) ? 1 : 0;
    }
    return sent;
}

size_t LobbyPlay::heldCount() const {
    std::lock_guard<std::mutex> lock(mState->mutex);
    // The server records a frame before it runs the responder, so a request may show up in
    // frames() slightly earlier than in this count.
    return mState->heldReplies.size();
}

bool LobbyPlay::offerPackage(const std::string& name, const std::string& bytes, int resourceVersionId) {
    if (!mPackages) {
        // The file server is created with the first offer and shared by later ones, so its limited
        // lifetime starts counting here.
        mPackages = std::make_unique<FakeHttpServer>();
    }
    const std::string base = mPackages->baseUrl();
    if (base.empty()) {
        return false;
    }
    std::string path = "/";
    path += name;
    // The base address ends in a slash and is sent as the host, so host plus name leads to this
    // path. The body is registered before the package is listed, so a client cannot learn of it
    // too early.
    mPackages->setBody(path, bytes);
    char megabytes[32];
    // The size is sent as text in megabytes with two decimals: 1572864 bytes become "1.50", and a
    // file of 1024 bytes shows as "0.00".
    std::snprintf(megabytes, sizeof(megabytes), "%.2f",
                  static_cast<double>(bytes.size()) / (1024.0 * 1024.0));
    std::lock_guard<std::mutex> lock(mState->mutex);
    mState->world.packages.push_back({base, name, resourceVersionId, megabytes});
    return true;
}

std::string LobbyPlay::loginReply(const LobbyWorld& world) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    // A scripted failure ends the reply after result and reason, with none of the pet, account or
    // energy data.
    if (world.loginResult != SUCC) {
        pair(writer, game::Protocol::RESULT, world.loginResult);
        pair(writer, game::Protocol::REASON, world.loginReason);
        writer.EndObject();
        return finish(buffer);
    }
    pair(writer, game::Protocol::RESULT, SUCC);
    pair(writer, "cur_module", world.curModule);
    writer.Key("pet_base_data");
    writer.StartObject();
    // The base and extra values are fixed and do not follow the world's level.
    pair(writer, "base_attack", "30");
    pair(writer, "base_defend", "20");
    // The fight's full blood, as the fight data of a random match give it.
    pair(writer, "base_blood", "90");
    pair(writer, "extra_attack", "5");
    pair(writer, "extra_defend", "3");
    pair(writer, "extra_blood", "10");
    pair(writer, "level", text(world.level));
    pair(writer, "name", world.petName);
    pair(writer, "species", world.species);
    pair(writer, "title_id", "");
    pair(writer, "title_name", "");
    writer.Key("figure");
    writer.StartArray();
    writer.EndArray();
    writer.Key("skill");
    writer.StartArray();
    for (const auto& skill : world.skills) {
        writer.StartObject();
        // A skill is known here by its id alone, which also serves as its name.
        pair(writer, "id", skill);
        pair(writer, "name", skill);
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    writer.Key("account_data");
    writer.StartObject();
    // Read from the same world fields that the purchases change, so a login after a purchase shows
    // the new balance.
    pair(writer, "candy", text(world.candy));
    pair(writer, "diamond", text(world.diamond));
    writer.EndObject();
    writer.Key("energy");
    writer.StartObject();
    pair(writer, "number", text(world.energy));
    pair(writer, "recover_seconds", text(world.recoverSeconds));
    writer.EndObject();
    writer.EndObject();
    return finish(buffer);
}

} // namespace fakeserver

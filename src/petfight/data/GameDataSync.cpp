/*
 * Asks the server for each kind of game data and writes the replies into the holders of
 * GameManager. A sync method builds the fields its request needs, request() adds the operation
 * name and sends, and a successful reply goes to the matching apply function, which reads it
 * through the small helpers at the top. The mall, news and ranking requests carry a time or date
 * taken from a holder that their apply function updates, so one reply shapes the next request.
 * Those three are also saved to the cache before their subject is notified.
 */
#include "petfight/data/GameDataSync.h"

#include "common/JsonReader.h"
#include "common/JsonUtils.h"
#include "common/StringUtils.h"
#include "petfight/data/GameManager.h"
#include "petfight/net/Protocol.h"

#include <engine/Log.h>

#include <string>
#include <vector>

namespace game {
namespace {

using Sync = GameDataSync;
using tivoro::jsonValueToString;

// An absent field also comes out as a number, so a caller that must tell the two apart asks
// JsonReader::has first, as readRankItem does for the rank.
int numberOf(const rapidjson::Value& value, const char* key) {
    return stringToInt(JsonReader::stringOr(value, key));
}

// Only the exact text "true" counts; "True", "1" and an empty text are all false.
bool flagOf(const rapidjson::Value& value, const char* key) {
    return JsonReader::stringOr(value, key) == Sync::TRUE_TEXT;
}

// The elements of an array member that are objects, at most limit of them (a cut is logged).
std::vector<const rapidjson::Value*> rowsOf(const rapidjson::Value& value, const char* key, size_t limit) {
    // The pointers lead into the reply itself and hold only while it lives, so the apply functions
    // copy what they keep before they return.
    std::vector<const rapidjson::Value*> rows;
    const rapidjson::Value* member = JsonReader::findArray(value, key);
    // A missing list looks like an empty one to the caller, which is why applyPropList tests for
    // the member before it calls this.
    if (member == nullptr) {
        return rows;
    }
    const auto& array = member->GetArray();
    if (array.Size() > limit) {
        engine::log(Sync::LOG_ROWS_CUT, key, static_cast<unsigned>(array.Size()),
                    static_cast<unsigned>(limit));
    }
    for (const auto& element : array) {
        // The limit counts the objects kept, not the elements seen: with a limit of 2, an array of
        // object, number, object still gives both objects.
        if (rows.size() == limit) {
            break;
        }
        if (element.IsObject()) {
            rows.push_back(&element);
        }
    }
    return rows;
}

void setInt(IntSubject& subject, int value) {
    // The old value has to be moved before it is overwritten: with 50 held and 80 arriving, the
    // subject ends with 50 as previous and 80 as current. A second 80 makes both 80.
    subject.mPreviousValue = subject.mValue;
    subject.mValue = value;
}

void readInfo(const rapidjson::Value& info, GameUserInfo::Info& target) {
    target.name = JsonReader::stringOr(info, Sync::NAME);
    target.portraitHost = JsonReader::stringOr(info, Sync::PORTRAIT_HOST);
    target.portraitFileName = JsonReader::stringOr(info, Sync::PORTRAIT_NAME);
}

FightRecordSubject::Record readRecord(const rapidjson::Value& data) {
    FightRecordSubject::Record record;
    record.total_1Pvs1P = numberOf(data, Sync::TOTAL_1Pvs1P);
    record.win_1Pvs1P = numberOf(data, Sync::WIN_1Pvs1P);
    record.total_honey = numberOf(data, Sync::TOTAL_HONEY);
    record.win_honey = numberOf(data, Sync::WIN_HONEY);
    return record;
}

// Serves the rows of the ranking as well as my own entry, so both follow the same rule for a
// missing rank.
RankListSubject::Item readRankItem(const rapidjson::Value& row) {
    RankListSubject::Item item;
    item.rank =
        JsonReader::has(row, Sync::RANK) ? numberOf(row, Sync::RANK) : RankListSubject::Item::RANK_NEVER_PLAY;
    item.species = JsonReader::stringOr(row, Sync::SPECIES);
    // The figure is kept as JSON text, not parsed here; anything but an array leaves the item's
    // default in place.
    if (const rapidjson::Value* figure = JsonReader::findArray(row, Sync::FIGURE)) {
        item.figureJson = jsonValueToString(*figure);
    }
    item.petName = JsonReader::stringOr(row, Sync::PET_NAME);
    item.titleId = JsonReader::stringOr(row, Sync::TITLE_ID);
    item.titleName = JsonReader::stringOr(row, Sync::TITLE_NAME);
    item.petLevel = numberOf(row, Sync::PET_LEVEL);
    item.score = numberOf(row, Sync::SCORE);
    return item;
}

void applyUserInfo(const rapidjson::Value& content) {
    GameManager* manager = GameManager::getInstance();
    readInfo(JsonReader::objectOr(content, Sync::MY_INFO), manager->getUserInfo().mMe);
    readInfo(JsonReader::objectOr(content, Sync::SPOUSE_INFO), manager->getUserInfo().mSpouse);
    // A reply without energy leaves the held number and countdown alone and does not notify.
    if (JsonReader::has(content, Sync::ENERGY)) {
        const rapidjson::Value& energy = JsonReader::objectOr(content, Sync::ENERGY);
        manager->getEnergy().mEnergy = numberOf(energy, Sync::ENERGY_NUMBER);
        manager->getEnergy().setRemainSecond(numberOf(energy, Sync::ENERGY_RECOVER_SECONDS));
        manager->getEnergy().notify();
    }
}

void applyBalance(const rapidjson::Value& content) {
    GameManager* manager = GameManager::getInstance();
    // Both amounts are written before either subject is notified, so code that reacts to the candy
    // already finds the new diamond count.
    setInt(manager->getCandy(), numberOf(content, Sync::CANDY));
    setInt(manager->getDiamond(), numberOf(content, Sync::DIAMOND));
    manager->getCandy().notify();
    manager->getDiamond().notify();
}

void applyFightRecord(const rapidjson::Value& content) {
    FightRecordSubject& records = GameManager::getInstance()->getFightRecord();
    records.mMyRecord = readRecord(JsonReader::objectOr(content, Sync::MY_DATA));
    records.mSpouseRecord = readRecord(JsonReader::objectOr(content, Sync::SPOUSE_DATA));
    records.notify();
}

void applyPropList(const rapidjson::Value& content) {
    // Without a list the held catalogue and its last-modify time stay as they are, so the next
    // request sends the same time again.
    if (!JsonReader::has(content, Sync::PROP_LIST)) {
        return;
    }
    GameMallSubject& mall = GameManager::getInstance()->getMall();
    std::vector<GameMallSubject::Item> items;
    for (const rapidjson::Value* row : rowsOf(content, Sync::PROP_LIST, Sync::MAX_PROP_ROWS)) {
        GameMallSubject::Item item;
        item.id = JsonReader::stringOr(*row, Sync::ID);
        item.name = JsonReader::stringOr(*row, Sync::NAME);
        item.description = JsonReader::stringOr(*row, Sync::DESCRIPTION);
        item.price = numberOf(*row, Sync::PRICE);
        item.priceType =
            GameMallSubject::Item::stringToPriceType(JsonReader::stringOr(*row, Sync::PRICE_TYPE));
        item.isOnSale = flagOf(*row, Sync::ON_SALE);
        item.saleState = JsonReader::stringOr(*row, Sync::SALE_STATE);
        item.ownNum = mall.getItem(item.id).ownNum;
        items.push_back(item);
    }
    mall.clearAllItem();
    for (const auto& item : items) {
        mall.addItem(item);
    }
    // Set before the save, since the database stores the time together with the items;
    // syncMallPropList sends it back with the next request.
    mall.mLastModifyTime = numberOf(content, Sync::LAST_MODIFY_TIME);
    mall.saveToDB();
    mall.notify();
}

void applyUserPropList(const rapidjson::Value& content) {
    GameMallSubject& mall = GameManager::getInstance()->getMall();
    // Counts are reset first because the reply names only some props: with A at 2 and B at 1, a
    // reply naming just B with 3 leaves A at 0 and B at 3. setItemOwnNum adds and removes no
    // entry, so it can run inside this loop.
    for (const auto& item : mall.getAllItem()) {
        mall.setItemOwnNum(item.id, 0);
    }
    for (const rapidjson::Value* row : rowsOf(content, Sync::USER_PROP_LIST, Sync::MAX_PROP_ROWS)) {
        // A prop missing from the catalogue is passed over, so the counts only land once the
        // catalogue is held.
        mall.setItemOwnNum(JsonReader::stringOr(*row, Sync::ID), numberOf(*row, Sync::NUMBER));
    }
    mall.notify();
}

// Merges the rows into the held news instead of clearing first as applyPropList does, because the
// request names the newest date already held.
void applyNewsList(const rapidjson::Value& content) {
    NewsSubject& news = GameManager::getInstance()->getNews();
    for (const rapidjson::Value* row : rowsOf(content, Sync::NEWS_LIST, Sync::MAX_NEWS_ROWS)) {
        NewsSubject::Item item;
        item.date = JsonReader::stringOr(*row, Sync::DATE);
        // The date is the key a news item is looked up by, so a row without one cannot be stored.
        if (item.date.empty()) {
            continue;
        }
        item.title = JsonReader::stringOr(*row, Sync::TITLE);
        item.content = JsonReader::stringOr(*row, Sync::CONTENT);
        item.type = JsonReader::stringOr(*row, Sync::TYPE);
        item.hasReceivedAward = flagOf(*row, Sync::HAS_RECEIVED_AWARD);
        // A news already held keeps whether it was read here.
        item.isReadLocally =
            news.getItem(item.date).date == item.date && news.getItem(item.date).isReadLocally;
        news.addItem(item);
    }
    news.saveToDB();
    news.notify();
}

void applyRankList(const rapidjson::Value& content) {
    GameManager* manager = GameManager::getInstance();
    RankListSubject& ranks = manager->getRankList();
    std::vector<RankListSubject::Item> items;
    for (const rapidjson::Value* row : rowsOf(content, Sync::RANK_LIST, Sync::MAX_RANK_ROWS)) {
        items.push_back(readRankItem(*row));
    }
    ranks.setAllItem(items);
    // Written before saveToDB, as the cache stores my entry along with the list.
    ranks.mMyItem = readRankItem(JsonReader::objectOr(content, Sync::MY_RANK));
    ranks.mHasAward = flagOf(content, Sync::HAS_AWARD);
    const rapidjson::Value* awards = JsonReader::findArray(content, Sync::AWARD_LIST);
    // An absent award list empties the held one, unlike the explanation below, which is kept when
    // the reply has none.
    ranks.mAwardListJson = awards != nullptr ? jsonValueToString(*awards) : std::string();
    const rapidjson::Value* desc = JsonReader::find(content, Sync::AWARD_DESC);
    // Text and time are replaced together or not at all, so the time syncRankList sends belongs to
    // the text that is held.
    if (desc != nullptr && !desc->IsNull()) {
        RankAwardDescSubject& awardDesc = manager->getRankAwardDesc();
        awardDesc.setDescJsonStr(jsonValueToString(*desc));
        awardDesc.setLastModifyTime(numberOf(content, Sync::AWARD_DESC_LAST_MODIFY_TIME));
        awardDesc.notify();
    }
    ranks.saveToDB();
    ranks.notify();
}

} // namespace

void GameDataSync::request(const char* module, const char* operation, rapidjson::Value& content,
                           Apply apply) {
    rapidjson::Document document(rapidjson::kObjectType);
    auto& allocator = document.GetAllocator();
    // AddMember does not look for duplicates, so the caller's fields must not use the operation's
    // own key. StringRef copies nothing; the operation must be a constant that outlives the reply,
    // as the callback logs it too.
    document.AddMember(rapidjson::StringRef(Protocol::OPERATION), rapidjson::StringRef(operation), allocator);
    for (auto& member : content.GetObject()) {
        // Name and value are copied with this document's allocator, because the caller's fields
        // belong to another one that ends with the sync method.
        document.AddMember(rapidjson::Value(member.name, allocator),
                           rapidjson::Value(member.value, allocator), allocator);
    }
    mHelper.sendMessage(
        module, document,
        [operation, apply](const rapidjson::Value& reply) {
            const std::string result = JsonReader::stringOr(reply, Protocol::RESULT);
            // The check sits here once for all requests, so the apply functions can take their
            // content as a successful reply.
            if (result != RESULT_SUCC) {
                engine::log(LOG_FAILED, operation, result.c_str());
                return;
            }
            apply(reply);
        },
        nullptr, 0);
}

void GameDataSync::request(const char* module, const char* operation, Apply apply) {
    // An empty object rather than a null value, since the other overload walks its members; it
    // needs a name to bind to a non-const reference.
    rapidjson::Value none(rapidjson::kObjectType);
    request(module, operation, none, apply);
}

void GameDataSync::syncUserInfo() {
    request(GAME_MAIN, OPERATION_GET_USER_INFO, applyUserInfo);
}

void GameDataSync::syncBalance() {
    request(GAME_MAIN, OPERATION_GET_BALANCE, applyBalance);
}

void GameDataSync::applyFightRecordReply(const rapidjson::Value& content) {
    // The result field is not checked on this path, so the caller must do that before passing the
    // reply in.
    applyFightRecord(content);
}

void GameDataSync::syncFightRecord() {
    request(GAME_MAIN, OPERATION_GET_FIGHT_RECORD, applyFightRecord);
}

void GameDataSync::syncMallPropList() {
    rapidjson::Document fields(rapidjson::kObjectType);
    // The time is sent as text, and its characters are copied into the fields' allocator below.
    const std::string time = intToString(GameManager::getInstance()->getMall().mLastModifyTime);
    fields.AddMember(rapidjson::StringRef(LAST_MODIFY_TIME),
                     rapidjson::Value(time.c_str(), fields.GetAllocator()), fields.GetAllocator());
    request(GAME_MALL, OPERATION_GET_PROP_LIST, fields, applyPropList);
}

void GameDataSync::syncUserPropList() {
    request(GAME_MAIN, OPERATION_GET_USER_PROP_LIST, applyUserPropList);
}

void GameDataSync::syncNewsList() {
    rapidjson::Document fields(rapidjson::kObjectType);
    const std::string maxDate = GameManager::getInstance()->getNews().getMaxDate();
    fields.AddMember(rapidjson::StringRef(MAX_DATE), rapidjson::Value(maxDate.c_str(), fields.GetAllocator()),
                     fields.GetAllocator());
    request(GAME_NEWS, OPERATION_GET_NEWS_LIST, fields, applyNewsList);
}

void GameDataSync::syncRankList() {
    rapidjson::Document fields(rapidjson::kObjectType);
    // This is the time of the award explanation only; the ranking itself is asked for without one
    // and replaced by each successful reply.
    const std::string time = intToString(GameManager::getInstance()->getRankAwardDesc().getLastModifyTime());
    fields.AddMember(rapidjson::StringRef(AWARD_DESC_LAST_MODIFY_TIME),
                     rapidjson::Value(time.c_str(), fields.GetAllocator()), fields.GetAllocator());
    request(GAME_RANK, OPERATION_GET_RANK_LIST, fields, applyRankList);
}

} // namespace game

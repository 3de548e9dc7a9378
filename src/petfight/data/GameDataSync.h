#pragma once

#include "petfight/net/SendMessageHelper.h"

#include <rapidjson/document.h>

namespace game {

// Brings the holders of GameManager up to date from the server, one request per kind of data, each
// sent once (no resend, no time-out callback). A "succ" reply writes its holder and notifies it;
// any other reply changes nothing. Lists from the server are cut at a fixed number of rows. Main
// thread only; pending requests end with the object.
class GameDataSync {
public:
    static constexpr const char* OPERATION_GET_USER_INFO = "getUserInfo";
    static constexpr const char* OPERATION_GET_BALANCE = "getBalance";
    static constexpr const char* OPERATION_GET_FIGHT_RECORD = "getFightRecord";
    static constexpr const char* OPERATION_GET_PROP_LIST = "getPropList";
    static constexpr const char* OPERATION_GET_USER_PROP_LIST = "getUserPropList";
    static constexpr const char* OPERATION_GET_NEWS_LIST = "getNewsList";
    static constexpr const char* OPERATION_GET_RANK_LIST = "getRankList";

    static constexpr const char* RESULT_SUCC = "succ";
    static constexpr const char* TRUE_TEXT = "true";
    static constexpr const char* MY_INFO = "my_info";
    static constexpr const char* SPOUSE_INFO = "spouse_info";
    static constexpr const char* NAME = "name";
    static constexpr const char* PORTRAIT_HOST = "portrait_host";
    static constexpr const char* PORTRAIT_NAME = "portrait_name";
    static constexpr const char* ENERGY = "energy";
    static constexpr const char* ENERGY_NUMBER = "number";
    static constexpr const char* ENERGY_RECOVER_SECONDS = "recover_seconds";
    static constexpr const char* CANDY = "candy";
    static constexpr const char* DIAMOND = "diamond";
    static constexpr const char* MY_DATA = "my_data";
    static constexpr const char* SPOUSE_DATA = "spouse_data";
    static constexpr const char* TOTAL_1Pvs1P = "1Pvs1P_total";
    static constexpr const char* WIN_1Pvs1P = "1Pvs1P_win";
    static constexpr const char* TOTAL_HONEY = "honey_total";
    static constexpr const char* WIN_HONEY = "honey_win";
    static constexpr const char* LAST_MODIFY_TIME = "last_modify_time";
    static constexpr const char* PROP_LIST = "prop_list";
    static constexpr const char* ID = "id";
    static constexpr const char* DESCRIPTION = "description";
    static constexpr const char* PRICE = "price";
    static constexpr const char* PRICE_TYPE = "price_type";
    static constexpr const char* ON_SALE = "on_sale";
    static constexpr const char* SALE_STATE = "sale_state";
    static constexpr const char* USER_PROP_LIST = "user_prop_list";
    static constexpr const char* NUMBER = "number";
    static constexpr const char* MAX_DATE = "max_date";
    static constexpr const char* NEWS_LIST = "news_list";
    static constexpr const char* DATE = "date";
    static constexpr const char* TITLE = "title";
    static constexpr const char* CONTENT = "content";
    static constexpr const char* TYPE = "type";
    static constexpr const char* HAS_RECEIVED_AWARD = "has_received_award";
    static constexpr const char* RANK_LIST = "rank_list";
    static constexpr const char* MY_RANK = "my_rank";
    static constexpr const char* RANK = "rank";
    static constexpr const char* SPECIES = "species";
    static constexpr const char* FIGURE = "figure";
    static constexpr const char* PET_NAME = "pet_name";
    static constexpr const char* TITLE_ID = "title_id";
    static constexpr const char* TITLE_NAME = "title_name";
    static constexpr const char* PET_LEVEL = "pet_level";
    static constexpr const char* SCORE = "score";
    static constexpr const char* HAS_AWARD = "has_award";
    static constexpr const char* AWARD_LIST = "award_list";
    static constexpr const char* AWARD_DESC = "award_desc";
    static constexpr const char* AWARD_DESC_LAST_MODIFY_TIME = "award_desc_last_modify_time";

    static constexpr size_t MAX_PROP_ROWS = 500;
    static constexpr size_t MAX_NEWS_ROWS = 200;
    static constexpr size_t MAX_RANK_ROWS = 100;
    static constexpr const char* LOG_FAILED = "\n[GameDataSync] %s failed: %s";
    static constexpr const char* LOG_ROWS_CUT = "\n[GameDataSync] %s: %u rows, kept the first %u";

    // Both Info records' texts, and the energy when the reply has it.
    void syncUserInfo();
    // Candy, then diamond, each notified.
    void syncBalance();
    void syncFightRecord();
    // Sends the catalogue's last-modify time; a reply with a list replaces the catalogue (what I own of
    // each prop stays) and saves it to the cache.
    void syncMallPropList();
    // The whole list of what I own: props it does not name are at 0.
    void syncUserPropList();
    // Sends the newest date held; the news that come are added (new ones unread) and saved.
    void syncNewsList();
    // The ranking, my entry, the award flag and list, and the award explanation when it changed.
    void syncRankList();

    SendMessageHelper& getHelper() { return mHelper; }

    // Writes a "getFightRecord" reply's two records into the holder and notifies it (the reply of the
    // fight record dialog's own request).
    static void applyFightRecordReply(const rapidjson::Value& content);

private:
    using Apply = void (*)(const rapidjson::Value& content);

    void request(const char* module, const char* operation, rapidjson::Value& content, Apply apply);
    void request(const char* module, const char* operation, Apply apply);

    SendMessageHelper mHelper;
};

} // namespace game

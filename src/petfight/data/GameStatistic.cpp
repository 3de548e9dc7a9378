#include "petfight/data/GameStatistic.h"

#include "bridge/channel/StageMessageHandler.h"
#include "common/StringUtils.h"
#include "petfight/data/MUI.h"

#include <initializer_list>
#include <utility>

namespace game {
namespace {

using Member = std::pair<const char*, std::string>;

std::string currencyName(bool isDiamond) {
    return MUI::getString_MUI(isDiamond ? MUI::KEY_property_diamond : MUI::KEY_property_candy);
}

rapidjson::Document content(const char* operation, std::initializer_list<Member> members) {
    rapidjson::Document document(rapidjson::kObjectType);
    auto& allocator = document.GetAllocator();
    document.AddMember(rapidjson::StringRef(GameStatistic::OPERATION), rapidjson::StringRef(operation),
                       allocator);
    for (const Member& member : members) {
        document.AddMember(rapidjson::StringRef(member.first),
                           rapidjson::Value(member.second.c_str(),
                                            static_cast<rapidjson::SizeType>(member.second.size()),
                                            allocator),
                           allocator);
    }
    return document;
}

void send(rapidjson::Document& document) {
    // The host's answer is not awaited; without a host the report is dropped.
    StageMessageHandler::getInstance()->sendMessage(GameStatistic::MODULE_NAME, document);
}

} // namespace

void GameStatistic::statisticConsumeCurrency(bool isDiamond, int amount, int left,
                                             const std::string& reason) {
    rapidjson::Document document =
        content(OPERATION_CONSUME_CURRENCY, {{CURRENCY_TYPE, currencyName(isDiamond)},
                                             {CURRENCY_CONSUME, intToString(amount)},
                                             {CURRENCY_LEFT, intToString(left)},
                                             {REASON, reason}});
    send(document);
}

void GameStatistic::statisticGainCurrency(bool isDiamond, int amount, int left, const std::string& reason) {
    rapidjson::Document document = content(OPERATION_GAIN_CURRENCY, {{CURRENCY_TYPE, currencyName(isDiamond)},
                                                                     {CURRENCY_GAIN, intToString(amount)},
                                                                     {CURRENCY_LEFT, intToString(left)},
                                                                     {REASON, reason}});
    send(document);
}

void GameStatistic::statisticBuyItem(const std::string& itemId, int number, bool isDiamond, int price) {
    rapidjson::Document document =
        content(OPERATION_BUY_ITEM, {{ITEM_ID, itemId},
                                     {ITEM_TYPE, MUI::getString_MUI(MUI::KEY_statistic_itemType)},
                                     {ITEM_NUM, intToString(number)},
                                     {CURRENCY_TYPE, currencyName(isDiamond)},
                                     {CURRENCY_CONSUME, intToString(price)}});
    send(document);
}

void GameStatistic::statisticConsumeItem(const std::string& itemId, int number, const std::string& reason) {
    rapidjson::Document document =
        content(OPERATION_CONSUME_ITEM, {{ITEM_ID, itemId},
                                         {ITEM_TYPE, MUI::getString_MUI(MUI::KEY_statistic_itemType)},
                                         {ITEM_NUM, intToString(number)},
                                         {REASON, reason}});
    send(document);
}

void GameStatistic::statisticGainItem(const std::string& itemId, int number, const std::string& reason) {
    rapidjson::Document document =
        content(OPERATION_GAIN_ITEM, {{ITEM_ID, itemId},
                                      {ITEM_TYPE, MUI::getString_MUI(MUI::KEY_statistic_itemType)},
                                      {ITEM_NUM, intToString(number)},
                                      {REASON, reason}});
    send(document);
}

void GameStatistic::statisticEvent(const std::string& event) {
    rapidjson::Document document = content(OPERATION_EVENT, {{EVENT, event}});
    send(document);
}

void GameStatistic::statisticError(const std::string& domain, int code, const std::string& description,
                                   const rapidjson::Value& additionalInfo) {
    rapidjson::Document document = content(
        OPERATION_RECORD_ERROR, {{DOMAIN, domain}, {CODE, intToString(code)}, {DESCRIPTION, description}});
    auto& allocator = document.GetAllocator();
    rapidjson::Value info(rapidjson::kObjectType);
    if (additionalInfo.IsObject()) {
        info.CopyFrom(additionalInfo, allocator);
    }
    document.AddMember(rapidjson::StringRef(ADDITIONALINFO), info, allocator);
    send(document);
}

void GameStatistic::statisticError(const std::string& domain, int code, const std::string& description,
                                   const std::string& simpleInfo) {
    rapidjson::Document info(rapidjson::kObjectType);
    if (!simpleInfo.empty()) {
        info.AddMember(rapidjson::StringRef(SIMPLE_INFO),
                       rapidjson::Value(simpleInfo.c_str(),
                                        static_cast<rapidjson::SizeType>(simpleInfo.size()),
                                        info.GetAllocator()),
                       info.GetAllocator());
    }
    statisticError(domain, code, description, info);
}

} // namespace game

#pragma once

#include "bridge/channel/HostSender.h"
#include "ui/Statistic.h"

#include <rapidjson/document.h>

#include <string>

namespace game {

// Reports of currency and item flows, events and errors to the host, which records them. Each sends
// one message to the host module of the pet-fight game and expects no answer; when no host is there
// the report is dropped. Main thread only.
class GameStatistic {
public:
    static constexpr const char* MODULE_NAME = "petFightGame";

    static constexpr const char* OPERATION_CONSUME_CURRENCY = "statisticConsumeCurrency";
    static constexpr const char* OPERATION_GAIN_CURRENCY = "statisticGainCurrency";
    static constexpr const char* OPERATION_BUY_ITEM = "statisticBuyItem";
    static constexpr const char* OPERATION_CONSUME_ITEM = "statisticConsumeItem";
    static constexpr const char* OPERATION_GAIN_ITEM = "statisticGainItem";
    static constexpr const char* OPERATION_EVENT = Statistic::OPERATION_STATISTIC_EVENT;
    static constexpr const char* OPERATION_RECORD_ERROR = "recordError";

    static constexpr const char* OPERATION = tivoro::HostMessage::OPERATION;
    static constexpr const char* CURRENCY_TYPE = "CURRENCY_TYPE";
    static constexpr const char* CURRENCY_CONSUME = "CURRENCY_CONSUME";
    static constexpr const char* CURRENCY_GAIN = "CURRENCY_GAIN";
    static constexpr const char* CURRENCY_LEFT = "CURRENCY_LEFT";
    static constexpr const char* REASON = "REASON";
    static constexpr const char* ITEM_ID = "ITEM_ID";
    static constexpr const char* ITEM_TYPE = "ITEM_TYPE";
    static constexpr const char* ITEM_NUM = "ITEM_NUM";
    static constexpr const char* EVENT = "EVENT";
    static constexpr const char* DOMAIN = "DOMAIN";
    static constexpr const char* CODE = "CODE";
    static constexpr const char* DESCRIPTION = "DESCRIPTION";
    static constexpr const char* ADDITIONALINFO = "ADDITIONALINFO";
    static constexpr const char* SIMPLE_INFO = "SIMPLE_INFO";

    static void statisticConsumeCurrency(bool isDiamond, int amount, int left, const std::string& reason);
    static void statisticGainCurrency(bool isDiamond, int amount, int left, const std::string& reason);
    static void statisticBuyItem(const std::string& itemId, int number, bool isDiamond, int price);
    static void statisticConsumeItem(const std::string& itemId, int number, const std::string& reason);
    static void statisticGainItem(const std::string& itemId, int number, const std::string& reason);
    static void statisticEvent(const std::string& event);
    // The information object is copied as it stands (a value that is not an object sends {}).
    static void statisticError(const std::string& domain, int code, const std::string& description,
                               const rapidjson::Value& additionalInfo);
    // {"SIMPLE_INFO": info} as the information, or {} when info is empty.
    static void statisticError(const std::string& domain, int code, const std::string& description,
                               const std::string& simpleInfo);
};

} // namespace game

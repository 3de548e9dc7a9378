/*
 * Holds the single account object and feeds the host's balance message into two observable
 * integers. The constructor registers the object under its module name. handleOperation then looks
 * the operation up in a table and calls the matching member, so a further operation needs its own
 * row there. handleSetBalance runs in three stages, which are parse, store and notify.
 */
#include "ui/Account.h"

#include "common/JsonReader.h"
#include "common/StringUtils.h"

#include <array>

Account* Account::sInstance = nullptr;

Account* Account::getInstance() {
    if (!sInstance) {
        sInstance = new Account();
    }
    return sInstance;
}

void Account::destroyInstance() {
    delete sInstance;
    // Null makes the next getInstance build and register a new account instead of returning the
    // deleted one.
    sInstance = nullptr;
}

Account::Account() {
    StageMessageHandler::getInstance()->registerMessageHandler(MODULE_NAME, this);
}

Account::~Account() {
    StageMessageHandler::getInstance()->unRegisterMessageHandler(MODULE_NAME);
}

std::string Account::handleOperation(const std::string& operation, const rapidjson::Value& content) {
    static const std::array<Operation<Account>, 1> operations{{
        {OPERATION_SET_BALANCE, &Account::handleSetBalance},
    }};
    return runOperation(*this, operations, operation, content);
}

std::string Account::handleSetBalance(const rapidjson::Value& content) {
    std::string candyText;
    std::string diamondText;
    // A balance that is not a text counts as missing.
    if (!JsonReader::readString(content, KEY_CANDY, candyText) ||
        !JsonReader::readString(content, KEY_DIAMOND, diamondText)) {
        return REASON_MISSING_BALANCE;
    }
    // Reached only with both texts read, so a message lacking one leaves both balances as they
    // were.
    const int candy = stringToInt(candyText);
    const int diamond = stringToInt(diamondText);
    // Both balances are stored before anyone hears of either.
    mCandy.mPreviousValue = mCandy.mValue;
    mCandy.mValue = candy;
    // Saved before the overwrite: going from 5 to 8 must leave 5 as previous and 8 as value.
    mDiamond.mPreviousValue = mDiamond.mValue;
    mDiamond.mValue = diamond;
    mCandy.notify();
    mDiamond.notify();
    return StageMessageHandler::HANDLE_SUCCESS;
}

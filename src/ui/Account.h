#pragma once

#include "bridge/channel/ConventionHandler.h"
#include "common/IntSubject.h"

#include <rapidjson/document.h>

#include <string>

// The couple's two currency balances, set by the host through module "account".
// Created at login and destroyed at logout by the module host; engine thread only.
class Account : public ConventionHandler {
public:
    static const std::string MODULE_NAME;
    static const std::string OPERATION_SET_BALANCE;
    static const std::string OPERATION_RECHARGE;
    static const std::string KEY_CANDY;
    static const std::string KEY_DIAMOND;
    static const std::string KEY_CURRENCY;
    static const std::string CURRENCY_CANDY;
    static const std::string CURRENCY_DIAMOND;
    static const std::string REASON_MISSING_BALANCE;

    // Creates the account on first use; the new account registers itself as "account".
    static Account* getInstance();
    // Deletes the account if there is one; it unregisters "account" as it goes.
    static void destroyInstance();

    // Observers attach here; both notify after a "setBalance", candy first.
    IntSubject mCandy;
    IntSubject mDiamond;

protected:
    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;

private:
    Account();
    ~Account() override;

    std::string handleSetBalance(const rapidjson::Value& content);

    static Account* sInstance;
};

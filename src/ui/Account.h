#pragma once

#include "bridge/channel/ConventionHandler.h"
#include "common/IntSubject.h"

#include <rapidjson/document.h>

#include <string>

// The couple's two currency balances, set by the host through module "account".
// Created at login and destroyed at logout by the module host; engine thread only.
class Account : public ConventionHandler {
public:
    static constexpr const char* MODULE_NAME = "account";
    static constexpr const char* OPERATION_SET_BALANCE = "setBalance";
    static constexpr const char* OPERATION_RECHARGE = "recharge";
    static constexpr const char* KEY_CANDY = "CANDY";
    static constexpr const char* KEY_DIAMOND = "DIAMOND";
    static constexpr const char* KEY_CURRENCY = "CURRENCY";
    static constexpr const char* CURRENCY_CANDY = "candy";
    static constexpr const char* CURRENCY_DIAMOND = "diamond";
    static constexpr const char* REASON_MISSING_BALANCE = "missing CANDY or DIAMOND";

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

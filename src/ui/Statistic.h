#pragma once

#include "bridge/channel/ConventionHandler.h"

#include <rapidjson/document.h>

#include <string>

// Sends usage events to the host (module "statistic"); it accepts no request.
// Created on the first event, lives until the process ends; engine thread only.
class Statistic : public ConventionHandler {
public:
    static const std::string MODULE_NAME;
    static const std::string OPERATION_STATISTIC_EVENT;
    static const std::string KEY_EVENT;
    static const std::string REASON_REFUSED;

    static const std::string OutdoorEvent_fromButton;
    static const std::string OutdoorEvent_fromDoor;
    static const std::string furnitureEvent_deleteWarning;
    static const std::string furnitureEvent_houseFileManage;
    static const std::string furnitureEvent_balconyFileManage;
    static const std::string furnitureEvent_houseClickSavefile;
    static const std::string furnitureEvent_balconyClickSavefile;
    static const std::string furnitureEvent_houseInsufficientStorage;
    static const std::string furnitureEvent_balconyInsufficientStorage;
    static const std::string furnitureEvent_houseConfirmReplaceFile;
    static const std::string furnitureEvent_balconyConfirmReplaceFile;
    static const std::string furnitureEvent_houseConfirmDeleteFile;
    static const std::string furnitureEvent_balconyConfirmDeleteFile;
    static const std::string furnitureEvent_houseClickReadFile;
    static const std::string furnitureEvent_balconyClickReadFile;
    static const std::string furnitureEvent_houseCancelReplaceFile;
    static const std::string furnitureEvent_balconyCancelReplaceFile;
    static const std::string furnitureEvent_enterShopFromHouseCloakRoom;
    static const std::string furnitureEvent_enterShopFromBalconyCloakRoom;
    static const std::string furnitureEvent_notsaveHouseDecoration;
    static const std::string furnitureEvent_notsaveBalconyDecoration;
    static const std::string furnitureEvent_sampleHouseClick;
    static const std::string furnitureEvent_sampleBalconyClick;
    static const std::string furnitureEvent_sampleHouseClickPreview;
    static const std::string furnitureEvent_sampleBalconyClickPreview;
    static const std::string furnitureEvent_sampleClickBuyfromHouseShop;
    static const std::string furnitureEvent_sampleClickBuyfromBalconyShop;
    static const std::string furnitureEvent_sampleClickBuyfromHousePreview;
    static const std::string furnitureEvent_sampleClickBuyfromBalconyPreview;
    static const std::string furnitureEvent_sampleBuyHouseSucc;
    static const std::string furnitureEvent_sampleBuyBalconySucc;
    static const std::string furnitureEvent_sampleCancelHouseQuickdress;
    static const std::string furnitureEvent_sampleCancelBalconyQuickdress;
    static const std::string neighbourEvent_useChair;
    static const std::string neighbourEvent_useSwing;
    static const std::string neighbourEvent_useDoor;

    // Creates the module on first use; it registers itself as "statistic".
    static Statistic* getInstance();
    static void destroyInstance();

    // Sends {"OPERATION": "statisticEvent", "EVENT": event} with no response callback.
    void statisticEvent(const std::string& event);

    // Every request, "loadModule" included, is answered "fail".
    std::string handlePlatformMessage(const rapidjson::Value& content) override;
    using ConventionHandler::handlePlatformMessage;

protected:
    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;

private:
    Statistic();
    ~Statistic() override;

    static Statistic* sInstance;
};

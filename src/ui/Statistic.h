/*
 * Declares the one-way channel that reports usage events by name. A caller takes the shared
 * instance and passes one of the names below to statisticEvent, which wraps it in a message for
 * the host. Traffic the other way ends in a fixed refusal, in both handler methods. The instance
 * registers itself when built and unregisters when deleted, so its lifetime is also the time
 * during which the module can be reached.
 */
#pragma once

#include "bridge/channel/ConventionHandler.h"

#include <rapidjson/document.h>

#include <string>

// Sends usage events to the host (module "statistic"); it accepts no request.
// Created on the first event, lives until the process ends; engine thread only.
class Statistic : public ConventionHandler {
public:
    // Used to register, to unregister and to send, so the three cannot drift apart.
    static constexpr const char* MODULE_NAME = "statistic";
    static constexpr const char* OPERATION_STATISTIC_EVENT = "statisticEvent";
    static constexpr const char* KEY_EVENT = "EVENT";
    // Both handler methods return this text word for word, whatever the request holds.
    static constexpr const char* REASON_REFUSED =
        "this module only send messag, and do not accept any message";

    // Values for EVENT start here. statisticEvent takes any string and does not check it against
    // these names, so using the constants is what keeps a misspelt event from being sent. Each
    // constant has the same spelling as its string, and only the string reaches the host.
    static constexpr const char* OutdoorEvent_fromButton = "OutdoorEvent_fromButton";
    static constexpr const char* OutdoorEvent_fromDoor = "OutdoorEvent_fromDoor";
    // This furniture event has no house and balcony variants. The furniture names after it come in
    // such pairs, and the caller has to pick the one for the place the user is in.
    static constexpr const char* furnitureEvent_deleteWarning = "furnitureEvent_deleteWarning";
    static constexpr const char* furnitureEvent_houseFileManage = "furnitureEvent_houseFileManage";
    static constexpr const char* furnitureEvent_balconyFileManage = "furnitureEvent_balconyFileManage";
    // Written "Savefile" with a small f, while the read, replace and delete names have "File". The
    // strings are sent exactly as they stand, so the difference matters to whoever matches them.
    static constexpr const char* furnitureEvent_houseClickSavefile = "furnitureEvent_houseClickSavefile";
    static constexpr const char* furnitureEvent_balconyClickSavefile = "furnitureEvent_balconyClickSavefile";
    static constexpr const char* furnitureEvent_houseInsufficientStorage =
        "furnitureEvent_houseInsufficientStorage";
    static constexpr const char* furnitureEvent_balconyInsufficientStorage =
        "furnitureEvent_balconyInsufficientStorage";
    static constexpr const char* furnitureEvent_houseConfirmReplaceFile =
        "furnitureEvent_houseConfirmReplaceFile";
    static constexpr const char* furnitureEvent_balconyConfirmReplaceFile =
        "furnitureEvent_balconyConfirmReplaceFile";
    static constexpr const char* furnitureEvent_houseConfirmDeleteFile =
        "furnitureEvent_houseConfirmDeleteFile";
    static constexpr const char* furnitureEvent_balconyConfirmDeleteFile =
        "furnitureEvent_balconyConfirmDeleteFile";
    static constexpr const char* furnitureEvent_houseClickReadFile = "furnitureEvent_houseClickReadFile";
    static constexpr const char* furnitureEvent_balconyClickReadFile = "furnitureEvent_balconyClickReadFile";
    static constexpr const char* furnitureEvent_houseCancelReplaceFile =
        "furnitureEvent_houseCancelReplaceFile";
    static constexpr const char* furnitureEvent_balconyCancelReplaceFile =
        "furnitureEvent_balconyCancelReplaceFile";
    static constexpr const char* furnitureEvent_enterShopFromHouseCloakRoom =
        "furnitureEvent_enterShopFromHouseCloakRoom";
    static constexpr const char* furnitureEvent_enterShopFromBalconyCloakRoom =
        "furnitureEvent_enterShopFromBalconyCloakRoom";
    static constexpr const char* furnitureEvent_notsaveHouseDecoration =
        "furnitureEvent_notsaveHouseDecoration";
    static constexpr const char* furnitureEvent_notsaveBalconyDecoration =
        "furnitureEvent_notsaveBalconyDecoration";
    // In the sample names the place sits in the middle, as in "sampleHouseClick", and not in front
    // as in "houseClickReadFile". A name can therefore not be put together from a common prefix
    // and the rest.
    static constexpr const char* furnitureEvent_sampleHouseClick = "furnitureEvent_sampleHouseClick";
    static constexpr const char* furnitureEvent_sampleBalconyClick = "furnitureEvent_sampleBalconyClick";
    static constexpr const char* furnitureEvent_sampleHouseClickPreview =
        "furnitureEvent_sampleHouseClickPreview";
    static constexpr const char* furnitureEvent_sampleBalconyClickPreview =
        "furnitureEvent_sampleBalconyClickPreview";
    static constexpr const char* furnitureEvent_sampleClickBuyfromHouseShop =
        "furnitureEvent_sampleClickBuyfromHouseShop";
    static constexpr const char* furnitureEvent_sampleClickBuyfromBalconyShop =
        "furnitureEvent_sampleClickBuyfromBalconyShop";
    static constexpr const char* furnitureEvent_sampleClickBuyfromHousePreview =
        "furnitureEvent_sampleClickBuyfromHousePreview";
    static constexpr const char* furnitureEvent_sampleClickBuyfromBalconyPreview =
        "furnitureEvent_sampleClickBuyfromBalconyPreview";
    static constexpr const char* furnitureEvent_sampleBuyHouseSucc = "furnitureEvent_sampleBuyHouseSucc";
    static constexpr const char* furnitureEvent_sampleBuyBalconySucc = "furnitureEvent_sampleBuyBalconySucc";
    static constexpr const char* furnitureEvent_sampleCancelHouseQuickdress =
        "furnitureEvent_sampleCancelHouseQuickdress";
    static constexpr const char* furnitureEvent_sampleCancelBalconyQuickdress =
        "furnitureEvent_sampleCancelBalconyQuickdress";
    static constexpr const char* neighbourEvent_useChair = "neighbourEvent_useChair";
    static constexpr const char* neighbourEvent_useSwing = "neighbourEvent_useSwing";
    static constexpr const char* neighbourEvent_useDoor = "neighbourEvent_useDoor";

    // Creates the module on first use; it registers itself as "statistic".
    static Statistic* getInstance();
    // Deletes the instance, which unregisters the module. Pointers taken from getInstance earlier
    // are invalid afterwards; calling it with no instance does nothing.
    static void destroyInstance();

    // Sends {"OPERATION": "statisticEvent", "EVENT": event} with no response callback.
    void statisticEvent(const std::string& event);

    // Every request, "loadModule" included, is answered "fail".
    std::string handlePlatformMessage(const rapidjson::Value& content) override;
    using ConventionHandler::handlePlatformMessage;

protected:
    // Gives the same refusal as handlePlatformMessage, so a call that arrives here directly gets
    // no other answer.
    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;

private:
    // Private, as is the destructor, so that getInstance and destroyInstance alone decide when the
    // module is registered.
    Statistic();
    ~Statistic() override;

    // Null before the first getInstance and again after destroyInstance. It is tested and set
    // without a lock.
    static Statistic* sInstance;
};

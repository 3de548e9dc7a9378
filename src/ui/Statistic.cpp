#include "ui/Statistic.h"


const std::string Statistic::MODULE_NAME = "statistic";
const std::string Statistic::OPERATION_STATISTIC_EVENT = "statisticEvent";
const std::string Statistic::KEY_EVENT = "EVENT";
const std::string Statistic::REASON_REFUSED =
    "this module only send messag, and do not accept any message";

const std::string Statistic::OutdoorEvent_fromButton = "OutdoorEvent_fromButton";
const std::string Statistic::OutdoorEvent_fromDoor = "OutdoorEvent_fromDoor";
const std::string Statistic::furnitureEvent_deleteWarning = "furnitureEvent_deleteWarning";
const std::string Statistic::furnitureEvent_houseFileManage = "furnitureEvent_houseFileManage";
const std::string Statistic::furnitureEvent_balconyFileManage = "furnitureEvent_balconyFileManage";
const std::string Statistic::furnitureEvent_houseClickSavefile = "furnitureEvent_houseClickSavefile";
const std::string Statistic::furnitureEvent_balconyClickSavefile = "furnitureEvent_balconyClickSavefile";
const std::string Statistic::furnitureEvent_houseInsufficientStorage = "furnitureEvent_houseInsufficientStorage";
const std::string Statistic::furnitureEvent_balconyInsufficientStorage = "furnitureEvent_balconyInsufficientStorage";
const std::string Statistic::furnitureEvent_houseConfirmReplaceFile = "furnitureEvent_houseConfirmReplaceFile";
const std::string Statistic::furnitureEvent_balconyConfirmReplaceFile = "furnitureEvent_balconyConfirmReplaceFile";
const std::string Statistic::furnitureEvent_houseConfirmDeleteFile = "furnitureEvent_houseConfirmDeleteFile";
const std::string Statistic::furnitureEvent_balconyConfirmDeleteFile = "furnitureEvent_balconyConfirmDeleteFile";
const std::string Statistic::furnitureEvent_houseClickReadFile = "furnitureEvent_houseClickReadFile";
const std::string Statistic::furnitureEvent_balconyClickReadFile = "furnitureEvent_balconyClickReadFile";
const std::string Statistic::furnitureEvent_houseCancelReplaceFile = "furnitureEvent_houseCancelReplaceFile";
const std::string Statistic::furnitureEvent_balconyCancelReplaceFile = "furnitureEvent_balconyCancelReplaceFile";
const std::string Statistic::furnitureEvent_enterShopFromHouseCloakRoom = "furnitureEvent_enterShopFromHouseCloakRoom";
const std::string Statistic::furnitureEvent_enterShopFromBalconyCloakRoom = "furnitureEvent_enterShopFromBalconyCloakRoom";
const std::string Statistic::furnitureEvent_notsaveHouseDecoration = "furnitureEvent_notsaveHouseDecoration";
const std::string Statistic::furnitureEvent_notsaveBalconyDecoration = "furnitureEvent_notsaveBalconyDecoration";
const std::string Statistic::furnitureEvent_sampleHouseClick = "furnitureEvent_sampleHouseClick";
const std::string Statistic::furnitureEvent_sampleBalconyClick = "furnitureEvent_sampleBalconyClick";
const std::string Statistic::furnitureEvent_sampleHouseClickPreview = "furnitureEvent_sampleHouseClickPreview";
const std::string Statistic::furnitureEvent_sampleBalconyClickPreview = "furnitureEvent_sampleBalconyClickPreview";
const std::string Statistic::furnitureEvent_sampleClickBuyfromHouseShop = "furnitureEvent_sampleClickBuyfromHouseShop";
const std::string Statistic::furnitureEvent_sampleClickBuyfromBalconyShop = "furnitureEvent_sampleClickBuyfromBalconyShop";
const std::string Statistic::furnitureEvent_sampleClickBuyfromHousePreview = "furnitureEvent_sampleClickBuyfromHousePreview";
const std::string Statistic::furnitureEvent_sampleClickBuyfromBalconyPreview = "furnitureEvent_sampleClickBuyfromBalconyPreview";
const std::string Statistic::furnitureEvent_sampleBuyHouseSucc = "furnitureEvent_sampleBuyHouseSucc";
const std::string Statistic::furnitureEvent_sampleBuyBalconySucc = "furnitureEvent_sampleBuyBalconySucc";
const std::string Statistic::furnitureEvent_sampleCancelHouseQuickdress = "furnitureEvent_sampleCancelHouseQuickdress";
const std::string Statistic::furnitureEvent_sampleCancelBalconyQuickdress = "furnitureEvent_sampleCancelBalconyQuickdress";
const std::string Statistic::neighbourEvent_useChair = "neighbourEvent_useChair";
const std::string Statistic::neighbourEvent_useSwing = "neighbourEvent_useSwing";
const std::string Statistic::neighbourEvent_useDoor = "neighbourEvent_useDoor";

Statistic* Statistic::sInstance = nullptr;

Statistic* Statistic::getInstance() {
    if (!sInstance) {
        sInstance = new Statistic();
    }
    return sInstance;
}

void Statistic::destroyInstance() {
    delete sInstance;
    sInstance = nullptr;
}

Statistic::Statistic() {
    StageMessageHandler::getInstance()->registerMessageHandler(MODULE_NAME, this);
}

Statistic::~Statistic() {
    StageMessageHandler::getInstance()->unRegisterMessageHandler(MODULE_NAME);
}

void Statistic::statisticEvent(const std::string& event) {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    content.AddMember(rapidjson::StringRef(StageMessageHandler::OPERATION), rapidjson::Value(OPERATION_STATISTIC_EVENT.c_str(), allocator),
                      allocator);
    content.AddMember(rapidjson::StringRef(KEY_EVENT.c_str()),
                      rapidjson::Value(event.c_str(), allocator), allocator);
    StageMessageHandler::getInstance()->sendMessage(MODULE_NAME, content);
}

std::string Statistic::handlePlatformMessage(const rapidjson::Value&) {
    return REASON_REFUSED;
}

std::string Statistic::handleOperation(const std::string&, const rapidjson::Value&) {
    return REASON_REFUSED;
}

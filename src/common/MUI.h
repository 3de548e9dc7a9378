#pragma once

#include <string>

namespace tivoro {

// Localised texts of the home modules. Each key's text is its own name; the texts live in the property
// list "config/MUI.plist" of the asset folder "stage/".
class MUI {
public:
    static constexpr const char* FILE_NAME = "stage/config/MUI.plist";

    // The key's text, read from the file on every call (screens call it while building, not per frame).
    // A missing file or key gives an empty text.
    static std::string getString_MUI(const std::string& key);

    inline static const std::string LEFT_SQUARE_GRACKET = "LEFT_SQUARE_GRACKET";
    inline static const std::string RIGHT_SQUARE_GRACKET = "RIGHT_SQUARE_GRACKET";
    inline static const std::string CLOAKROOM_SAVE = "CLOAKROOM_SAVE";
    inline static const std::string CLOAKROOM_STORE = "CLOAKROOM_STORE";
    inline static const std::string CLOAKROOM_MALL_PAY = "CLOAKROOM_MALL_PAY";
    inline static const std::string CLOAKROOM_MALL_BUY = "CLOAKROOM_MALL_BUY";
    inline static const std::string CLOAKROOM_MALL_NAVIGATIONBAR_BUY = "CLOAKROOM_MALL_NAVIGATIONBAR_BUY";
    inline static const std::string CLOAKROOM_MALL_UNLOCK = "CLOAKROOM_MALL_UNLOCK";
    inline static const std::string CLOAKROOM_MALL_PRESENT_MESSAGE_LABEL = "CLOAKROOM_MALL_PRESENT_MESSAGE_LABEL";
    inline static const std::string CLOAKROOM_MALL_DEFAULT_PRESENT_MESSAGE = "CLOAKROOM_MALL_DEFAULT_PRESENT_MESSAGE";
    inline static const std::string CLOAKROOM_MALL_TOTAL_PRICE = "CLOAKROOM_MALL_TOTAL_PRICE";
    inline static const std::string CLOAKROOM_MALL_NO_ITEM_CHOOSEN = "CLOAKROOM_MALL_NO_ITEM_CHOOSEN";
    inline static const std::string CLOAKROOM_MALL_CHOOSEN_INVALID_ITEM = "CLOAKROOM_MALL_CHOOSEN_INVALID_ITEM";
    inline static const std::string PET_CLOAKROOM_LEVEL_6_TO_SAVE_SKIN = "PET_CLOAKROOM_LEVEL_6_TO_SAVE_SKIN";
    inline static const std::string PET_CLOAKROOM_MALL_UNLOCK_TITLE = "PET_CLOAKROOM_MALL_UNLOCK_TITLE";
    inline static const std::string PET_CLOAKROOM_MALL_FIGURE_UNLOCK_DESCRIPTION = "PET_CLOAKROOM_MALL_FIGURE_UNLOCK_DESCRIPTION";
    inline static const std::string PET_CLOAKROOM_MALL_SKIN_UNLOCK_DESCRIPTION = "PET_CLOAKROOM_MALL_SKIN_UNLOCK_DESCRIPTION";
    inline static const std::string PET_BUBBLE_MESSAGE_GEOCACHE = "PET_BUBBLE_MESSAGE_GEOCACHE";
    inline static const std::string ESTATE_COLUMN_TEXT_HOUSE = "ESTATE_COLUMN_TEXT_HOUSE";
    inline static const std::string ESTATE_COLUMN_TEXT_GARDEN = "ESTATE_COLUMN_TEXT_GARDEN";
    inline static const std::string ESTATE_MALL_ITEM_LCOKED = "ESTATE_MALL_ITEM_LCOKED";
    inline static const std::string FURNITURE_ROOM_SUIT = "FURNITURE_ROOM_SUIT";
    inline static const std::string FURNITURE_LIVINGROOM_WALLPAPER = "FURNITURE_LIVINGROOM_WALLPAPER";
    inline static const std::string FURNITURE_LIVINGROOM_CARPET = "FURNITURE_LIVINGROOM_CARPET";
    inline static const std::string FURNITURE_LIVINGROOM_DESK = "FURNITURE_LIVINGROOM_DESK";
    inline static const std::string FURNITURE_LIVINGROOM_CHAIR = "FURNITURE_LIVINGROOM_CHAIR";
    inline static const std::string FURNITURE_BEDROOM_BED = "FURNITURE_BEDROOM_BED";
    inline static const std::string FURNITURE_BEDROOM_BEDSIDETABLE = "FURNITURE_BEDROOM_BEDSIDETABLE";
    inline static const std::string FURNITURE_BALCONY_HANDRAIL = "FURNITURE_BALCONY_HANDRAIL";
    inline static const std::string FURNITURE_BALCONY_SWING = "FURNITURE_BALCONY_SWING";
    inline static const std::string FURNITURE_MALL_PAY_LIVINGROOM = "FURNITURE_MALL_PAY_LIVINGROOM";
    inline static const std::string FURNITURE_MALL_PAY_BEDROOM = "FURNITURE_MALL_PAY_BEDROOM";
    inline static const std::string FURNITURE_MALL_PAY_BALCONY = "FURNITURE_MALL_PAY_BALCONY";
    inline static const std::string NEW_USER_GUIDE_OK = "NEW_USER_GUIDE_OK";
    inline static const std::string NEW_USER_GUIDE_ADOPTPET_1 = "NEW_USER_GUIDE_ADOPTPET_1";
    inline static const std::string NEW_USER_GUIDE_ADOPTPET_2 = "NEW_USER_GUIDE_ADOPTPET_2";
    inline static const std::string GASHAPON_AWARD_SUPER_RARE = "GASHAPON_AWARD_SUPER_RARE";
    inline static const std::string GASHAPON_AWARD_RARE = "GASHAPON_AWARD_RARE";
    inline static const std::string GASHAPON_AWARD_OWN = "GASHAPON_AWARD_OWN";
    inline static const std::string GASHAPON_GAIN_CLOTH_OWN_TIP = "GASHAPON_GAIN_CLOTH_OWN_TIP";
    inline static const std::string GASHAPON_GAIN_CLOTH_COUPLE_TIP = "GASHAPON_GAIN_CLOTH_COUPLE_TIP";
    inline static const std::string GASHAPON_GAIN_PETDRESS_TIP = "GASHAPON_GAIN_PETDRESS_TIP";
    inline static const std::string GASHAPON_GAIN_FURNITURE_TIP = "GASHAPON_GAIN_FURNITURE_TIP";
    inline static const std::string GASHAPON_GAIN_HOUSE_TIP = "GASHAPON_GAIN_HOUSE_TIP";
    inline static const std::string GASHAPON_COLLECTED = "GASHAPON_COLLECTED";
    inline static const std::string GASHAPON_MODEL_PREVIEW = "GASHAPON_MODEL_PREVIEW";
    inline static const std::string GASHAPON_MODEL_PREVIEW_DESC = "GASHAPON_MODEL_PREVIEW_DESC";
    inline static const std::string GASHAPON_EGG_DETAIL_DESC_1 = "GASHAPON_EGG_DETAIL_DESC_1";
    inline static const std::string GASHAPON_EGG_DETAIL_DESC_2 = "GASHAPON_EGG_DETAIL_DESC_2";
    inline static const std::string RECYCLE = "RECYCLE";
    inline static const std::string RECYCLE_PRICE = "RECYCLE_PRICE";
    inline static const std::string RECYCLE_CANNOT_SELECT_USING_ITEM = "RECYCLE_CANNOT_SELECT_USING_ITEM";
    inline static const std::string RECYCLE_SELECT_ALL = "RECYCLE_SELECT_ALL";
    inline static const std::string RECYCLE_SELECT_NONE = "RECYCLE_SELECT_NONE";
    inline static const std::string RECYCLE_IS_SURE = "RECYCLE_IS_SURE";
    inline static const std::string RECYCLE_REMIND_SELECT_MORE = "RECYCLE_REMIND_SELECT_MORE";
    inline static const std::string RECYCLE_REMIND_CANNOT_SELECT_ALL = "RECYCLE_REMIND_CANNOT_SELECT_ALL";
    inline static const std::string CANCEL = "CANCEL";
    inline static const std::string COMFIRM = "COMFIRM";
    inline static const std::string REMOVE = "REMOVE";
    inline static const std::string OK = "OK";
    inline static const std::string PET_BATTLE_UNLOCK_AT_LEVEL_5 = "PET_BATTLE_UNLOCK_AT_LEVEL_5";
    inline static const std::string HOUSEMALL_OWN_TITLE = "HOUSEMALL_OWN_TITLE";
    inline static const std::string HOUSEMALL_SIZE_TITLE = "HOUSEMALL_SIZE_TITLE";
    inline static const std::string HOUSEMALL_HOUSE = "HOUSEMALL_HOUSE";
    inline static const std::string HOUSEMALL_ROOF = "HOUSEMALL_ROOF";
    inline static const std::string HOUSEMALL_FUNC_FUNITURE = "HOUSEMALL_FUNC_FUNITURE";
    inline static const std::string HOUSEMALL_DECO_FUNITURE = "HOUSEMALL_DECO_FUNITURE";
    inline static const std::string HOUSEMALL_CONFIRM_REMOVE = "HOUSEMALL_CONFIRM_REMOVE";
    inline static const std::string HOUSEMALL_SAMPLE_PREVIEW = "HOUSEMALL_SAMPLE_PREVIEW";
    inline static const std::string HOUSEMALL_SWITCH_NORMAL = "HOUSEMALL_SWITCH_NORMAL";
    inline static const std::string HOUSEMALL_SWITCH_SAMPLE = "HOUSEMALL_SWITCH_SAMPLE";
    inline static const std::string HOUSEMALL_SAMPLE_DRESS_NOW = "HOUSEMALL_SAMPLE_DRESS_NOW";
    inline static const std::string HOUSEMALL_SAMPLE_WHETHER_SAVE = "HOUSEMALL_SAMPLE_WHETHER_SAVE";
    inline static const std::string HOUSEMALL_SAMPLE_SAVE_FAIL = "HOUSEMALL_SAMPLE_SAVE_FAIL";
    inline static const std::string HOUSEMALL_SAMPLE_ORIGINAL_PRICE = "HOUSEMALL_SAMPLE_ORIGINAL_PRICE";
    inline static const std::string HOUSE_USED_PREFIX = "HOUSE_USED_PREFIX";
    inline static const std::string HOUSE_USED_SUFFIX = "HOUSE_USED_SUFFIX";
    inline static const std::string HOUSE_ALL_TYPE = "HOUSE_ALL_TYPE";
    inline static const std::string HOUSE_RECOMMEND_TYPE = "HOUSE_RECOMMEND_TYPE";
    inline static const std::string HOUSE_ICON_CLOAKROOM = "HOUSE_ICON_CLOAKROOM";
    inline static const std::string HOUSE_ICON_HOUSEDRESS = "HOUSE_ICON_HOUSEDRESS";
    inline static const std::string HOUSE_ICON_PET = "HOUSE_ICON_PET";
    inline static const std::string HOUSE_ICON_ESTATE = "HOUSE_ICON_ESTATE";
    inline static const std::string HOUSE_ICON_GASHAPON = "HOUSE_ICON_GASHAPON";
    inline static const std::string HOUSE_BATHTUB_CAN_NOT_USE = "HOUSE_BATHTUB_CAN_NOT_USE";
    inline static const std::string HOUSEDRESS_LEFT_LEAST_ONE = "HOUSEDRESS_LEFT_LEAST_ONE";
    inline static const std::string HOUSEDRESS_OBJECT_IN_USED = "HOUSEDRESS_OBJECT_IN_USED";
    inline static const std::string HOUSEDRESS_OBJECT_ALL_USED = "HOUSEDRESS_OBJECT_ALL_USED";
    inline static const std::string HOUSEDRESS_COMFIRM_SAVE_DRESS = "HOUSEDRESS_COMFIRM_SAVE_DRESS";
    inline static const std::string HOUSEDRESS_WHETHER_SAVE_DRESS_BEFORE_RECYCLE = "HOUSEDRESS_WHETHER_SAVE_DRESS_BEFORE_RECYCLE";
    inline static const std::string HOUSEDRESS_SAVE = "HOUSEDRESS_SAVE";
    inline static const std::string HOUSEDRESS_NOT_SAVE = "HOUSEDRESS_NOT_SAVE";
    inline static const std::string HOUSEDRESS_TOO_CROWDED = "HOUSEDRESS_TOO_CROWDED";
    inline static const std::string HOUSEDRESS_MANAGE_ARCHIVE = "HOUSEDRESS_MANAGE_ARCHIVE";
    inline static const std::string HOUSEDRESS_SAVE_CURRENT_ARCHIVE = "HOUSEDRESS_SAVE_CURRENT_ARCHIVE";
    inline static const std::string HOUSEDRESS_ARCHIVE_ALREADY_EXIST = "HOUSEDRESS_ARCHIVE_ALREADY_EXIST";
    inline static const std::string HOUSEDRESS_SELECT_ARCHIVE_TO_USE = "HOUSEDRESS_SELECT_ARCHIVE_TO_USE";
    inline static const std::string HOUSEDRESS_NOT_FOUND_VALID_ARCHIVE = "HOUSEDRESS_NOT_FOUND_VALID_ARCHIVE";
    inline static const std::string HOUSEDRESS_USE_THE_WHOLE_ARCHIVE = "HOUSEDRESS_USE_THE_WHOLE_ARCHIVE";
    inline static const std::string HOUSEDRESS_USE_PART_OF_ARCHIVE = "HOUSEDRESS_USE_PART_OF_ARCHIVE";
    inline static const std::string HOUSEDRESS_WHETHER_DELTE_ARCHIVE = "HOUSEDRESS_WHETHER_DELTE_ARCHIVE";
    inline static const std::string HOUSEDRESS_WHETHER_GOTO_REPLACE_ARCHIVE_VIEW = "HOUSEDRESS_WHETHER_GOTO_REPLACE_ARCHIVE_VIEW";
    inline static const std::string HOUSEDRESS_GOTO_REPLACE_ARCHIVE_VIEW = "HOUSEDRESS_GOTO_REPLACE_ARCHIVE_VIEW";
    inline static const std::string HOUSEDRESS_SELECT_ARCHIVE_TO_REPLACE = "HOUSEDRESS_SELECT_ARCHIVE_TO_REPLACE";
    inline static const std::string HOUSEDRESS_WHETHER_REPLACE_ARCHIVE = "HOUSEDRESS_WHETHER_REPLACE_ARCHIVE";
    inline static const std::string HOUSEDRESS_REPLACE_ARCHIVE = "HOUSEDRESS_REPLACE_ARCHIVE";
    inline static const std::string GUIDE_MENU_LOCKED = "GUIDE_MENU_LOCKED";
};

} // namespace tivoro

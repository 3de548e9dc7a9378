/*
 * Gives screens their texts by key: a constant goes into getString_MUI, which looks its characters
 * up in the property list and returns the text found. The class has no state, so neither an object
 * nor a setup call is needed. The constants are pointers to literals that live as long as the
 * program. Nothing at compile time ties a constant to an entry of the list, so an entry that was
 * renamed or left out shows up only at run time, as an empty text.
 */
#pragma once

#include <string>

namespace tivoro {

// Localised texts of the home modules. Each key's text is its own name; the texts live in the property
// list "config/MUI.plist" of the asset folder "stage/".
class MUI {
public:
    // A relative name, left to the engine's file utilities to resolve.
    static constexpr const char* FILE_NAME = "stage/config/MUI.plist";

    // The key's text, read from the file on every call (screens call it while building, not per frame).
    // A missing file or key gives an empty text.
    static std::string getString_MUI(const std::string& key);

    // The lookup compares the characters of the literal, not the name of the constant, so the
    // entry in the list needs exactly this spelling. Changing the literal alone makes the text
    // come back empty, without a log line.
    static constexpr const char* LEFT_SQUARE_GRACKET = "LEFT_SQUARE_GRACKET";
    static constexpr const char* RIGHT_SQUARE_GRACKET = "RIGHT_SQUARE_GRACKET";
    // This is the key and not the text to show: put on a label directly, the label would read
    // CLOAKROOM_SAVE.
    static constexpr const char* CLOAKROOM_SAVE = "CLOAKROOM_SAVE";
    static constexpr const char* CLOAKROOM_STORE = "CLOAKROOM_STORE";
    static constexpr const char* CLOAKROOM_MALL_PAY = "CLOAKROOM_MALL_PAY";
    // A key is matched whole. This one and CLOAKROOM_MALL_NAVIGATIONBAR_BUY are separate entries,
    // and neither stands in for the other when one is missing.
    static constexpr const char* CLOAKROOM_MALL_BUY = "CLOAKROOM_MALL_BUY";
    static constexpr const char* CLOAKROOM_MALL_NAVIGATIONBAR_BUY = "CLOAKROOM_MALL_NAVIGATIONBAR_BUY";
    static constexpr const char* CLOAKROOM_MALL_UNLOCK = "CLOAKROOM_MALL_UNLOCK";
    static constexpr const char* CLOAKROOM_MALL_PRESENT_MESSAGE_LABEL =
        "CLOAKROOM_MALL_PRESENT_MESSAGE_LABEL";
    static constexpr const char* CLOAKROOM_MALL_DEFAULT_PRESENT_MESSAGE =
        "CLOAKROOM_MALL_DEFAULT_PRESENT_MESSAGE";
    static constexpr const char* CLOAKROOM_MALL_TOTAL_PRICE = "CLOAKROOM_MALL_TOTAL_PRICE";
    // CHOOSEN is part of the key here and in the next one; a search of the list for another
    // spelling finds neither.
    static constexpr const char* CLOAKROOM_MALL_NO_ITEM_CHOOSEN = "CLOAKROOM_MALL_NO_ITEM_CHOOSEN";
    static constexpr const char* CLOAKROOM_MALL_CHOOSEN_INVALID_ITEM = "CLOAKROOM_MALL_CHOOSEN_INVALID_ITEM";
    // The 6 is just a character of the key. No code here reads a level from it, so a changed level
    // rule would not change which text is returned.
    static constexpr const char* PET_CLOAKROOM_LEVEL_6_TO_SAVE_SKIN = "PET_CLOAKROOM_LEVEL_6_TO_SAVE_SKIN";
    static constexpr const char* PET_CLOAKROOM_MALL_UNLOCK_TITLE = "PET_CLOAKROOM_MALL_UNLOCK_TITLE";
    static constexpr const char* PET_CLOAKROOM_MALL_FIGURE_UNLOCK_DESCRIPTION =
        "PET_CLOAKROOM_MALL_FIGURE_UNLOCK_DESCRIPTION";
    static constexpr const char* PET_CLOAKROOM_MALL_SKIN_UNLOCK_DESCRIPTION =
        "PET_CLOAKROOM_MALL_SKIN_UNLOCK_DESCRIPTION";
    static constexpr const char* PET_BUBBLE_MESSAGE_GEOCACHE = "PET_BUBBLE_MESSAGE_GEOCACHE";
    static constexpr const char* ESTATE_COLUMN_TEXT_HOUSE = "ESTATE_COLUMN_TEXT_HOUSE";
    static constexpr const char* ESTATE_COLUMN_TEXT_GARDEN = "ESTATE_COLUMN_TEXT_GARDEN";
    // The letters LCOKED are what the lookup compares, so constant, literal and entry have to be
    // changed together or not at all.
    static constexpr const char* ESTATE_MALL_ITEM_LCOKED = "ESTATE_MALL_ITEM_LCOKED";
    static constexpr const char* FURNITURE_ROOM_SUIT = "FURNITURE_ROOM_SUIT";
    static constexpr const char* FURNITURE_LIVINGROOM_WALLPAPER = "FURNITURE_LIVINGROOM_WALLPAPER";
    static constexpr const char* FURNITURE_LIVINGROOM_CARPET = "FURNITURE_LIVINGROOM_CARPET";
    static constexpr const char* FURNITURE_LIVINGROOM_DESK = "FURNITURE_LIVINGROOM_DESK";
    static constexpr const char* FURNITURE_LIVINGROOM_CHAIR = "FURNITURE_LIVINGROOM_CHAIR";
    static constexpr const char* FURNITURE_BEDROOM_BED = "FURNITURE_BEDROOM_BED";
    static constexpr const char* FURNITURE_BEDROOM_BEDSIDETABLE = "FURNITURE_BEDROOM_BEDSIDETABLE";
    static constexpr const char* FURNITURE_BALCONY_HANDRAIL = "FURNITURE_BALCONY_HANDRAIL";
    static constexpr const char* FURNITURE_BALCONY_SWING = "FURNITURE_BALCONY_SWING";
    static constexpr const char* FURNITURE_MALL_PAY_LIVINGROOM = "FURNITURE_MALL_PAY_LIVINGROOM";
    static constexpr const char* FURNITURE_MALL_PAY_BEDROOM = "FURNITURE_MALL_PAY_BEDROOM";
    static constexpr const char* FURNITURE_MALL_PAY_BALCONY = "FURNITURE_MALL_PAY_BALCONY";
    static constexpr const char* NEW_USER_GUIDE_OK = "NEW_USER_GUIDE_OK";
    // The numbered keys are independent entries. No code here builds a key from a number, so a
    // further one needs a constant and an entry of its own.
    static constexpr const char* NEW_USER_GUIDE_ADOPTPET_1 = "NEW_USER_GUIDE_ADOPTPET_1";
    static constexpr const char* NEW_USER_GUIDE_ADOPTPET_2 = "NEW_USER_GUIDE_ADOPTPET_2";
    static constexpr const char* GASHAPON_AWARD_SUPER_RARE = "GASHAPON_AWARD_SUPER_RARE";
    static constexpr const char* GASHAPON_AWARD_RARE = "GASHAPON_AWARD_RARE";
    static constexpr const char* GASHAPON_AWARD_OWN = "GASHAPON_AWARD_OWN";
    static constexpr const char* GASHAPON_GAIN_CLOTH_OWN_TIP = "GASHAPON_GAIN_CLOTH_OWN_TIP";
    static constexpr const char* GASHAPON_GAIN_CLOTH_COUPLE_TIP = "GASHAPON_GAIN_CLOTH_COUPLE_TIP";
    static constexpr const char* GASHAPON_GAIN_PETDRESS_TIP = "GASHAPON_GAIN_PETDRESS_TIP";
    static constexpr const char* GASHAPON_GAIN_FURNITURE_TIP = "GASHAPON_GAIN_FURNITURE_TIP";
    static constexpr const char* GASHAPON_GAIN_HOUSE_TIP = "GASHAPON_GAIN_HOUSE_TIP";
    static constexpr const char* GASHAPON_COLLECTED = "GASHAPON_COLLECTED";
    static constexpr const char* GASHAPON_MODEL_PREVIEW = "GASHAPON_MODEL_PREVIEW";
    static constexpr const char* GASHAPON_MODEL_PREVIEW_DESC = "GASHAPON_MODEL_PREVIEW_DESC";
    // Two lookups are needed for both descriptions, since getString_MUI returns the text of one
    // key only.
    static constexpr const char* GASHAPON_EGG_DETAIL_DESC_1 = "GASHAPON_EGG_DETAIL_DESC_1";
    static constexpr const char* GASHAPON_EGG_DETAIL_DESC_2 = "GASHAPON_EGG_DETAIL_DESC_2";
    static constexpr const char* RECYCLE = "RECYCLE";
    static constexpr const char* RECYCLE_PRICE = "RECYCLE_PRICE";
    static constexpr const char* RECYCLE_CANNOT_SELECT_USING_ITEM = "RECYCLE_CANNOT_SELECT_USING_ITEM";
    static constexpr const char* RECYCLE_SELECT_ALL = "RECYCLE_SELECT_ALL";
    static constexpr const char* RECYCLE_SELECT_NONE = "RECYCLE_SELECT_NONE";
    static constexpr const char* RECYCLE_IS_SURE = "RECYCLE_IS_SURE";
    static constexpr const char* RECYCLE_REMIND_SELECT_MORE = "RECYCLE_REMIND_SELECT_MORE";
    static constexpr const char* RECYCLE_REMIND_CANNOT_SELECT_ALL = "RECYCLE_REMIND_CANNOT_SELECT_ALL";
    // Keys without a module prefix share one flat set with all the others, so a text changed for
    // one screen changes for every screen that uses the key.
    static constexpr const char* CANCEL = "CANCEL";
    // Spelled COMFIRM in the literal as well, unlike HOUSEMALL_CONFIRM_REMOVE below.
    static constexpr const char* COMFIRM = "COMFIRM";
    static constexpr const char* REMOVE = "REMOVE";
    // A different key from NEW_USER_GUIDE_OK, so the two texts can differ.
    static constexpr const char* OK = "OK";
    // As with the level key above, the 5 is only text and sets no limit.
    static constexpr const char* PET_BATTLE_UNLOCK_AT_LEVEL_5 = "PET_BATTLE_UNLOCK_AT_LEVEL_5";
    static constexpr const char* HOUSEMALL_OWN_TITLE = "HOUSEMALL_OWN_TITLE";
    static constexpr const char* HOUSEMALL_SIZE_TITLE = "HOUSEMALL_SIZE_TITLE";
    static constexpr const char* HOUSEMALL_HOUSE = "HOUSEMALL_HOUSE";
    static constexpr const char* HOUSEMALL_ROOF = "HOUSEMALL_ROOF";
    // This key and the next contain FUNITURE, while the keys beginning with FURNITURE_ have the
    // other spelling; a search for one form misses the other.
    static constexpr const char* HOUSEMALL_FUNC_FUNITURE = "HOUSEMALL_FUNC_FUNITURE";
    static constexpr const char* HOUSEMALL_DECO_FUNITURE = "HOUSEMALL_DECO_FUNITURE";
    static constexpr const char* HOUSEMALL_CONFIRM_REMOVE = "HOUSEMALL_CONFIRM_REMOVE";
    static constexpr const char* HOUSEMALL_SAMPLE_PREVIEW = "HOUSEMALL_SAMPLE_PREVIEW";
    static constexpr const char* HOUSEMALL_SWITCH_NORMAL = "HOUSEMALL_SWITCH_NORMAL";
    static constexpr const char* HOUSEMALL_SWITCH_SAMPLE = "HOUSEMALL_SWITCH_SAMPLE";
    static constexpr const char* HOUSEMALL_SAMPLE_DRESS_NOW = "HOUSEMALL_SAMPLE_DRESS_NOW";
    static constexpr const char* HOUSEMALL_SAMPLE_WHETHER_SAVE = "HOUSEMALL_SAMPLE_WHETHER_SAVE";
    static constexpr const char* HOUSEMALL_SAMPLE_SAVE_FAIL = "HOUSEMALL_SAMPLE_SAVE_FAIL";
    static constexpr const char* HOUSEMALL_SAMPLE_ORIGINAL_PRICE = "HOUSEMALL_SAMPLE_ORIGINAL_PRICE";
    // Prefix and suffix are fetched one by one, and getString_MUI does not join them. If one entry
    // is missing, its part is simply empty.
    static constexpr const char* HOUSE_USED_PREFIX = "HOUSE_USED_PREFIX";
    static constexpr const char* HOUSE_USED_SUFFIX = "HOUSE_USED_SUFFIX";
    static constexpr const char* HOUSE_ALL_TYPE = "HOUSE_ALL_TYPE";
    static constexpr const char* HOUSE_RECOMMEND_TYPE = "HOUSE_RECOMMEND_TYPE";
    static constexpr const char* HOUSE_ICON_CLOAKROOM = "HOUSE_ICON_CLOAKROOM";
    static constexpr const char* HOUSE_ICON_HOUSEDRESS = "HOUSE_ICON_HOUSEDRESS";
    static constexpr const char* HOUSE_ICON_PET = "HOUSE_ICON_PET";
    static constexpr const char* HOUSE_ICON_ESTATE = "HOUSE_ICON_ESTATE";
    static constexpr const char* HOUSE_ICON_GASHAPON = "HOUSE_ICON_GASHAPON";
    static constexpr const char* HOUSE_BATHTUB_CAN_NOT_USE = "HOUSE_BATHTUB_CAN_NOT_USE";
    // The HOUSEDRESS_ keys also begin with the letters HOUSE, so a search or replacement on that
    // stem reaches them and the HOUSEMALL_ keys too.
    static constexpr const char* HOUSEDRESS_LEFT_LEAST_ONE = "HOUSEDRESS_LEFT_LEAST_ONE";
    static constexpr const char* HOUSEDRESS_OBJECT_IN_USED = "HOUSEDRESS_OBJECT_IN_USED";
    static constexpr const char* HOUSEDRESS_OBJECT_ALL_USED = "HOUSEDRESS_OBJECT_ALL_USED";
    // Has COMFIRM like the general key above, so both follow the same spelling in the list.
    static constexpr const char* HOUSEDRESS_COMFIRM_SAVE_DRESS = "HOUSEDRESS_COMFIRM_SAVE_DRESS";
    static constexpr const char* HOUSEDRESS_WHETHER_SAVE_DRESS_BEFORE_RECYCLE =
        "HOUSEDRESS_WHETHER_SAVE_DRESS_BEFORE_RECYCLE";
    static constexpr const char* HOUSEDRESS_SAVE = "HOUSEDRESS_SAVE";
    static constexpr const char* HOUSEDRESS_NOT_SAVE = "HOUSEDRESS_NOT_SAVE";
    static constexpr const char* HOUSEDRESS_TOO_CROWDED = "HOUSEDRESS_TOO_CROWDED";
    static constexpr const char* HOUSEDRESS_MANAGE_ARCHIVE = "HOUSEDRESS_MANAGE_ARCHIVE";
    static constexpr const char* HOUSEDRESS_SAVE_CURRENT_ARCHIVE = "HOUSEDRESS_SAVE_CURRENT_ARCHIVE";
    static constexpr const char* HOUSEDRESS_ARCHIVE_ALREADY_EXIST = "HOUSEDRESS_ARCHIVE_ALREADY_EXIST";
    static constexpr const char* HOUSEDRESS_SELECT_ARCHIVE_TO_USE = "HOUSEDRESS_SELECT_ARCHIVE_TO_USE";
    static constexpr const char* HOUSEDRESS_NOT_FOUND_VALID_ARCHIVE = "HOUSEDRESS_NOT_FOUND_VALID_ARCHIVE";
    static constexpr const char* HOUSEDRESS_USE_THE_WHOLE_ARCHIVE = "HOUSEDRESS_USE_THE_WHOLE_ARCHIVE";
    static constexpr const char* HOUSEDRESS_USE_PART_OF_ARCHIVE = "HOUSEDRESS_USE_PART_OF_ARCHIVE";
    // DELTE belongs to the key, and the entry has to match it letter by letter.
    static constexpr const char* HOUSEDRESS_WHETHER_DELTE_ARCHIVE = "HOUSEDRESS_WHETHER_DELTE_ARCHIVE";
    static constexpr const char* HOUSEDRESS_WHETHER_GOTO_REPLACE_ARCHIVE_VIEW =
        "HOUSEDRESS_WHETHER_GOTO_REPLACE_ARCHIVE_VIEW";
    // Differs from the key before only by the missing WHETHER_. Mixing the two up still compiles
    // and returns a text if both entries exist, so the mistake shows only on screen.
    static constexpr const char* HOUSEDRESS_GOTO_REPLACE_ARCHIVE_VIEW =
        "HOUSEDRESS_GOTO_REPLACE_ARCHIVE_VIEW";
    static constexpr const char* HOUSEDRESS_SELECT_ARCHIVE_TO_REPLACE =
        "HOUSEDRESS_SELECT_ARCHIVE_TO_REPLACE";
    static constexpr const char* HOUSEDRESS_WHETHER_REPLACE_ARCHIVE = "HOUSEDRESS_WHETHER_REPLACE_ARCHIVE";
    // Again a pair with the key before it, told apart by WHETHER_ alone.
    static constexpr const char* HOUSEDRESS_REPLACE_ARCHIVE = "HOUSEDRESS_REPLACE_ARCHIVE";
    // A key added after this one needs its entry in the property list as well; the compiler checks
    // only the name of the constant.
    static constexpr const char* GUIDE_MENU_LOCKED = "GUIDE_MENU_LOCKED";
};

} // namespace tivoro

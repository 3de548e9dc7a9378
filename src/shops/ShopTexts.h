/*
 * Holds the exact texts by which the shop modules and the host recognise each other's messages,
 * together with shared node names and picture paths. There is no state and no code here: the
 * screens read the constants directly, and a changed message text takes effect in each screen that
 * uses it. The host has to use the same spelling, because operations are matched by text.
 */
#pragma once

// The texts that several shop screens share: the module names (each module's MODULE_NAME is its
// entry here), the host operations and members they all use, and the pictures more than one screen
// draws (relative to the asset folder "stage/").
struct ShopTexts {
    static constexpr const char* CLOAK_ROOM = "cloakRoom";
    static constexpr const char* CLOAK_ROOM_MALL = "cloakRoomMall";
    static constexpr const char* PET_CLOAK_ROOM = "petCloakRoom";
    static constexpr const char* PET_CLOAK_ROOM_MALL = "petCloakRoomMall";
    static constexpr const char* ESTATE = "estate";
    static constexpr const char* ESTATE_MALL = "estateMall";
    static constexpr const char* FURNITURE = "furniture";
    static constexpr const char* FURNITURE_MALL = "furnitureMall";

    // Operation names travel in both directions. Wardrobe, for example, lists androidBackPressed
    // among the operations it handles and sends transitionBack itself.
    static constexpr const char* OPERATION_ANDROID_BACK_PRESSED = "androidBackPressed";
    static constexpr const char* OPERATION_TRANSITION_BACK = "transitionBack";
    static constexpr const char* OPERATION_SET_OWNED_ITEMS = "setOwnedItems";
    static constexpr const char* OPERATION_SET_SALE_ITEMS = "setSaleItems";
    static constexpr const char* OPERATION_SAVE_ITEMS = "saveItems";
    static constexpr const char* OPERATION_BUY_ITEMS = "buyItems";
    // JSON member names can be handed to rapidjson::StringRef, which keeps only the pointer.
    // String literals live as long as the program, so that is valid for them.
    static constexpr const char* ITEMS = "ITEMS";
    static constexpr const char* FIGURES = "FIGURES";
    static constexpr const char* PRESENT_MESSAGE = "PRESENT_MESSAGE";
    static constexpr const char* USING_ITEMS_AFTER_BUY = "USING_ITEMS_AFTER_BUY";

    static constexpr const char* BALANCE_CANDY = "BALANCE_CANDY";
    static constexpr const char* BALANCE_DIAMOND = "BALANCE_DIAMOND";
    static constexpr const char* BACK_BUTTON = "BACK_BUTTON";
    static constexpr const char* ITEM_TABLE_VIEW = "ITEM_TABLE_VIEW";

    // These paths lack the asset folder. ShopWidgets::createButton and addSprite prepend it, so
    // passing them an already prefixed path would add the folder twice.
    static constexpr const char* BACK_PICTURE = "default/cloakRoom/back.png";
    static constexpr const char* BANNER_PICTURE = "default/cloakRoom/banner1.png";
    static constexpr const char* WARDROBE_BUTTON_PICTURE = "default/cloakRoom/button.png";
    static constexpr const char* MALL_BUTTON_NORMAL_PICTURE = "default/cloakRoomMall/button_normal.png";
    static constexpr const char* MALL_BUTTON_DISABLED_PICTURE = "default/cloakRoomMall/button_disable.png";
    static constexpr const char* CANDY_PICTURE = "default/cloakRoomMall/candy.png";
    static constexpr const char* DIAMOND_PICTURE = "default/cloakRoomMall/diamond.png";
    static constexpr const char* LOCK_PICTURE = "default/cloakRoomMall/lock.png";
};

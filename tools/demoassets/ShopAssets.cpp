// The files the wardrobes, the malls, their checkouts and the recycle layers read: the screens'
// pictures, the curtains, and a few dozen clothes, pet and estate items with previews and configurations.
#include "AssetRegistry.h"

#include <string>
#include <vector>

namespace demoassets {

namespace {

// One row of the preview table: the ids share an owner and a type, and all three end up as path
// segments in addPreviews. The pointers own nothing, so the texts must outlive the row; the rows
// here are built from string literals, which last as long as the program.
struct ItemSet {
    const char* owner;
    const char* type;
    std::vector<const char*> ids;
};

// The trailing slash matters, because addTab joins folder and name without adding a separator.
constexpr const char* WARDROBE_FOLDER = "default/cloakRoom/";

// Adds the two pictures of one tab under the same label and size. The folder "default/cloakRoom/"
// and the name "hair" give "default/cloakRoom/hair_icon.png" and
// "default/cloakRoom/hair_icon_chosen.png".
void addTab(std::vector<Picture>& pictures, const std::string& folder, const std::string& name) {
    pictures.push_back({folder + name + "_icon.png", 120, 120, Kind::BUTTON, name});
    // Only the kind sets this picture apart from the plain icon, so the two states are drawn
    // differently although size and label match.
    pictures.push_back({folder + name + "_icon_chosen.png", 120, 120, Kind::GLYPH, name});
}

// Appends one preview per id, in table order. The row {"boy", "hair", {"2001", ...}} gives
// "person/figure/boy/2001/hair/preview.png" with the label "hair 2001". A row without ids adds
// nothing, and duplicates are not filtered, so an id must stand only once for the same owner and
// type.
void addPreviews(AreaAssets& assets, const std::vector<ItemSet>& sets) {
    for (const ItemSet& set : sets) {
        for (const char* id : set.ids) {
            // The path puts the id before the type, the other way round from the order of the
            // fields in ItemSet. The first piece is made a std::string because two plain character
            // pointers cannot be joined with +.
            const std::string folder =
                std::string("person/figure/") + set.owner + "/" + id + "/" + set.type + "/";
            assets.pictures.push_back(
                {folder + "preview.png", 260, 260, Kind::FURNITURE, std::string(set.type) + " " + id});
        }
    }
}

// A suit lists its parts in its bone configuration; each part is sold on its own too.
void addSuit(AreaAssets& assets, const std::string& owner, const std::string& id,
             const std::vector<std::string>& partTypes) {
    // Collects the JSON objects of the parts, separated by commas. For the girl's suit 5001 the
    // finished file reads
    // {"COMPONENTS":[{"TYPE":"shirt","ID":"5001"},{"TYPE":"trouser","ID":"5001"}]}.
    std::string components;
    for (const std::string& type : partTypes) {
        // The comma goes in front of each part but the first, since JSON allows none after the
        // last one. Type and id are inserted without escaping, so they must not contain quotes or
        // backslashes.
        components +=
            std::string(components.empty() ? "" : ",") + "{\"TYPE\":\"" + type + "\",\"ID\":\"" + id + "\"}";
        // A part carries the id of its suit, so the shirt of suit 1001 lies at
        // "person/figure/boy/1001/shirt/preview.png". That keeps it apart from the single shirts
        // of the preview table, which have ids of their own.
        assets.pictures.push_back({"person/figure/" + owner + "/" + id + "/" + type + "/preview.png", 260,
                                   260, Kind::FURNITURE, type + " " + id});
    }
    // The configuration lies in the suit folder, beside the preview that addPreviews makes from
    // the "suit" row. This function does not add that preview, so a new suit needs both a table
    // entry and a call here.
    assets.texts.push_back({"person/figure/" + owner + "/" + id + "/suit/boneConfig.json",
                            "{\"COMPONENTS\":[" + components + "]}"});
}

// Adds the three things that make up an estate item: the preview, the configuration and the item
// itself, either a still picture or an armature. One flag decides both what the configuration says
// and which form is added, so the two cannot disagree.
void addEstate(AreaAssets& assets, const std::string& type, const std::string& id, bool armature) {
    const std::string folder = "person/figure/estate/" + id + "/" + type + "/";
    assets.pictures.push_back({folder + "preview.png", 260, 260, Kind::FURNITURE, type + " " + id});
    // The flag is written as a JSON string, "true" or "false" in quotes, and not as a JSON
    // boolean.
    assets.texts.push_back(
        {folder + "config.json", std::string("{\"IS_ARMATURE\":\"") + (armature ? "true" : "false") + "\"}"});
    // House 8004 becomes an armature in the folder "person/figure/estate/8004/house/house/", while
    // house 8001 becomes the single picture "person/figure/estate/8001/house/house.png". Both
    // forms have the same size of 300 by 260.
    if (armature) {
        assets.armatures.push_back({folder + type + "/", type, {"Animation1"}, 300, 260, Kind::FURNITURE});
    } else {
        assets.pictures.push_back({folder + type + ".png", 300, 260, Kind::FURNITURE, type + " " + id});
    }
}

} // namespace

// Builds the whole list anew on each call and returns it by value. The content is fixed, so two
// calls give equal lists in the same order. Entries are only described here; this function writes
// no files.
AreaAssets shopAssets() {
    AreaAssets assets;
    // This assignment replaces the whole vector, so it has to come before the helpers below, which
    // append. Pictures added earlier would be lost.
    assets.pictures = {
        {"default/cloakRoom/topbackground_day.png", 1080, 1013, Kind::SKY, "wardrobe day"},
        {"default/cloakRoom/topbackground_night.png", 1080, 1013, Kind::SKY, "wardrobe night"},
        {"default/cloakRoom/banner1.png", 1080, 150, Kind::BACKDROP, "tabs"},
        {"default/cloakRoom/back.png", 110, 110, Kind::BUTTON, "back"},
        {"default/cloakRoom/mall_button.png", 280, 120, Kind::BUTTON, " "},
        {"default/cloakRoom/button.png", 420, 130, Kind::BUTTON, " "},
        {"default/cloakRoom/recycle.png", 140, 140, Kind::BUTTON, "recycle"},
        {"default/cloakRoom/new_message_icon.png", 60, 60, Kind::BADGE, "new"},
        {"default/cloakRoom/pageview_suit.png", 1080, 584, Kind::BOARD, "large cells"},
        {"default/cloakRoom/pageview.png", 1080, 584, Kind::BOARD, "small cells"},
        {"default/cloakRoom/chosen_symbol_foreground.png", 200, 200, Kind::GLOW, " "},
        {"default/cloakRoom/chosen_symbol_background.png", 200, 200, Kind::GLOW, " "},
        {"default/cloakRoom/spouse_gift.png", 80, 80, Kind::BADGE, "gift"},
        {"default/cloakRoom/scrollBar.png", 120, 6, Kind::BADGE, " "},
        {"default/cloakRoom/close_button.png", 80, 80, Kind::BUTTON, "x"},
        {"default/cloakRoom/line_hor.png", 360, 2, Kind::BACKDROP, " "},
        {"default/cloakRoom/line_ver.png", 4, 329, Kind::BACKDROP, " "},
        {"default/cloakRoom/selected_foreground.png", 110, 110, Kind::GLOW, " "},
        {"default/cloakRoom/recycle_using.png", 100, 44, Kind::BADGE, "in use"},
        {"default/cloakRoom/delete_button.png", 70, 70, Kind::BUTTON, "-"},
        {"default/cloakRoomMall/topbackground.png", 1080, 1013, Kind::SKY, "mall"},
        {"default/cloakRoomMall/button_normal.png", 420, 130, Kind::BUTTON, " "},
        {"default/cloakRoomMall/button_disable.png", 420, 130, Kind::GLYPH, " "},
        {"default/cloakRoomMall/redcircle.png", 50, 50, Kind::BADGE, " "},
        {"default/cloakRoomMall/new_icon.png", 80, 80, Kind::BADGE, "new"},
        {"default/cloakRoomMall/candy.png", 48, 48, Kind::BADGE, "C"},
        {"default/cloakRoomMall/diamond.png", 48, 48, Kind::BUTTON, "D"},
        {"default/cloakRoomMall/lock.png", 48, 48, Kind::BADGE, "L"},
        {"default/cloakRoomMall/stamper.png", 220, 120, Kind::GLOW, "gift only"},
        {"default/cloakRoomMall/pageview_sellout.png", 420, 220, Kind::BOARD, "sold out"},
        {"default/cloakRoomMall/navigation_bar.png", 1080, 210, Kind::BACKDROP, " "},
        {"default/cloakRoomMall/balance_background_white.png", 300, 80, Kind::BOARD, " "},
        {"default/cloakRoomMall/balance_background_pink.png", 300, 80, Kind::BOARD, " "},
        {"default/cloakRoomMall/balance_recharge.png", 60, 60, Kind::BUTTON, "+"},
        {"default/cloakRoomMall/buy/bottom_bar.png", 1080, 216, Kind::BACKDROP, " "},
        {"default/cloakRoomMall/buy/background.png", 600, 600, Kind::GLOW, " "},
        {"default/cloakRoomMall/buy/back.png", 80, 80, Kind::BUTTON, "<"},
        {"default/cloakRoomMall/buy/cell_background.png", 938, 320, Kind::BOARD, " "},
        {"default/cloakRoomMall/buy/delete.png", 80, 80, Kind::BUTTON, "x"},
        {"default/cloakRoomMall/buy/present_message.png", 1080, 106, Kind::BACKDROP, " "},
        {"default/cloakRoomMall/buy/present_message_edit.png", 80, 80, Kind::BUTTON, "edit"},
        {"default/cloakRoomMall/buy/prices_line.png", 100, 4, Kind::BADGE, " "},
        {"default/petCloakRoom/topbackground_day.png", 1080, 1013, Kind::SKY, "pet day"},
        {"default/petCloakRoom/topbackground_night.png", 1080, 1013, Kind::SKY, "pet night"},
        {"default/petCloakRoom/petNotEnoughLevelMessageBox.png", 700, 150, Kind::BOARD, " "},
        {"default/petCloakRoomMall/topbackground.png", 1080, 1013, Kind::SKY, "pet mall"},
        {"default/estate/land_part.png", 510, 510, Kind::BACKDROP, "land"},
        {"default/estate/foundation.png", 800, 480, Kind::BOARD, "foundation"},
        {"default/estate/straw_stack.png", 200, 200, Kind::FURNITURE, "straw"},
        {"default/community/pic/home1.png", 420, 380, Kind::FURNITURE, "house"},
        {"default/community/pic/grand1.png", 420, 300, Kind::FURNITURE, "garden"},
        {"default/guide/cloakRoomMall/candy_diamond_text.png", 300, 120, Kind::BOARD, "balances"},
        {"default/guide/cloakRoomMall/buy_gift_for_spouse.png", 500, 160, Kind::BOARD, "buy a gift"},
        {"default/guide/cloakRoomMall/buy_gift_arrow.png", 160, 100, Kind::GLYPH, ">"},
        {"default/common/popup_layer_bg.png", 862, 402, Kind::BOARD, " "},
        {"default/common/popup_layer_button.png", 326, 100, Kind::BUTTON, " "},
    };
    // Seven names give fourteen pictures, a plain and a chosen icon for each tab.
    for (const char* name : {"suit", "hair", "face", "tshirt", "pants", "shoes", "ornament"}) {
        addTab(assets.pictures, WARDROBE_FOLDER, name);
    }
    // The pet wardrobe has its own folder, so these two tabs do not use WARDROBE_FOLDER.
    addTab(assets.pictures, "default/petCloakRoom/", "skin");
    addTab(assets.pictures, "default/petCloakRoom/", "prop");

    // Each row is owner, type and ids. The owner picks the folder: the item 7701 lies under "pet",
    // apart from the cat's and the dog's own items. A "suit" row yields only the picture of the
    // whole suit; its parts and configuration come from the addSuit calls below, which must name
    // the same ids.
    addPreviews(assets, {
                            {"boy", "suit", {"1001", "1002", "1003", "1004"}},
                            {"boy", "hair", {"2001", "2002", "2003"}},
                            {"boy", "eyes", {"2101", "2102"}},
                            {"boy", "shirt", {"2201", "2202", "2203", "2204", "2205", "2206", "2207"}},
                            {"boy", "trouser", {"2301", "2302", "2303"}},
                            {"boy", "shoes", {"2401", "2402"}},
                            {"boy", "glasses", {"2501"}},
                            {"boy", "headdress", {"2502"}},
                            {"boy", "neck", {"2503"}},
                            {"girl", "suit", {"5001", "5002"}},
                            {"girl", "hair", {"6001", "6002"}},
                            {"girl", "shirt", {"6201", "6202", "6203"}},
                            {"girl", "trouser", {"6301"}},
                            {"girl", "shoes", {"6401"}},
                            {"girl", "ears", {"6501"}},
                            {"cat", "suit", {"7001"}},
                            {"cat", "dress", {"7101", "7102", "7103"}},
                            {"cat", "top_decorate", {"7201", "7202"}},
                            {"cat", "skin", {"7301", "7302"}},
                            {"cat", "house", {"7501"}},
                            {"dog", "dress", {"7601"}},
                            {"pet", "top_decorate", {"7701"}},
                        });
    // The ids repeat the boy's "suit" row above. Four suits of three parts each add four
    // configurations and twelve part previews.
    for (const char* id : {"1001", "1002", "1003", "1004"}) {
        addSuit(assets, "boy", id, {"shirt", "trouser", "shoes"});
    }
    // The girl's suits have two parts and no shoes, so suits with different numbers of parts are
    // covered.
    for (const char* id : {"5001", "5002"}) {
        addSuit(assets, "girl", id, {"shirt", "trouser"});
    }
    // The parts of the cat's suit use the pet types "dress" and "top_decorate", matching the type
    // names in the cat's rows above.
    addSuit(assets, "cat", "7001", {"dress", "top_decorate"});
    // These paths put the type before the id, as in
    // "person/figure/pet/superfood/7401/preview.png". addPreviews would build them the other way
    // round, so they are put together here.
    for (const char* id : {"7401", "7402"}) {
        assets.pictures.push_back({std::string("person/figure/pet/superfood/") + id + "/preview.png", 260,
                                   260, Kind::FURNITURE, std::string("superfood ") + id});
    }
    // The cat's house 7501 has two pictures besides its preview, in the same folder as that
    // preview. The file name also serves as the end of the label, as in "nest bottom.png".
    for (const char* nest : {"bottom.png", "top.png"}) {
        assets.pictures.push_back({std::string("person/figure/cat/7501/house/") + nest, 360, 300,
                                   Kind::FURNITURE, std::string("nest ") + nest});
    }
    // The first three houses are still pictures.
    for (const char* id : {"8001", "8002", "8003"}) {
        addEstate(assets, "house", id, false);
    }
    // The only estate item passed as an armature, so this one call exercises that branch of
    // addEstate.
    addEstate(assets, "house", "8004", true);
    for (const char* id : {"8101", "8102", "8103"}) {
        addEstate(assets, "garden", id, false);
    }
    // One armature with two animations, "open" and "close". Its folder ends in a slash, like the
    // armature folders addEstate builds.
    assets.armatures.push_back(
        {"default/cloakRoomMall/lianzi/", "lianzi", {"open", "close"}, 220, 300, Kind::BACKDROP});
    // All key and text pairs go into a single plist, because they share one path and a second
    // entry for that path would clash with this one. Keys are unique, while a text may repeat:
    // "Choose something first" stands under two keys.
    assets.texts.push_back(
        {"config/MUI.plist",
         localisedTextsPlist({{"CLOAKROOM_SAVE", "Save"},
                              {"CLOAKROOM_STORE", "Store"},
                              {"CLOAKROOM_MALL_BUY", "Buy"},
                              {"CLOAKROOM_MALL_PAY", "Pay"},
                              {"CLOAKROOM_MALL_NAVIGATIONBAR_BUY", "Checkout"},
                              {"CLOAKROOM_MALL_UNLOCK", "Locked"},
                              {"CLOAKROOM_MALL_TOTAL_PRICE", "Total"},
                              {"CLOAKROOM_MALL_PRESENT_MESSAGE_LABEL", "Message:"},
                              {"CLOAKROOM_MALL_DEFAULT_PRESENT_MESSAGE", "A present for you"},
                              {"CLOAKROOM_MALL_NO_ITEM_CHOOSEN", "Choose something first"},
                              {"CLOAKROOM_MALL_CHOOSEN_INVALID_ITEM", "A gift item cannot be bought"},
                              {"ESTATE_COLUMN_TEXT_HOUSE", "House"},
                              {"ESTATE_COLUMN_TEXT_GARDEN", "Garden"},
                              {"ESTATE_MALL_ITEM_LCOKED", "This item is locked"},
                              {"LEFT_SQUARE_GRACKET", "["},
                              {"RIGHT_SQUARE_GRACKET", "]"},
                              {"PET_CLOAKROOM_LEVEL_6_TO_SAVE_SKIN", "Skins need level 6"},
                              {"PET_CLOAKROOM_MALL_UNLOCK_TITLE", "Not yet"},
                              {"PET_CLOAKROOM_MALL_FIGURE_UNLOCK_DESCRIPTION", "Suits open at level 5"},
                              {"PET_CLOAKROOM_MALL_SKIN_UNLOCK_DESCRIPTION", "Skins open at level 6"},
                              {"RECYCLE", "Recycle"},
                              {"RECYCLE_PRICE", "Payout"},
                              {"RECYCLE_SELECT_ALL", "All units are chosen"},
                              {"RECYCLE_SELECT_NONE", "Choose something first"},
                              {"RECYCLE_IS_SURE", "Sell these back?"},
                              {"RECYCLE_REMIND_SELECT_MORE", "Tap again for more units"},
                              {"RECYCLE_REMIND_CANNOT_SELECT_ALL", "The last one is in use"},
                              {"CANCEL", "Cancel"},
                              {"COMFIRM", "OK"}})});
    return assets;
}

} // namespace demoassets

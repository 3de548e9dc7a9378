// The files the room grounds read beyond the room components: the couple's and the pet's armatures,
// the living-room chair cloud, the pet's nest and sleep bubble, the partner's login invitation and the
// balcony's daily props.
#include "AssetRegistry.h"

#include <string>

namespace demoassets {

namespace {

// The avatars' movements, by the names the avatars play; narrow, so that the atlas row of one display
// per movement stays within the largest picture the engine makes.
std::vector<std::string> avatarMovements() {
    return {"walk",        "stand",   "stand2",      "miss",          "sad",       "eat",       "read",
            "angry",       "concern", "sorry",       "dog",           "cat",       "touch",     "hurt",
            "princessHug", "drowsy",  "goodnight",   "goodbye",       "laugh",     "wordless",  "no",
            "glad",        "pose",    "gladSupport", "washboard",     "shameless", "sleep",     "wakeup",
            "sick",        "full",    "why",         "refuse",        "bigaunt",   "surprised", "handInHand",
            "shakeLegSit", "shower",  "work",        "entertainment", "pickupCat", "carryCat",  "touchCat",
            "playCat",     "boykiss", "girlkiss",    "boyHug",        "girlHug"};
}

// The pet's movements: each action under the prefix of each level band.
std::vector<std::string> petMovements() {
    std::vector<std::string> movements;
    for (const char* prefix : {"0", "s", "m", "l"}) {
        for (const char* action : {"stand", "walk", "feed", "jumpback", "touch", "carry", "play", "sleep"}) {
            movements.push_back(std::string(prefix) + action);
        }
    }
    return movements;
}

} // namespace

AreaAssets roomGroundAssets() {
    AreaAssets assets;
    assets.pictures = {
        {"person/menu/rightChairCloud.png", 400, 360, Kind::BOARD, "chair cloud"},
        {"person/figure/cat/0/house/bottom.png", 300, 220, Kind::FURNITURE, "nest"},
        {"person/figure/cat/0/house/top.png", 300, 220, Kind::FURNITURE, "nest roof"},
        {"default/balcony/cat_sleep_bubble.png", 90, 70, Kind::BADGE, "zzz"},
        {"default/livingRoom/guide_invite_boy_to_login.png", 300, 120, Kind::BOARD, "invite him"},
        {"default/livingRoom/guide_invite_girl_to_login.png", 300, 120, Kind::BOARD, "invite her"},
        {"default/balcony/pet_shit.png", 90, 70, Kind::FURNITURE, "mess"},
        {"default/balcony/fallen_leaves.png", 120, 80, Kind::FURNITURE, "leaves"},
    };
    assets.armatures = {
        {"person/livingRoom/boyaction/", "boyaction", avatarMovements(), 150, 420, Kind::FURNITURE},
        {"person/livingRoom/girlaction/", "girlaction", avatarMovements(), 150, 400, Kind::FURNITURE},
        {"person/livingRoom/catcatcat/", "catcatcat", petMovements(), 200, 170, Kind::FURNITURE},
    };
    return assets;
}

} // namespace demoassets

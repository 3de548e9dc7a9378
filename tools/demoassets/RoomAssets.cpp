// The files the room components read: the living room, the bedroom, the balcony, their weather and the
// room door.
#include "AssetRegistry.h"

#include <string>

namespace demoassets {

namespace {

// The picture animations of the living-room window: six frames per weather and time of day.
void addWeatherFrames(std::vector<Picture>& pictures) {
    // Six weathers, two times of day and six frames make 72 pictures. Storm has a day and a night
    // set here, unlike in the balcony's "weather" armature, which has one "storm" movement.
    for (const char* type : {"fine", "gale", "rain", "cloudy", "snow", "storm"}) {
        for (const char* time : {"day", "night"}) {
            for (int frame = 1; frame <= 6; ++frame) {
                // Starting from a std::string makes the additions join text, as two character
                // pointers cannot be added. The first name is "fine_day_1", which leads to
                // "default/weather/weather_fine_day_1_w366h559.png".
                const std::string name = std::string(type) + "_" + time + "_" + std::to_string(frame);
                // The size stands twice, in the file name and in the two numbers after it, and
                // both have to change together. The label is put together afresh with blanks, as
                // in "fine day 1", because name has underscores.
                pictures.push_back({"default/weather/weather_" + name + "_w366h559.png", 366, 559,
                                    Kind::ANIMATION_FRAME,
                                    std::string(type) + " " + time + " " + std::to_string(frame)});
            }
        }
    }
}

// Adds the ten digits as separate pictures. A GLYPH has no shape behind it, so the label is the
// whole picture; with an empty one the file would be blank.
void addCalendarDigits(std::vector<Picture>& pictures) {
    for (int digit = 0; digit <= 9; ++digit) {
        // At a height of 48 the painter sets a glyph at 48 * 0.85 = 40.8, in white and without an
        // outline.
        pictures.push_back({"default/livingRoom/main_calendar_" + std::to_string(digit) + "_w26h48.png", 26,
                            48, Kind::GLYPH, std::to_string(digit)});
    }
}

} // namespace

// Gathers the rooms' pictures and armatures and leaves assets.texts empty; the living-room
// wallpaper's config.json is added by roomModuleAssets instead.
AreaAssets roomAssets() {
    AreaAssets assets;
    // This assignment replaces whatever the vector holds, so it has to come before the two helpers
    // that append to it. Many rows have an empty label, for which PlaceholderPainter::build paints
    // the shape alone.
    assets.pictures = {
        {"default/transparent.png", 4, 4, Kind::CLEAR, ""},
        // Living room.
        {"person/figure/keting/0/wallpaper/wallpaper.png", 1080, 1360, Kind::BACKDROP, ""},
        {"person/figure/keting/0/carpet/floor.png", 1080, 880, Kind::BACKDROP, ""},
        {"default/livingRoom/carpet_transparent.png", 8, 8, Kind::CLEAR, ""},
        {"person/figure/keting/0/desk/desk.png", 440, 300, Kind::FURNITURE, ""},
        {"person/figure/keting/0/chair/leftchair.png", 200, 260, Kind::FURNITURE, ""},
        {"person/figure/keting/0/chair/rightchair.png", 200, 260, Kind::FURNITURE, ""},
        {"person/figure/keting/0/desk/diary.png", 130, 90, Kind::FURNITURE, ""},
        {"person/figure/keting/0/wallpaper/chat.png", 170, 170, Kind::BUTTON, ""},
        {"person/figure/keting/0/wallpaper/menu.png", 170, 170, Kind::BUTTON, ""},
        {"default/livingRoom/chatRedDot.png", 48, 48, Kind::BADGE, "dot"},
        {"default/livingRoom/chatNewMessageNumMany.png", 40, 40, Kind::BADGE, "many"},
        {"default/livingRoom/menuRedDot.png", 40, 40, Kind::BADGE, "dot"},
        {"person/figure/keting/0/wallpaper/album.png", 200, 260, Kind::BOARD, ""},
        {"default/livingRoom/house_album_home.png", 180, 240, Kind::BACKDROP, "home photo"},
        {"default/livingRoom/house_task_flag.png", 150, 170, Kind::BOARD, "task"},
        {"default/livingRoom/house_task_flag_new_message.png", 150, 170, Kind::BOARD, "new task"},
        {"person/figure/keting/0/wallpaper/map.png", 220, 170, Kind::BOARD, ""},
        {"person/figure/keting/0/wallpaper/calendar.png", 230, 300, Kind::BOARD, ""},
        {"default/livingRoom/TVAnimation.png", 300, 200, Kind::FURNITURE, "TV"},
        {"person/figure/keting/0/wallpaper/window.png", 420, 600, Kind::WINDOW, ""},
        {"default/livingRoom/pink_light_pink_w494h490.png", 494, 490, Kind::GLOW, "pink light"},
        // The room door and its menu.
        {"default/world/potal.png", 150, 120, Kind::BUTTON, "world"},
        {"default/world/potal_outdoor.png", 140, 140, Kind::BUTTON, "outdoor"},
        {"default/world/potal_livingroom.png", 140, 140, Kind::BUTTON, "living room"},
        {"default/world/potal_bedroom.png", 140, 140, Kind::BUTTON, "bedroom"},
        {"default/world/potal_balcony.png", 140, 140, Kind::BUTTON, "balcony"},
        // Bedroom.
        {"person/figure/woshi/0/bed/bed.png", 500, 380, Kind::FURNITURE, ""},
        {"person/figure/woshi/0/bed/quilt.png", 380, 240, Kind::FURNITURE, ""},
        {"person/figure/woshi/0/bedtable/bedtable.png", 170, 200, Kind::FURNITURE, ""},
        {"person/figure/woshi/0/wallpaper/window.png", 420, 560, Kind::WINDOW, ""},
        {"default/bedRoom/achievement.png", 200, 200, Kind::BOARD, ""},
        {"default/bedRoom/giftbox.png", 160, 160, Kind::FURNITURE, ""},
        {"default/bedRoom/signWob.png", 150, 150, Kind::BOARD, ""},
        {"default/bedRoom/game_w250h190.png", 250, 190, Kind::FURNITURE, "game"},
        {"default/bedRoom/inAppPurchase.png", 150, 150, Kind::BUTTON, "shop"},
        {"default/bedRoom/bedroom_weather_day.png", 366, 520, Kind::SKY, "day"},
        {"default/bedRoom/bedroom_weather_night.png", 366, 520, Kind::SKY, "night"},
        // Balcony.
        {"person/figure/balcony/0/handrail/handrail.png", 1080, 320, Kind::FURNITURE, ""},
        {"person/figure/balcony/0/swing/swingfar.png", 300, 420, Kind::FURNITURE, ""},
        {"person/figure/balcony/0/swing/swingclosed.png", 300, 420, Kind::FURNITURE, ""},
        {"person/balcony/weather_dusk.png", 1080, 1360, Kind::SKY, "dusk"},
        {"person/balcony/weather_day.png", 1080, 1360, Kind::SKY, "day"},
        {"person/balcony/weather_night.png", 1080, 1360, Kind::SKY, "night"},
        {"person/balcony/weather_storm.png", 1080, 1360, Kind::SKY, "storm"},
    };
    // Both helpers append to the list they are given, which adds 72 frames and 10 digits after the
    // table's rows.
    addWeatherFrames(assets.pictures);
    addCalendarDigits(assets.pictures);
    // A row gives the folder, the armature's name, its movements, the width and height of a
    // display and the kind. The rows end there, so the further fields that the WateringFlower row
    // in RoomModuleAssets.cpp fills in keep their defaults. Movement names are matched as text, so
    // their spelling and capitals matter. The comment on avatarMovements speaks of an atlas row
    // with one display per movement; by that measure the balcony weather's 13 movements at 560
    // take 7280 pixels, and a further one adds 560.
    assets.armatures = {
        {"default/livingRoom/activity/", "activity", {"activity", "newActivity"}, 150, 200, Kind::BUTTON},
        {"default/livingRoom/TVAnimation/", "TVAnimation", {"ADplay"}, 300, 200, Kind::FURNITURE},
        {"default/livingRoom/communityWobboEntrance/",
         "communityWobboEntrance",
         {"normal", "news"},
         180,
         300,
         Kind::FURNITURE},
        {"person/balcony/weather/",
         "weather",
         {"sunrise", "sunset", "dayFine", "nightFine", "dayGale", "nightGale", "dayRain", "nightRain",
          "dayCloudy", "nightCloudy", "daySnow", "nightSnow", "storm"},
         560,
         280,
         Kind::ANIMATION_FRAME},
        {"person/balcony/trees/",
         "trees",
         {"duskQuiet", "dayQuiet", "nightQuiet", "duskSwing", "daySwing", "nightSwing"},
         1080,
         360,
         Kind::FURNITURE},
    };
    return assets;
}

} // namespace demoassets

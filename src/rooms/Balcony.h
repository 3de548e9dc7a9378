#pragma once

#include "actors/GridMap.h"
#include "rooms/RoomModule.h"
#include "rooms/components/RoomScenes.h"

#include <engine/RefPtr.h>

#include <array>
#include <string>

namespace engine::armature {
class Armature;
}

// The balcony module ("balcony"), with its three flower pots. Each pot shows one of seven kinds of
// flower; once a day, after noon, each may wither, and tapping a withered pot waters it: a new kind is
// planted and the host hears of a found treasure. The kinds and withered states live in the settings
// store. The pots belong to the balcony itself, so they stay through ground and chat mode.
class Balcony : public RoomModule {
public:
    static constexpr const char* MODULE_NAME = tivoro::RoomScenes::BALCONY;

    static constexpr int POT_COUNT = 3;
    static constexpr int KIND_COUNT = 7;
    // A watered pot never gets the last kind; only the first planting can draw it.
    static constexpr int WATERED_KIND_COUNT = 6;
    // One in this many pots withers at the daily check.
    static constexpr int WITHER_ODDS = 3;
    static constexpr int NOON_HOUR = 12;
    static constexpr float CHECK_INTERVAL_SECONDS = 600.0f;
    static constexpr float FIRST_CHECK_DELAY_SECONDS = 5.0f;
    static constexpr int WATER_BUTTON_Z_ORDER = 100000;

    // Settings keys; the per-pot keys are followed by the pot's index.
    static constexpr const char* FLOWER_TYPE_KEY = "FLOWER_TYPE_i";
    static constexpr const char* IS_FLOWER_WITHERED_KEY = "IS_FLOWER_WITHERED_i";
    static constexpr const char* LAST_FLOWER_WITHER_DAY = "LAST_FLOWER_WITHER_DAY";
    static constexpr const char* HAS_FLOWER_WITHERED_TODAY = "HAS_FLOWER_WITHERED_TODAY";

    static constexpr const char* FLOWER_ANIMATION = "WateringFlower";
    static const std::string FLOWER_ANIMATION_PICTURE;
    static const std::string FLOWER_ANIMATION_PLIST;
    static const std::string FLOWER_ANIMATION_FILE;
    static constexpr const char* MOVEMENT_BLOOMED = "flowerBloomed";
    static constexpr const char* MOVEMENT_WITHERED = "flowerWithered";
    static constexpr const char* MOVEMENT_WITHER = "witherFlower";
    static constexpr const char* MOVEMENT_WATER = "waterFlower";
    static constexpr const char* FLOWER_BONE = "flower";
    static const std::string FLOWER_FOLDER;
    // The kinds' folders under the flower folder, by kind.
    static constexpr std::array<const char*, KIND_COUNT> KIND_FOLDERS{
        "blueFlower/",   "callaLily/", "peachblossom/", "pinkFlower/",
        "purpleFlower/", "redFlower/", "yellowFlower/",
    };
    // The pictures of a kind, by display index of the flower bone.
    static constexpr std::array<const char*, 3> FLOWER_PICTURES{
        "FullBloomFlower.png",
        "OpeningFlower.png",
        "WitheredFlower.png",
    };
    static const std::array<GridMap::Grid, POT_COUNT> POT_CELLS;
    static const std::string WATER_BUTTON_PICTURE;
    static constexpr const char* WATER_BUTTON_NAME = "WATER_FLOWER_BUTTON";
    static const engine::Size WATER_BUTTON_SIZE;
    static const engine::Vec2 WATER_BUTTON_POSITION;
    static constexpr const char* FLOWER_TIMER_KEY = "Balcony::timeForFlower";
    // Sent as the treasure that watering a pot finds.
    static constexpr const char* TREASURE_WATER_FLOWER = "waterFlower";

    // Null when initialisation fails; autoreleased.
    static Balcony* create();
    ~Balcony() override;

    // Builds the pots, dresses them with their stored kinds, and shows the withered ones withered; runs
    // the daily check every 600 s until it has run on a day after noon.
    void initFlower();
    // Dresses a pot with a kind; a kind outside 0..6 is replaced by a random one, which is stored.
    void setFlowerType(int pot, int kind);
    // The daily check: after noon each pot that is not withered may wither, once a day.
    void timeForFlower(float elapsed);
    // Withers a pot and makes it tappable.
    void timeForFlowerToWither(int pot);
    // The tap on a withered pot.
    void waterFlower(int pot);

    engine::armature::Armature* getFlower(int pot) const;
    // The kind stored for a pot, -1 when none is.
    static int getStoredKind(int pot);
    static bool isStoredWithered(int pot);

protected:
    void initRoom() override;

private:
    friend class RoomModule;
    Balcony();

    // The point of a floor cell on the balcony's floor.
    engine::Vec2 cellPoint(const GridMap::Grid& cell) const;
    void playOnPot(int pot, const char* movement);
    static std::string potKey(const char* key, int pot);

    std::array<engine::RefPtr<engine::armature::Armature>, POT_COUNT> mFlowers;
};

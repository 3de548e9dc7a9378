#pragma once

#include "actors/GridMap.h"
#include "rooms/RoomModule.h"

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
    static const std::string MODULE_NAME;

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
    static const std::string FLOWER_TYPE_KEY;
    static const std::string IS_FLOWER_WITHERED_KEY;
    static const std::string LAST_FLOWER_WITHER_DAY;
    static const std::string HAS_FLOWER_WITHERED_TODAY;

    static const std::string FLOWER_ANIMATION;
    static const std::string FLOWER_ANIMATION_PICTURE;
    static const std::string FLOWER_ANIMATION_PLIST;
    static const std::string FLOWER_ANIMATION_FILE;
    static const std::string MOVEMENT_BLOOMED;
    static const std::string MOVEMENT_WITHERED;
    static const std::string MOVEMENT_WITHER;
    static const std::string MOVEMENT_WATER;
    static const std::string FLOWER_BONE;
    static const std::string FLOWER_FOLDER;
    // The kinds' folders under the flower folder, by kind.
    static const std::array<std::string, KIND_COUNT> KIND_FOLDERS;
    // The pictures of a kind, by display index of the flower bone.
    static const std::array<std::string, 3> FLOWER_PICTURES;
    static const std::array<GridMap::Grid, POT_COUNT> POT_CELLS;
    static const std::string WATER_BUTTON_PICTURE;
    static const std::string WATER_BUTTON_NAME;
    static const engine::Size WATER_BUTTON_SIZE;
    static const engine::Vec2 WATER_BUTTON_POSITION;
    static const std::string FLOWER_TIMER_KEY;
    static const char* const OPERATION_PICKUP_TREASURE;
    static const char* const TREASURE;
    static const char* const TREASURE_WATER_FLOWER;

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
    void playOnPot(int pot, const std::string& movement);
    static std::string potKey(const std::string& key, int pot);

    std::array<engine::RefPtr<engine::armature::Armature>, POT_COUNT> mFlowers;
};

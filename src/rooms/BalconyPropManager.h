#pragma once

#include "actors/GridMap.h"
#include "rooms/components/RoomScenes.h"

#include <cstdint>
#include <optional>
#include <string>

class RoomGround;

// The balcony's daily events: when its floor opens, the pet may have left a mess and the wind may have
// blown leaves in. Each prop lies on a free cell; a tap picks it up, counts it in a daily counter of the
// settings store and reports the pickup to the host. The roof garden places the same props under the same
// keys, so the two share one daily budget (see Budget). Owned by the balcony ground, which outlives it.
// Frame thread only.
class BalconyPropManager {
public:
    // A local date and time: year (four digits), month 1..12, day of the month 1..31, hour, minute, second.
    struct Date {
        int32_t year = 0;
        int32_t month = 0;
        int32_t day = 0;
        int32_t hour = 0;
        int32_t minute = 0;
        int32_t second = 0;
    };

    // One kind of prop.
    struct Prop {
        // A roll below it places the prop.
        int32_t chancePercent;
        int32_t dailyLimit;
        const std::string* picture;
        const char* const* treasure;
        const char* const* lastDayKey;
        const char* const* countTodayKey;
    };

    // The daily counter of a prop in the settings store. The day of the last pickup is stored as the
    // whole date (year * 10000 + month * 100 + day), so that the same day of a later month is another
    // day; a day of the month alone (1..31), as earlier versions stored it, still counts as today on that
    // day of the month. The stored count belongs to the stored day: on any other day it counts as 0.
    class Budget {
    public:
        static constexpr int32_t NO_DAY = -1;
        static constexpr int32_t MAX_DAY_OF_MONTH = 31;

        // The stored form of the date's day.
        static int32_t dayStamp(const Date& date);
        static bool isSameDay(int32_t storedDay, const Date& date);
        // Pickups of the prop counted for the date's day.
        static int32_t countOn(const Prop& prop, const Date& date);
        static bool isSpent(const Prop& prop, const Date& date);
        // A prop placed on one day with that day's count, picked up on another (or the same) day.
        static void recordPickup(const Prop& prop, int32_t countWhenPlaced, const Date& placed,
                                 const Date& now);
    };

    static constexpr const char* LAST_PET_SHIT_DAY = "BalconyPropManager::LAST_PET_SHIT_DAY";
    static constexpr const char* PET_SHIT_COUNT_TODAY = "BalconyPropManager::PET_SHIT_COUNT_TODAY";
    static constexpr const char* LAST_FALLEN_LEAVES_DAY = "BalconyPropManager::LAST_FALLEN_LEAVES_DAY";
    static constexpr const char* FALLEN_LEAVES_COUNT_TODAY = "BalconyPropManager::FALLEN_LEAVES_COUNT_TODAY";
    static const std::string PET_SHIT_PICTURE;
    static const std::string FALLEN_LEAVES_PICTURE;
    static constexpr const char* TREASURE_PET_SHIT = "petShit";
    static constexpr const char* TREASURE_FALLEN_LEAVES = "fallenLeaves";
    static constexpr const char* MODULE_NAME = tivoro::RoomScenes::BALCONY;
    static constexpr const char* OPERATION_PICKUP_TREASURE = "pickupTreasure";
    static constexpr const char* TREASURE = "TREASURE";
    static constexpr const char* NO_FREE_GRID_LOG = "BalconyPropManager: no free cell for a prop";
    static const Prop PET_SHIT;
    static const Prop FALLEN_LEAVES;
    // Cells a prop never lies on.
    static const GridMap::Grid FORBIDDEN_GRIDS[3];
    // Draws of the ground's random free cell before the prop takes any allowed free cell instead.
    static constexpr int MAX_FREE_GRID_DRAWS = 32;

    // Reads the date and rolls for the pet's mess, then for the leaves.
    explicit BalconyPropManager(RoomGround* ground);

    void timeForPetShit(const Date& date);
    void timeForFallenLeaves(const Date& date);
    // A free cell for a prop, none of the forbidden ones; none when the floor has no such cell.
    std::optional<GridMap::Grid> getRandomFreeGrid();
    // The current local date and time, through the engine's clock.
    static Date getDate();

private:
    void timeForProp(const Prop& prop, const Date& date);
    static bool isForbidden(const GridMap::Grid& grid);

    RoomGround* mGround;
};

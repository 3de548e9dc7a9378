/*
 * Rolls once per prop kind when the manager is constructed and lays the winners on the ground as
 * tappable buttons. Budget reads the day and count from the settings store to decide whether a
 * kind may still appear, and writes them back at pickup. Only pickups count, so a prop left lying
 * spends nothing. The date and count seen at placing travel with the button, which lets a pickup
 * after midnight start a new day's count.
 */
#include "rooms/BalconyPropManager.h"

#include "bridge/channel/StageMessageHandler.h"
#include "rooms/RoomGround.h"
#include "rooms/components/RoomComponent.h"
#include "rooms/components/RoomScenes.h"

#include <engine/Clock.h>
#include <engine/Log.h>
#include <engine/UserDefault.h>
#include <engine/ui/Button.h>

#include <rapidjson/document.h>

#include <algorithm>
#include <iterator>
#include <vector>

const std::string BalconyPropManager::PET_SHIT_PICTURE =
    tivoro::RoomComponentAssets::asset("default/balcony/pet_shit.png");
const std::string BalconyPropManager::FALLEN_LEAVES_PICTURE =
    tivoro::RoomComponentAssets::asset("default/balcony/fallen_leaves.png");

// Holds pointers to static strings and keys, so nothing is copied. The tap listeners keep a
// reference to the Prop itself, which therefore has to live as long as the program.
const BalconyPropManager::Prop BalconyPropManager::PET_SHIT = {
    30, 2, &PET_SHIT_PICTURE, &TREASURE_PET_SHIT, &LAST_PET_SHIT_DAY, &PET_SHIT_COUNT_TODAY};
const BalconyPropManager::Prop BalconyPropManager::FALLEN_LEAVES = {50,
                                                                    8,
                                                                    &FALLEN_LEAVES_PICTURE,
                                                                    &TREASURE_FALLEN_LEAVES,
                                                                    &LAST_FALLEN_LEAVES_DAY,
                                                                    &FALLEN_LEAVES_COUNT_TODAY};

const GridMap::Grid BalconyPropManager::FORBIDDEN_GRIDS[3] = {{4, 2}, {4, 3}, {5, 2}};

// Month and day take two digits each, so month 3 and day 7 end the stamp in 0307 and different
// days can't share a number.
int32_t BalconyPropManager::Budget::dayStamp(const Date& date) {
    return date.year * 10000 + date.month * 100 + date.day;
}

// A stamp with a four-digit year is at least 10000101, so 1..31 can't be mistaken for one. NO_DAY
// (-1) falls through to the last comparison and matches no date.
bool BalconyPropManager::Budget::isSameDay(int32_t storedDay, const Date& date) {
    if (storedDay >= 1 && storedDay <= MAX_DAY_OF_MONTH) {
        return storedDay == date.day;
    }
    return storedDay == dayStamp(date);
}

// A count from another day reads as 0 without being rewritten, and a negative stored count is
// raised to 0.
int32_t BalconyPropManager::Budget::countOn(const Prop& prop, const Date& date) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (!isSameDay(store->getIntegerForKey(*prop.lastDayKey, NO_DAY), date)) {
        return 0;
    }
    return std::max(0, store->getIntegerForKey(*prop.countTodayKey, 0));
}

bool BalconyPropManager::Budget::isSpent(const Prop& prop, const Date& date) {
    return countOn(prop, date) >= prop.dailyLimit;
}

// Placed with count 1 and picked up the same day, a prop stores 2; picked up on a later day it
// stores 1. Day and count are written together because the count is valid only for the stored day.
void BalconyPropManager::Budget::recordPickup(const Prop& prop, int32_t countWhenPlaced, const Date& placed,
                                              const Date& now) {
    const int32_t count = dayStamp(now) == dayStamp(placed) ? countWhenPlaced + 1 : 1;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(*prop.lastDayKey, dayStamp(now));
    store->setIntegerForKey(*prop.countTodayKey, count);
}

// One date serves both rolls, so midnight passing between them can't split them over two days.
BalconyPropManager::BalconyPropManager(RoomGround* ground) : mGround(ground) {
    const Date date = getDate();
    timeForPetShit(date);
    timeForFallenLeaves(date);
}

BalconyPropManager::Date BalconyPropManager::getDate() {
    const engine::LocalTime now = engine::Clock::get().localNow();
    return {now.year, now.month, now.day, now.hour, now.minute, now.second};
}

void BalconyPropManager::timeForPetShit(const Date& date) {
    timeForProp(PET_SHIT, date);
}

void BalconyPropManager::timeForFallenLeaves(const Date& date) {
    timeForProp(FALLEN_LEAVES, date);
}

void BalconyPropManager::timeForProp(const Prop& prop, const Date& date) {
    // For a chance of 30 the rolls 0 to 29 place the prop and 30 to 99 do not. The store is read
    // only after a winning roll.
    if (engine::Random::next() % 100 >= prop.chancePercent || Budget::isSpent(prop, date)) {
        return;
    }
    const std::optional<GridMap::Grid> cell = getRandomFreeGrid();
    if (!cell) {
        engine::log("%s", NO_FREE_GRID_LOG);
        return;
    }
    const int32_t countWhenPlaced = Budget::countOn(prop, date);
    auto* button = engine::ui::Button::create(*prop.picture);
    button->setPosition(mGround->gridToPoint(*cell));
    // Count and date are copied since the tap comes long after this call; the date is read again
    // at the tap to notice a change of day.
    button->addClickEventListener([&prop, countWhenPlaced, date](engine::Ref* tapped) {
        Budget::recordPickup(prop, countWhenPlaced, date, getDate());
        rapidjson::Document content(rapidjson::kObjectType);
        auto& allocator = content.GetAllocator();
        content.AddMember(rapidjson::StringRef(StageMessageHandler::OPERATION),
                          rapidjson::StringRef(OPERATION_PICKUP_TREASURE), allocator);
        // StringRef copies no text, which works because these names are constants that outlive the
        // document.
        content.AddMember(rapidjson::StringRef(TREASURE), rapidjson::StringRef(*prop.treasure), allocator);
        StageMessageHandler::getInstance()->sendMessage(MODULE_NAME, content);
        // Stays last: removal can release the button, and with it this listener and its captures.
        static_cast<engine::ui::Button*>(tapped)->removeFromParent();
    });
    // A prop on cell (3, 4) gets z-order 7 and is drawn over one on (2, 4) with 6.
    mGround->addChild(button, cell->x + cell->y);
}

bool BalconyPropManager::isForbidden(const GridMap::Grid& grid) {
    return std::find(std::begin(FORBIDDEN_GRIDS), std::end(FORBIDDEN_GRIDS), grid) !=
           std::end(FORBIDDEN_GRIDS);
}

std::optional<GridMap::Grid> BalconyPropManager::getRandomFreeGrid() {
    // The ground's draw is asked a bounded number of times; a floor whose free cells are all forbidden
    // must not hang the balcony.
    for (int draw = 0; draw < MAX_FREE_GRID_DRAWS; ++draw) {
        const GridMap::Grid cell = mGround->getRandomFreeGrid();
        if (!isForbidden(cell) && mGround->getGridMap()->getGridStatus(cell) == GridMap::FREE) {
            return cell;
        }
    }
    // Reached when no draw succeeded. An empty list is settled before drawing, and the caller then
    // logs it and places nothing.
    std::vector<GridMap::Grid> allowed = mGround->getAcceptableFreeGrids();
    std::erase_if(allowed, isForbidden);
    if (allowed.empty()) {
        return std::nullopt;
    }
    return Ground::drawGrid(allowed);
}

/*
 * Holds the fixed table that describes each furnished room and converts between the two key types
 * in use. A room number indexes the table, and the reverse lookups scan it by room code or view
 * name. The Room enum, the table and the picker labels must therefore keep the same order. The
 * table is built at the first call of room() and is not changed afterwards, so pointers into it
 * stay valid.
 */
#include "shops/FurnitureShapes.h"

#include "actors/FurnitureRooms.h"
#include "actors/PersonManager.h"
#include "common/MUI.h"
#include "rooms/components/Album.h"
#include "rooms/components/BalconyWeather.h"
#include "rooms/components/Bed.h"
#include "rooms/components/BedRoomWeather.h"
#include "rooms/components/BedRoomWindow.h"
#include "rooms/components/BedsideTable.h"
#include "rooms/components/ChairLeft.h"
#include "rooms/components/ChairRight.h"
#include "rooms/components/Diary.h"
#include "rooms/components/Floor.h"
#include "rooms/components/Handrail.h"
#include "rooms/components/Map.h"
#include "rooms/components/Memorial.h"
#include "rooms/components/Quilt.h"
#include "rooms/components/RoomScenes.h"
#include "rooms/components/SwingClosed.h"
#include "rooms/components/SwingFar.h"
#include "rooms/components/Table.h"
#include "rooms/components/Wall.h"
#include "rooms/components/Weather.h"
#include "rooms/components/Window.h"

const RecordSchema FurnitureShapes::RECORDS{FurnitureShapes::LOCATION, nullptr, FurnitureShapes::TYPE,
                                            FurnitureShapes::ID, ShopRecords::NAME};

namespace {

// Gives the create functions of all component classes one signature. A pointer to a function
// returning C* does not convert to one returning engine::Node*, so Component::create takes
// &make<C> instead.
template <typename C> engine::Node* make() {
    return C::create();
}

// C::NAME becomes the node's name in the preview, so it must match a name from componentNames for
// the component to be repainted.
template <typename C> FurnitureShapes::Component entry() {
    return {&make<C>, C::NAME};
}

using MUI = tivoro::MUI;

} // namespace

const FurnitureShapes::RoomShape* FurnitureShapes::room(int room) {
    // Within an entry, categoryTypes and tabKeys run in parallel: the balcony's third type,
    // "swing", goes with FURNITURE_BALCONY_SWING. paintedTypes is searched by type, so its order
    // is free, and the balcony lists the handrail before the swing there. The suit has a tab but
    // no painted type, because the view splits it into parts before painting.
    static const std::vector<RoomShape> rooms{
        {LIVING_ROOM,
         Furniture::Key::ROOM_LIVINGROOM,
         tivoro::RoomScenes::LIVING_ROOM,
         {Furniture::Key::SUIT_TYPE, "wallpaper", "carpet", "desk", "chair"},
         {MUI::FURNITURE_ROOM_SUIT, MUI::FURNITURE_LIVINGROOM_WALLPAPER, MUI::FURNITURE_LIVINGROOM_CARPET,
          MUI::FURNITURE_LIVINGROOM_DESK, MUI::FURNITURE_LIVINGROOM_CHAIR},
         {entry<tivoro::Wall>(), entry<tivoro::Floor>(), entry<tivoro::Weather>(), entry<tivoro::Window>(),
          entry<tivoro::Album>(), entry<tivoro::Memorial>(), entry<tivoro::Map>(), entry<tivoro::Table>(),
          entry<tivoro::Diary>(), entry<tivoro::ChairLeft>(), entry<tivoro::ChairRight>()},
         {{"wallpaper", &Furniture::LivingRoom::Wallpaper::getComponentNames},
          {"carpet", &Furniture::LivingRoom::Carpet::getComponentNames},
          {"desk", &Furniture::LivingRoom::Desk::getComponentNames},
          {"chair", &Furniture::LivingRoom::Chair::getComponentNames}}},
        {BED_ROOM,
         Furniture::Key::ROOM_BEDROOM,
         tivoro::RoomScenes::BED_ROOM,
         {Furniture::Key::SUIT_TYPE, "wallpaper", "carpet", "bed", "bedtable"},
         {MUI::FURNITURE_ROOM_SUIT, MUI::FURNITURE_LIVINGROOM_WALLPAPER, MUI::FURNITURE_LIVINGROOM_CARPET,
          MUI::FURNITURE_BEDROOM_BED, MUI::FURNITURE_BEDROOM_BEDSIDETABLE},
         {entry<tivoro::Wall>(), entry<tivoro::Floor>(), entry<tivoro::BedRoomWeather>(),
          entry<tivoro::BedRoomWindow>(), entry<tivoro::Bed>(), entry<tivoro::Quilt>(),
          entry<tivoro::BedsideTable>()},
         {{"wallpaper", &Furniture::BedRoom::Wallpaper::getComponentNames},
          {"carpet", &Furniture::BedRoom::Carpet::getComponentNames},
          {"bed", &Furniture::BedRoom::Bed::getComponentNames},
          {"bedtable", &Furniture::BedRoom::Bedtable::getComponentNames}}},
        {BALCONY,
         Furniture::Key::ROOM_BALCONY,
         tivoro::RoomScenes::BALCONY,
         {Furniture::Key::SUIT_TYPE, "carpet", "swing", "handrail"},
         {MUI::FURNITURE_ROOM_SUIT, MUI::FURNITURE_LIVINGROOM_CARPET, MUI::FURNITURE_BALCONY_SWING,
          MUI::FURNITURE_BALCONY_HANDRAIL},
         {entry<tivoro::BalconyWeather>(), entry<tivoro::Handrail>(), entry<tivoro::Floor>(),
          entry<tivoro::SwingFar>(), entry<tivoro::SwingClosed>()},
         {{"carpet", &Furniture::Balcony::Carpet::getComponentNames},
          {"handrail", &Furniture::Balcony::Handrail::getComponentNames},
          {"swing", &Furniture::Balcony::Swing::getComponentNames}}},
    };
    // The range is tested before the cast, which would turn -1 into a huge index.
    return room >= 0 && room < ROOM_COUNT ? &rooms[static_cast<size_t>(room)] : nullptr;
}

// room(r) cannot be null inside this loop. The -1 for an unknown code may be passed on to room(),
// which answers it with null.
int FurnitureShapes::roomOfCode(const std::string& code) {
    for (int r = 0; r < ROOM_COUNT; ++r) {
        if (code == room(r)->roomCode) {
            return r;
        }
    }
    return -1;
}

// Matches view names and not room codes: "livingRoom" gives 0, while "keting" gives -1.
int FurnitureShapes::roomOfView(const std::string& view) {
    for (int r = 0; r < ROOM_COUNT; ++r) {
        if (view == room(r)->viewName) {
            return r;
        }
    }
    return -1;
}

// Must follow the enum order, because the picker's option index is used as the room number: option
// 1 is the bedroom.
std::vector<std::string> FurnitureShapes::roomLabels() {
    return {MUI::getString_MUI(MUI::FURNITURE_MALL_PAY_LIVINGROOM),
            MUI::getString_MUI(MUI::FURNITURE_MALL_PAY_BEDROOM),
            MUI::getString_MUI(MUI::FURNITURE_MALL_PAY_BALCONY)};
}

// The owner goes into the room's place, and toFigure puts it back. The grid's marks rely on this,
// as cells are indexed by figure key while the selection holds furniture keys.
Furniture::Key FurnitureShapes::toFurniture(const FigureKey& key) {
    return Furniture::Key(key.getOwner(), key.getType(), key.getId());
}

FigureKey FurnitureShapes::toFigure(const Furniture::Key& key) {
    return FigureKey(key.getRoom(), key.getType(), key.getId());
}

// Keeps order and duplicates, so out[i] belongs to keys[i].
std::vector<Furniture::Key> FurnitureShapes::toFurniture(const std::vector<FigureKey>& keys) {
    std::vector<Furniture::Key> out;
    out.reserve(keys.size());
    for (const FigureKey& key : keys) {
        out.push_back(toFurniture(key));
    }
    return out;
}

// Returned by value, so callers can change the result without touching the furniture in use.
// Without a manager a default-built calculator takes its place.
Furniture::Calculator FurnitureShapes::furnitureInUse() {
    PersonManager* persons = PersonManager::peekInstance();
    return persons != nullptr ? persons->mFurnitureCalculator : Furniture::Calculator();
}

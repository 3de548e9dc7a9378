// The traits table of the room family: how the living room, the bedroom and the balcony differ.
#include "rooms/Balcony.h"
#include "rooms/BalconyChat.h"
#include "rooms/BalconyGround.h"
#include "rooms/BedRoom.h"
#include "rooms/BedRoomChat.h"
#include "rooms/BedRoomGround.h"
#include "rooms/LivingRoom.h"
#include "rooms/LivingRoomChat.h"
#include "rooms/LivingRoomGround.h"
#include "rooms/RoomModule.h"

#include "actors/FurnitureKey.h"
#include "actors/FurnitureRooms.h"
#include "rooms/components/Achievement.h"
#include "rooms/components/Album.h"
#include "rooms/components/BalconyWeather.h"
#include "rooms/components/Balloon.h"
#include "rooms/components/BedRoomWeather.h"
#include "rooms/components/BedRoomWindow.h"
#include "rooms/components/Chat.h"
#include "rooms/components/Floor.h"
#include "rooms/components/GiftBox.h"
#include "rooms/components/Handrail.h"
#include "rooms/components/Map.h"
#include "rooms/components/Memorial.h"
#include "rooms/components/Menu.h"
#include "rooms/components/SignWob.h"
#include "rooms/components/Task.h"
#include "rooms/components/Wall.h"
#include "rooms/components/Weather.h"
#include "rooms/components/Window.h"

namespace {

// A traits entry holds a plain function pointer that returns engine::Node*. A pointer to a
// function returning a derived type does not convert to that, so this wrapper converts the
// returned pointer instead, which needs the component's full header.
template <typename Component> engine::Node* make() {
    return Component::create();
}

// Takes the node name from the component class itself, so the table cannot disagree with it: the
// entry for tivoro::BalconyWeather is named "weather". Only the maker's address is stored, so
// building a table creates no component.
template <typename Component> RoomModule::ComponentEntry entry() {
    return {&make<Component>, Component::NAME};
}

// Wraps create for the same reason as make, with RoomGround as the common base; a class that does
// not derive from it fails to compile here.
template <typename Ground> RoomGround* makeGround() {
    return Ground::create();
}

template <typename Chat> RoomChat* makeChat() {
    return Chat::create();
}

// No z-order of its own: the view is added at the engine's default.
constexpr int DEFAULT_Z_ORDER = 0;
// The balcony's floor and chat view lie above its flower pots and weather.
constexpr int BALCONY_VIEW_Z_ORDER = 100000;

// The living room's component whose attributes are applied but never replayed.
constexpr const char* WOBBO = "wobbo";
// A relative path; the bedroom's table passes it through the asset lookup when that table is first
// built.
constexpr const char* BED_ROOM_FLOOR_PICTURE = "person/figure/woshi/0/carpet/floor.png";

} // namespace

// The initializer is positional: its values follow the order of the fields in Traits, so a field
// added in the middle or moved there means changing all three tables. Weather is the one fixed
// component here that reacts to taps, and its task completes after the transition is sent, while
// those of the map and the chat complete before it.
const RoomModule::Traits& RoomModule::livingRoomTraits() {
    // Built once, on the first call, and kept until the program ends, which matters because
    // RoomModule holds only a reference to it. The table sits inside a member of RoomModule
    // because removeTv is private.
    static const Traits traits{
        LivingRoom::MODULE_NAME,
        Furniture::Key::ROOM_LIVINGROOM,
        {
            {"wallpaper", &Furniture::LivingRoom::Wallpaper::getComponentNames},
            {"carpet", &Furniture::LivingRoom::Carpet::getComponentNames},
            {"desk", &Furniture::LivingRoom::Desk::getComponentNames},
            {"chair", &Furniture::LivingRoom::Chair::getComponentNames},
        },
        {entry<tivoro::Wall>(), entry<tivoro::Floor>(), entry<tivoro::Weather>(), entry<tivoro::Window>()},
        {},
        {tivoro::Weather::NAME},
        {entry<tivoro::Chat>(), entry<tivoro::Menu>(), entry<tivoro::Balloon>(), entry<tivoro::Album>(),
         entry<tivoro::Task>(), entry<tivoro::Map>(), entry<tivoro::Memorial>()},
        {tivoro::Menu::NAME},
        {
            {tivoro::Map::NAME, TaskSubject::UPLOAD_LOCATION, true},
            {tivoro::Chat::NAME, TaskSubject::CHAT_WITH_SPOUSE, true},
            {tivoro::Weather::NAME, TaskSubject::CHECK_WEATHER, false},
        },
        &makeGround<LivingRoomGround>,
        DEFAULT_Z_ORDER,
        &makeChat<LivingRoomChat>,
        DEFAULT_Z_ORDER,
        {OPERATION_REMOVE_TV, &RoomModule::removeTv},
        WOBBO,
        {
            {TaskSubject::UPLOAD_LOCATION, {960.0f, 1070.0f}, 0},
            {TaskSubject::CHECK_WEATHER, {250.0f, 1320.0f}, 3},
            {TaskSubject::CHAT_WITH_SPOUSE, {930.0f, 1750.0f}, 0},
        },
    };
    return traits;
}

// The last two empty braces are neverRecorded and taskArrows, so this room exempts no component
// from recording and has no arrows. The empty list after the floor picture means that no fixed
// component is tapped, so the weather sends no transition here.
const RoomModule::Traits& RoomModule::bedRoomTraits() {
    static const Traits traits{
        BedRoom::MODULE_NAME,
        Furniture::Key::ROOM_BEDROOM,
        {
            {"wallpaper", &Furniture::BedRoom::Wallpaper::getComponentNames},
            {"carpet", &Furniture::BedRoom::Carpet::getComponentNames},
            {"bed", &Furniture::BedRoom::Bed::getComponentNames},
            {"bedtable", &Furniture::BedRoom::Bedtable::getComponentNames},
        },
        {entry<tivoro::Wall>(), entry<tivoro::Floor>(), entry<tivoro::BedRoomWeather>(),
         entry<tivoro::BedRoomWindow>()},
        tivoro::RoomComponentAssets::asset(BED_ROOM_FLOOR_PICTURE),
        {},
        {entry<tivoro::Chat>(), entry<tivoro::Menu>(), entry<tivoro::Balloon>(), entry<tivoro::Achievement>(),
         entry<tivoro::GiftBox>(), entry<tivoro::SignWob>()},
        {tivoro::Chat::NAME, tivoro::Menu::NAME},
        {},
        &makeGround<BedRoomGround>,
        DEFAULT_Z_ORDER,
        &makeChat<BedRoomChat>,
        DEFAULT_Z_ORDER,
        {OPERATION_REMOVE_GAME, &RoomModule::removeGame},
        {},
        {},
    };
    return traits;
}

// The three empty braces at the end are extraOperation, neverRecorded and taskArrows, in that
// order. Ground and chat view share one z-order, so a mode switch does not change the layer of the
// room's view.
const RoomModule::Traits& RoomModule::balconyTraits() {
    static const Traits traits{
        Balcony::MODULE_NAME,
        Furniture::Key::ROOM_BALCONY,
        {
            {"carpet", &Furniture::Balcony::Carpet::getComponentNames},
            {"swing", &Furniture::Balcony::Swing::getComponentNames},
            {"handrail", &Furniture::Balcony::Handrail::getComponentNames},
        },
        {entry<tivoro::BalconyWeather>(), entry<tivoro::Handrail>(), entry<tivoro::Floor>()},
        {},
        {},
        {entry<tivoro::Chat>(), entry<tivoro::Menu>(), entry<tivoro::Balloon>()},
        {tivoro::Chat::NAME, tivoro::Menu::NAME},
        {},
        &makeGround<BalconyGround>,
        BALCONY_VIEW_Z_ORDER,
        &makeChat<BalconyChat>,
        BALCONY_VIEW_Z_ORDER,
        {},
        {},
        {},
    };
    return traits;
}

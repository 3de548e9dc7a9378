/*
 * Supplies the component names for the furniture types of three rooms. The lists are
 * function-local statics, built on the first call and returned by reference, so callers share one
 * copy that lasts until the program ends. The three carpet types return the same list object.
 */
#include "actors/FurnitureRooms.h"

namespace Furniture {

namespace {

// Shared by the living room, bedroom and balcony carpets, so a change to this list alters all
// three rooms at once.
const std::vector<std::string>& floorOnly() {
    static const std::vector<std::string> names = {"floor"};
    return names;
}

} // namespace

const std::vector<std::string>& LivingRoom::Wallpaper::getComponentNames() {
    // Order matters, because it is the drawing order: the wallpaper comes first and the window,
    // menu and other pieces go on top of it. The texts also form picture names, such as
    // "menu.png".
    static const std::vector<std::string> names = {"wallpaper", "window",   "menu", "chat",
                                                   "album",     "calendar", "map"};
    return names;
}

const std::vector<std::string>& LivingRoom::Carpet::getComponentNames() {
    return floorOnly();
}

const std::vector<std::string>& LivingRoom::Desk::getComponentNames() {
    static const std::vector<std::string> names = {"desk", "diary"};
    return names;
}

const std::vector<std::string>& LivingRoom::Chair::getComponentNames() {
    static const std::vector<std::string> names = {"leftchair", "rightchair"};
    return names;
}

const std::vector<std::string>& BedRoom::Wallpaper::getComponentNames() {
    static const std::vector<std::string> names = {"wallpaper", "menu", "chat", "window"};
    return names;
}

const std::vector<std::string>& BedRoom::Carpet::getComponentNames() {
    return floorOnly();
}

const std::vector<std::string>& BedRoom::Bed::getComponentNames() {
    static const std::vector<std::string> names = {"bed", "quilt"};
    return names;
}

const std::vector<std::string>& BedRoom::Bedtable::getComponentNames() {
    static const std::vector<std::string> names = {"bedtable"};
    return names;
}

const std::vector<std::string>& Balcony::Carpet::getComponentNames() {
    return floorOnly();
}

const std::vector<std::string>& Balcony::Handrail::getComponentNames() {
    static const std::vector<std::string> names = {"handrail"};
    return names;
}

const std::vector<std::string>& Balcony::Swing::getComponentNames() {
    static const std::vector<std::string> names = {"swingclosed", "swingfar"};
    return names;
}

} // namespace Furniture

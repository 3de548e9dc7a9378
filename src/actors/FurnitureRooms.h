#pragma once

#include <string>
#include <vector>

// The room components that each furniture type repaints, in drawing order; a room draws each named
// component with the picture Calculator::getFilePath(key, name + ".png").
namespace Furniture {

namespace LivingRoom {
struct Wallpaper {
    static const std::vector<std::string>& getComponentNames();
};
struct Carpet {
    static const std::vector<std::string>& getComponentNames();
};
struct Desk {
    static const std::vector<std::string>& getComponentNames();
};
struct Chair {
    static const std::vector<std::string>& getComponentNames();
};
} // namespace LivingRoom

namespace BedRoom {
struct Wallpaper {
    static const std::vector<std::string>& getComponentNames();
};
struct Carpet {
    static const std::vector<std::string>& getComponentNames();
};
struct Bed {
    static const std::vector<std::string>& getComponentNames();
};
struct Bedtable {
    static const std::vector<std::string>& getComponentNames();
};
} // namespace BedRoom

namespace Balcony {
struct Carpet {
    static const std::vector<std::string>& getComponentNames();
};
struct Handrail {
    static const std::vector<std::string>& getComponentNames();
};
struct Swing {
    static const std::vector<std::string>& getComponentNames();
};
} // namespace Balcony

} // namespace Furniture

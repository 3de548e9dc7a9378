#pragma once

#include "actors/FigureKey.h"
#include "actors/FurnitureCalculator.h"
#include "actors/FurnitureKey.h"
#include "shops/ShopRecords.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

// The three furnished rooms as the furniture screens see them: each room's code, its view name, its
// categories in tab order (the suit first), the room components its preview is built of and which
// components each furniture type repaints. The shop records carry a furniture key as a figure key whose
// owner is the room code; the conversions keep the three parts as they are.
struct FurnitureShapes {
    enum Room { LIVING_ROOM = 0, BED_ROOM = 1, BALCONY = 2, ROOM_COUNT = 3 };

    static constexpr const char* LOCATION = "LOCATION";
    static constexpr const char* TYPE = "TYPE";
    static constexpr const char* ID = "ID";
    // The suit is every room view's first category and is never offered for recycling.
    static constexpr int SUIT_CATEGORY = 0;

    // LOCATION, TYPE and ID make the key; NAME is the display name of a sale record.
    static const RecordSchema RECORDS;

    struct Component {
        engine::Node* (*create)();
        const char* name;
    };
    struct PaintedType {
        const char* type;
        const std::vector<std::string>& (*componentNames)();
    };
    struct RoomShape {
        Room room;
        const char* roomCode;
        // "livingRoom", "bedRoom", "balcony": the room in "showLocation" and the mall transition.
        const char* viewName;
        // The TYPE text of each category, in tab order.
        std::vector<std::string> categoryTypes;
        // The MUI key of each tab text.
        std::vector<const char*> tabKeys;
        // In the order they are added to the preview.
        std::vector<Component> components;
        std::vector<PaintedType> paintedTypes;
    };

    // The shape of room 0, 1 or 2; null for any other number.
    static const RoomShape* room(int room);
    // The room of a room code ("keting", "woshi", "balcony") or of a view name; -1 for none.
    static int roomOfCode(const std::string& code);
    static int roomOfView(const std::string& view);
    // The option texts of the room picker, by room.
    static std::vector<std::string> roomLabels();

    static Furniture::Key toFurniture(const FigureKey& key);
    static FigureKey toFigure(const Furniture::Key& key);
    static std::vector<Furniture::Key> toFurniture(const std::vector<FigureKey>& keys);

    // The furniture in use, as the actors' manager holds it; all slots at the default item before login.
    static Furniture::Calculator furnitureInUse();
};

#pragma once

#include "rooms/RoomGround.h"

class BedRoomMenu;

// The bedroom's floor: the bed with its quilt and sleep cloud, the bedside table with the shop, the game
// corner and the door. A person sent to sleep walks to the bed and lies down; a partner who has never
// logged in carries the invitation to log in, and a tap on that partner sends the invitation.
class BedRoomGround : public RoomGround {
public:
    static const GridMap::Grid gDoorGrid1;
    static const GridMap::Grid gInivisibleGrid;
    static const GridMap::Grid gBedMinGrid;
    static const GridMap::Grid gBedMaxGrid;
    static const GridMap::Grid gGirdBeforeBed1;
    static const GridMap::Grid gBedSleepGrid;
    static const GridMap::Grid gBedsideTableGrid;
    static const GridMap::Grid gGameMinGrid;
    static const GridMap::Grid gGameMaxGrid;
    static constexpr int BED_Z_ORDER = 2;
    static constexpr int QUILT_Z_ORDER = BED_Z_ORDER + 1;
    static constexpr int BEDSIDE_TABLE_Z_ORDER = 3;
    static constexpr int GAME_Z_ORDER = 7;
    static constexpr int MENU_Z_ORDER = BED_Z_ORDER + 1;
    static const Traits TRAITS;

    // Null when initialisation fails; autoreleased.
    static BedRoomGround* create();

    PersonStatusBehaviour* createPersonStatus(Person* person, const PersonStatus& status) override;
    void decidePersonInitPosition(Person* person, const PersonStatus& status) override;
    // A tap on the opaque part of the bed while I stand free.
    bool validBedClicked(const engine::Vec2& worldPoint);
    // Takes the game corner away and frees its cells; false when there is none.
    bool removeGame();

    BedRoomMenu* getBedRoomMenu() const { return mBedRoomMenu; }

protected:
    BedRoomGround();

    void addFurniture() override;
    void closeRoomMenu() override;
    bool handleFurnitureTouch(const engine::Vec2& worldPoint) override;
    bool updateRoomSubject(Subject* subject) override;
    void notifyRoomSubjects() override;

private:
    friend class engine::Creation;

    void onSpouseNeverLogined();

    BedRoomMenu* mBedRoomMenu = nullptr;
};

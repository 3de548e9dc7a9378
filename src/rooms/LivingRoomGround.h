#pragma once

#include "rooms/RoomGround.h"

class LivingRoomMenu;

namespace tivoro {
class FurnitureStatus;
}

// The living room's floor: the desk with the diary, the community entrance and the television on it, the
// two chairs with their eat-and-read cloud, and the door. A person sent to eat or read walks to a chair
// and sits; a chair someone is on the way to is reserved, so the next person takes the other one.
class LivingRoomGround : public RoomGround {
public:
    static const GridMap::Grid gDoorGrid1;
    static const GridMap::Grid gInivisibleGrid;
    static const GridMap::Grid gTableMinGrid;
    static const GridMap::Grid gTableMaxGrid;
    static const GridMap::Grid gLeftChairGrid;
    static const GridMap::Grid gGridBeforeLeftChair1;
    static const GridMap::Grid gRightChairGrid;
    static const GridMap::Grid gGridBeforeRightChair1;
    // The desk's order, shared by what stands on it.
    static constexpr int DESK_Z_ORDER = (0 + 0 + 2 + 2) / 2;
    static constexpr int CHAIR_Z_ORDER = 4 + 1;
    static constexpr int MENU_Z_ORDER = CHAIR_Z_ORDER + 1;
    // The first statuses a ground creates are the two it opens with; the chairs then go as they went
    // last time.
    static constexpr int32_t OPENING_STATUS_COUNT = 2;
    static const Traits TRAITS;

    // Whether the boy sat on the left chair the last time the couple took the chairs; kept across grounds.
    static bool sIsBoyOnLeftChair;

    // Null when initialisation fails; autoreleased.
    static LivingRoomGround* create();

    PersonStatusBehaviour* createPersonStatus(Person* person, const PersonStatus& status) override;
    void decidePersonInitPosition(Person* person, const PersonStatus& status) override;
    // A tap on the opaque part of a chair while I stand free; remembers which chair.
    bool validChairClicked(const engine::Vec2& worldPoint);

    LivingRoomMenu* getLivingRoomMenu() const { return mLivingRoomMenu; }

    bool mIsLeftChairClicked = false;
    bool mIsLeftChairReserved = false;
    bool mIsRightChairReserved = false;
    int32_t mCreatePersonStatusCount = 0;

protected:
    LivingRoomGround();

    void addFurniture() override;
    void closeRoomMenu() override;
    bool handleFurnitureTouch(const engine::Vec2& worldPoint) override;

private:
    friend class engine::Creation;

    PersonStatusBehaviour* createChairWalk(Person* person, const PersonStatus& status);
    bool& reservation(bool leftChair) { return leftChair ? mIsLeftChairReserved : mIsRightChairReserved; }

    LivingRoomMenu* mLivingRoomMenu = nullptr;
};

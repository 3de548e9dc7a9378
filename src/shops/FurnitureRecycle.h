#pragma once

#include "actors/FurnitureKey.h"
#include "shops/FurnitureShapes.h"
#include "shops/RecycleLayer.h"
#include "shops/ShopRecords.h"

#include <string>
#include <vector>

class FurnitureDropDownList;

// The recycle layer of the furniture room: the owned furniture sorted by room and, within a room, into
// its categories (suits are never offered); the room picker shows one room's tabs at a time, and the
// counts chosen in every room are sent together, for module "furniture". Each room's categories follow
// one another in the layer's category numbering: living room 0 to 3, bedroom 4 to 7, balcony 8 to 10.
class FurnitureRecycle : public RecycleLayer {
public:
    static constexpr float TAB_Y = 72.0f;
    static constexpr float PICKER_X = 100.0f;
    static constexpr int PICKER_Z = 1000;

    static FurnitureRecycle* create();
    bool init() override;

    // The owner passes recyclable records only; records of no room or category are left out.
    void setRecycleData(const std::vector<OwnedItem>& items);
    void switchToRoom(int room);
    // A category of the current room; ignored out of the room's range.
    void chooseRoomCategory(int category);
    // The category of a type in a room (the suit excluded); -1 for none.
    static int itemToCategoryIndex(int room, const std::string& type);
    // Stands in one of the rooms now (a suit in use counts through its parts).
    static bool isFigureInUsing(const Furniture::Key& key);
    // The layer's category number of a room's first category.
    static int firstCategory(int room);

    int getCurrentRoom() const { return mCurrentRoom; }
    FurnitureDropDownList* getRoomPicker() const { return mRoomPicker; }

protected:
    FurnitureRecycle();
    friend class engine::Creation;

private:
    void showRoomTabs();

    FurnitureDropDownList* mRoomPicker = nullptr;
    int mCurrentRoom = FurnitureShapes::LIVING_ROOM;
};

#pragma once

#include "rooms/RoomGround.h"

#include <memory>

class BalconyMenu;
class BalconyPropManager;

namespace engine::ui {
class Button;
class ImageView;
} // namespace engine::ui

// The balcony's floor: the swing in two halves with the persons between them, the pet's nest with its
// cloud, the door, and the daily props. A tap on the swing asks the host for my swing status; a tap on the
// floor while I swing asks for standing up; the pet sent to its nest walks there and sleeps.
class BalconyGround : public RoomGround {
public:
    static const GridMap::Grid gDoorGrid;
    static const GridMap::Grid gInivisibleGrid;
    static const GridMap::Grid gSwingMinGrid;
    static const GridMap::Grid gSwingMaxGrid;
    static const GridMap::Grid gNestMinGrid;
    static const GridMap::Grid gNestMaxGrid;
    static const GridMap::Grid gBoySwingWalkGrid;
    static const GridMap::Grid gGirlSwingWalkGrid;
    static const GridMap::Grid gBoySwingSeatGrid;
    static const GridMap::Grid gGirlSwingSeatGrid;
    static const GridMap::Grid gCatBeforeNestGrid;
    static const GridMap::Grid gCatSleepGrid;
    // The cells under the swing that count as a tap on it.
    static const std::vector<GridMap::Grid> SWING_GRIDS;
    static constexpr const char* CAT_HOUSE_BOTTOM = "CAT_HOUSE_BOTTOM";
    static constexpr const char* CAT_HOUSE_TOP = "CAT_HOUSE_TOP";
    static const engine::Vec2 CAT_HOUSE_POSITION;
    static const engine::Vec2 MENU_POSITION;
    static constexpr int SWING_FAR_Z_ORDER = 1;
    static constexpr int SWING_CLOSED_Z_ORDER = 4;
    static constexpr int CAT_HOUSE_BOTTOM_Z_ORDER = 8;
    static constexpr int CAT_HOUSE_TOP_Z_ORDER = 10;
    static const Traits TRAITS;

    // Null when initialisation fails; autoreleased.
    static BalconyGround* create();
    ~BalconyGround() override;

    PersonStatusBehaviour* createPersonStatus(Person* person, const PersonStatus& status) override;
    CatStatusBehaviour* createCatStatus(Cat* cat, const CatStatus& status) override;
    void decidePersonInitPosition(Person* person, const PersonStatus& status) override;
    void decideCatInitPosition(Cat* cat, const CatStatus& status) override;
    // A tap on a cell under the swing while I stand free.
    bool validSwingClicked(const engine::Vec2& worldPoint);

    BalconyMenu* getBalconyMenu() const { return mBalconyMenu; }
    BalconyPropManager* getPropManager() const { return mPropManager.get(); }
    engine::ui::Button* getCatHouseTop() const { return mCatHouseTop; }
    engine::ui::ImageView* getCatHouseBottom() const { return mCatHouseBottom; }

protected:
    BalconyGround();

    void onFloorBuilt() override;
    void addFurniture() override;
    void closeRoomMenu() override;
    bool handleFurnitureTouch(const engine::Vec2& worldPoint) override;
    bool updateRoomSubject(Subject* subject) override;
    void onAdoptionChanged(bool adopted) override;
    bool leavePostureOnFloorTap(PersonStatus::Status status) override;

private:
    friend class engine::Creation;

    void addCatHouse();
    void loadCatHousePictures();
    void onNestTapped();

    BalconyMenu* mBalconyMenu = nullptr;
    engine::ui::ImageView* mCatHouseBottom = nullptr;
    engine::ui::Button* mCatHouseTop = nullptr;
    std::unique_ptr<BalconyPropManager> mPropManager;
};

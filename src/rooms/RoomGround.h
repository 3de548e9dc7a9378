#pragma once

#include "actors/Ground.h"
#include "actors/RoleManager.h"
#include "actors/SimpleGridMap.h"
#include "common/ScopedObservation.h"
#include "rooms/TaskSubject.h"

#include <engine/Geometry.h>
#include <engine/Layer.h>

#include <functional>
#include <string>
#include <vector>

class Cat;
class CatMenu;
class Person;
class PersonMenu;

namespace engine {
class Event;
class Touch;
} // namespace engine

namespace tivoro {
class ComponentButton;
class Potal;
} // namespace tivoro

// The walkable floor of a room in ground mode: the 10 x 10 grid with the room's obstacles, its furniture
// components, the door to the other rooms, the room menu, the pet menu, a menu for each person and, for a
// guest, the guest strip. It places the couple and the pet where their reconciled statuses put them, turns
// taps on the floor, the furniture, the persons and the pet into walks, menus and status requests, and
// keeps the drawing order. One skeleton for the three rooms: each room gives its traits and its furniture.
// The persons and the pet belong to their managers; the ground holds them only as children and gives them
// back, with everything it started on them stopped, when it leaves the scene. Frame thread only.
class RoomGround : public engine::Layer, public Ground {
public:
    // An arrow that the ground shows for a guide task.
    struct TaskArrow {
        TaskSubject::Task task;
        engine::Vec2 point;
        int direction;
        // On my person, moving with it; otherwise on the ground.
        bool onMyPerson;
    };

    // What tells one room's floor from another's.
    struct Traits {
        const char* scene;
        GridMap::Grid doorGrid;
        GridMap::Grid invisibleGrid;
        // Pushed in this order.
        std::vector<SimpleGridMap::Obstacle> obstacles;
        // Seconds between two refreshes of the drawing order.
        float zOrderInterval;
        // My person walks with the pet only once it has picked the pet up.
        bool carryWaitsForPickup;
        // Every host subject closes the menus, not only those handed on to the generic ground.
        bool closesMenusForEverySubject;
        // The partner's menu opens on the host's request only while the partner is here.
        bool spouseMenuNeedsPresence;
        // Asleep, my person offers the get-up menu and the partner the wake menu.
        bool offersBedMenus;
        // A pet on a treasure hunt counts down here, and a hunt that is over is collected by a tap.
        bool collectsTreasureHunt;
        std::vector<TaskArrow> arrows;
        // Opens the door's menu with this room's destinations.
        void (*openPortal)(tivoro::Potal* portal);
    };

    // The floor grid: cell (x, y) is drawn at (540 + (y - x) * 108, 810.5998 - (x + y) * 62.35383).
    static constexpr int GRID_SIZE = 10;
    static constexpr float GRID_TOP_X = 540.0f;
    static constexpr float GRID_TOP_Y = 872.9536f;
    static constexpr float GRID_CELL_WIDTH = 216.0f;
    static constexpr float GRID_CELL_HEIGHT = 124.70766f;
    // A cell is open when its point lies strictly inside this strip of the design canvas.
    static constexpr float OPEN_MIN_X = -0.1f;
    static constexpr float OPEN_MAX_X = 1080.1f;
    static constexpr float OPEN_MIN_Y = -0.1f;
    // Cells of the open strip closed again.
    static const std::vector<GridMap::Grid> CLOSED_CELLS;
    // A furniture picture is hit where its alpha is above this.
    static constexpr int HIT_ALPHA_THRESHOLD = 8;
    // The door, the pet menu, the person menus and the guest strip.
    static constexpr int TOP_Z_ORDER = 20;
    static constexpr const char* DRAWING_ORDER_KEY = "RoomGround::updatePersonLocalZOrder";
    static constexpr const char* OPERATION_TO_ADOPT_PET_VIEW = "toAdoptPetView";
    // The arrow that stands on my person for the happy-action task.
    static const engine::Vec2 PERSON_ARROW_POINT;
    static constexpr const char* TAKEN_FROM_PARENT_LOG =
        "RoomGround: took an actor from the node that still held it";

    ~RoomGround() override;

    bool init() override;
    // Leaving the scene with clean-up ends the ground's part in the couple's life: see leave().
    void cleanup() override;

    using engine::Layer::update;
    void update(Subject* subject) override;
    std::string getCurSceneName() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void closeAllMenu();
    void personClickedCallback(Person* person);
    void catClickedCallback(Cat* cat);
    // A free cell under the point while no action runs.
    bool validGroundClicked(const engine::Vec2& point);
    virtual void decidePersonInitPosition(Person* person, const PersonStatus& status);
    virtual void decideCatInitPosition(Cat* cat, const CatStatus& status);
    // Persons at x + y of their cell; the pet last among nodes of its order, so drawn in front of them.
    void updatePersonLocalZOrder(float dt);
    void handleTaskGuide();
    // Ends the task whose arrow the ground shows: the arrows go and the guide's task becomes "done"
    // without notifying. Any other task changes nothing.
    void doneTaskGuide(TaskSubject::Task task);

    const Traits& getTraits() const { return mTraits; }
    SimpleGridMap* getSimpleGridMap() const;
    CatMenu* getCatMenu() const { return mCatMenu; }
    PersonMenu* getMeMenu() const { return mMeMenu; }
    PersonMenu* getSpouseMenu() const { return mSpouseMenu; }
    tivoro::Potal* getPortal() const { return mPortal; }
    TaskSubject::Task getCurTaskGuide() const { return mCurTaskGuide; }

protected:
    explicit RoomGround(const Traits& traits);

    // Adds the room's furniture, the door (addPortal) and the room menu, in the room's order.
    virtual void addFurniture() = 0;
    virtual void closeRoomMenu() = 0;
    // A tap on the room's own furniture: handles it and answers true, or answers false.
    virtual bool handleFurnitureTouch(const engine::Vec2& worldPoint) = 0;
    // A subject that only this room observes: handles it and answers true.
    virtual bool updateRoomSubject(Subject* /*subject*/) { return false; }
    // The pet's adoption changed; the room's own pet furniture follows.
    virtual void onAdoptionChanged(bool /*adopted*/) {}
    // Runs once the floor grid stands, before anything is added.
    virtual void onFloorBuilt() {}
    // Runs before the pending bubbles show at the end of init.
    virtual void notifyRoomSubjects() {}
    // A tap on a free cell while my person holds a posture of the room's own that such a tap ends:
    // handles it and answers true.
    virtual bool leavePostureOnFloorTap(PersonStatus::Status /*status*/) { return false; }

    RoleManager::Status roles() const;
    // What a tap on the pet or its nest does while the couple keeps no pet.
    static void sendToAdoptPetView();
    // Keeps this ground attached to the subject until it leaves the scene.
    void observe(Subject* subject);

    // Creates the component, names it with its node name and adds it; null when it cannot be made.
    template <typename Component> Component* addComponent(int localZOrder) {
        Component* component = Component::create();
        if (component != nullptr) {
            addChild(component, localZOrder, Component::NAME);
        }
        return component;
    }
    // The door to the other rooms at the top order; its tap opens or closes its menu.
    tivoro::Potal* addPortal();
    // Sends the host a transition from this room to the tapped component's name.
    void sendTransition(tivoro::ComponentButton* component) const;
    // The child of that name, when it is a component showing a picture whose alpha under the point
    // is above the threshold.
    bool isPictureHit(const std::string& name, const engine::Vec2& worldPoint) const;
    // My status, with no action running.
    bool isMeFreeAt(PersonStatus::Status status) const;
    // Walks from the person's cell to one cell, then stays at the point of another.
    PersonStatusBehaviour* createFurnitureWalk(Person* person, const PersonStatus& status,
                                               const GridMap::Grid& walkTo, const GridMap::Grid& stayAt);
    // The person's status played as a plain stand.
    PersonStatusBehaviour* createStand(Person* person);
    // Walks out of the door and stays at the invisible cell.
    PersonStatusBehaviour* createLeave(Person* person, const PersonStatus& status);
    engine::Vec2 randomFreePoint();
    // Removes the parent's child of that name, when there is one.
    static void removeNamedChild(engine::Node* parent, const std::string& name);

    const Traits& mTraits;

private:
    void buildFloorGrid();
    void addMenus();
    void addActors();
    void placeActors();
    void addGuestLayer();
    // Puts the node on the ground, taking it from a view or ground that still holds it.
    void hold(engine::Node* node);
    void onMeMenuExpand();
    void onSpouseMenuExpand();
    void onAdoption();
    void showSpouseMenu(Person* partner);
    void showMeMenu(Person* mine);
    // The end menu of a posture; asleep in a room with a bed, the get-up menu.
    void showMePostureMenu(PersonStatus::Status status);
    void walkWithPet(const engine::Vec2& point);
    void walkMeTo(const engine::Vec2& point);
    // Ends everything the ground started on the couple and the pet and gives them back; runs once.
    void leave();
    void removeArrows();

    CatMenu* mCatMenu = nullptr;
    PersonMenu* mMeMenu = nullptr;
    PersonMenu* mSpouseMenu = nullptr;
    tivoro::Potal* mPortal = nullptr;
    TaskSubject::Task mCurTaskGuide = TaskSubject::DONE;
    std::vector<ScopedObservation> mObservations;
    bool mLeft = false;
};

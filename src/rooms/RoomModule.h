#pragma once

#include "common/Observer.h"
#include "common/ScopedObservation.h"
#include "rooms/TaskSubject.h"
#include "ui/SceneModule.h"

#include <engine/Geometry.h>

#include <string>
#include <vector>

namespace Furniture {
class Key;
}

namespace engine {
class Node;
}

class RoomChat;
class RoomGround;

// A room of the couple's home as a scene module: the room's fixed components for the module's life, and
// either its ground mode (the floor with a row of buttons) or its chat mode (the chat view) as the host
// orders. The host's component attributes are recorded and replayed after each switch, the furniture is
// repainted whenever the person manager's selection changes, and a room with task arrows shows the guide
// task's arrow. The three rooms are one family; their traits table says how each differs. Frame thread
// only.
class RoomModule : public SceneModule, public Observer {
public:
    static constexpr const char* OPERATION_ENTER_CHAT_MODE = "enterChatMode";
    static constexpr const char* OPERATION_EXIT_CHAT_MODE = "exitChatMode";
    static constexpr const char* OPERATION_REMOVE_TV = "removeTv";
    static constexpr const char* OPERATION_REMOVE_GAME = "removeGame";
    static constexpr const char* CANNOT_FIND_TELEVISION = "removeTv can not find television";
    static constexpr const char* NO_BED_ROOM_GROUND = "mBedRoomGround == nullptr";
    static constexpr const char* REPEATED_SWITCH_LOG =
        "%s: \"%s\" while already in that mode changes nothing\n";
    static constexpr const char* PICTURE_SUFFIX = ".png";
    static constexpr const char* FURNITURE_CONFIG_FILE = "config.json";

    // One component of the room: how it is made and its node name (the host's COMPONENT).
    struct ComponentEntry {
        engine::Node* (*create)();
        std::string name;
    };
    // A furniture type that the room paints, and the components that show it.
    struct PaintedType {
        std::string type;
        const std::vector<std::string>& (*componentNames)();
    };
    // A guide task that a tap on the component completes, before or after its transition is sent.
    struct TapTask {
        std::string component;
        TaskSubject::Task task;
        bool beforeTransition;
    };
    // The arrow shown while the task is the guide's current one.
    struct TaskArrow {
        TaskSubject::Task task;
        engine::Vec2 point;
        int direction;
    };
    struct Traits {
        std::string moduleName;
        // The room of its furniture keys.
        std::string furnitureRoom;
        std::vector<PaintedType> paintedTypes;
        // In order of adding; they stay for the module's life.
        std::vector<ComponentEntry> fixedComponents;
        // The floor's default picture where the room has its own; empty for the component's.
        std::string floorDefaultPicture;
        // Fixed components that send a transition to their name when tapped.
        std::vector<std::string> tappedFixedComponents;
        // In order of adding; every one sends a transition to its name when tapped.
        std::vector<ComponentEntry> groundModeComponents;
        // Ground-mode components whose "backgroundPicture" is set to the empty text.
        std::vector<std::string> emptiedBackgrounds;
        std::vector<TapTask> tapTasks;
        RoomGround* (*createGround)();
        int groundZOrder;
        RoomChat* (*createChat)();
        int chatZOrder;
        // The room's own operation; an empty name for none.
        Operation<RoomModule> extraOperation;
        // A COMPONENT whose "setComponentAttrs" requests are applied but never recorded; empty for none.
        std::string neverRecorded;
        // The room observes the guide's task and shows these arrows; none for a room without arrows.
        std::vector<TaskArrow> taskArrows;
    };

    static const Traits& livingRoomTraits();
    static const Traits& bedRoomTraits();
    static const Traits& balconyTraits();

    ~RoomModule() override;

    bool init() override;
    // The person manager's furniture subject and, in a room with arrows, the guide's task subject.
    void update(Subject* subject) override;

    bool isChatMode() const { return mIsChatMode; }
    // Null in chat mode.
    RoomGround* getGround() const { return mGround; }
    // Null in ground mode.
    RoomChat* getChat() const { return mChat; }
    // The task whose arrow the room shows now, DONE for none.
    TaskSubject::Task getCurTaskGuide() const { return mCurTaskGuide; }
    const Traits& getTraits() const { return mTraits; }

    void updateFurnitureForKeys(const std::vector<Furniture::Key>& keys);
    void updateFurnitureForKey(const Furniture::Key& key);
    // Shows the arrow of the guide's current task, replacing the one shown.
    void handleTaskGuide();
    // Only for the task whose arrow is shown: removes the arrow and clears the guide's task without
    // telling its observers.
    void doneTaskGuide(TaskSubject::Task task);

protected:
    // Writes the room as my current scene and observes the person manager's furniture (and the guide's
    // task where the room has arrows).
    explicit RoomModule(const Traits& traits);

    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;
    bool shouldRecord(const std::string& component) const override;
    std::vector<engine::Node*> componentViews() const override;
    // Room set-up of its own, after the ground mode is loaded and before the furniture is painted.
    virtual void initRoom() {}

    template <typename Room> static Room* createRoom() {
        auto* room = new Room();
        if (!room->init()) {
            delete room;
            return nullptr;
        }
        room->autorelease();
        return room;
    }

private:
    std::string enterChatMode(const rapidjson::Value& content);
    std::string exitChatMode(const rapidjson::Value& content);
    std::string removeTv(const rapidjson::Value& content);
    std::string removeGame(const rapidjson::Value& content);

    engine::Node* addComponent(const ComponentEntry& entry);
    void loadGroundMode();
    void unloadGroundMode();
    void onComponentTapped(const std::string& name);
    void paintAllFurniture();
    void paintCalendarDigits(tivoro::ComponentButton* calendar, const Furniture::Key& key);
    const PaintedType* findPaintedType(const std::string& type) const;
    // Removes the child of that name, when there is one.
    void removeNamedChild(const std::string& name);

    const Traits& mTraits;
    TaskSubject::Task mCurTaskGuide = TaskSubject::DONE;
    RoomGround* mGround = nullptr;
    RoomChat* mChat = nullptr;
    bool mIsChatMode = false;
    ScopedObservation mFurnitureObservation;
    ScopedObservation mTaskObservation;
};

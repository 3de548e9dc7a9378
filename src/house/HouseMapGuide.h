#pragma once

#include "actors/GridMap.h"
#include "actors/SimpleGridMap.h"
#include "house/GuideMap.h"
#include "house/HouseCoordGridConvertor.h"
#include "house/MapTouchTracker.h"

#include "actors/Person.h"

#include <engine/Geometry.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class EventListenerTouchAllAtOnce;
class Touch;
class Event;
} // namespace engine

// The house map of the new-user guide's house steps (progress 1 to 10 for the partner who invites, 18 to
// 25 for the invited one): the default dress with both avatars, led step by step through texts, buttons
// on the map and on a copy of the control bar, and camera glides. Some steps send the next progress (the
// host then leaves for another view and comes back later), others start when the host's new progress is
// notified. The last step gives the avatars back and calls mFinishCallback. It lies on the floor with
// the scales of the live house. Frame thread only.
class HouseMapGuide : public GuideMap {
public:
    // The tagged item whose first two action points are where the couple lie in bed.
    static constexpr const char* BED_TAG = "15";
    static constexpr float WALK_SECONDS_PER_POINT = 0.005f;
    // The drawing order answered for a cell outside the walking grid; avatars keep theirs there.
    static constexpr int32_t INVALID_CELL_Z_ORDER = -100;
    static constexpr float CHAT_ZOOM = 3.2f;

    // One step of the guide, numbered as the host's tutorial knows them.
    enum Step : int32_t {
        START_AT_HOUSE = 1,
        BETWEEN_START_AT_HOUSE_AND_GETUP,
        GETUP,
        BETWEEN_GETUP_AND_GO_TO_CLOAK_ROOM,
        GO_TO_CLOAK_ROOM,
        GO_TO_CLOAK_ROOM_1,
        GO_TO_CLOAK_ROOM_2,
        BETWEEN_BACK_FROM_CLOAK_ROOM_AND_WAKEUP_SPOUSE,
        WAKEUP_SPOUSE,
        BETWEEN_WAKEUP_SPOUSE_AND_INVITE_SPOUSE,
        INVITE_SPOUSE,
        BETWEEN_BACK_FROM_INVITE_SPOUSE_AND_INTRODUCE_COMPONENT,
        INTRODUCE_COMPONENT,
        BETWEEN_INTRODUCE_COMPONENT_AND_GO_TO_CALENDAR,
        GO_TO_CALENDAR,
        BETWEEN_BACK_FROM_CALENDAR_AND_GO_TO_TASK,
        BETWEEN_INTRODUCE_COMPONENT_AND_GO_TO_ALBUM,
        GO_TO_ALBUM,
        GO_TO_TASK,
        GO_TO_TASK_1,
        INVITEE_BETWEEN_BACK_FROM_ALBUM_AND_GO_TO_TASK,
        BACK_FROM_TASK_PAUSE,
        BETWEEN_BACK_FROM_TASK_AHEAD_AND_GO_TO_ROOF,
        GO_TO_ROOF,
        INVITEE_BETWEEN_BACK_FROM_CLOAK_ROOM_AND_INTRODUCE_COMPONENT,
    };

    // The four map-layer points of the guide, shared by every guide map of the process and computed from
    // the default dress: B and C are where the spouse and I lie in bed, D and A the free cells nearest to
    // them, where we stand.
    struct GuidePoints {
        engine::Vec2 a;
        engine::Vec2 b;
        engine::Vec2 c;
        engine::Vec2 d;
    };
    static const GuidePoints& getGuidePoints() { return sGuidePoints; }

    // Null when init fails; autoreleased.
    static HouseMapGuide* create();
    ~HouseMapGuide() override;

    bool init() override;
    // The guide manager's progress: some values start a step (see the progress table).
    void update(Subject* subject) override;
    // Every frame: the camera glide, and the avatars' drawing order while the couple play freely.
    void update(float dt) override;

    // Lends the avatars to the chat view, remembering where they stood; restores them afterwards.
    void enterChatMode() override;
    void exitChatMode() override;

    Step getStep() const { return mStep; }
    bool isCameraMoving() const { return mIsCameraMoving; }
    bool hasTouchListener() const { return mTouchListener != nullptr; }
    // The cell's walking state, OUTSIDE for a cell off the grid.
    GridMap::GridStatus getGridStatus(const GridMap::Grid& cell) const;
    GridMap::Grid pointToGrid(const engine::Vec2& point);
    engine::Vec2 gridToPoint(const GridMap::Grid& cell);
    // The drawing order of an avatar standing at a map-layer point.
    int32_t getSpriteZOrderAtGLPos(const engine::Vec2& point);
    // The objects lifted onto the current widget, in lifting order.
    const std::vector<HouseObject*>& getLiftedObjects() const { return mLiftedObjects; }
    // During the free play: a tap at a screen point.
    void handleClick(const engine::Vec2& screenPoint);

protected:
    friend class engine::Creation;
    HouseMapGuide() = default;

    void decorate(const HouseItem::Key& key) override;

private:
    using StepFunction = void (HouseMapGuide::*)();
    struct StepEntry {
        Step step;
        StepFunction function;
    };
    // The step that a progress value starts, at init or when it is notified.
    struct ProgressEntry {
        ProgressSubject::Progress progress;
        Step step;
        // At init: the close view A rather than the wide view B.
        bool closeView;
    };
    static const std::vector<StepEntry>& steps();
    static const std::vector<ProgressEntry>& initSteps();
    static const std::vector<ProgressEntry>& notifiedSteps();

    void goToStep(Step step);
    void goToStepAfterPause(Step step);
    void initGuidePoints();
    void setCloseView();
    void setWideView();

    // The steps, in the order of their numbers.
    void showGuide_startAtHouse();
    void showGuide_betweenStartAtHouseAndGetup();
    void showGuide_getup();
    void showGuide_betweenGetupAndGoToCloakRoom();
    void showGuide_goToCloakRoom();
    void showGuide_goToCloakRoom_1();
    void showGuide_goToCloakRoom_2();
    void showGuide_betweenBackFromCloakRoomAndWakeupSpouse();
    void showGuide_wakeupSpouse();
    void showGuide_betweenWakeupSpouseAndInviteSpouse();
    void showGuide_inviteSpouse();
    void showGuide_betweenBackFromInviteSpouseAndIntroduceComponent();
    void showGuide_introduceComponent();
    void showGuide_betweenIntroduceComponentAndGoToCalendar();
    void showGuide_goToCalendar();
    void showGuide_betweenBackFromCalendarAndGoToTask();
    void showGuide_betweenIntroduceComponentAndGoToAlbum();
    void showGuide_goToAlbum();
    void showGuide_goToTask();
    void showGuide_goToTask_1();
    void showGuide_invitee_betweenBackFromAlbumAndGoToTask();
    void showGuide_backFromTaskPause();
    void showGuide_betweenBackFromTaskAheadAndGoToRoof();
    void showGuide_goToRoof();
    void showGuide_invitee_betweenBackFromCloakRoomAndIntroduceComponent();

    // A step whose text stands over a cloud menu beside the person, holding the button for the person's
    // sex, whose tap leads to next.
    void showCloudStep(const std::string& file, const std::string& mascot, Person* person,
                       const char* boyButton, const char* girlButton, Step next);

    // Widgets of the steps.
    static engine::Node* createOneButtonWidget(const std::string& file, const std::string& picture,
                                               const std::function<void()>& onTap);
    // The cloud menu holding one button, at a point.
    static engine::Node* createCloudMenu(const engine::Vec2& point, const std::string& picture,
                                         const std::function<void()>& onTap);
    // A layer with a button of the picture at the point and a task arrow at it.
    static engine::Node* createPointedButton(const std::string& picture, const engine::Vec2& point,
                                             bool centred, const std::function<void()>& onTap);
    // Moves every object of the types onto the widget, at its world position, scaled as it was shown
    // times the extra factor; the last one lifted, or null.
    HouseObject* liftObjects(engine::Node* widget, const std::vector<std::string>& types, float extraScale);
    // A step whose tap area lies on the last lifted object of the type.
    void showGoToLiftedObject(const std::string& file, const std::string& type, const engine::Size& area,
                              bool mirrored, const engine::Vec2& offset, ProgressSubject::Progress next);

    // An avatar put at a point with a drawing order, playing an action.
    void place(Person* person, const engine::Vec2& point, int32_t zOrder, Person::Action action);
    void startGlide(const engine::Vec2& focus, const engine::Vec2& target, float scale);
    void updateGlide(float dt);
    void personMoveTo(Person* person, const GridMap::Grid& cell);
    void personMove(Person* person, Person::Action action, const std::vector<engine::Vec2>& points,
                    const std::function<void(Person*)>& done);
    void updateAvatarZOrders();
    // The chat button: the camera flies to my avatar, then the host is asked for the chat view.
    void transitToChat();
    void registerTouchHandlers();
    bool isFreePlay() const;
    void walkMeTowards(const engine::Vec2& mapLayerPoint);

    Step mStep = START_AT_HOUSE;
    engine::Vec2 mMeSavedPos;
    engine::Vec2 mSpouseSavedPos;
    bool mIsChatMode = false;
    Person* mSpouse = nullptr;
    std::unique_ptr<SimpleGridMap> mGridMap;
    std::unique_ptr<HouseCoordGridConvertor> mConvertor;
    MapTouchTracker mTouches;
    engine::EventListenerTouchAllAtOnce* mTouchListener = nullptr;
    std::vector<HouseObject*> mLiftedObjects;
    bool mIsCameraMoving = false;
    float mCameraDuration = 0.0f;
    float mCameraRemaining = 0.0f;
    float mCameraTargetScale = 1.0f;
    float mCameraStartScale = 1.0f;
    engine::Vec2 mCameraFocus;
    engine::Vec2 mCameraTarget;

    static GuidePoints sGuidePoints;
};

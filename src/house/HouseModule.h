#pragma once

#include "house/MainControlLayer.h"
#include "house/MapTouchTracker.h"
#include "rooms/ProgressSubject.h"
#include "ui/SceneModule.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <vector>

class GuideMap;
class LiveHouseMap;

// The house and the roof as scene modules: for the module's whole life either the guide's tutorial map
// (while the guide's progress is at one of the scene's steps) or the live map with the control bar,
// switched once, when the tutorial map reports its end. One-finger drags pan the live map, two fingers
// pinch it and taps click on it; the host's component attributes go to the bar or to the map; chat mode
// lays the chat view over the map (a repeated switch changes nothing). The two modules are one family:
// their traits say how they differ. Frame thread only.
class HouseModule : public SceneModule {
public:
    static constexpr const char* OPERATION_REMOVE_GAME = "removeGame";
    static constexpr const char* OPERATION_ENTER_CHAT_MODE = "enterChatMode";
    static constexpr const char* OPERATION_EXIT_CHAT_MODE = "exitChatMode";
    // The control bar's components.
    static constexpr const char* COMPONENT_MENU = "menu";
    static constexpr const char* COMPONENT_CHAT = "chat";
    static constexpr const char* COMPONENT_BALLOON = "balloon";
    static constexpr const char* COMPONENT_TASK = "task";
    // Whose listeners go when a module goes.
    static constexpr const char* TRANSITCHAT_EVENT = "TRANSITCHAT_EVENT";
    static constexpr const char* REPEATED_SWITCH_LOG =
        "%s: \"%s\" while already in that mode changes nothing\n";
    // The tutorial map goes this long after it reported its end.
    static constexpr float TUTORIAL_REMOVAL_DELAY = 0.01f;

    // The guide status the bar gets when the live map is built at a progress.
    struct GuideStatusEntry {
        ProgressSubject::Progress progress;
        MainControlLayer::GuideStatus status;
    };
    // A band of the guide's progress, both ends included.
    struct ProgressBand {
        ProgressSubject::Progress first;
        ProgressSubject::Progress last;
    };
    struct Traits {
        const char* moduleName;
        MainControlLayer::CategoryScene scene;
        // The progress values at which the tutorial map is shown.
        std::vector<ProgressBand> tutorialSteps;
        GuideMap* (*createTutorialMap)();
        LiveHouseMap* (*createLiveMap)();
        std::vector<GuideStatusEntry> guideStatuses;
        // The answer to a request that the tutorial map refuses.
        const char* tutorialReason;
        // The tutorial refuses every operation, not only the attributes and the game.
        bool tutorialRefusesAll;
        // The module's own operations.
        std::vector<Operation<HouseModule>> operations;
        // The touch listener takes the live map's place in the drawing order rather than the module's.
        bool listensAtLiveMap;
        bool dismissesBarOnTouch;
        bool dismissesBarAfterMove;
        // A component that is not the bar's; false when the map refused it.
        bool (*setMapAttrs)(LiveHouseMap* map, const std::string& component, const rapidjson::Value& attrs);
        // Hides the map's games; null where the map has none.
        void (*removeGames)(LiveHouseMap* map);
    };

    ~HouseModule() override;
    bool init() override;

    // Null while the tutorial map is shown.
    LiveHouseMap* getLiveMap() const { return mLiveMap; }
    MainControlLayer* getMainControlLayer() const { return mMainControlLayer; }
    // Null once the live map is shown.
    GuideMap* getTutorialMap() const { return mTutorialMap; }
    MapTouchTracker::State getTouchState() const { return mTouches.getState(); }
    bool isChatMode() const { return mIsChatMode; }
    const Traits& getTraits() const { return mTraits; }

protected:
    // Writes the scene as my current one.
    explicit HouseModule(const Traits& traits);

    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;

    // The operations a family member may put in its table.
    std::string setMapComponentAttrs(const rapidjson::Value& content);
    std::string removeGame(const rapidjson::Value& content);
    std::string enterChatMode(const rapidjson::Value& content);
    std::string exitChatMode(const rapidjson::Value& content);

private:
    bool isTutorialStep(ProgressSubject::Progress progress) const;
    void buildLiveMap();
    void finishTutorial();
    void transitToChat();
    void listenToTouches();

    const Traits& mTraits;
    LiveHouseMap* mLiveMap = nullptr;
    MainControlLayer* mMainControlLayer = nullptr;
    GuideMap* mTutorialMap = nullptr;
    MapTouchTracker mTouches;
    bool mIsChatMode = false;
};

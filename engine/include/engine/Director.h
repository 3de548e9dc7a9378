#pragma once

#include <engine/Geometry.h>
#include <engine/RefPtr.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;

// How the design resolution is fitted into the frame (the view in pixels).
enum class ResolutionPolicy {
    EXACT_FIT,    // the whole design fills the frame, stretched per axis
    NO_BORDER,    // one scale filling the frame; the design is cropped on one axis
    SHOW_ALL,     // one scale showing the whole design; the frame has borders on one axis
    FIXED_HEIGHT, // the design height fills the frame; the design width follows the frame's shape
    FIXED_WIDTH,  // the design width fills the frame; the design height follows the frame's shape
};

// The frame loop: view and design resolution, the scene stack, and the per-frame services. A process-wide
// singleton; destroyInstance drops everything (for tests and for shutting down). Frame thread only.
class Director {
public:
    static Director* getInstance();
    // The director if one exists, without making one.
    static Director* getInstanceOrNull();
    // Exits the scenes and drops the scheduler, actions, listeners, texture cache and renderer.
    static void destroyInstance();

    // The view's size in pixels.
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return mFrameSize; }
    // A view that turns with the design (a window that has no sensor to follow): while set, a design
    // whose orientation differs from the frame's swaps the frame's sides before it is fitted, and so does
    // a frame set against the design. Off by
    // default, as a device's view is turned by its host.
    void setFrameFollowsDesignOrientation(bool follows);
    bool isFrameFollowingDesignOrientation() const { return mFrameFollowsDesign; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return mDesignSize; }
    ResolutionPolicy getResolutionPolicy() const { return mPolicy; }
    // Design points to frame pixels, per axis.
    float getScaleX() const { return mScaleX; }
    float getScaleY() const { return mScaleY; }
    // The design size (as adjusted by a fixed-height or fixed-width policy).
    Size getWinSize() const { return mWinSize; }
    // The part of the design space the frame shows, and its lower-left corner.
    Size getVisibleSize() const { return mVisibleSize; }
    Vec2 getVisibleOrigin() const { return mVisibleOrigin; }
    // Frame pixels (origin at the top left, y down) to design points.
    Vec2 convertToGL(const Vec2& framePoint) const;
    // The view's title; "" while nobody has named the view.
    void setViewTitle(const std::string& title) { mViewTitle = title; }
    const std::string& getViewTitle() const { return mViewTitle; }
    // Whether frame statistics are shown over the scene (off by default); the software renderer keeps
    // the setting and draws none.
    void setDisplayStats(bool displayStats) { mDisplayStats = displayStats; }
    bool isDisplayStats() const { return mDisplayStats; }

    // Seconds per frame; the hosts step at this rate.
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return mAnimationInterval; }

    // Scene changes take effect at once. The scene left stays alive until the end of the frame, so a
    // callback of one of its nodes may change scenes.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Pops the running scene and resumes the one under it; popping the last scene ends the director.
    void popScene();
    void popToRootScene();
    Scene* getRunningScene() const;
    size_t getSceneCount() const { return mScenes.size(); }
    // Exits every scene; frames still step timers and posted functions.
    void end();

    // One frame: timers and updates, actions, functions posted from other threads, rendering when asked,
    // the after-frame callbacks, then the release pool drain. Paused, only timers and actions stand still.
    void step(float dt);
    unsigned long getTotalFrames() const { return mTotalFrames; }
    void pause();
    void resume();
    bool isPaused() const { return mPaused; }

    // Asks for the running scene to be rendered in the next step, through the render hook.
    void requestRender() { mRenderRequested = true; }
    // The hook that renders a scene (set by the renderer's owner).
    void setRenderHook(std::function<void(Scene*)> hook) { mRenderHook = std::move(hook); }
    // Runs once, after the rendering of the next step.
    void addAfterFrameCallback(std::function<void()> callback);
    // Runs on destroyInstance, after the scenes have gone; engine parts drop their per-director state here.
    void addDestroyCallback(std::function<void()> callback);

    Scheduler* getScheduler() const { return mScheduler.get(); }
    ActionManager* getActionManager() const { return mActionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return mEventDispatcher.get(); }
    // Made with the rest of the drawing services on first use; not owned: their owner sets them and drops
    // them through a destroy callback.
    TextureCache* getTextureCache();
    void setTextureCache(TextureCache* cache) { mTextureCache = cache; }
    Renderer* getRenderer();
    void setRenderer(Renderer* renderer) { mRenderer = renderer; }

private:
    Director();
    ~Director();
    void updateView();
    void turnFrameToDesign();
    void enterScene(Scene* scene);
    void exitScene(Scene* scene, bool cleanup);
    // Exits and drops scenes from the top until `count` are left, then enters the new top if needed.
    void popScenesDownTo(size_t count);
    void installDrawingServices();

    Size mFrameSize{960, 640};
    Size mDesignSize{960, 640};
    ResolutionPolicy mPolicy = ResolutionPolicy::EXACT_FIT;
    bool mHasDesignSize = false;
    bool mFrameFollowsDesign = false;
    Size mWinSize{960, 640};
    Size mVisibleSize{960, 640};
    Vec2 mVisibleOrigin;
    float mScaleX = 1.0f;
    float mScaleY = 1.0f;
    double mAnimationInterval = 1.0 / 60.0;
    std::string mViewTitle;
    bool mDisplayStats = false;

    std::vector<RefPtr<Scene>> mScenes;
    unsigned long mTotalFrames = 0;
    bool mPaused = false;
    bool mRenderRequested = false;
    std::function<void(Scene*)> mRenderHook;
    std::vector<std::function<void()>> mAfterFrame;
    std::vector<std::function<void()>> mOnDestroy;

    std::unique_ptr<Scheduler> mScheduler;
    std::unique_ptr<ActionManager> mActionManager;
    std::unique_ptr<EventDispatcher> mEventDispatcher;
    TextureCache* mTextureCache = nullptr;
    Renderer* mRenderer = nullptr;
    bool mInstallingServices = false;
};

} // namespace engine

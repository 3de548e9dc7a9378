/*
 * Owns the scheduler, action manager and event dispatcher, holds a stack of scenes whose top one
 * runs, and maps a design resolution onto the frame. A call to step advances timers and actions,
 * draws if asked to, runs the after-frame callbacks and then drains the release pool. Scenes that
 * leave the stack go into that pool, so they outlive the code that removed them. Size changes end
 * in updateView, whose scales and sizes convertToGL uses to map frame points back.
 */
#include <engine/ActionManager.h>
#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/Log.h>
#include <engine/ReleasePool.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>
#include <engine/Scheduler.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Director*& instanceSlot() {
    static Director* instance = nullptr;
    return instance;
}

} // namespace

Director* Director::getInstance() {
    Director*& slot = instanceSlot();
    if (slot == nullptr) {
        // The slot is filled before the installer runs, so a getInstance call from inside it finds
        // this director instead of building a second one.
        slot = new Director();
        // Every director draws: it gets its renderer, texture cache and render hook at once.
        installRendering();
    }
    return slot;
}

Director* Director::getInstanceOrNull() {
    return instanceSlot();
}

void Director::destroyInstance() {
    Director* director = instanceSlot();
    if (director == nullptr) {
        return;
    }
    // Nothing may bring the drawing services back while they are being dropped.
    director->mInstallingServices = true;
    // Scenes leave first, while the scheduler, actions and dispatcher that their exit code may use
    // still exist.
    director->end();
    ReleasePool::getInstance().drain();
    director->mAfterFrame.clear();
    director->mRenderHook = nullptr;
    director->mEventDispatcher->removeAllEventListeners();
    director->mActionManager->removeAllActions();
    director->mScheduler->unscheduleAll();
    std::vector<std::function<void()>> callbacks;
    callbacks.swap(director->mOnDestroy);
    for (auto& callback : callbacks) {
        callback();
    }
    // The slot is still set during this drain, so destructors run by it can reach the director.
    ReleasePool::getInstance().drain();
    instanceSlot() = nullptr;
    delete director;
}

Director::Director()
    : mScheduler(std::make_unique<Scheduler>()), mActionManager(std::make_unique<ActionManager>()),
      mEventDispatcher(std::make_unique<EventDispatcher>()) {}

Director::~Director() = default;

void Director::setFrameSize(float width, float height) {
    mFrameSize = Size(width, height);
    if (mHasDesignSize) {
        turnFrameToDesign();
    }
    updateView();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) {
        log("[Director] refused a design resolution of %g x %g", width, height);
        return;
    }
    mDesignSize = Size(width, height);
    mPolicy = policy;
    mHasDesignSize = true;
    turnFrameToDesign();
    updateView();
}

void Director::setFrameFollowsDesignOrientation(bool follows) {
    mFrameFollowsDesign = follows;
    if (mHasDesignSize) {
        turnFrameToDesign();
        updateView();
    }
}

// Swaps the frame's sides when it lies the other way from the design: a 1280 x 720 design turns a
// 1080 x 1920 frame into 1920 x 1080. A square has no orientation, so it changes nothing. The swap
// overwrites the stored frame size, so switching the option off later does not undo it.
void Director::turnFrameToDesign() {
    if (!mFrameFollowsDesign || mDesignSize.width == mDesignSize.height ||
        mFrameSize.width == mFrameSize.height) {
        return;
    }
    if ((mDesignSize.width > mDesignSize.height) != (mFrameSize.width > mFrameSize.height)) {
        mFrameSize = Size(mFrameSize.height, mFrameSize.width);
    }
}

void Director::updateView() {
    mVisibleOrigin = Vec2::ZERO;
    // Without a design or a frame of positive size there is nothing to divide by, so the scale
    // stays 1.
    if (!mHasDesignSize || mFrameSize.width <= 0 || mFrameSize.height <= 0) {
        mWinSize = mHasDesignSize ? mDesignSize : mFrameSize;
        mVisibleSize = mWinSize;
        mScaleX = 1.0f;
        mScaleY = 1.0f;
        return;
    }
    float sx = mFrameSize.width / mDesignSize.width;
    float sy = mFrameSize.height / mDesignSize.height;
    mWinSize = mDesignSize;
    switch (mPolicy) {
    case ResolutionPolicy::EXACT_FIT:
        mScaleX = sx;
        mScaleY = sy;
        break;
    case ResolutionPolicy::NO_BORDER:
        // The larger scale fills the frame and lets the design overflow on one axis.
        mScaleX = mScaleY = std::max(sx, sy);
        break;
    case ResolutionPolicy::SHOW_ALL:
        // The smaller scale fits the whole design: 960 x 640 in a 1920 x 1080 frame scales by
        // 1.6875 and covers 1620 across, leaving a bar of 150 on either side.
        mScaleX = mScaleY = std::min(sx, sy);
        break;
    case ResolutionPolicy::FIXED_HEIGHT:
        mScaleX = mScaleY = sy;
        mWinSize.width = mFrameSize.width / sy;
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        mScaleX = mScaleY = sx;
        mWinSize.height = mFrameSize.height / sx;
        break;
    }
    // Only here is part of the design cut off. With 960 x 640 in a 1920 x 1080 frame the scale is
    // 2, the visible size 960 x 540 and the origin (0, 50).
    if (mPolicy == ResolutionPolicy::NO_BORDER) {
        mVisibleSize = Size(mFrameSize.width / mScaleX, mFrameSize.height / mScaleY);
        mVisibleOrigin =
            Vec2((mWinSize.width - mVisibleSize.width) / 2, (mWinSize.height - mVisibleSize.height) / 2);
    } else {
        mVisibleSize = mWinSize;
    }
}

// Frame points count down from the top, results up from the bottom. The offsets are the bars
// beside the design, and turn negative where it overflows: in the 960 x 640 NO_BORDER case offsetY
// is -100, so frame point (0, 1080) gives (0, 50), the visible origin.
Vec2 Director::convertToGL(const Vec2& framePoint) const {
    float offsetX = (mFrameSize.width - mWinSize.width * mScaleX) / 2;
    float offsetY = (mFrameSize.height - mWinSize.height * mScaleY) / 2;
    return Vec2((framePoint.x - offsetX) / mScaleX, (mFrameSize.height - framePoint.y - offsetY) / mScaleY);
}

void Director::setAnimationInterval(double seconds) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        log("[Director] refused an animation interval of %g", seconds);
        return;
    }
    mAnimationInterval = seconds;
}

Scene* Director::getRunningScene() const {
    return mScenes.empty() ? nullptr : mScenes.back().get();
}

void Director::enterScene(Scene* scene) {
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::exitScene(Scene* scene, bool cleanup) {
    // A scene covered by pushScene has already exited, so when it is popped it only gets its
    // cleanup.
    if (scene->isRunning()) {
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
    if (cleanup) {
        scene->cleanup();
    }
}

namespace {

bool refuseScene(Scene* scene, const std::vector<RefPtr<Scene>>& stack, const char* what) {
    if (scene == nullptr) {
        log("[Director] %s: refused a null scene", what);
        return true;
    }
    for (const auto& held : stack) {
        if (held.get() == scene) {
            log("[Director] %s: refused a scene that is already on the stack", what);
            return true;
        }
    }
    return false;
}

// Keeps a scene that leaves the stack alive until the end of the frame.
void releaseLater(const RefPtr<Scene>& scene) {
    // The pool's later release balances this retain, leaving the count level.
    scene->retain();
    scene->autorelease();
}

} // namespace

void Director::runWithScene(Scene* scene) {
    if (!mScenes.empty()) {
        replaceScene(scene);
        return;
    }
    if (refuseScene(scene, mScenes, "runWithScene")) {
        return;
    }
    mScenes.emplace_back(scene);
    enterScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (mScenes.empty()) {
        runWithScene(scene);
        return;
    }
    if (refuseScene(scene, mScenes, "replaceScene")) {
        return;
    }
    RefPtr<Scene> old = mScenes.back();
    releaseLater(old);
    // The new scene takes the slot before the old one exits, so exit code that asks for the
    // running scene gets the new one.
    mScenes.back() = scene;
    exitScene(old.get(), true);
    // Exit code may itself have changed the stack; a scene no longer on top must not be entered.
    if (getRunningScene() == scene) {
        enterScene(scene);
    }
}

void Director::pushScene(Scene* scene) {
    if (refuseScene(scene, mScenes, "pushScene")) {
        return;
    }
    if (Scene* running = getRunningScene()) {
        // No cleanup, because this scene is entered again once those above it are popped.
        exitScene(running, false);
    }
    mScenes.emplace_back(scene);
    enterScene(scene);
}

void Director::popScene() {
    if (mScenes.empty()) {
        log("[Director] popScene: no scene to pop");
        return;
    }
    popScenesDownTo(mScenes.size() - 1);
}

void Director::popToRootScene() {
    popScenesDownTo(mScenes.empty() ? 0 : 1);
}

void Director::end() {
    popScenesDownTo(0);
}

// Scenes uncovered on the way down are not entered, only the one left on top at the end. If
// nothing was popped, that one is still running and the check keeps it from entering twice.
void Director::popScenesDownTo(size_t count) {
    while (mScenes.size() > count) {
        RefPtr<Scene> old = mScenes.back();
        releaseLater(old);
        mScenes.pop_back();
        exitScene(old.get(), true);
    }
    if (Scene* running = getRunningScene(); running != nullptr && !running->isRunning()) {
        enterScene(running);
    }
}

void Director::step(float dt) {
    // A time that is not a finite, non-negative number would stall the timers' catch-up for good.
    if (!(dt >= 0.0f) || !std::isfinite(dt)) {
        log("[Director] step: refused a frame time of %g", static_cast<double>(dt));
        dt = 0.0f;
    }
    // Pausing holds back only timers and actions; functions from other threads, drawing and
    // callbacks go on.
    if (!mPaused) {
        mScheduler->update(dt);
        mActionManager->update(dt);
    }
    mScheduler->runFunctionsFromOtherThreads();
    if (mRenderRequested) {
        // Cleared before the hook, so a request made while drawing holds for the next frame.
        mRenderRequested = false;
        if (mRenderHook) {
            mRenderHook(getRunningScene());
        }
    }
    std::vector<std::function<void()>> afterFrame;
    // A callback may add another one: it lands in the emptied member and waits for the next frame,
    // leaving the list being walked untouched.
    afterFrame.swap(mAfterFrame);
    for (auto& callback : afterFrame) {
        callback();
    }
    ReleasePool::getInstance().drain();
    ++mTotalFrames;
}

void Director::installDrawingServices() {
    // The installer asks for these itself; while it runs, they read as they are.
    if (mInstallingServices) {
        return;
    }
    mInstallingServices = true;
    installRendering();
    mInstallingServices = false;
}

// Installs on first need, but can still return null when called from within the installer or
// during destroyInstance.
TextureCache* Director::getTextureCache() {
    if (mTextureCache == nullptr) {
        installDrawingServices();
    }
    return mTextureCache;
}

Renderer* Director::getRenderer() {
    if (mRenderer == nullptr) {
        installDrawingServices();
    }
    return mRenderer;
}

void Director::pause() {
    mPaused = true;
}

void Director::resume() {
    mPaused = false;
}

void Director::addAfterFrameCallback(std::function<void()> callback) {
    mAfterFrame.push_back(std::move(callback));
}

void Director::addDestroyCallback(std::function<void()> callback) {
    mOnDestroy.push_back(std::move(callback));
}

} // namespace engine

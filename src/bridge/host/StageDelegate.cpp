/*
 * Launches the core with a 1080 by 1920 portrait design size and hands over to StageManager, whose
 * init result becomes the launch result. On the way to the background and back it changes the
 * frame interval and passes the new state on to StageManager.
 */
#include "bridge/host/StageDelegate.h"

#include "bridge/host/StageManager.h"

#include <engine/Director.h>

void StageDelegate::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    engine::Application::setGLContextAttrs(attrs);
}

bool StageDelegate::applicationDidFinishLaunching() {
    auto* director = engine::Director::getInstance();
    // A view the host has named is taken as it is; otherwise the game's own view gets its title.
    if (director->getViewTitle().empty()) {
        director->setViewTitle(VIEW_TITLE);
    }
    director->setDesignResolutionSize(StageManager::DESIGN_SHORT_SIDE, StageManager::DESIGN_LONG_SIDE,
                                      engine::ResolutionPolicy::EXACT_FIT);
    director->setDisplayStats(false);
    director->setAnimationInterval(FOREGROUND_INTERVAL);
    return StageManager::getInstance()->init();
}

void StageDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance()->setAnimationInterval(BACKGROUND_INTERVAL);
    StageManager::getInstance()->setBackground(true);
}

void StageDelegate::applicationWillEnterForeground() {
    // Comes before setBackground(false), because that call may apply the shown module's own rate,
    // for example 40 frames a second, which this line would otherwise overwrite with 60.
    engine::Director::getInstance()->setAnimationInterval(FOREGROUND_INTERVAL);
    StageManager::getInstance()->setBackground(false);
}

/*
 * Covers the running scene with an animation and a black layer, tells the host to vibrate, and
 * clears both nodes away when the time is up. The walking and counting of the base class are not
 * used, as the list of persons is empty. The delay runs on the black layer, so removing the layer
 * also drops a finish that is still pending.
 */
#include "actors/CoupleActionBad.h"

#include "actors/BehaviourTimer.h"
#include "actors/PersonManager.h"
#include "bridge/channel/StageMessageHandler.h"

#include <engine/Director.h>
#include <engine/LayerColor.h>
#include <engine/Scene.h>
#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureAnimation.h>
#include <engine/armature/ArmatureDataManager.h>
#include <engine/ui/Button.h>

#include <rapidjson/document.h>

#include <climits>
#include <cmath>

namespace tivoro {

namespace {

constexpr float ARMATURE_X = 440.0f;
constexpr float ARMATURE_Y = 780.0f;
constexpr float BLOCKER_SCALE = 100.0f;

} // namespace

void CoupleActionBad::start() {
    auto* armatures = engine::armature::ArmatureDataManager::getInstance();
    armatures->addArmatureFileInfo(ARMATURE_PICTURE, ARMATURE_PLIST, ARMATURE_FILE);
    auto* armature = engine::armature::Armature::create(ARMATURE_NAME);
    armatures->removeArmatureFileInfo(ARMATURE_FILE);

    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        // Nothing to show it on; finishing keeps the action queues moving.
        sendVibrate();
        Callback finish = mFinishCallback;
        if (finish) {
            finish(this);
        }
        return;
    }
    scene->stopAllActions();
    armature->setPosition(ARMATURE_X, ARMATURE_Y);
    armature->setName(LOVE_LOVE_NODE_NAME);
    armature->setLocalZOrder(INT_MAX);
    armature->getAnimation()->play(ARMATURE_NAME);
    // An overlay left by an earlier start has the same node names and is removed before the new
    // one is added, so they do not pile up.
    scene->removeChildByName(LOVE_LOVE_NODE_NAME);
    scene->addChild(armature);

    scene->removeChildByName(BLACK_LAYER_NODE_NAME);
    auto* black = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255));
    black->setPosition(0, 0);
    black->setName(BLACK_LAYER_NODE_NAME);
    // One below the animation's INT_MAX keeps the black behind it but above nodes of lower order.
    scene->addChild(black, armature->getLocalZOrder() - 1);
    auto* blocker = engine::ui::Button::create(TRANSPARENT_PICTURE);
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    blocker->setPosition({origin.x + visible.width / 2, origin.y + visible.height / 2});
    // Scaled a hundredfold about the centre of the visible area, the transparent button catches
    // the taps, and its empty listener ignores them.
    blocker->setScale(BLOCKER_SCALE);
    blocker->addClickEventListener([](engine::Ref*) {});
    black->addChild(blocker);

    BehaviourTimer::after(black, mSeconds, [this] {
        Callback finish = mFinishCallback;
        CoupleActionBad* self = this;
        // Removing the layer ends the delay that runs this closure, and the callback may delete the action.
        removeOverlay();
        if (finish) {
            finish(self);
        }
    });
    sendVibrate();
}

// The finish callback does not run for an action stopped before its time.
void CoupleActionBad::stop() {
    removeOverlay();
}

void CoupleActionBad::removeOverlay() {
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        scene->removeChildByName(LOVE_LOVE_NODE_NAME);
        scene->removeChildByName(BLACK_LAYER_NODE_NAME);
    }
}

void CoupleActionBad::sendVibrate() const {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    content.AddMember(rapidjson::StringRef(StageMessageHandler::OPERATION),
                      rapidjson::StringRef(OPERATION_VIBRATE), allocator);
    // The duration goes out as text in whole milliseconds: 1.5 seconds become "1500".
    const std::string milliSeconds = std::to_string(std::lround(mSeconds * 1000.0f));
    // The text is copied into the document because the string is local; StringRef keeps only a
    // pointer, which suits the constants.
    content.AddMember(rapidjson::StringRef(MILLI_SECOND), rapidjson::Value(milliSeconds.c_str(), allocator),
                      allocator);
    StageMessageHandler::getInstance()->sendMessage(PersonManager::MODULE_NAME, content);
}

} // namespace tivoro

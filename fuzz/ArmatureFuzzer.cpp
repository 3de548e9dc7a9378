// libFuzzer target for armature files: every input is an armature file's text. It is read, registered
// through the data cache as the game registers downloaded armatures, and each armature it holds is
// made and played, every movement for a few frames, with callbacks that switch movements mid-play.
// The frames of the sample armature ("body.png", "head.png", "head_b.png") are in the frame cache.
#include "FuzzSupport.h"

#include "armature/ArmatureFileReader.h"

#include <engine/ReleasePool.h>
#include <engine/SpriteFrame.h>
#include <engine/SpriteFrameCache.h>
#include <engine/Texture2D.h>
#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureDataManager.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::armature::Armature;
using engine::armature::ArmatureAnimation;
using engine::armature::ArmatureDataManager;
using engine::armature::MovementEventType;

constexpr const char* kFileName = "fuzz.ExportJson";
constexpr const char* kFrameNames[] = {"body.png", "head.png", "head_b.png"};
// Enough to cover what one file can hold without spending the run on huge inputs.
constexpr size_t kMaxArmatures = 4;
constexpr int kMaxMovements = 8;
constexpr int kFramesPerMovement = 3;
// A frame event whose name starts with this switches to another movement from inside the callback.
constexpr char kSwitchPrefix = 's';

bool setUp() {
    stagefuzz::quietLogs();
    stagefuzz::Stage::get();
    auto texture = engine::adoptRef(new engine::Texture2D());
    texture->initWithSize(8, 12);
    for (const char* name : kFrameNames) {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture.get(), engine::Rect(0, 0, 6, 6)), name);
    }
    return true;
}

void attachCallbacks(Armature* armature) {
    ArmatureAnimation* animation = armature->getAnimation();
    animation->setMovementEventCallFunc([](Armature* source, MovementEventType type, const std::string&) {
        if (type == MovementEventType::COMPLETE && source->getAnimation()->getMovementCount() > 1) {
            source->getAnimation()->playWithIndex(0, 0, 1);
        }
    });
    animation->setFrameEventCallFunc(
        [animation](engine::armature::Bone*, const std::string& name, int origin, int) {
            if (!name.empty() && name[0] == kSwitchPrefix) {
                animation->playWithIndex(origin % std::max(animation->getMovementCount(), 1));
            }
        });
}

void play(const std::string& name) {
    // Held here: each showing drains the release pool and takes it off the scene.
    const engine::RefPtr<Armature> armature(Armature::create(name));
    attachCallbacks(armature.get());
    ArmatureAnimation* animation = armature->getAnimation();
    const int movements = std::min(animation->getMovementCount(), kMaxMovements);
    for (int index = 0; index < movements; ++index) {
        animation->playWithIndex(index);
        stagefuzz::Stage::get().show(armature.get(), kFramesPerMovement);
        animation->gotoAndPause(animation->getRawDuration() - 1);
        animation->resume();
        stagefuzz::Stage::get().show(armature.get(), 1);
    }
    if (movements == 0) {
        stagefuzz::Stage::get().show(armature.get(), 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = setUp();
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<engine::RefPtr<engine::armature::ArmatureData>> armatures;
    std::string error;
    if (!engine::armature::readArmatureFile(text, armatures, error)) {
        if (!armatures.empty() || error.empty()) {
            stagefuzz::invariantBroken("a refused armature file left armatures or no reason");
        }
        return 0;
    }
    const std::string path = stagefuzz::writeScratchFile(kFileName, data, size);
    ArmatureDataManager* cache = ArmatureDataManager::getInstance();
    if (!cache->addArmatureFileInfo(path)) {
        stagefuzz::invariantBroken("the cache refused a file that reads");
    }
    for (size_t i = 0; i < std::min(armatures.size(), kMaxArmatures); ++i) {
        play(armatures[i]->name);
    }
    cache->removeArmatureFileInfo(path);
    engine::ReleasePool::getInstance().drain();
    return 0;
}

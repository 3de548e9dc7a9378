/*
 * Sets up the guide tests over the demo asset pack and gives them ways to set the guide's
 * progress, read back what was sent to the host and tap the screen. Progress goes in through the
 * guide manager's subject and comes out of the spy's recorded requests.
 */
#include "GuideMapTestScene.h"

#include "actors/CatManager.h"
#include "actors/PersonManager.h"
#include "rooms/GuideManager.h"
#include "support/TouchDriver.h"

#include <engine/FileUtils.h>
#include <engine/Node.h>

#include <rapidjson/document.h>

namespace housetest {

const engine::Vec2 GuideMapTestScene::OK_BUTTON{540.0f, 72.0f};
const engine::Vec2 GuideMapTestScene::FIRST_OF_TWO_BUTTONS{540.0f, 217.0f};

void GuideMapTestScene::SetUp() {
    LiveMapTestScene::SetUp();
    engine::FileUtils::getInstance()->addSearchPath(STAGE_DEMO_ASSET_DIR, true);
    // Made again, so that the avatars and the pet come from the pack.
    CatManager::destroyInstance();
    PersonManager::destroyInstance();
    mPersons = PersonManager::getInstance();
    mPets = CatManager::getInstance();
    // Both the partner and the pet are put in the main map's scene, with the pet already adopted.
    mPersons->mSpouseScene = HouseMainMap::SCENE;
    mPets->mScene = HouseMainMap::SCENE;
    mPets->mCatAdoption.mState = CatAdoption::KEEPING;
    // Last, so that requests sent during the set-up do not show up in sentProgress().
    mSpy.clear();
}

void GuideMapTestScene::setProgress(ProgressSubject::Progress progress) {
    GuideManager::getInstance()->mProgressSubject.mProgress = progress;
}

void GuideMapTestScene::informProgress(ProgressSubject::Progress progress) {
    // Stored first, so that observers reading the subject find the new value.
    setProgress(progress);
    GuideManager::getInstance()->mProgressSubject.notify();
}

std::vector<std::string> GuideMapTestScene::sentProgress() const {
    std::vector<std::string> sent;
    // The space ends the module name, so a longer name with the same beginning does not match.
    const std::string prefix = std::string(GuideManager::MODULE_NAME) + " ";
    for (const std::string& request : mSpy.requests()) {
        if (request.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        rapidjson::Document content;
        content.Parse(request.c_str() + prefix.size());
        // Content that does not parse to an object, or has no textual PROGRESS, is passed over.
        if (content.IsObject() && content.HasMember("PROGRESS") && content["PROGRESS"].IsString()) {
            sent.emplace_back(content["PROGRESS"].GetString());
        }
    }
    return sent;
}

void GuideMapTestScene::tap(const engine::Vec2& point) {
    stagetest::TouchDriver::tap(point.x, point.y);
}

engine::Vec2 GuideMapTestScene::worldPositionOf(const engine::Node* node) {
    // A node's position is in its parent's space, so the parent converts it; a node without a
    // parent has no space to convert from.
    return node->getParent() != nullptr ? node->getParent()->convertToWorldSpace(node->getPosition())
                                        : node->getPosition();
}

} // namespace housetest

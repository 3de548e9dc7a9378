/*
 * Puts both persons and the pet on a scene above a test ground, and takes everything down again so
 * that the next test starts with new managers.
 */
#include "BehaviourTestScene.h"

#include "actors/CatManager.h"
#include "actors/PersonManager.h"
#include "common/StringUtils.h"

#include <engine/Director.h>
#include <engine/Scheduler.h>

#include <cstdlib>

namespace actorstest {

BehaviourTestScene::BehaviourTestScene() {
    PersonManager* persons = PersonManager::getInstance();
    CatManager* pets = CatManager::getInstance();
    persons->mMeScene = TestGround::SCENE;
    persons->mSpouseScene = TestGround::SCENE;
    pets->mScene = TestGround::SCENE;
    pets->mCatAdoption.mState = CatAdoption::KEEPING;
    mMe = persons->mMe;
    mSpouse = persons->mSpouse;
    mCat = pets->getCat();
    mScene->addChild(mMe);
    mScene->addChild(mSpouse);
    mScene->addChild(mCat);
    mMe->setPosition(cellPoint(2, 2));
    mSpouse->setPosition(cellPoint(6, 6));
    mCat->setPosition(cellPoint(4, 4));
    mGround = std::make_unique<BusyGround>();
    // Seeded last, so draws made while the ground is built do not shift the numbers a test gets.
    srand48(7);
}

BehaviourTestScene::~BehaviourTestScene() {
    // The ground goes first, while the figures and managers still exist.
    mGround.reset();
    mMe->removeFromParent();
    mSpouse->removeFromParent();
    mCat->removeFromParent();
    CatManager::destroyInstance();
    PersonManager::destroyInstance();
}

bool BehaviourTestScene::timerScheduled(void* behaviour) {
    // The key is the address as text, so the pointer must equal the one the timer was scheduled
    // with.
    return engine::Director::getInstance()->getScheduler()->isScheduled(ptrToHexAddr(behaviour), behaviour);
}

} // namespace actorstest

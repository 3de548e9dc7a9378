/*
 * Builds the control bar, the item menus and the pet nest menu with the demo asset pack on the
 * search path, gathers the picture names from each node tree and checks that the files exist. A
 * second test opens the tool bar, sets the task guide and compares the arrow's place with the task
 * button. The fixture touches the GuideManager singleton before a test body runs and destroys it
 * afterwards, so guide state does not pass from one test to the next.
 */
#include "rooms/RoomTestScene.h"

#include "PictureFiles.h"

#include "house/BaseOneMenu.h"
#include "house/ChairMenu.h"
#include "house/MainControlLayer.h"
#include "house/PetNestMenu.h"
#include "rooms/GuideManager.h"
#include "ui/Button.h"

#include <engine/FileUtils.h>
#include <engine/Scene.h>
#include <engine/armature/Armature.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using housetest::collectPictures;

// The bar and the menus over the demo asset pack, which comes before the test's empty asset root.
class HouseControlAssetsTest : public roomstest::RoomTestScene {
protected:
    HouseControlAssetsTest() {
        engine::FileUtils::getInstance()->addSearchPath(STAGE_DEMO_ASSET_DIR, true);
        // The returned instance is dropped on purpose: the call has the singleton in place before
        // a bar is created.
        GuideManager::getInstance();
    }
    ~HouseControlAssetsTest() override { GuideManager::destroyInstance(); }

    static void expectEveryPictureInThePack(const engine::Node* node) {
        std::vector<std::string> files;
        collectPictures(node, files);
        // An empty list would let the loop below pass without checking a single file. This
        // assertion leaves only the helper, so the calling test goes on with its next menu.
        ASSERT_FALSE(files.empty());
        for (const std::string& file : files) {
            EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(file)) << file;
        }
    }
};

TEST_F(HouseControlAssetsTest, ThePackHoldsEveryPictureOfTheBarAndTheMenus) {
    auto* bar = MainControlLayer::create();
    // The counts are set before the pictures are collected, so nodes that they bring into the tree
    // are checked too.
    bar->setChatAttr(rapidjson::Document().Parse(R"({"newMessageNum":"9"})"));
    bar->setTaskAttr(rapidjson::Document().Parse(R"({"newMessageNum":"2"})"));
    bar->setMenuAttr(rapidjson::Document().Parse(R"({"newMessageNum":"2"})"));
    expectEveryPictureInThePack(bar);
    EXPECT_TRUE(bar->getActivityArmature()->getAnimation()->hasMovement(MainControlLayer::MOVEMENT_ACTIVITY));
    EXPECT_TRUE(
        bar->getActivityArmature()->getAnimation()->hasMovement(MainControlLayer::MOVEMENT_NEW_ACTIVITY));

    for (bool isBoy : {false, true}) {
        SCOPED_TRACE(isBoy ? "boy" : "girl");
        std::vector<BaseObjectMenu*> menus = {BedMenu::create(), BathtubMenu::create(), ChairMenu::create()};
        for (BaseObjectMenu* menu : menus) {
            // The flag has to be set before showMenu() for the shown pictures to be those of the
            // intended person; new menus are created for each value.
            menu->mIsBoy = isBoy;
            menu->showMenu();
            expectEveryPictureInThePack(menu);
        }
    }
    for (const std::function<void(PetNestMenu*)>& show :
         {std::function<void(PetNestMenu*)>(&PetNestMenu::showSleepMenu),
          std::function<void(PetNestMenu*)>(&PetNestMenu::showWakeupMenu)}) {
        auto* nest = PetNestMenu::create();
        show(nest);
        expectEveryPictureInThePack(nest);
    }
}

TEST_F(HouseControlAssetsTest, TaskArrowOverTheOpenToolBarPointsAtTheTaskButton) {
    auto* bar = MainControlLayer::create();
    mScene->addChild(bar);
    bar->setToolBarVisible(true);
    bar->setGuideStatus(MainControlLayer::GUIDE_TASK);
    const engine::Node* arrow = bar->getChildByName(MainControlLayer::ARROW_NODE_NAME);
    ASSERT_NE(arrow, nullptr);
    const engine::Node* task = bar->getTaskButton();
    // The two positions belong to different parents' spaces, so the button's is converted to world
    // space first. The arrow's own position can be compared with it only while the bar adds no
    // offset or scale.
    EXPECT_EQ(arrow->getPosition(), task->getParent()->convertToWorldSpace(task->getPosition()));
}

} // namespace

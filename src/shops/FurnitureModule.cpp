/*
 * Runs the frame around one furniture room view at a time. init builds the bars, loads the
 * selection from the furniture in use and opens the living room; later switches replace the view
 * and pass it to the subclass's fillView. The selection lives in mCalculator and not in the view,
 * so replacing a view does not lose it. The view is found by its node name, with no pointer kept
 * to it.
 */
#include "shops/FurnitureModule.h"

#include "bridge/channel/HostSender.h"
#include "bridge/channel/StageMessageHandler.h"
#include "common/JsonReader.h"
#include "common/StatusBar.h"
#include "shops/ShopTexts.h"
#include "shops/ShopWidgets.h"

#include <engine/Director.h>
#include <engine/LayerColor.h>
#include <engine/ui/Button.h>

namespace {

const engine::Vec2 BACK_POSITION{95, 1815};
const engine::Vec2 TOGGLE_POSITION{1000, 82};

} // namespace

FurnitureModule::FurnitureModule(const std::string& moduleName, FurnitureRoomView::Mode mode)
    : SceneModule(moduleName, FrameRate::LOW), mMode(mode) {}

float FurnitureModule::statusBar() {
    return static_cast<float>(tivoro::getPixelNumY_statusbarIncludedInView());
}

bool FurnitureModule::init() {
    if (!SceneModule::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The status bar's height is taken off: with 60 the button sits at 1755 instead of 1815.
    auto* back =
        ShopWidgets::createButton(ShopTexts::BACK_PICTURE, {BACK_POSITION.x, BACK_POSITION.y - statusBar()});
    back->addClickEventListener([this](engine::Ref*) { sendTransitionBack(); });
    addChild(back, BAR_Z);
    addChild(engine::LayerColor::create(engine::Color4B::WHITE, visible.width, BOTTOM_BAR_HEIGHT), BAR_Z);
    buildButtons();
    mToggle = engine::ui::Button::create(ShopWidgets::asset(EXPANDED_PICTURE), "",
                                         ShopWidgets::asset(SHRINKED_PICTURE));
    mToggle->setPosition(TOGGLE_POSITION);
    mToggle->addClickEventListener([this](engine::Ref*) {
        // Brightness doubles as the toggle's state: bright means expanded, and a dim button shows
        // the shrunk picture but still takes taps.
        if (mToggle->isBright()) {
            mToggle->setBright(false);
            shrinkSelectionView();
        } else {
            mToggle->setBright(true);
            expandSelectionView();
        }
    });
    addChild(mToggle, BAR_Z);
    // A worn suit comes in as its parts, so no suit is selected at the start.
    mCalculator.selectKeys(FurnitureShapes::furnitureInUse().getAllKeysWithoutSuit());
    // Needs the selection loaded above, since it ends in fillView.
    switchToLivingRoom();
    return true;
}

// An unknown room is refused before anything is removed, so the present view stays. Switching to
// the room already shown builds its view afresh.
void FurnitureModule::switchToRoom(int room) {
    if (FurnitureShapes::room(room) == nullptr) {
        return;
    }
    removeChildByName(FITTING_LAYER_NODE_NAME);
    FurnitureRoomView* view = FurnitureRoomView::create(room, mMode);
    if (view == nullptr) {
        return;
    }
    view->setName(FITTING_LAYER_NODE_NAME);
    addChild(view, VIEW_Z);
    // Set before fillView, because getCurrentView returns null for a view whose room differs from
    // mCurrentRoom.
    mCurrentRoom = room;
    fillView(view);
}

FurnitureRoomView* FurnitureModule::getCurrentView() const {
    auto* view = dynamic_cast<FurnitureRoomView*>(getChildByName(FITTING_LAYER_NODE_NAME));
    return view != nullptr && view->getRoom() == mCurrentRoom ? view : nullptr;
}

void FurnitureModule::refreshCurrentItemLayer() {
    // Does nothing when no view is shown, as do the two methods below.
    if (FurnitureRoomView* view = getCurrentView()) {
        fillView(view);
    }
}

void FurnitureModule::expandSelectionView() {
    if (FurnitureRoomView* view = getCurrentView()) {
        view->expandSelectionView();
    }
}

void FurnitureModule::shrinkSelectionView() {
    if (FurnitureRoomView* view = getCurrentView()) {
        view->shrinkSelectionView();
    }
}

// Fails only when the LOCATION member is absent. A location that maps to no room, a negative
// number here, leaves the view alone and still answers HANDLE_SUCCESS.
std::string FurnitureModule::showLocation(const rapidjson::Value& content) {
    if (JsonReader::find(content, FurnitureShapes::LOCATION) == nullptr) {
        return MISSING_LOCATION;
    }
    const int room =
        FurnitureShapes::roomOfView(std::string(JsonReader::view(content, FurnitureShapes::LOCATION)));
    if (room >= 0) {
        switchToRoom(room);
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

void FurnitureModule::sendTransitionBack() {
    tivoro::sendPureOperation(getModuleName(), ShopTexts::OPERATION_TRANSITION_BACK);
}

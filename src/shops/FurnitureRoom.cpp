/*
 * Connects the room's buttons and the host's messages to the furniture view. handleOperation sends
 * each message to its handler by name, and setOwnedItems keeps the list from which both the view
 * and the recycle layer are filled. save and openMall only send a message and change nothing here.
 * The recycle layer is not held in a member but found by its node name, which also keeps a second
 * one from opening.
 */
#include "shops/FurnitureRoom.h"

#include "bridge/channel/HostSender.h"
#include "bridge/channel/StageMessageHandler.h"
#include "common/JsonReader.h"
#include "common/MUI.h"
#include "shops/FurnitureRecycle.h"
#include "shops/ShopWidgets.h"

#include <engine/ActionInterval.h>
#include <engine/Create.h>
#include <engine/ui/Button.h>

#include <array>

namespace {

const engine::Vec2 MALL_POSITION{930, 1815};
const engine::Vec2 SAVE_POSITION{540, 82};
const engine::Vec2 RECYCLE_POSITION{110, 82};
const ShopWidgets::KeyMembers SAVE_KEYS{FurnitureShapes::LOCATION, FurnitureShapes::TYPE,
                                        FurnitureShapes::ID};

} // namespace

FurnitureRoom::FurnitureRoom() : FurnitureModule(MODULE_NAME, FurnitureRoomView::Mode::FITTING) {}

FurnitureRoom* FurnitureRoom::create() {
    return engine::create<FurnitureRoom>();
}

void FurnitureRoom::buildButtons() {
    // Only this button is lowered by the status bar, as it sits near the top at y 1815; save and
    // recycle lie at y 82, near the bottom.
    auto* mall = ShopWidgets::createButton(
        MALL_PICTURE, {MALL_POSITION.x, MALL_POSITION.y - statusBar()}, ShopWidgets::BUTTON_ZOOM,
        tivoro::MUI::getString_MUI(tivoro::MUI::CLOAKROOM_STORE), TITLE_SIZE);
    mall->addClickEventListener([this](engine::Ref*) { openMall(); });
    addChild(mall, BAR_Z);
    auto* saveButton =
        ShopWidgets::createButton(ShopTexts::WARDROBE_BUTTON_PICTURE, SAVE_POSITION, ShopWidgets::BUTTON_ZOOM,
                                  tivoro::MUI::getString_MUI(tivoro::MUI::CLOAKROOM_SAVE), TITLE_SIZE);
    saveButton->addClickEventListener([this](engine::Ref*) { save(); });
    addChild(saveButton, BAR_Z);
    auto* recycle = ShopWidgets::createButton(RECYCLE_PICTURE, RECYCLE_POSITION);
    recycle->addClickEventListener([this](engine::Ref*) { openRecycleLayer(); });
    addChild(recycle, BAR_Z);
}

// The view gets the address of the module's calculator, not a copy.
void FurnitureRoom::fillView(FurnitureRoomView* view) {
    view->setOwnedData(mItems, &calculator());
}

std::string FurnitureRoom::handleOperation(const std::string& operation, const rapidjson::Value& content) {
    // Built once and shared by all calls. The array's size has to follow the table: an entry too
    // many does not compile, and a size too large leaves blank entries for runOperation to search.
    static const std::array<Operation<FurnitureRoom>, 5> operations{{
        {ShopTexts::OPERATION_SET_OWNED_ITEMS, &FurnitureRoom::setOwnedItems},
        {OPERATION_SHOW_LOCATION, &FurnitureRoom::showLocation},
        {OPERATION_SET_MALL_NEW_MESSAGE_NUM, &FurnitureRoom::setMallNewMessageNum},
        {OPERATION_RECYCLE_ITEMS_RESULT, &FurnitureRoom::recycleItemsResult},
        {ShopTexts::OPERATION_ANDROID_BACK_PRESSED, &FurnitureRoom::androidBackPressed},
    }};
    return runOperation(*this, operations, operation, content);
}

std::string FurnitureRoom::setOwnedItems(const rapidjson::Value& content) {
    mItems = ShopRecords::readOwned(content, ShopTexts::ITEMS, FurnitureShapes::RECORDS);
    // Sorting comes before the refresh, so the view is given the list in its final order. The
    // recycle layer copies from mItems when it is opened.
    ShopRecords::sortOwned(mItems);
    refreshCurrentItemLayer();
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string FurnitureRoom::setMallNewMessageNum(const rapidjson::Value& content) {
    Wardrobe::showMallBadge(this, content, BAR_Z);
    return StageMessageHandler::HANDLE_SUCCESS;
}

// Sends the furniture of every slot, not just what changed since the last save, and does not wait
// for an answer.
void FurnitureRoom::save() {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    std::vector<FigureKey> keys;
    for (const Furniture::Key& key : getCalculator().getAllKeysWithoutSuit()) {
        keys.push_back(FurnitureShapes::toFigure(key));
    }
    // The array is built with the allocator of content, because it becomes part of that document.
    content.AddMember(rapidjson::StringRef(ShopTexts::ITEMS),
                      ShopWidgets::keyArray(keys, SAVE_KEYS, allocator), allocator);
    content.AddMember(rapidjson::StringRef(tivoro::HostMessage::OPERATION),
                      rapidjson::StringRef(ShopTexts::OPERATION_SAVE_ITEMS), allocator);
    StageMessageHandler::getInstance()->sendMessage(getModuleName(), content);
}

// getCurrentRoom() has to be a valid room number, as the shape is read directly. Its view name
// goes along to tell the mall which room was in view.
void FurnitureRoom::openMall() {
    const FurnitureShapes::RoomShape* room = FurnitureShapes::room(getCurrentRoom());
    ShopWidgets::sendStrings(getModuleName(),
                             {{tivoro::HostMessage::OPERATION, tivoro::HostMessage::TRANSITION},
                              {tivoro::HostMessage::TO_VIEW, ShopTexts::FURNITURE_MALL},
                              {FurnitureShapes::LOCATION, room->viewName}});
}

// Null when no layer is open, since dynamic_cast passes a null pointer through.
FurnitureRecycle* FurnitureRoom::getRecycleLayer() const {
    return dynamic_cast<FurnitureRecycle*>(getChildByName(RECYCLE_LAYER));
}

void FurnitureRoom::openRecycleLayer() {
    // A layer that is still sliding out keeps its name until it is removed, so a tap during that
    // time is ignored as well.
    if (getChildByName(RECYCLE_LAYER) != nullptr) {
        return;
    }
    std::vector<Item> recyclable;
    for (const Item& item : mItems) {
        if (item.recyclable) {
            recyclable.push_back(item);
        }
    }
    FurnitureRecycle* layer = FurnitureRecycle::create();
    if (layer == nullptr) {
        return;
    }
    // Starts at HIDDEN_Y and is filled before it is added, so it slides in with its content
    // complete.
    layer->setPosition({0, RecycleLayer::HIDDEN_Y});
    layer->setAnchorPoint({0, 0});
    layer->setRecycleData(recyclable);
    // openRecycleLayer and getRecycleLayer search for this name; without it a second tap would
    // stack another layer, and neither the result message nor the back key could close this one.
    layer->setName(RECYCLE_LAYER);
    addChild(layer, RECYCLE_Z);
    layer->runAction(engine::MoveTo::create(RecycleLayer::SLIDE_SECONDS, {0, 0}));
}

std::string FurnitureRoom::recycleItemsResult(const rapidjson::Value& content) {
    FurnitureRecycle* layer = getRecycleLayer();
    // The flag is compared as text. On any other value the layer stays open, and the owned list is
    // left alone in both cases: a changed one arrives through setOwnedItems.
    if (JsonReader::view(content, IS_SUCC) == ShopRecords::TRUE_TEXT && layer != nullptr) {
        layer->removeFromParentAfterArmature();
    }
    // Tells the host that the message was handled, whether or not the recycling succeeded.
    return StageMessageHandler::HANDLE_SUCCESS;
}

// The first press closes the recycle layer and the next one leaves the room, even if the layer is
// still sliding out by then.
std::string FurnitureRoom::androidBackPressed(const rapidjson::Value&) {
    FurnitureRecycle* layer = getRecycleLayer();
    // A layer already sliding out is no longer open.
    if (layer != nullptr && !layer->isClosing()) {
        layer->removeFromParentAfterArmature();
    } else {
        sendTransitionBack();
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

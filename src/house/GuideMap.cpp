/*
 * Dresses a map with the built-in items, stacks the guide's layers on it and gives the steps of a
 * guide their tools: widgets, pauses, progress messages and borrowed avatars. addGuideLayers has
 * to run before showWidget or clearWidget, which use the guide layer unchecked. Widgets share one
 * node name, by which they are found and replaced. Leaving undoes what would outlast the map: the
 * observation, the pending actions and the avatars' place on the map layer.
 */
#include "house/GuideMap.h"

#include "actors/Person.h"
#include "actors/PersonManager.h"
#include "rooms/GuideManager.h"
#include "ui/NodeScaling.h"
#include "ui/UiAssets.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/Layer.h>
#include <engine/LayerColor.h>
#include <engine/Log.h>
#include <engine/ui/Button.h>

const engine::Vec2 GuideMap::AVATAR_ANCHOR{0.5f, 0.0f};

namespace {

const char* const TAKEN_FROM_PARENT_LOG = "[GuideMap] took an avatar from the node that still held it\n";
// Alpha 0: the layer itself is invisible and only its widget shows.
const engine::Color4B GUIDE_LAYER_COLOR{0, 0, 0, 0};

} // namespace

GuideMap::GuideMap() {
    mProgressObservation.observe(&GuideManager::getInstance()->mProgressSubject, this);
}

GuideMap::~GuideMap() {
    leave();
}

void GuideMap::cleanup() {
    leave();
    HouseMap::cleanup();
}

// Runs from both cleanup() and the destructor, so it has to bear a second call; by then the
// avatars have left the map layer and giveAvatarBack passes over them. Stopping the actions also
// drops a step still waiting in afterPause.
void GuideMap::leave() {
    mProgressObservation.reset();
    stopAllActions();
    if (PersonManager* persons = PersonManager::peekInstance()) {
        giveAvatarBack(persons->mMe);
        giveAvatarBack(persons->mSpouse);
    }
}

engine::Node* GuideMap::getGuideWidget() const {
    // The guide layer is searched first, so its widget wins if the map holds one of the same name
    // too.
    if (mGuideLayer != nullptr) {
        if (engine::Node* widget = mGuideLayer->getChildByName(GUIDE_LAYER_NODE_NAME)) {
            return widget;
        }
    }
    return getChildByName(GUIDE_LAYER_NODE_NAME);
}

void GuideMap::loadDefaultDress(const LiveHouseMap::Traits& live) {
    mFloorOffsetY = live.floorOffsetY;
    setMapLayerToParentScale(live.mapLayerScale);
    mMaxMapScale = live.maxMapScale;
    const std::vector<HouseItem::PosKey> records = live.defaultDress();
    const std::string carpetFile = live.carpetFile;
    const std::string dressType = live.dressType;
    HouseItem::Key carpet;
    HouseItem::Key dress;
    std::vector<HouseItem::PosKey> items;
    items.reserve(records.size());
    // Sorts the records by type. Of several carpets or dressing records the last one counts, and
    // the remaining records keep their order. Carpet A, a chair and carpet B give carpet B and one
    // item.
    for (const HouseItem::PosKey& record : records) {
        if (record.type == HouseItem::CARPET_TYPE) {
            carpet = HouseItem::Key(record.id, record.type);
        } else if (record.type == dressType) {
            dress = HouseItem::Key(record.id, record.type);
        } else {
            items.push_back(record);
        }
    }
    // A key still equal to the default one means that no such record came, and the step is left
    // out.
    if (carpet != HouseItem::Key()) {
        setCarpet(dressFolder(carpet, carpetFile) + carpetFile);
    }
    if (dress != HouseItem::Key()) {
        decorate(dress);
    }
    setHouseItems(items, false);
}

std::string GuideMap::dressFolder(const HouseItem::Key& key, const std::string& file) {
    const std::string found = HouseItem::getItemFilePath(key, file);
    if (!found.empty() && engine::FileUtils::getInstance()->isFileExist(found)) {
        // Cuts the file name off the end, which needs a path that ends in it: "a/b/tile.tmx"
        // without "tile.tmx" leaves 12 - 8 = 4 characters, "a/b/".
        return found.substr(0, found.size() - file.size());
    }
    return HouseItem::getItemFolder(HouseItem::Key(HouseItem::DEFAULT_THEME_ID, key.type));
}

void GuideMap::addGuideLayers(const std::string& moduleName, MainControlLayer::CategoryScene scene) {
    mGuideLayer = engine::LayerColor::create(GUIDE_LAYER_COLOR);
    addChild(mGuideLayer, GUIDE_LAYER_Z_ORDER);

    mMaskLayer = engine::Layer::create();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    auto* mask = engine::ui::Button::create(std::string(tivoro::UiAssets::ASSET_FOLDER) + MASK_PICTURE);
    tivoro::scaleToSize(mask, visible);
    // Centres the mask on the visible area: 1280 by 720 gives (640, 360).
    mask->setPosition(engine::Vec2(visible.width / 2.0f, visible.height / 2.0f));
    mask->setZoomScale(0.0f);
    mMaskLayer->addChild(mask);
    addChild(mMaskLayer, MASK_LAYER_Z_ORDER);

    mControlLayer = MainControlLayer::create();
    if (mControlLayer != nullptr) {
        mControlLayer->setModuleName(moduleName);
        mControlLayer->switchToScene(scene);
        mControlLayer->setSeasideTownButtonVisible(false);
        addChild(mControlLayer, CONTROL_LAYER_Z_ORDER);
    }
}

void GuideMap::showWidget(engine::Node* widget) {
    // Removed before the new widget takes the name, so that a lookup by name in this layer cannot
    // find the old one.
    if (engine::Node* earlier = mGuideLayer->getChildByName(GUIDE_LAYER_NODE_NAME)) {
        earlier->removeFromParent();
    }
    widget->setName(GUIDE_LAYER_NODE_NAME);
    mGuideLayer->addChild(widget, TOP_Z_ORDER);
    mGuideLayer->setVisible(true);
}

// Replaces only a widget on the map itself; one in the guide layer stays. TOP_Z_ORDER is one above
// the guide layer's order, which puts the widget over that layer.
void GuideMap::showWidgetOnMap(engine::Node* widget) {
    if (engine::Node* earlier = getChildByName(GUIDE_LAYER_NODE_NAME)) {
        earlier->removeFromParent();
    }
    widget->setName(GUIDE_LAYER_NODE_NAME);
    addChild(widget, TOP_Z_ORDER);
}

void GuideMap::clearWidget() {
    // Touches the guide layer only: a widget from showWidgetOnMap stays where it is.
    mGuideLayer->setVisible(false);
    if (engine::Node* widget = mGuideLayer->getChildByName(GUIDE_LAYER_NODE_NAME)) {
        widget->removeFromParent();
    }
}

void GuideMap::afterPause(const std::function<void()>& next) {
    // The map runs the action, so leave() cancels it and next is then not called. Two calls wait
    // side by side; the later one does not replace the earlier.
    runAction(engine::Sequence::create(engine::DelayTime::create(GuideManager::GUIDE_TIME_BETWEEN_TWO_STEP),
                                       engine::CallFunc::create(next)));
}

ProgressSubject::Progress GuideMap::progress() {
    return GuideManager::getInstance()->mProgressSubject.mProgress;
}

bool GuideMap::isInvitor() {
    const ProgressSubject::Progress now = progress();
    // Relies on the order of the enum's values, both ends included. Progress outside this range
    // counts as the invitee's.
    return now >= ProgressSubject::INVITOR_START_AT_HOUSE &&
           now <= ProgressSubject::INVITOR_FINISH_AT_SEASIDE_TOWN;
}

ProgressSubject::Progress GuideMap::byRole(ProgressSubject::Progress invitor,
                                           ProgressSubject::Progress invitee) {
    return isInvitor() ? invitor : invitee;
}

void GuideMap::sendProgress(ProgressSubject::Progress progress) {
    GuideManager::getInstance()->setAndSendProgressMessage(progress);
}

void GuideMap::takeAvatar(Person* person) {
    if (person == nullptr) {
        return;
    }
    // An avatar already on the map layer is only reset below. Any other parent has to let go
    // first, since a node can have just one, and its old actions are stopped so that they do not
    // run on here.
    if (person->getParent() != mMapLayer) {
        if (person->getParent() != nullptr) {
            engine::log("%s", TAKEN_FROM_PARENT_LOG);
            person->stopAllActions();
            person->removeFromParent();
        }
        mMapLayer->addChild(person);
    }
    person->setScale(mMenuScale);
    person->setAnchorPoint(AVATAR_ANCHOR);
    person->setVisible(true);
    person->play(Person::STAND);
}

void GuideMap::giveAvatarBack(Person* person) {
    // Leaves an avatar alone when another node holds it now, so that it is not pulled out of that
    // node.
    if (person == nullptr || mMapLayer == nullptr || person->getParent() != mMapLayer) {
        return;
    }
    person->stopAllActions();
    // Undoes only the scale; anchor and visibility stay as takeAvatar set them.
    person->setScale(1.0f);
    person->removeFromParent();
}

engine::Vec2 GuideMap::worldPositionOf(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    // A node's position is in its parent's space, so the parent converts it. Without a parent it
    // is returned as it stands.
    return parent != nullptr ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

engine::Node* GuideMap::createGuideButton(const std::string& picture, const engine::Vec2& position,
                                          const std::function<void()>& onClick) {
    auto* button = engine::ui::Button::create(std::string(tivoro::UiAssets::ASSET_FOLDER) + picture);
    button->setPosition(position);
    // The listener keeps its own copy of onClick, so the caller's may go; whatever it refers to
    // must live as long as the button can be clicked.
    button->addClickEventListener([onClick](engine::Ref*) { onClick(); });
    return button;
}

// The neighbour map's actors: the four put on the floor, my taps and seats, the support and the thanks,
// and the couple's group photo.
#include "community/NeighborHouseMap.h"

#include "actors/Boy.h"
#include "actors/Cat.h"
#include "actors/CatFreeStatus.h"
#include "actors/CatStatus.h"
#include "actors/FigureResourceManager.h"
#include "actors/FurnitureStatus.h"
#include "actors/Girl.h"
#include "actors/MeStandStatus.h"
#include "actors/PersonManager.h"
#include "actors/RoleManager.h"
#include "bridge/channel/HostSender.h"
#include "bridge/channel/StageMessageHandler.h"
#include "house/Album.h"
#include "house/HouseComponent.h"
#include "house/HouseMainMap.h"
#include "house/MapExclamation.h"
#include "ui/Button.h"
#include "ui/Statistic.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Clock.h>
#include <engine/FileUtils.h>
#include <engine/RenderTexture.h>
#include <engine/TextureCache.h>
#include <engine/ui/Button.h>

#include <rapidjson/document.h>

namespace {

// Keeps the list free of duplicates, because createPersonStatus compares its size with the number
// of action points to tell a full item.
void occupy(HouseObject* item, int32_t index) {
    if (!item->isActionPointIndexOccupy(index)) {
        item->getOccupiedActionPointIndexes().push_back(index);
    }
}

// The item picture's position moved by the action point from the item's base point.
engine::Vec2 actionPointPosition(HouseObject* item, int32_t index) {
    // A picture at (100, 50) with an action point (30, 20) and a base point (10, 5) gives (120,
    // 65). The index is not checked here, so callers must have checked its range.
    return item->getMainSprite()->getPosition() + item->getActionPoints()[static_cast<size_t>(index)] -
           item->getBasePoint();
}

// The free action point nearest to q (the lower index on equal distances); -1 when none is free.
int32_t nearestFreeActionPoint(HouseObject* item, const engine::Vec2& q) {
    int32_t nearest = -1;
    float nearestDistance = 0.0f;
    const std::vector<engine::Vec2>& points = item->getActionPoints();
    for (size_t i = 0; i < points.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        const float distance = (points[i] - q).lengthSquared();
        // The negative test lets the first free point in at whatever distance, and the strict
        // comparison keeps the lower index on a tie. With squared distances 9, 4, 4 and index 1
        // taken, the result is 2.
        if (!item->isActionPointIndexOccupy(index) && (nearest < 0 || distance < nearestDistance)) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

const PersonStatus& standing() {
    // Built on the first call and shared by reference afterwards, for me and for both neighbours.
    static const PersonStatus status(PersonStatus::STAND, PersonStatus::PersonDefaultTagLoc,
                                     PersonStatus::PersonDefaultActionPointIndex);
    return status;
}

} // namespace

Person* NeighborHouseMap::getBoy() const {
    return mBoy.get();
}

Person* NeighborHouseMap::getGirl() const {
    return mGirl.get();
}

Cat* NeighborHouseMap::getCat() const {
    return mCat.get();
}

// Runs once, guarded by mActorsAdded in initPersonStatus. My avatar may be null and is then
// skipped here and in the other methods, while the couple and the pet are used without such a
// test.
void NeighborHouseMap::addActors() {
    mActorsAdded = true;
    mBoy = Boy::create();
    mGirl = Girl::create();
    mCat = Cat::create();
    mMe = me();
    if (mMe != nullptr) {
        // A node has one parent at a time, so my avatar must leave its earlier scene before this
        // layer can take it.
        if (mMe->getParent() != nullptr) {
            mMe->removeFromParent();
        }
        // No menus on a visit: whatever an earlier scene did on a tap goes.
        mMe->mClickCallback = nullptr;
        mMapLayer->addChild(mMe, ACTOR_Z_ORDER);
        mMe->setVisible(true);
    }
    for (Person* neighbor : {getBoy(), getGirl()}) {
        // The id is read from the map when the tap comes, so the message carries the neighbour
        // current then, not the one set when the actor was added.
        neighbor->mClickCallback = [this](Person*) {
            sendNeighborOperation(OPERATION_SHOW_NEIGHBOR_INFO, mNeighborId);
        };
        mMapLayer->addChild(neighbor, ACTOR_Z_ORDER);
    }
    mMapLayer->addChild(mCat.get(), ACTOR_Z_ORDER);
}

// May run again for a new layout: the actors are added the first time only, later calls just
// scatter and restart them. Positions are set before placeActors, so each new status starts from
// its actor's new cell.
void NeighborHouseMap::initPersonStatus() {
    if (!mActorsAdded) {
        addActors();
    }
    for (engine::Node* actor :
         {static_cast<engine::Node*>(mMe), static_cast<engine::Node*>(mBoy.get()),
          static_cast<engine::Node*>(mGirl.get()), static_cast<engine::Node*>(mCat.get())}) {
        if (actor != nullptr) {
            actor->setScale(mMenuScale);
            actor->setPosition(gridToPoint(getRandomFreeGrid()));
        }
    }
    placeActors();
}

// Gives every actor a fresh status where it stands. Mine goes through updatePersonStatus, while
// the neighbours' and the pet's are owned by this map and must be stopped here before they are
// replaced.
void NeighborHouseMap::placeActors() {
    if (mMe != nullptr) {
        mIsMeWalkable = true;
        updatePersonStatus(mMe, standing());
    }
    const auto stand = [this](Person* neighbor, std::unique_ptr<PersonStatusBehaviour>& status) {
        if (status) {
            status->stop();
        }
        // The new status is built before reset destroys the old one, so the old one has to be
        // stopped already. The factory may return null, which leaves the neighbour without a
        // status.
        status.reset(mBehaviours->createSpouseStand(neighbor, standing()));
        if (status) {
            status->start();
        }
    };
    stand(getBoy(), mBoyStatus);
    stand(getGirl(), mGirlStatus);
    if (mNeighborCatStatus) {
        mNeighborCatStatus->stop();
    }
    mNeighborCatStatus.reset(
        mBehaviours->createCatFree(mCat.get(), CatStatus(CatStatus::FREE, CatStatus::CatDefaultTagLoc, 0)));
    if (mNeighborCatStatus) {
        mNeighborCatStatus->start();
        // Written after start, so this wait replaces whatever start has set. A draw of 123 gives
        // 123 % 50 + 10 = 33 seconds.
        if (auto* free = dynamic_cast<tivoro::CatFreeStatus*>(mNeighborCatStatus.get())) {
            free->mTime =
                static_cast<float>(engine::Random::next() % CAT_IDLE_SPREAD_SECONDS + CAT_IDLE_MIN_SECONDS);
        }
    }
}

// For a seat, tagLoc holds the tag of the item, as sitOn fills it in, and is turned back into an
// index of mHouseObjects. A tag that no longer matches an item counts as a seat that cannot be
// taken. Other statuses go straight to the base class.
Ground::PersonStatusBehaviour* NeighborHouseMap::createPersonStatus(Person* person,
                                                                    const PersonStatus& status) {
    if (status.status == PersonStatus::SHAKE_LEG_SIT) {
        const int32_t index = getIndexOfObjectTag(status.tagLoc);
        HouseObject* item = index < 0 ? nullptr : mHouseObjects[static_cast<size_t>(index)].get();
        if (PersonStatusBehaviour* seated = item ? createPersonStatus(person, item, status) : nullptr) {
            return seated;
        }
        // A seat that cannot take me leaves me standing rather than without a status.
        return Ground::createPersonStatus(person, standing());
    }
    return Ground::createPersonStatus(person, status);
}

Ground::PersonStatusBehaviour* NeighborHouseMap::createPersonStatus(Person* person, HouseObject* found,
                                                                    const PersonStatus& status) {
    const size_t points = found->getActionPoints().size();
    const int32_t index = status.actionPointIndex;
    // The range test has to come first, since the index is then used unchecked to read the action
    // point. An item with no points, a full item and a taken point are all refused.
    if (person == nullptr || index < 0 || static_cast<size_t>(index) >= points ||
        found->getOccupiedActionPointIndexes().size() >= points || found->isActionPointIndexOccupy(index)) {
        return nullptr;
    }
    // Held by the callbacks: a layout loaded meanwhile must not leave them with a released item.
    const engine::RefPtr<HouseObject> item(found);
    const engine::Vec2 point = actionPointPosition(found, index);
    GridMap::Grid target = pointToGrid(point);
    // A one-cell item gives its own grid cell as the walking target, since its picture may be
    // drawn so that the point falls in another cell. Larger items use the cell under the point
    // itself.
    if (found->getXLength() == 1 && found->getYLength() == 1) {
        const HouseObject::GridPosition& position = found->getGridPosition();
        target = GridMap::Grid(static_cast<int32_t>(position.x), static_cast<int32_t>(position.y));
    }
    const char* event = mTraits.seatEvent;
    // The point is taken on arrival, not when the walk begins, and the callback for leaving
    // releases the same index. All three callbacks copy the item reference and the index, so they
    // do not depend on this call's locals.
    auto arrived = [item, index](tivoro::FurnitureStatus*) { occupy(item.get(), index); };
    auto seated = [this, item, index, event](tivoro::FurnitureStatus* seat) {
        Statistic::getInstance()->statisticEvent(event);
        const bool flipped = item->getFlippingX();
        // A man faces left on a flipped item and a woman on an unflipped one, so the two always
        // face opposite ways on the same seat.
        seat->person->setFaceLeft(seat->person->isMale() ? flipped : !flipped);
        // Draws the sitter above the item's low sprite, with higher points in front: a low order
        // of 200 and index 1 give 202.
        seat->person->setLocalZOrder(item->getLowSpriteZOrder() + index + 1);
        mIsMeWalkable = false;
    };
    auto left = [this, item, index](tivoro::FurnitureStatus*) {
        mIsMeWalkable = true;
        item->removeOccupyActionPointIndex(index);
    };
    return new tivoro::FurnitureStatus(this, person, status, searchPathNear(cellOf(person), target), point,
                                       arrived, seated, left);
}

// An item under the tap wins over the floor. Both forms of the point are passed on, because seats
// need it in the picture's space and walking needs it in the map layer's. Once leave has run, taps
// do nothing.
void NeighborHouseMap::handleClick(const engine::Vec2& screenPoint) {
    if (mLeft) {
        return;
    }
    const engine::Vec2 m = screenPosToMapLayerPos(screenPoint);
    if (HouseObject* hit = getObjectAtScreenPoint(screenPoint)) {
        onItemTapped(hit, screenPoint, m);
        return;
    }
    walkMeTo(m);
}

// The type decides, in order: seat, door, television, anything else. On a map without exits the
// door and the television fall through to the last case and are walked towards like other
// furniture.
void NeighborHouseMap::onItemTapped(HouseObject* item, const engine::Vec2& screenPoint,
                                    const engine::Vec2& m) {
    const std::string& type = item->getItemType();
    if (type == mTraits.seatType) {
        engine::Node* picture = item->getMainSprite();
        engine::Vec2 q = picture->convertToNodeSpace(screenPoint);
        // Mirrors the tap back before it is compared with the action points: on a picture 120
        // wide, an x of 30 becomes 90.
        if (item->getFlippingX()) {
            q.x = picture->getContentSize().width - q.x;
        }
        sitOn(item, q);
        return;
    }
    if (mTraits.hasExits && type == HouseMainMap::DOOR_TYPE) {
        Statistic::getInstance()->statisticEvent(Statistic::neighbourEvent_useDoor);
        RoleManager::getInstance()->setMeScene(SEASIDE_TOWN);
        return;
    }
    if (mTraits.hasExits && type == HouseItem::TV_TYPE) {
        tivoro::sendTransitionMessage(MODULE_NAME, TV_VIEW);
        return;
    }
    if (type != HouseMap::BLANKET_TYPE) {
        MapExclamation::show(mMapLayer, m, mMapLayerScale);
    }
    walkMeTo(m);
}

void NeighborHouseMap::sitOn(HouseObject* item, const engine::Vec2& q) {
    const int32_t index = nearestFreeActionPoint(item, q);
    if (mMe == nullptr || index < 0) {
        return;
    }
    // Ends the current status first, so that the seat's path is searched from a standing start.
    updatePersonStatus(mMe, standing());
    updatePersonStatus(mMe, PersonStatus(PersonStatus::SHAKE_LEG_SIT, item->getObjectTag(), index));
}

void NeighborHouseMap::walkMeTo(const engine::Vec2& m) {
    if (mMe == nullptr || !mGridMap) {
        return;
    }
    auto* stand = dynamic_cast<tivoro::MeStandStatus*>(mMeStatus);
    if (stand == nullptr || stand->getStatus().status != PersonStatus::STAND) {
        updatePersonStatus(mMe, standing());
        return;
    }
    GridMap::Grid cell = pointToGrid(m);
    // Validity is tested first, so the grid is asked for the status of cells inside it only. A tap
    // outside the map or on a blocked cell leads to the nearest free cell instead.
    if (!mGridMap->validGrid(cell) || mGridMap->getGridStatus(cell) != GridMap::FREE) {
        cell = mGridMap->searchNearestFreeGrid(cell);
    }
    stand->walkTo(cell);
}

// StringRef stores only the pointer, so operation must stay alive until the message is sent; the
// constants passed here do. The id is copied into the document's allocator.
void NeighborHouseMap::sendNeighborOperation(const char* operation, const std::string& neighborId) {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    content.AddMember(rapidjson::StringRef(StageMessageHandler::OPERATION), rapidjson::StringRef(operation),
                      allocator);
    content.AddMember(rapidjson::StringRef(NEIGHBOR_ID), rapidjson::Value(neighborId.c_str(), allocator),
                      allocator);
    StageMessageHandler::getInstance()->sendMessage(MODULE_NAME, content);
}

// Needs the actors to exist, so initPersonStatus has to run first. Old buttons are removed in
// every case, which keeps repeated calls from stacking them. When supported during loading, that
// removal is all that happens.
void NeighborHouseMap::setHasSupported(bool supported, bool loading,
                                       const std::function<void()>& supportedCallback) {
    for (Person* neighbor : {getBoy(), getGirl()}) {
        while (engine::Node* button = neighbor->getChildByName(SUPPORT_NODE_NAME)) {
            button->removeFromParent();
        }
    }
    if (supported) {
        if (!loading) {
            thank(getBoy(), mBoyStatus);
            thank(getGirl(), mGirlStatus);
        }
        return;
    }
    // The lowest bit picks the neighbour: an odd draw gives the girl, an even one the boy.
    showSupportButton((engine::Random::next() & 1) != 0 ? getGirl() : getBoy(), supportedCallback);
}

// The neighbour cheers for 2 seconds, stands for 0.5 and gets a new status at 2.5; until then the
// status pointer is empty, so its getter returns null.
void NeighborHouseMap::thank(Person* neighbor, std::unique_ptr<PersonStatusBehaviour>& status) {
    if (status) {
        status->stop();
        status.reset();
    }
    neighbor->play(Person::CHEER);
    // The captured reference is to the map's own member, not to a local, so it is still valid when
    // the delayed call comes.
    auto restart = [this, neighbor, &status] {
        status.reset(mBehaviours->createSpouseStand(neighbor, standing()));
        if (status) {
            status->start();
        }
    };
    // On the map: its actions end with it, so the callbacks never outlive the statuses they replace.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(THANK_SECONDS),
        engine::CallFunc::create([neighbor] { neighbor->play(Person::STAND); }),
        engine::DelayTime::create(THANK_REST_SECONDS), engine::CallFunc::create(restart)));
}

void NeighborHouseMap::showSupportButton(Person* neighbor, const std::function<void()>& supportedCallback) {
    auto* button = tivoro::Button::create();
    button->loadTextureNormal(std::string(FigureResourceManager::ASSET_PREFIX) + SUPPORT_BUTTON);
    button->setPosition(SUPPORT_POSITION);
    button->setName(SUPPORT_NODE_NAME);
    // The local callback is optional and runs before the host is told. The button is hidden, not
    // detached, so this listener does not drop its own button while running; setHasSupported
    // removes it later by name.
    button->addClickEventListener([this, supportedCallback](engine::Ref* tapped) {
        if (supportedCallback) {
            supportedCallback();
        }
        static_cast<engine::Node*>(tapped)->setVisible(false);
        sendNeighborOperation(OPERATION_SUPPORT_NEIGHBOR, mNeighborId);
    });
    // As a child of the neighbour, the button moves along with the stroll.
    neighbor->addChild(button);
}

void NeighborHouseMap::makeGroupPhoto() {
    engine::Size size;
    // Fills in size, so it must come before the texture is created from it. Fractions are cut off
    // there: a width of 100.7 gives 100 pixels.
    engine::RefPtr<engine::Node> photo(PersonManager::createCouplePicture(getBoy(), getGirl(), size));
    engine::RefPtr<engine::RenderTexture> texture =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!texture) {
        return;
    }
    // Starts from full transparency, so the photo has no background around the couple.
    texture->clear(0, 0, 0, 0);
    texture->drawNode(photo.get());
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + PHOTO_FILE;
    // The album reads the file once it is written, never before.
    const engine::RefPtr<NeighborHouseMap> self(this);
    // The result arrives through the callback, and the captured reference keeps the map alive
    // until then. A failed save leaves mPhotoPath and the album as they were.
    texture->saveToFile(path, engine::RenderTexture::ImageFormat::PNG,
                        [self](engine::RenderTexture*, const std::string& written, bool ok) {
                            if (ok) {
                                self->onPhotoWritten(written);
                            }
                        });
}

// The cached texture has to go before the attributes reach the album items, or they could show the
// previous picture under the same path.
void NeighborHouseMap::onPhotoWritten(const std::string& path) {
    mPhotoPath = path;
    // One file name for every neighbour: the picture cached for it is the last neighbour's.
    engine::TextureCache::getInstance()->removeTextureForKey(path);
    rapidjson::Document attrs(rapidjson::kObjectType);
    attrs.AddMember(rapidjson::StringRef(HouseComponent::Album::ATTR_HOME_PICTURE),
                    rapidjson::Value(path.c_str(), attrs.GetAllocator()), attrs.GetAllocator());
    HouseComponent::applyAttrsToItems(mHouseObjects, HouseComponent::Album::TYPE, attrs);
}

void NeighborHouseMap::leave() {
    if (mLeft) {
        return;
    }
    // Set before anything is stopped, so a repeated call returns at once and taps are ignored from
    // here on.
    mLeft = true;
    unscheduleUpdate();
    // Must come before the statuses are reset: a pending thank sequence would otherwise create and
    // start a new one afterwards.
    stopAllActions();
    stopBehaviours();
    for (std::unique_ptr<PersonStatusBehaviour>* status : {&mBoyStatus, &mGirlStatus}) {
        if (*status) {
            (*status)->stop();
            status->reset();
        }
    }
    if (mNeighborCatStatus) {
        mNeighborCatStatus->stop();
        mNeighborCatStatus.reset();
    }
    // My avatar belongs to the person manager: it goes back at its own scale, shown.
    if (mMe != nullptr && mMe->getParent() == mMapLayer) {
        mMe->removeFromParent();
        mMe->setScale(1.0f);
        mMe->setVisible(true);
    }
}

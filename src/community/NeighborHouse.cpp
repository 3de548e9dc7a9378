/*
 * Routes the host's requests to whichever map is shown and keeps the state that must outlive a
 * map. A request enters through the text entry point, which answers it, and the rest reaches
 * handleOperation by way of SceneModule; the neighbour's id and the support state are dealt with
 * there, other operations go to the map. Since switchLocation drops one map before it builds the
 * other, the stored load request, the id and the support flag live in this module. At most one of
 * the two map pointers is set, and shownMap() picks it.
 */
#include "community/NeighborHouse.h"

#include "actors/CatManager.h"
#include "actors/FigureResourceManager.h"
#include "actors/PersonManager.h"
#include "actors/RoleManager.h"
#include "bridge/channel/HostSender.h"
#include "common/JsonReader.h"
#include "common/JsonUtils.h"
#include "common/MUI.h"
#include "common/StatusBar.h"
#include "community/NeighborHouseMap.h"
#include "community/NeighborRoofMap.h"
#include "ui/Button.h"
#include "ui/NodeScaling.h"
#include "ui/UiAssets.h"

#include <engine/Create.h>
#include <engine/Log.h>
#include <engine/Sprite.h>
#include <engine/ui/Text.h>

#include <functional>

const engine::Vec2 NeighborHouse::SEASIDE_TOWN_POSITION{101.0f, 105.0f};
const engine::Vec2 NeighborHouse::RANDOM_VISIT_POSITION{267.0f, 105.0f};
const engine::Vec2 NeighborHouse::HOUSE_TAB{87.0f, 49.0f};
const engine::Vec2 NeighborHouse::ROOF_TAB{227.0f, 49.0f};

namespace {

const engine::Color4B SELECTED_TAB_COLOUR{255, 255, 255, 255};
const engine::Color4B OTHER_TAB_COLOUR{255, 197, 54, 255};

std::string asset(const char* relative) {
    return std::string(FigureResourceManager::ASSET_PREFIX) + relative;
}

// The listener captures its own copy of onClick, because the reference ends with this call while
// the button can be clicked much later.
tivoro::Button* addButton(engine::Node* parent, const char* picture, const engine::Vec2& position,
                          const std::function<void()>& onClick, int zOrder) {
    auto* button = tivoro::Button::create();
    button->loadTextureNormal(asset(picture));
    button->setTouchZoomEnable(true);
    button->setPosition(position);
    button->addClickEventListener([onClick](engine::Ref*) { onClick(); });
    parent->addChild(button, zOrder);
    return button;
}

// A button with transparent pictures in all three states, so it takes clicks without hiding what
// is drawn under it. It is stretched to the wanted size by scaling.
void addTapArea(engine::Node* parent, const engine::Size& size, const engine::Vec2& position,
                const std::function<void()>& onClick) {
    auto* area = tivoro::Button::create();
    area->loadTextures(tivoro::UiAssets::TRANSPARENT, tivoro::UiAssets::TRANSPARENT,
                       tivoro::UiAssets::TRANSPARENT);
    area->setPosition(position);
    tivoro::scaleToSize(area, size);
    area->addClickEventListener([onClick](engine::Ref*) { onClick(); });
    parent->addChild(area, NeighborHouse::TAB_BUTTON_Z_ORDER);
}

void transitionTo(const char* view) {
    tivoro::sendTransitionMessage(NeighborHouse::MODULE_NAME, view);
}

} // namespace

NeighborHouse* NeighborHouse::create() {
    return engine::create<NeighborHouse>();
}

NeighborHouse::NeighborHouse() : SceneModule(MODULE_NAME, FrameRate::FOLLOW_ACTORS) {
    PersonManager* persons = PersonManager::getInstance();
    persons->mMeScene = MODULE_NAME;
    // Both states are read before any message goes out, so the two decisions below rest on the
    // situation at entry. A carried pet is freed only when the person stands; in any other state
    // only the person's own reset is sent.
    const PersonStatus::Status mine = persons->mMeStatus.status;
    const CatStatus::Status pet = CatManager::getInstance()->mStatus.status;
    RoleManager* roles = RoleManager::getInstance();
    // A pet that follows or is carried stays at home.
    if (pet == CatStatus::FOLLOW_ME || (pet == CatStatus::CARRIED_BY_ME && mine == PersonStatus::STAND)) {
        roles->sendCatStatusMessage(CatStatus(CatStatus::FREE, CatStatus::CatDefaultTagLoc, 0));
    }
    if (mine != PersonStatus::STAND) {
        roles->sendMeStatusMessage(PersonStatus(PersonStatus::STAND, PersonStatus::PersonDefaultTagLoc,
                                                PersonStatus::PersonDefaultActionPointIndex));
    }
}

NeighborHouse::~NeighborHouse() = default;

bool NeighborHouse::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    mHouseMap = NeighborHouseMap::create();
    if (mHouseMap == nullptr) {
        return false;
    }
    // The map gets the default z order, while the controls use the largest 32-bit int. A map added
    // later by switchLocation therefore still lies below them.
    addChild(mHouseMap);
    listenToTouches();
    addControls();
    return true;
}

// The handlers ask shownMap() at each touch instead of capturing a map, since switchLocation
// replaces the map while these handlers stay in place.
void NeighborHouse::listenToTouches() {
    MapTouchTracker::Handlers handlers;
    handlers.pan = [this](const engine::Vec2& delta) { shownMap()->handleSlip(delta); };
    handlers.pinch = [this](const engine::Vec2& first, const engine::Vec2& second, float factor) {
        shownMap()->handleScale(first, second, factor);
    };
    handlers.tap = [this](const engine::Vec2& point) { shownMap()->handleClick(point); };
    mTouches.setHandlers(std::move(handlers));
    mTouches.listenOn(this);
}

void NeighborHouse::addControls() {
    const auto topY = TOP_ROW_Y - static_cast<float>(tivoro::getPixelNumY_statusbarIncludedInView());
    // Created at an empty position because its x depends on the picture's width, known only once
    // the texture is loaded: a picture 100 wide gives 100 / 2 + 40 = 90.
    tivoro::Button* back = addButton(
        this, BACK_BUTTON, {}, [] { tivoro::sendPureOperation(MODULE_NAME, OPERATION_TRANSITION_BACK); },
        CONTROL_Z_ORDER);
    back->setPosition({back->getContentSize().width / 2.0f + BACK_BUTTON_MARGIN_X, topY});
    back->setScale(BACK_BUTTON_SCALE);
    addButton(
        this, SEASIDE_TOWN_BUTTON, SEASIDE_TOWN_POSITION, [] { transitionTo(VIEW_SEASIDE_TOWN); },
        CONTROL_Z_ORDER);
    addButton(
        this, RANDOM_VISIT_BUTTON, RANDOM_VISIT_POSITION,
        [] { tivoro::sendPureOperation(MODULE_NAME, OPERATION_RANDOM_VISIT); }, CONTROL_Z_ORDER);
    addTabBar();
}

void NeighborHouse::addTabBar() {
    // The row moves down by the status bar's height when that is part of the view: with 60 pixels,
    // 1835 - 60 = 1775.
    const auto topY = TOP_ROW_Y - static_cast<float>(tivoro::getPixelNumY_statusbarIncludedInView());
    engine::Sprite* bar = engine::Sprite::create(asset(TAB_BAR));
    bar->setPosition({TAB_BAR_X, topY});
    addChild(bar, CONTROL_Z_ORDER);
    mTabEllipse = engine::Sprite::create(asset(TAB_ELLIPSE));
    // The house tab starts selected, matching init(), which builds the house map without going
    // through switchLocation. Ellipse, labels and tap areas are children of the bar, so their
    // positions count from the bar and not from the screen.
    mTabEllipse->setPosition(HOUSE_TAB);
    bar->addChild(mTabEllipse, TAB_ELLIPSE_Z_ORDER);
    const auto addLabel = [bar](const char* key, const engine::Color4B& colour,
                                const engine::Vec2& position) {
        auto* label = engine::ui::Text::create(tivoro::MUI::getString_MUI(key), tivoro::UiAssets::SYSTEM_FONT,
                                               TAB_FONT_SIZE);
        label->setTextColor(colour);
        label->setPosition(position);
        bar->addChild(label, TAB_TEXT_Z_ORDER);
        return label;
    };
    mHouseTabLabel = addLabel(tivoro::MUI::HOUSEMALL_HOUSE, SELECTED_TAB_COLOUR, HOUSE_TAB);
    mRoofTabLabel = addLabel(tivoro::MUI::HOUSEMALL_ROOF, OTHER_TAB_COLOUR, ROOF_TAB);
    // Each tap area covers half of the bar and lies above the ellipse and the labels. A tap only
    // sends a transition to the host; the selection moves when switchLocation runs.
    const engine::Size tab(bar->getContentSize().width / 2.0f, bar->getContentSize().height);
    addTapArea(bar, tab, HOUSE_TAB, [] { transitionTo(VIEW_HOUSE); });
    addTapArea(bar, tab, ROOF_TAB, [] { transitionTo(VIEW_ROOF); });
}

NeighborHouseMap* NeighborHouse::shownMap() const {
    return mHouseMap != nullptr ? mHouseMap : mRoofMap;
}

void NeighborHouse::handlePlatformMessage(const PlatformMessage& message) {
    const rapidjson::Value* content = acceptRequest(message);
    if (content == nullptr) {
        return;
    }
    if (!content->IsObject()) {
        engine::log("%s", StageMessageHandler::ERROR_PARSING_MESSAGE);
        answer(message, StageMessageHandler::ERROR_PARSING_MESSAGE);
        return;
    }
    const std::string operation = JsonReader::stringOr(*content, StageMessageHandler::OPERATION);
    if (operation == StageMessageHandler::OPERATION_LOAD_MODULE && mLoadModuleContent.empty()) {
        // The content, not the envelope: replaying the envelope would answer that old request again.
        mLoadModuleContent = tivoro::jsonValueToString(*content);
    }
    if (operation == OPERATION_SHOW_LOCATION) {
        // Any value other than the house's selects the roof. The answer is success even if that
        // map was shown already.
        switchLocation(JsonReader::stringOr(*content, LOCATION) == LOCATION_HOUSE);
        answer(message, StageMessageHandler::HANDLE_SUCCESS);
        return;
    }
    answer(message, handlePlatformMessage(*content));
}

std::string NeighborHouse::handlePlatformMessage(const rapidjson::Value& content) {
    if (JsonReader::stringOr(content, StageMessageHandler::OPERATION) !=
        StageMessageHandler::OPERATION_LOAD_MODULE) {
        return SceneModule::handlePlatformMessage(content);
    }
    // The earlier value is put back rather than false, so a load handled inside another load does
    // not clear the flag while the outer one is still running.
    const bool wasLoading = mIsLoadingModule;
    mIsLoadingModule = true;
    std::string reason = SceneModule::handlePlatformMessage(content);
    mIsLoadingModule = wasLoading;
    return reason;
}

std::string NeighborHouse::handleOperation(const std::string& operation, const rapidjson::Value& content) {
    if (operation == NeighborHouseMap::OPERATION_SET_NEIGHBOR_ID) {
        return setNeighborId(content);
    }
    if (operation == OPERATION_SET_HAS_SUPPORTED) {
        return setHasSupported(content);
    }
    NeighborHouseMap* map = shownMap();
    return map != nullptr ? map->handlePlatformMessage(content) : NO_MAP;
}

std::string NeighborHouse::setNeighborId(const rapidjson::Value& content) {
    // The id is kept here as well as in the map: setHasSupported compares against this copy, and
    // it remains when the map is replaced.
    if (!JsonReader::readString(content, NeighborHouseMap::NEIGHBOR_ID, mNeighborId)) {
        return NeighborHouseMap::MISSING_NEIGHBOR_ID;
    }
    NeighborHouseMap* map = shownMap();
    return map != nullptr ? map->handlePlatformMessage(content) : NO_MAP;
}

std::string NeighborHouse::setHasSupported(const rapidjson::Value& content) {
    std::string hasSupported;
    std::string neighborId;
    if (!JsonReader::readString(content, HAS_SUPPORTED, hasSupported) ||
        !JsonReader::readString(content, NeighborHouseMap::NEIGHBOR_ID, neighborId)) {
        return MISSING_HAS_SUPPORTED_OR_NEIGHBOR_ID;
    }
    // The id must have been set first: until then mNeighborId is empty, and a request naming a
    // real neighbour is refused. This also keeps a late request for another neighbour from
    // changing this visit.
    if (neighborId != mNeighborId) {
        return INVALID_NEIGHBOR_ID;
    }
    NeighborHouseMap* map = shownMap();
    if (map == nullptr) {
        return NO_MAP;
    }
    // Once the map has run the callback, the flag outweighs the request. For example, a load that
    // said "false" is replayed after a switch to the roof, yet the new map is given true.
    map->setHasSupported(mHasSupported || hasSupported == TRUE_TEXT, mIsLoadingModule,
                         [this] { mHasSupported = true; });
    // The map has no such operation: passing it on would answer an applied request with a failure.
    return StageMessageHandler::HANDLE_SUCCESS;
}

void NeighborHouse::switchLocation(bool toHouse) {
    if ((toHouse && mHouseMap != nullptr) || (!toHouse && mRoofMap != nullptr)) {
        return;
    }
    mTabEllipse->setPosition(toHouse ? HOUSE_TAB : ROOF_TAB);
    mHouseTabLabel->setTextColor(toHouse ? SELECTED_TAB_COLOUR : OTHER_TAB_COLOUR);
    mRoofTabLabel->setTextColor(toHouse ? OTHER_TAB_COLOUR : SELECTED_TAB_COLOUR);
    // A reference to the member pointer, so that clearing it below clears the member itself. A
    // house pointer left set would make shownMap() go on choosing the house over the roof.
    NeighborHouseMap*& old = toHouse ? mRoofMap : mHouseMap;
    if (old != nullptr) {
        old->removeFromParentAndCleanup(true);
        old = nullptr;
    }
    NeighborHouseMap* created =
        toHouse ? NeighborHouseMap::create() : static_cast<NeighborHouseMap*>(NeighborRoofMap::create());
    if (created == nullptr) {
        return;
    }
    (toHouse ? mHouseMap : mRoofMap) = created;
    // The member is assigned before the replay below, because replayed operations find their
    // target through shownMap().
    addChild(created);
    if (mLoadModuleContent.empty()) {
        // Nothing to replay: an empty text would be no request at all.
        engine::log("%s", REPLAY_SKIPPED_LOG);
        return;
    }
    // The replay uses the content overload, which returns its result instead of answering; the
    // result is dropped, as the host had its answer when the request first came.
    rapidjson::Document stored;
    stored.Parse(mLoadModuleContent.c_str());
    if (!stored.HasParseError() && stored.IsObject()) {
        handlePlatformMessage(stored);
    }
}

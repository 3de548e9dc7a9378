/*
 * Runs a scene that shows a guided tour, a map with its buttons, or a chat view. Requests reach
 * handleOperation by name and go through one table to handlers that act on the view that exists.
 * Camera, neighbours, activity and treasure state live in the scene's fields and not just in the
 * views, so a mode switch can remove one view and build the other from them. The buttons do not
 * switch the mode themselves: they lead to a transition message, and the mode changes when an
 * enter or exit request arrives.
 */
#include "community/Community.h"

#include "actors/PersonManager.h"
#include "bridge/channel/HostSender.h"
#include "common/JsonReader.h"
#include "common/StatusBar.h"
#include "common/StringUtils.h"
#include "community/CommunityChat.h"
#include "community/CommunityFiles.h"
#include "community/CommunityGuide.h"
#include "community/CommunityMap.h"
#include "house/ChatTransit.h"
#include "rooms/GuideManager.h"
#include "rooms/components/Balloon.h"
#include "ui/Button.h"
#include "ui/NodeScaling.h"
#include "ui/UiAssets.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/EventCustom.h>
#include <engine/EventDispatcher.h>
#include <engine/EventListenerCustom.h>
#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/Log.h>
#include <engine/Sprite.h>
#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureAnimation.h>
#include <engine/armature/ArmatureDataManager.h>
#include <engine/ui/Button.h>

#include <algorithm>

// Places for a view without the status bar; addButton lowers them when the bar lies inside the
// view.
const engine::Vec2 Community::MENU_BUTTON_PLACE{130.0f, 1790.0f};
const engine::Vec2 Community::CHAT_BUTTON_PLACE{960.0f, 1790.0f};
// Measured in the button's own space, since the chat counter and the menu dot are both children of
// their button.
const engine::Vec2 Community::COUNTER_PLACE{130.0f, 130.0f};

const std::vector<Community::Operation<Community>>& Community::operations() {
    // Built once, on the first call. An operation can be reached through handleOperation only if
    // it has a row here.
    static const std::vector<Operation<Community>> table = {
        {OPERATION_ENTER_CHAT_MODE, &Community::enterChatMode},
        {OPERATION_EXIT_CHAT_MODE, &Community::exitChatMode},
        {OPERATION_SET_NEW_MESSAGE, &Community::setNewMessage},
        {OPERATION_SHOW_GUIDE_VIEW, &Community::showGuideView},
        {OPERATION_SHOW_ACTIVITY_VIEW, &Community::showActivityView},
        {OPERATION_SET_NEIGHBOR_INFO, &Community::setNeighborInfo},
        {OPERATION_SET_COMPONENT_ATTRS, &Community::setCommunityComponentAttrs},
        {OPERATION_SET_TREASURE_BOX_ACTIVITY, &Community::setTreasureBoxActivity},
        {OPERATION_PICKUP_RESULT, &Community::pickupTreasureBoxResult},
    };
    return table;
}

Community::Community() : SceneModule(MODULE_NAME, FrameRate::FOLLOW_ACTORS) {
    // The scene is recorded only when a person manager is there to take it.
    if (PersonManager* persons = PersonManager::peekInstance()) {
        persons->mMeScene = MODULE_NAME;
    }
}

Community* Community::create() {
    return engine::Creation::create<Community>();
}

Community::~Community() {
    // Each unload does nothing for a view that is absent, so both can be called whatever the mode.
    unloadCommunityChatMode();
    unloadCommunityMapMode();
    // The listener is registered by fixed priority, not bound to this node, and its callback
    // captures this. Left registered, it would call into a destroyed scene.
    if (mTransitListener != nullptr) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(mTransitListener);
    }
}

bool Community::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const int progress = GuideManager::getInstance()->mProgressSubject.mProgress;
    // Only the listed progress values start the tour. The map is then not built until the tour
    // finishes, and handlers that need it answer NO_MAP meanwhile.
    if (std::find(std::begin(TOUR_PROGRESSES), std::end(TOUR_PROGRESSES), progress) !=
        std::end(TOUR_PROGRESSES)) {
        CommunityGuide* guide = CommunityGuide::create();
        if (guide != nullptr) {
            guide->setName(GUIDE_NODE_NAME);
            // The map is loaded before the guide is removed, because removing the guide can
            // destroy this callback along with it.
            guide->setFinishCallback([this] {
                loadCommunityMapMode();
                removeChildByName(GUIDE_NODE_NAME, true);
            });
            addChild(guide);
        } else {
            // Without a guide no finish callback would ever come, so the map is loaded at once.
            loadCommunityMapMode();
        }
    } else {
        loadCommunityMapMode();
    }
    mTransitListener =
        engine::EventListenerCustom::create(TRANSITCHAT_EVENT, [this](engine::EventCustom* event) {
            // The event may carry a pointer to a delay; without one the delay is 0. The value is
            // read during the dispatch and the pointer is not kept.
            const auto* delay = static_cast<const float*>(event->getUserData());
            transitChatEvent(delay != nullptr ? *delay : 0.0f);
        });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(mTransitListener,
                                                                                             1);
    return true;
}

CommunityGuide* Community::getCommunityGuide() const {
    // The named child is the only sign that a tour is running, so enterChatMode and exitChatMode
    // work again as soon as it is removed. An absent child gives null.
    return dynamic_cast<CommunityGuide*>(getChildByName(GUIDE_NODE_NAME));
}

std::string Community::handleOperation(const std::string& operation, const rapidjson::Value& content) {
    return runOperation(*this, operations(), operation, content);
}

engine::Node* Community::addButton(const char* name, const char* picture, const engine::Vec2& place,
                                   const char* toView) {
    auto* button = tivoro::Button::create();
    button->loadTextureNormal(CommunityFiles::asset(picture));
    // With the status bar inside the view the offset is 50, so a button placed at y 1790 ends up
    // at 1740.
    button->setPosition(
        place - engine::Vec2(0.0f, static_cast<float>(tivoro::getPixelNumY_statusbarIncludedInView())));
    button->setName(name);
    // A null target leaves the button without a listener, for the caller to add its own. The
    // listener keeps the pointer and not a copy of the text, so the target must outlive the
    // button.
    if (toView != nullptr) {
        button->addClickEventListener(
            [toView](engine::Ref*) { tivoro::sendTransitionMessage(MODULE_NAME, toView); });
    }
    addChild(button, 1);
    return button;
}

void Community::loadCommunityMapMode() {
    // A second call must not build a second map and set of buttons.
    if (mCommunityMap != nullptr) {
        return;
    }
    mCommunityMap = CommunityMap::create();
    // If the map cannot be created no buttons are added either, and the pointer stays null for the
    // other methods to test.
    if (mCommunityMap == nullptr) {
        return;
    }
    addChild(mCommunityMap);
    listenToTouches();
    addButton(MENU_BUTTON, MENU_PICTURE, MENU_BUTTON_PLACE, VIEW_MENU);
    if (tivoro::Balloon* balloon = tivoro::Balloon::create()) {
        balloon->setName(BALLOON);
        balloon->setClickEventListener(
            [](tivoro::ComponentButton*) { tivoro::sendTransitionMessage(MODULE_NAME, VIEW_BALLOON); });
        // The balloon starts hidden on every build of the map.
        balloon->setVisible(false);
        addChild(balloon, TOP_Z_ORDER);
    }
    engine::Node* chat = addButton(CHAT_BUTTON, CHAT_PICTURE, CHAT_BUTTON_PLACE, nullptr);
    // The cast holds because addButton creates a tivoro::Button. This button takes its own
    // listener since leaving for chat starts with a transition on the map, not with a plain
    // message.
    static_cast<tivoro::Button*>(chat)->addClickEventListener(
        [this](engine::Ref*) { transitByChatButton(); });
    // An empty holder that setChatMessageNum finds by name and fills; it stays hidden until a
    // count of at least 1 arrives.
    auto* counter = engine::Node::create();
    counter->setName(CHAT_MESSAGE_NUM);
    counter->setPosition(COUNTER_PLACE);
    counter->setVisible(false);
    chat->addChild(counter);
    // A new map knows nothing of earlier requests, so the kept state is applied again. An empty
    // path means there is no activity to show. Neighbours and treasure state may also have arrived
    // while no map existed.
    if (!mActivityPath.empty()) {
        mCommunityMap->showActivityView(mActivityPath, mActivityShowClickMe);
    }
    mCommunityMap->setNeighborInfo(mNeighbors);
    mCommunityMap->setTreasureBoxEnable(mTreasureBoxActivity);
}

void Community::listenToTouches() {
    MapTouchTracker::Handlers handlers;
    // Each handler reads the member again when it is called rather than capturing the map, because
    // the map is removed and rebuilt on mode switches.
    handlers.pan = [this](const engine::Vec2& delta) {
        if (mCommunityMap != nullptr) {
            mCommunityMap->handleSlip(delta);
        }
    };
    handlers.pinch = [this](const engine::Vec2& first, const engine::Vec2& second, float factor) {
        if (mCommunityMap != nullptr) {
            mCommunityMap->handleScale(first, second, factor);
        }
    };
    handlers.tap = [this](const engine::Vec2& point) {
        if (mCommunityMap != nullptr) {
            mCommunityMap->handleClick(point);
        }
    };
    mTouches.setHandlers(std::move(handlers));
    mTouches.listenOn(mCommunityMap);
}

void Community::unloadCommunityMapMode() {
    if (mCommunityMap != nullptr) {
        // The camera must be read before the map is removed, as the removal may destroy it. The
        // chat view starts from these values.
        mSavedScale = mCommunityMap->getMapScale();
        mSavedOrigin = mCommunityMap->getMapOrigin();
        mHasSavedCamera = true;
        mCommunityMap->removeFromParent();
        mCommunityMap = nullptr;
    }
    // The buttons are children of the scene, not of the map, so they do not go with it and are
    // removed by name.
    for (const char* name : {MENU_BUTTON, BALLOON, CHAT_BUTTON}) {
        if (getChildByName(name) != nullptr) {
            removeChildByName(name, true);
        }
    }
}

void Community::loadCommunityChatMode() {
    if (mCommunityChat != nullptr) {
        return;
    }
    mCommunityChat = CommunityChat::create();
    if (mCommunityChat == nullptr) {
        return;
    }
    // The chat view takes over the saved camera, so it opens at the scale and origin the map had
    // when it was unloaded.
    mCommunityChat->setMapScale(mSavedScale);
    mCommunityChat->setMapOrigin(mSavedOrigin);
    mCommunityChat->setNeighborInfo(mNeighbors);
    addChild(mCommunityChat);
}

void Community::unloadCommunityChatMode() {
    if (mCommunityChat == nullptr) {
        return;
    }
    // Saved for the way back: exitChatMode gives these values to the new map.
    mSavedScale = mCommunityChat->getMapScale();
    mSavedOrigin = mCommunityChat->getMapOrigin();
    mCommunityChat->removeFromParent();
    mCommunityChat = nullptr;
}

std::string Community::enterChatMode(const rapidjson::Value&) {
    // A tour blocks the switch, since its finish callback loads the map and would put it beside
    // the chat view.
    if (getCommunityGuide() != nullptr) {
        return TOUR_RUNNING;
    }
    // A repeated request is logged and answered as a success without rebuilding anything.
    if (mIsChatMode) {
        engine::log(REPEATED_SWITCH_LOG, OPERATION_ENTER_CHAT_MODE);
        return StageMessageHandler::HANDLE_SUCCESS;
    }
    mIsChatMode = true;
    // The order matters: unloading the map saves the camera that loading the chat view reads.
    unloadCommunityMapMode();
    loadCommunityChatMode();
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string Community::exitChatMode(const rapidjson::Value&) {
    if (getCommunityGuide() != nullptr) {
        return TOUR_RUNNING;
    }
    if (!mIsChatMode) {
        engine::log(REPEATED_SWITCH_LOG, OPERATION_EXIT_CHAT_MODE);
        return StageMessageHandler::HANDLE_SUCCESS;
    }
    mIsChatMode = false;
    // Set before loadCommunityMapMode, so that it already holds while the new map is created.
    CommunityMap::gForceSpouseUsingLastPosition = true;
    // Unloading first saves the chat camera, which is applied to the new map below.
    unloadCommunityChatMode();
    loadCommunityMapMode();
    if (mCommunityMap != nullptr) {
        mCommunityMap->setMapScale(mSavedScale);
        mCommunityMap->setMapOrigin(mSavedOrigin);
    }
    loadComponentsAttrs();
    // Comes last, when the map already has its camera, neighbours, activity and treasure state.
    if (mCommunityMap != nullptr) {
        mCommunityMap->checkActionBackFromChat();
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string Community::setNewMessage(const rapidjson::Value& content) {
    const std::string component = JsonReader::stringOr(content, COMPONENT);
    const int count = stringToInt(JsonReader::stringOr(content, NUM));
    // Any component other than chat or menu, a missing one included, counts as the mailbox. In
    // chat mode the chat and menu buttons do not exist: their counts change nothing on screen but
    // are still recorded, while a mailbox count is refused with NO_MAP and not recorded.
    if (component == COMPONENT_CHAT) {
        setChatMessageNum(count);
    } else if (component == COMPONENT_MENU) {
        setMenuMessageNum(count);
    } else if (mCommunityMap != nullptr) {
        mCommunityMap->setMailboxMessageNum(count);
    } else {
        return NO_MAP;
    }
    recordRequest(content);
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string Community::showGuideView(const rapidjson::Value& content) {
    if (mCommunityMap == nullptr) {
        return NO_MAP;
    }
    mCommunityMap->showGuideView(JsonReader::stringOr(content, USER_TYPE) == OLD_USER);
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string Community::showActivityView(const rapidjson::Value& content) {
    // Refused before anything is stored, so a request without a map leaves the earlier activity in
    // place, unlike neighbour and treasure requests, which are kept in every mode.
    if (mCommunityMap == nullptr) {
        return NO_MAP;
    }
    mActivityPath = JsonReader::stringOr(content, FILE_PATH);
    mActivityShowClickMe = JsonReader::stringOr(content, SHOW_CLICK_ME) == TRUE_TEXT;
    mCommunityMap->showActivityView(mActivityPath, mActivityShowClickMe);
    recordRequest(content);
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string Community::setNeighborInfo(const rapidjson::Value& content) {
    // Kept in every mode: whichever view is built next shows it.
    const rapidjson::Value* neighbors = JsonReader::findArray(content, NEIGHBORS);
    // The new list replaces the old one whole; content without an array empties it.
    mNeighbors = neighbors != nullptr ? CommunityNeighborInfo::parseList(*neighbors)
                                      : std::vector<CommunityNeighborInfo>{};
    if (mCommunityMap != nullptr) {
        mCommunityMap->setNeighborInfo(mNeighbors);
    }
    if (mCommunityChat != nullptr) {
        mCommunityChat->setNeighborInfo(mNeighbors);
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string Community::setCommunityComponentAttrs(const rapidjson::Value& content) {
    return setComponentAttrs(content);
}

std::string Community::setTreasureBoxActivity(const rapidjson::Value& content) {
    // Kept for the map rebuilt after chat.
    mTreasureBoxActivity = JsonReader::stringOr(content, HAS_ACTIVITY) == TRUE_TEXT;
    if (mCommunityMap != nullptr) {
        mCommunityMap->setTreasureBoxEnable(mTreasureBoxActivity);
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string Community::pickupTreasureBoxResult(const rapidjson::Value& content) {
    // The answer says that the request was handled, not that the pickup succeeded: a failed pickup
    // shows nothing and still returns success.
    if (JsonReader::stringOr(content, IS_SUCC) == TRUE_TEXT) {
        showPrizeLayer(JsonReader::stringOr(content, ABS_PATH), JsonReader::stringOr(content, TEXT));
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

void Community::setChatMessageNum(int count) {
    engine::Node* button = getChildByName(CHAT_BUTTON);
    engine::Node* holder = button != nullptr ? button->getChildByName(CHAT_MESSAGE_NUM) : nullptr;
    // No holder exists while the chat button is absent, as in chat mode or during a tour.
    if (holder == nullptr) {
        return;
    }
    if (count < 1) {
        holder->setVisible(false);
        return;
    }
    holder->setVisible(true);
    // The old dot and its mark are dropped first, so repeated counts do not pile up.
    holder->removeAllChildren();
    engine::Sprite* dot = engine::Sprite::create(CommunityFiles::asset(CHAT_RED_DOT));
    if (dot == nullptr) {
        return;
    }
    holder->addChild(dot);
    const engine::Size size = dot->getContentSize();
    engine::Node* mark = nullptr;
    // Counts below the limit are written as a number; from the limit on a fixed picture takes its
    // place.
    if (count < MANY_MESSAGES) {
        mark = engine::Label::createWithSystemFont(std::to_string(count), tivoro::UiAssets::SYSTEM_FONT,
                                                   COUNTER_FONT_SIZE);
    } else {
        mark = engine::Sprite::create(CommunityFiles::asset(CHAT_MANY));
    }
    if (mark != nullptr) {
        // Half the dot's size in the dot's own space is its centre.
        mark->setPosition(size.width / 2.0f, size.height / 2.0f);
        dot->addChild(mark);
    }
}

void Community::setMenuMessageNum(int count) {
    engine::Node* button = getChildByName(MENU_BUTTON);
    if (button == nullptr) {
        return;
    }
    // The previous dot is replaced, so there is at most one under this name.
    if (button->getChildByName(MENU_MESSAGE_NUM) != nullptr) {
        button->removeChildByName(MENU_MESSAGE_NUM, true);
    }
    if (engine::Sprite* dot = engine::Sprite::create(CommunityFiles::asset(MENU_RED_DOT))) {
        dot->setPosition(COUNTER_PLACE);
        dot->setName(MENU_MESSAGE_NUM);
        // The dot shows no number. For a count of 0 or less it is still created, but hidden.
        dot->setVisible(count > 0);
        button->addChild(dot);
    }
}

void Community::transitByChatButton() {
    // A cover already in place means a transition is under way, so further taps are ignored until
    // it is gone.
    if (mCommunityMap == nullptr || getChildByName(ChatTransit::COVER_NODE_NAME) != nullptr) {
        return;
    }
    ChatTransit::cover(this, mCommunityMap->handleTransitToChatMode(), MODULE_NAME);
}

void Community::transitChatEvent(float delay) {
    scheduleOnce(
        [this](float) {
            // The counter is cleared just before the chat view is asked for, both after the delay.
            // A negative delay is raised to 0.
            setChatMessageNum(0);
            tivoro::sendTransitionMessage(MODULE_NAME, VIEW_CHAT);
        },
        std::max(delay, 0.0f), TRANSIT_EVENT_KEY);
}

void Community::showPrizeLayer(const std::string& picture, const std::string& text) {
    // A new prize replaces one still on show instead of stacking on it.
    if (getChildByName(PRIZE_LAYER_NAME) != nullptr) {
        removeChildByName(PRIZE_LAYER_NAME, true);
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 centre(visible.width / 2.0f, visible.height / 2.0f);
    engine::Layer* layer = engine::Layer::create();
    layer->setName(PRIZE_LAYER_NAME);
    auto* veil = engine::ui::Button::create(CommunityFiles::asset(PRIZE_VEIL));
    veil->setPosition(centre);
    tivoro::scaleToSize(veil, visible);
    // The veil is stretched over the whole visible area, so a tap on it closes the layer. It is a
    // child of that layer, which is why the plain pointer is valid when the tap comes.
    veil->addClickEventListener([layer](engine::Ref*) { layer->removeFromParent(); });
    layer->addChild(veil);
    // The light is decoration: if the armature does not load, the layer is shown without it.
    if (auto* light = CommunityFiles::loadArmature(CommunityFiles::asset(GASHAPON_ATLAS),
                                                   CommunityFiles::asset(GASHAPON_PLIST),
                                                   CommunityFiles::asset(GASHAPON_FILE), GASHAPON_ARMATURE)) {
        light->setPosition(centre + engine::Vec2(0.0f, 70.0f));
        light->setScale(3.0f);
        light->getAnimation()->play(GASHAPON_MOVEMENT);
        layer->addChild(light);
    }
    // A picture that fails the check or does not load is left out, and the texts still appear.
    if (CommunityFiles::isShowablePicture(picture, MAX_PRIZE_SIDE)) {
        if (engine::Sprite* prize = engine::Sprite::create(picture)) {
            prize->setPosition(centre + engine::Vec2(0.0f, 170.0f));
            layer->addChild(prize);
        }
    }
    // Without a line feed the whole text is the first line and the second stays empty.
    const size_t feed = text.find('\n');
    const std::string first = text.substr(0, feed);
    // Only the first line feed splits the text: "a\nb\nc" gives "a" and "b\nc".
    const std::string second = feed == std::string::npos ? std::string() : text.substr(feed + 1);
    auto* top = engine::Label::createWithSystemFont(first, tivoro::UiAssets::SYSTEM_FONT, PRIZE_FONT_SIZE);
    top->setPosition(centre - engine::Vec2(0.0f, 170.0f));
    layer->addChild(top);
    auto* bottom =
        engine::Label::createWithSystemFont(second, tivoro::UiAssets::SYSTEM_FONT, PRIZE_FONT_SIZE);
    bottom->setPosition(centre - engine::Vec2(0.0f, 240.0f));
    layer->addChild(bottom, PRIZE_SECOND_LINE_Z);
    addChild(layer, TOP_Z_ORDER);
}

// The town's extras: the neighbours' houses, the daily treasure box, the mailbox, the activity board,
// the old user's guide marks and the bubbles of my spouse and the pet.
#include "community/CommunityMap.h"

#include "actors/CatManager.h"
#include "actors/PersonManager.h"
#include "bridge/channel/HostSender.h"
#include "bridge/channel/StageMessageHandler.h"
#include "common/Date.h"
#include "common/StringUtils.h"
#include "community/CommunityFiles.h"
#include "community/CommunityScenery.h"
#include "community/NeighborNpcManager.h"
#include "ui/BubbleMessage.h"
#include "ui/Button.h"
#include "ui/NodeScaling.h"

#include <engine/ActionInterval.h>
#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/Sprite.h>
#include <engine/TMXTiledMap.h>
#include <engine/UserDefault.h>
#include <engine/ui/Button.h>

#include <algorithm>

namespace {

// The guide marks: a mark beside its picture, at a share of the visible size.
struct GuideMark {
    const char* mark;
    const char* picture;
    // Shares run from 0 to 1 and are multiplied by the visible size: {0.3, 0.75} on a 1000 by 800
    // screen gives (300, 600).
    engine::Vec2 share;
};

constexpr GuideMark GUIDE_MARKS[] = {
    {"default/community/label/guide_mailbox.png", "default/community/label/mailbox.png", {0.3f, 0.75f}},
    {"default/community/label/guide_square.png", "default/community/pic/square2.png", {0.6f, 0.5f}},
    {"default/community/label/guide_chair.png", "default/community/pic/chair.png", {0.35f, 0.25f}},
};
// Distance from the picture's position to the mark's, to the right. It is not scaled with the
// screen.
constexpr float GUIDE_MARK_GAP = 180.0f;
const engine::Size ACTIVITY_SIZE{200.0f, 150.0f};
constexpr int BUBBLE_LINE_WIDTH = 14;
// Further lines of a message are dropped, not scrolled.
constexpr size_t BUBBLE_LINES = 3;
const engine::Color4B BUBBLE_COLOR{106, 79, 61, 255};

} // namespace

// One list feeds both the houses and the neighbours who walk about, so the two show the same
// people. A part that does not exist yet is skipped, and the list is not kept for it.
void CommunityMap::setNeighborInfo(const std::vector<NeighborInfo>& neighbors) {
    if (mEstateSlots != nullptr) {
        mEstateSlots->setNeighborInfo(neighbors);
    }
    if (mNeighborNpcs != nullptr) {
        mNeighborNpcs->setNeighborInfo(neighbors);
    }
}

void CommunityMap::setNeighborEstate(int slot, const std::vector<FigureKey>& estates) {
    if (mEstateSlots != nullptr) {
        mEstateSlots->setNeighborEstate(slot, estates);
    }
}

void CommunityMap::setNeighborEstate(int slot, const FigureKey& estate) {
    setNeighborEstate(slot, std::vector<FigureKey>{estate});
}

std::string CommunityMap::treasureCountKey() {
    std::string key = TREASURE_COUNT_KEY;
    // The first eight characters of the time string become part of the key. When they change, the
    // new key has no stored value and reads as 0, so the count starts again without a reset.
    key += tivoro::Date::getCurrentTime().substr(0, 8);
    return key;
}

void CommunityMap::setTreasureBoxEnable(bool enabled) {
    mTreasureBoxEnabled = enabled;
    if (enabled) {
        schedule([this](float dt) { refreshTreasureBox(dt); }, TREASURE_INTERVAL, TREASURE_KEY);
    } else {
        unschedule(TREASURE_KEY);
        // Switching off also takes away a box that is waiting to be picked up. The day's count
        // stays as it was, since only a pickup raises it.
        if (engine::Node* box = mTileMap->getChildByName(TREASURE_BOX_NAME)) {
            box->removeFromParent();
        }
    }
}

void CommunityMap::refreshTreasureBox(float /*dt*/) {
    // Remainders 0 to 79 go on and 80 to 99 skip this tick, so a box does not come at every
    // interval.
    if (mLeft || engine::Random::next() % 100 >= TREASURE_CHANCE) {
        return;
    }
    // Boxes numbered 0 to 4 today: five a day at most.
    const int today = engine::UserDefault::getInstance()->getIntegerForKey(treasureCountKey(), 0);
    // The count rises on pickup, not on placing, so a box left lying does not use up the day's
    // share; the name check keeps a second one from joining it. A count of 4 still allows a box, 5
    // does not.
    if (today > MAX_TREASURE_INDEX || mTileMap->getChildByName(TREASURE_BOX_NAME) != nullptr) {
        return;
    }
    placeTreasureBox();
}

void CommunityMap::placeTreasureBox() {
    // Near me, so that the box shows where I look.
    const engine::Vec2 mine = me() != nullptr ? me()->getPosition() : gridToPoint(gDoorGrid);
    // The fallback: if none of the draws below lands near enough, the box goes to this cell,
    // however far away it is.
    GridMap::Grid cell = getRandomFreeGrid();
    for (int i = 0; i < RANDOM_DRAWS; ++i) {
        const GridMap::Grid drawn = getRandomFreeGrid();
        // Both points are map coordinates, so the distance allowed does not change with the zoom.
        if (gridToPoint(drawn).distance(mine) <= TREASURE_NEAR_DISTANCE) {
            cell = drawn;
            break;
        }
    }
    const engine::Vec2 point = gridToPoint(cell);
    auto* box = engine::Node::create();
    box->setName(TREASURE_BOX_NAME);
    box->setPosition(point);
    if (engine::Sprite* light = engine::Sprite::create(CommunityFiles::asset(TREASURE_LIGHT_PICTURE))) {
        light->runAction(
            engine::RepeatForever::create(engine::RotateBy::create(TREASURE_TURN_SECONDS, 360.0f)));
        box->addChild(light);
    }
    auto* button = tivoro::Button::create();
    button->loadTextureNormal(CommunityFiles::asset(TREASURE_BOX_PICTURE));
    button->addClickEventListener([this, button](engine::Ref*) {
        button->addClickEventListener(nullptr);
        pickUpTreasureBox();
    });
    box->addChild(button);
    // Uses the same depth rule as the actors, so they pass in front of or behind the box
    // correctly. Once is enough, because the box does not move.
    mTileMap->addChild(box, getSpriteZOrderAtGLPos(point));
}

void CommunityMap::pickUpTreasureBox() {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    // StringRef stores the pointer without copying the text, which holds here because the names
    // and values are constants that outlive the document.
    content.AddMember(rapidjson::StringRef(StageMessageHandler::OPERATION),
                      rapidjson::StringRef(OPERATION_PICKUP_TREASURE), allocator);
    content.AddMember(rapidjson::StringRef(TREASURE), rapidjson::StringRef(TREASURE_VALUE), allocator);
    StageMessageHandler::getInstance()->sendMessage(SCENE_NAME, content);
    auto* store = engine::UserDefault::getInstance();
    // Kept in a variable so that the read and the write below use one key even if the date changes
    // between them.
    const std::string key = treasureCountKey();
    store->setIntegerForKey(key, store->getIntegerForKey(key, 0) + 1);
    // Writes the count out at once, so that a restart does not give the day's boxes again.
    store->flush();
    // Frees the name too: refreshTreasureBox places no new box while a child with it exists.
    if (engine::Node* box = mTileMap->getChildByName(TREASURE_BOX_NAME)) {
        box->removeFromParent();
    }
}

void CommunityMap::setMailboxMessageNum(int count) {
    auto mail = std::find_if(mObstructions.begin(), mObstructions.end(),
                             [](const Obstruction* o) { return o->getName() == MAIL_OBJECT; });
    if (mail == mObstructions.end()) {
        return;
    }
    Obstruction* holder = *mail;
    // The button is built anew for each count, so the old one has to go first or they would pile
    // up on the mailbox.
    if (engine::Node* old = holder->getChildByName(MAILBOX_BUTTON_NAME)) {
        old->removeFromParent();
    }
    const char* picture =
        count <= 0 ? MAILBOX_PICTURE
                   : (count <= MAILBOX_OPENED_LIMIT ? MAILBOX_OPENED_PICTURE : MAILBOX_SYSTEM_PICTURE);
    auto* button = tivoro::Button::create();
    button->loadTextureNormal(CommunityFiles::asset(picture));
    button->setName(MAILBOX_BUTTON_NAME);
    button->setAnchorPoint({0.5f, 0.0f});
    button->addClickEventListener(
        [](engine::Ref*) { tivoro::sendTransitionMessage(SCENE_NAME, VIEW_MAILBOX); });
    auto* marker = engine::Node::create();
    marker->setName(MAIL_BUTTON_NAME);
    marker->setVisible(count > 0);
    button->addChild(marker);
    holder->addChild(button, 1);
}

void CommunityMap::showActivityView(const std::string& picture, bool showClickMe) {
    auto board = std::find_if(mObstructions.begin(), mObstructions.end(),
                              [](const Obstruction* o) { return o->getName() == ACTIVITY_BOARD; });
    if (board == mObstructions.end()) {
        return;
    }
    Obstruction* holder = *board;
    // Removed before the new picture is checked, so a refused picture leaves the board empty
    // instead of showing the previous one.
    if (engine::Node* old = holder->getChildByName(ACTIVITY_NAME)) {
        old->removeFromParent();
    }
    // Has to come before the sprite is created, because the path goes to the engine just as it was
    // given.
    if (!CommunityFiles::isShowablePicture(picture, MAX_PICTURE_SIDE)) {
        return;
    }
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (sprite == nullptr) {
        return;
    }
    auto* view = engine::Node::create();
    view->setName(ACTIVITY_NAME);
    sprite->setAnchorPoint({0.5f, 0.0f});
    tivoro::scaleToSize(sprite, ACTIVITY_SIZE);
    sprite->setPosition(0.0f, 60.0f);
    view->addChild(sprite);
    if (showClickMe) {
        if (engine::Sprite* label = engine::Sprite::create(CommunityFiles::asset(ACTIVITY_LABEL_PICTURE))) {
            // The picture's foot is at 60 and ACTIVITY_SIZE is 150 high, so a picture of full
            // height ends at 210 and the label's centre sits 30 above it.
            label->setPosition(0.0f, 240.0f);
            view->addChild(label);
        }
    }
    holder->addChild(view, 2);
}

void CommunityMap::showGuideView(bool isOldUser) {
    // The name check makes a repeated call harmless: a guide already on screen is kept and no
    // second one is laid over it.
    if (!isOldUser || getChildByName(GUIDE_VIEW_NAME) != nullptr) {
        return;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    auto* blocker = tivoro::Button::create();
    blocker->loadTextureNormal(CommunityFiles::asset(CommunityFiles::TRANSPARENT));
    // Lets the transparent picture stretch to the whole visible size, so that the button takes a
    // tap anywhere.
    blocker->setScale9Enabled(true);
    blocker->setContentSize(visible);
    blocker->setAnchorPoint({0.0f, 0.0f});
    blocker->setName(GUIDE_VIEW_NAME);
    // The pictures and marks are children of the button, so one tap clears the whole guide.
    blocker->addClickEventListener([blocker](engine::Ref*) { blocker->removeFromParent(); });
    for (const GuideMark& mark : GUIDE_MARKS) {
        const engine::Vec2 place(visible.width * mark.share.x, visible.height * mark.share.y);
        if (engine::Sprite* picture = engine::Sprite::create(CommunityFiles::asset(mark.picture))) {
            picture->setPosition(place);
            blocker->addChild(picture);
        }
        if (engine::Sprite* label = engine::Sprite::create(CommunityFiles::asset(mark.mark))) {
            label->setPosition(place + engine::Vec2(GUIDE_MARK_GAP, 0.0f));
            blocker->addChild(label);
        }
    }
    // Added to this node and not to the tile map, so panning and zooming do not move the guide.
    addChild(blocker, CommunityScenery::TOP_Z_ORDER);
}

// Takes down the old bubble first, whatever follows. Passing false is therefore the way to remove
// it, and a call with true and an empty message has the same result.
void CommunityMap::createSpouseBubble(bool visible) {
    if (engine::Node* old = mBubbleHolder->getChildByName(SPOUSE_BUBBLE_NAME)) {
        old->removeFromParent();
    }
    const std::string& message = PersonManager::getInstance()->mSpouseMessage.getValue();
    if (!visible || message.empty() || spouse() == nullptr) {
        return;
    }
    std::vector<std::string> lines = splitToMultipleLines_utf8(message, BUBBLE_LINE_WIDTH);
    if (lines.size() > BUBBLE_LINES) {
        lines.resize(BUBBLE_LINES);
    }
    auto* button = tivoro::Button::create();
    button->loadTextureNormal(CommunityFiles::asset(CommunityFiles::TRANSPARENT));
    button->setName(SPOUSE_BUBBLE_NAME);
    button->addChild(tivoro::createWhiteBubbleMessage(lines, BUBBLE_FONT_SIZE, BUBBLE_COLOR));
    button->setScale(ROLE_TO_MAP_SCALE_FACTOR * 2.0f);
    button->addClickEventListener([this](engine::Ref*) { tapSpouseBubble(); });
    mBubbleHolder->addChild(button);
    // Puts the new bubble at the spouse straight away instead of leaving it at the holder's origin
    // until the next frame.
    updateBubble();
}

void CommunityMap::tapSpouseBubble() {
    // A tap during a flight is dropped; otherwise it would start the timing again halfway.
    if (mIsTransitingToChat || spouse() == nullptr) {
        return;
    }
    // Emptied so that a later createSpouseBubble(true) does not bring back a message already
    // answered.
    PersonManager::getInstance()->mSpouseMessage.setValue("");
    createSpouseBubble(false);
    spouse()->stopAllActions();
    spouse()->play(Person::STAND);
    // Set before transitToChatMode, which picks both the person and the chat spot by this flag.
    mFocusOnMe = false;
    float delay = transitToChatMode();
    // Listeners receive the address of a local variable, so they have to copy the seconds during
    // the dispatch and must not keep the pointer.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(TRANSITCHAT_EVENT, &delay);
}

void CommunityMap::createCatBubble(bool visible) {
    if (engine::Node* old = mBubbleHolder->getChildByName(CAT_BUBBLE_NAME)) {
        old->removeFromParent();
    }
    CatManager* pets = CatManager::getInstance();
    if (!visible || pets->mCatMessage.mMessage.empty() || pet() == nullptr) {
        return;
    }
    std::vector<std::string> lines = splitToMultipleLines_utf8(pets->mCatMessage.mMessage, BUBBLE_LINE_WIDTH);
    if (lines.size() > BUBBLE_LINES) {
        lines.resize(BUBBLE_LINES);
    }
    auto* button = tivoro::Button::create();
    button->loadTextureNormal(CommunityFiles::asset(CommunityFiles::TRANSPARENT));
    button->setName(CAT_BUBBLE_NAME);
    button->addChild(tivoro::createCatFacingLeftBubbleMessage(lines, BUBBLE_FONT_SIZE, BUBBLE_COLOR));
    button->setScale(ROLE_TO_MAP_SCALE_FACTOR * 2.0f);
    button->addClickEventListener([this](engine::Ref*) {
        CatManager* manager = CatManager::getInstance();
        // Without a pet being kept, a tap asks for the adoption view whatever the message says.
        // With one, a feed message sends the feed operation, and another message is simply
        // dismissed.
        if (manager->mCatAdoption.mState != CatAdoption::KEEPING) {
            tivoro::sendPureOperation(CatManager::MODULE_NAME, OPERATION_TO_ADOPT_PET);
        } else if (manager->mCatMessage.mIsFeedMessage) {
            tivoro::sendPureOperation(CatManager::MODULE_NAME, OPERATION_FEED_CAT);
        }
        // Cleared in each case, so the same message does not come back when the bubble is next
        // created.
        manager->mCatMessage.mMessage.clear();
        createCatBubble(false);
    });
    mBubbleHolder->addChild(button);
    updateBubble();
}

// Runs each frame and after a bubble is created. The actors' positions are used unconverted, so
// the holder has to share their coordinate space. If the actor is gone, its bubble stays where it
// was last put.
void CommunityMap::updateBubble() {
    if (mBubbleHolder == nullptr) {
        return;
    }
    if (engine::Node* bubble = mBubbleHolder->getChildByName(SPOUSE_BUBBLE_NAME);
        bubble != nullptr && spouse()) {
        bubble->setPosition(spouse()->getPosition() + BUBBLE_OFFSET);
    }
    if (engine::Node* bubble = mBubbleHolder->getChildByName(CAT_BUBBLE_NAME); bubble != nullptr && pet()) {
        // The pet's bubble sits at half the offset used for my spouse.
        bubble->setPosition(pet()->getPosition() + BUBBLE_OFFSET * 0.5f);
    }
}

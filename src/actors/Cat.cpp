/*
 * Shows the pet as a node holding an armature, a transparent touch button and a bubble holder.
 * Species, figures, level and action decide what the armature displays: dressing swaps bone skins,
 * while the level sets the scale and the prefix of the animation name. Text messages and the
 * geocache countdown share the bubble holder, and during a hunt the countdown has it while
 * messages are just stored. A repeated check redraws the bubble when the pet crosses the reference
 * line, and CatManager, when it exists, supplies the remaining time.
 */
#include "actors/Cat.h"

#include "actors/BoneSkin.h"
#include "actors/CatManager.h"
#include "actors/FigureResourceManager.h"
#include "bridge/channel/HostSender.h"
#include "bridge/host/StageManager.h"
#include "common/MUI.h"
#include "common/StringUtils.h"
#include "ui/BubbleMessage.h"
#include "ui/UiAssets.h"

#include <engine/ActionInterval.h>
#include <engine/Create.h>
#include <engine/Sprite.h>
#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureDataManager.h>
#include <engine/ui/Button.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

struct ActionRow {
    Cat::Action action;
    // nullptr: the action has no animation, or no protocol text of its own.
    const char* baseName;
    const char* protocolName;
    bool lowFrameRate;
    // Whether the host may ask for the action by its protocol text; "pk" is only ever written.
    bool readable;
};

// A readable row needs a protocol name, because parseProtocolNameToAction compares it without a
// null check. Both feeding actions share the "feed" animation and differ in the food pictures put
// on the feed bone.
constexpr std::array<ActionRow, 10> ACTIONS{{
    {Cat::STAND, "stand", nullptr, true, false},
    {Cat::WALK, "walk", nullptr, false, false},
    {Cat::FEED, "feed", "feed", false, true},
    {Cat::JUMP_BACK, "jumpback", "pestle", false, true},
    {Cat::TOUCH, "touch", "touch", false, true},
    {Cat::CARRY, "carry", "carry", true, true},
    {Cat::PLAY, "play", "play", false, true},
    {Cat::SLEEP, "sleep", "sleep", true, true},
    {Cat::FEED_SUPERFOOD, "feed", "feedSuperfood", false, true},
    {Cat::PK, nullptr, "pk", false, false},
}};

// Gives null for an action without a row, such as NONE, so callers have to check.
const ActionRow* findAction(Cat::Action action) {
    for (const ActionRow& row : ACTIONS) {
        if (row.action == action) {
            return &row;
        }
    }
    return nullptr;
}

// One range of levels that shares an animation prefix. It starts one above the previous row's
// lastLevel, so the rows must stay in ascending order.
struct LevelPrefix {
    int32_t lastLevel;
    const char* prefix;
};

constexpr std::array<LevelPrefix, 4> LEVEL_PREFIXES{{{1, "0"}, {4, "s"}, {9, "m"}, {15, "l"}}};

// Indexed by level - 1. The scale starts small in each prefix range and climbs to 1.0 at its end:
// level 4 ("s") has 1.0, then level 5 ("m") drops to 0.84 with another animation.
constexpr std::array<float, 15> LEVEL_SCALES{0.8f, 0.86f, 0.94f, 1.0f,  0.84f, 0.86f, 0.94f, 0.94f,
                                             1.0f, 0.84f, 0.86f, 0.88f, 0.92f, 0.96f, 1.0f};

constexpr std::array<const char*, 3> FOOD_PICTURES{"feed1.png", "feed2.png", "feed3.png"};

const engine::Vec2 TOUCH_BUTTON_POSITION{-10.0f, 70.5f};
const engine::Vec2 SLEEP_TOUCH_BUTTON_POSITION{90.0f, 70.5f};
const engine::Size TOUCH_BUTTON_SIZE{200.0f, 170.0f};
constexpr int TOUCH_BUTTON_Z = 2;
const engine::Vec2 BUBBLE_HOLDER_POSITION{0.0f, 100.0f};
const engine::Vec2 ARMATURE_ANCHOR{0.5f, 0.14f};
const engine::Color4B BUBBLE_COLOR{255, 151, 0, 255};
constexpr float TREASURE_X = 20.0f;
constexpr float TREASURE_Y = 100.0f;

// One cycle lasts twice the given seconds: 1.0 gives 2 seconds and 0.9 gives 1.8, so the two stars
// of the treasure box drift out of step.
engine::ActionInterval* blinkForever(float seconds) {
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeIn::create(seconds), engine::FadeOut::create(seconds)));
}

} // namespace

Cat* Cat::create() {
    return engine::create<Cat>();
}

bool Cat::init() {
    if (!engine::Node::init()) {
        return false;
    }
    mTouchButton = engine::ui::Button::create(tivoro::UiAssets::TRANSPARENT);
    mTouchButton->setScale9Enabled(true);
    mTouchButton->setContentSize(TOUCH_BUTTON_SIZE);
    mTouchButton->setPosition(TOUCH_BUTTON_POSITION);
    mTouchButton->addClickEventListener([this](engine::Ref*) {
        if (mTapCallback) {
            mTapCallback(this);
        }
    });
    addChild(mTouchButton, TOUCH_BUTTON_Z);

    auto* armatures = engine::armature::ArmatureDataManager::getInstance();
    armatures->addArmatureFileInfo(ARMATURE_PICTURE, ARMATURE_PLIST, ARMATURE_FILE);
    mArmature = engine::armature::Armature::create(ARMATURE_NAME);
    // The file info is registered just before the armature is created and dropped right after, so
    // each new pet registers it again.
    armatures->removeArmatureFileInfo(ARMATURE_FILE);
    mArmature->setAnchorPoint(ARMATURE_ANCHOR);
    addChild(mArmature.get());

    // The armature must exist by now, since dressing, playing and scaling all work on it.
    // mInitialised is still false, so play starts an animation here without recording the action
    // or calling StageManager.
    setSpecies(CAT);
    play(STAND);
    setLevel(MIN_LEVEL);
    mCurrentAction = NONE;

    mBubbleHolder = engine::Node::create();
    mBubbleHolder->setPosition(BUBBLE_HOLDER_POSITION);
    mBubbleHolder->setVisible(false);
    // One layer above the touch button, so a tap on the bubble reaches the bubble's own button
    // where the two overlap.
    addChild(mBubbleHolder, TOUCH_BUTTON_Z + 1);

    mInitialised = true;
    return true;
}

Cat::~Cat() {
    // Both scheduled callbacks capture this and must not outlive the pet.
    unschedule(BUBBLE_CHECK_KEY);
    unschedule(COUNTDOWN_KEY);
}

// Returns one key for each dressed type, in the order of the type names. A suit appears as its
// parts, because BoneSkin::dress does not record the suit itself.
std::vector<FigureKey> Cat::getFigures() const {
    std::vector<FigureKey> keys;
    keys.reserve(mFigures.size());
    for (const auto& [type, key] : mFigures) {
        keys.push_back(key);
    }
    return keys;
}

void Cat::dressFigure(const FigureKey& key) {
    BoneSkin::dress(
        key,
        [this](const FigureKey& k) {
            // The pet wears items made for pets in general or for its own species; a dog's item on
            // a cat is ignored.
            return k.getOwner() == FigureItem::PET_OWNER || k.getOwner() == getSpeciesWord(mSpecies);
        },
        [this](const FigureItem::BoneConfig& config) { setBoneSkin(config); }, mFigures);
}

void Cat::dressFigures(const std::vector<FigureKey>& keys) {
    for (const FigureKey& key : keys) {
        dressFigure(key);
    }
}

void Cat::setSpecies(Species species) {
    // Set before dressing, because dressFigure tests each key against the current species.
    mSpecies = species;
    const std::string word = getSpeciesWord(species);
    const FigureItem base(FigureKey(word, SPECIES_TYPE, FigureKey::TRANSPARENT_ID));
    for (const FigureItem::BoneConfig& config : base.getBoneConfigs()) {
        setBoneSkin(config);
    }
    // The transparent items overwrite what mFigures held under these types, so the earlier outfit
    // is no longer reported as worn.
    for (const std::string& type : FigureItem::getTypesOfSuit(word)) {
        dressFigure(FigureKey(word, type, FigureKey::TRANSPARENT_ID));
    }
    dressFigure(FigureKey(word, SKIN_TYPE, FigureKey::TRANSPARENT_ID));
}

void Cat::setLevel(int32_t level) {
    // A level below the range is ignored, while one above it is clamped to MAX_LEVEL, which also
    // keeps the index into LEVEL_SCALES inside the table.
    if (level < MIN_LEVEL) {
        return;
    }
    level = std::min(level, MAX_LEVEL);
    // The facing side lives in the sign of scale x, which setScale overwrites, so it is read
    // first. A left-facing pet at level 5 ends with scale 0.84 and scale x -0.84.
    const bool facingLeft = isFacingLeft();
    const float scale = LEVEL_SCALES[static_cast<size_t>(level - 1)];
    mArmature->setScale(scale);
    if (facingLeft) {
        mArmature->setScaleX(-scale);
    }
    mLevel = level;
    // Replayed after mLevel is stored, because the animation name may change with the level: from
    // 4 to 5, "sfeed" becomes "mfeed".
    play(mCurrentAction);
}

void Cat::play(Action action) {
    // The button moves even when no animation is found below.
    mTouchButton->setPosition(action == SLEEP ? SLEEP_TOUCH_BUTTON_POSITION : TOUCH_BUTTON_POSITION);
    // Ordinary feeding has to put its pictures back, since an earlier superfood meal leaves its
    // own on the bone. Other actions leave the food as it is.
    if (action == FEED_SUPERFOOD) {
        setIsSuperFeed(true);
    } else if (action == FEED) {
        setIsSuperFeed(false);
    }
    const std::string name = parseActionNameWithLevel(action, mLevel);
    auto* animation = mArmature->getAnimation();
    // Without an animation the running one goes on and mCurrentAction keeps its value; PK, which
    // has no base name, ends here.
    if (name.empty() || !animation->hasMovement(name)) {
        return;
    }
    animation->play(name);
    if (!mInitialised) {
        return;
    }
    // Recorded before the frame rate update, so that a choice based on this pet's action sees the
    // new one.
    mCurrentAction = action;
    StageManager::getInstance()->tryUpdateFPS();
}

bool Cat::isFacingLeft() const {
    return mArmature->getScaleX() < 0;
}

void Cat::setFaceLeft(bool faceLeft) {
    if (faceLeft == isFacingLeft()) {
        return;
    }
    // Flipping the sign keeps the size given by the level, for example 0.94 to -0.94.
    mArmature->setScaleX(-mArmature->getScaleX());
    // The treasure box stands on the side the pet faces, so it has to be placed again.
    if (mGeocacheActive) {
        buildTreasureDisplay();
    }
}

void Cat::setBoneSkin(const FigureItem::BoneConfig& config) {
    BoneSkin::apply(mArmature.get(), config);
}

void Cat::setIsSuperFeed(bool superFeed) {
    const std::string& folder = superFeed ? SUPERFOOD_FOLDER : DEFAULT_FOOD_FOLDER;
    FigureItem::BoneConfig config;
    config.boneName = FEED_BONE;
    auto* resources = FigureResourceManager::getInstance();
    // A picture's place in the table is its display index on the bone, so feed2.png becomes
    // display 1. BoneSkin::apply skips a missing file.
    for (size_t index = 0; index < FOOD_PICTURES.size(); ++index) {
        config.skins.push_back(
            {resources->constructPath(folder + FOOD_PICTURES[index]), static_cast<int32_t>(index)});
    }
    setBoneSkin(config);
}

bool Cat::shouldBubbleFaceLeft() const {
    // To the right of the line the bubble faces left; exactly on the line it faces right.
    return getPositionX() > mBubbleReferenceLineX;
}

// Reads mBubbleFacesLeft, so the caller has to update that side first.
engine::Node* Cat::createBubble(const std::vector<std::string>& lines) const {
    return mBubbleFacesLeft
               ? tivoro::createCatFacingLeftBubbleMessage(lines, BUBBLE_FONT_SIZE, BUBBLE_COLOR)
               : tivoro::createCatFacingRightBubbleMessage(lines, BUBBLE_FONT_SIZE, BUBBLE_COLOR);
}

void Cat::setMessage(const std::string& message, bool isFeedMessage) {
    // Stored before the geocache check, so text that arrives during a hunt is kept though not
    // drawn.
    mMessage = message;
    const std::vector<std::string> lines = splitToMultipleLines_utf8(message, BUBBLE_LINE_WIDTH);
    if (mGeocacheActive) {
        return;
    }
    if (lines.empty()) {
        mBubbleHolder->setVisible(false);
        return;
    }
    scheduleBubbleCheck();
    mBubbleHolder->removeAllChildren();
    mBubbleHolder->setVisible(true);
    mBubbleFacesLeft = shouldBubbleFaceLeft();
    engine::Node* bubble = createBubble(lines);
    mBubbleHolder->addChild(bubble);

    auto* tapArea = engine::ui::Button::create(tivoro::UiAssets::TRANSPARENT);
    const engine::Size own = tapArea->getContentSize();
    const engine::Size size = bubble->getContentSize();
    // Stretches the transparent picture over the bubble: a 10 by 10 picture under a 200 by 80
    // bubble gets scales 20 and 8. The test avoids dividing by zero for a picture without size.
    if (own.width > 0 && own.height > 0) {
        tapArea->setScale(size.width / own.width, size.height / own.height);
    }
    tapArea->setAnchorPoint(bubble->getAnchorPoint());
    tapArea->setPosition(bubble->getPosition());
    tapArea->addClickEventListener([this, isFeedMessage](engine::Ref*) { onBubbleTapped(isFeedMessage); });
    mBubbleHolder->addChild(tapArea);
}

void Cat::onBubbleTapped(bool isFeedMessage) {
    // The pet's own copy goes too, so a later change of side does not bring the dismissed bubble back.
    mMessage.clear();
    if (CatManager* manager = CatManager::peekInstance()) {
        manager->clearMessage();
    }
    // Hidden rather than emptied, because this runs inside the click of a button that is a child
    // of the holder.
    mBubbleHolder->setVisible(false);
    if (isFeedMessage) {
        tivoro::sendPureOperation(CatManager::MODULE_NAME, OPERATION_FEED_CAT);
    }
}

void Cat::scheduleBubbleCheck() {
    // Later messages and redraws share the check that is already running.
    if (!isScheduled(BUBBLE_CHECK_KEY)) {
        schedule([this](float) { checkBubbleDirection(); }, BUBBLE_CHECK_KEY);
    }
}

void Cat::checkBubbleDirection() {
    const bool faceLeft = shouldBubbleFaceLeft();
    // Redraws just on a crossing, not on each step: with the line at 540, going from 530 to 550
    // turns the bubble once.
    if (faceLeft == mBubbleFacesLeft) {
        return;
    }
    mBubbleFacesLeft = faceLeft;
    if (mGeocacheActive) {
        buildTreasureDisplay();
    } else {
        setMessage(mMessage, false);
    }
}

void Cat::startGeocache(int32_t seconds) {
    mGeocacheActive = true;
    mGeocacheSecondsLeft = seconds;
    buildTreasureDisplay();
    // Starting again during a hunt replaces the seconds and keeps the running timer, so ticks are
    // not doubled.
    if (!isScheduled(COUNTDOWN_KEY)) {
        schedule([this](float) { countdown(); }, 1.0f, COUNTDOWN_KEY);
    }
}

void Cat::stopGeocache() {
    mGeocacheActive = false;
    // Hides whatever the holder shows; a stored message is not drawn again here.
    mBubbleHolder->setVisible(false);
    unschedule(COUNTDOWN_KEY);
}

void Cat::countdown() {
    CatManager* manager = CatManager::peekInstance();
    if (manager == nullptr) {
        // A pet shown without the manager counts its own seconds.
        mGeocacheSecondsLeft = mGeocacheSecondsLeft > 0 ? mGeocacheSecondsLeft - 1 : 0;
    } else if (manager->mStatus.status != CatStatus::GEOCACHE) {
        // The hunt is over for the host already; its stale seconds must not send the pet home.
        unschedule(COUNTDOWN_KEY);
        return;
    } else {
        // Taking the manager's time on each tick keeps late ticks from adding up to a wrong
        // countdown.
        mGeocacheSecondsLeft = manager->mStatus.getRemainSecond();
    }
    // Drawn before the test for the end, so the tick that reaches zero already shows the treasure
    // box.
    buildTreasureDisplay();
    if (mGeocacheSecondsLeft > 0) {
        return;
    }
    // The role observers may take this pet off its scene; it stays alive until the countdown is stopped.
    const engine::RefPtr<Cat> keepAlive(this);
    if (manager != nullptr) {
        CatManager::notifyRoles();
        manager->setAndSendCatSceneMessage(CatManager::SCENE_HOUSE);
    }
    // Ends the timer and leaves mGeocacheActive alone, so the treasure box can stay until
    // stopGeocache.
    unschedule(COUNTDOWN_KEY);
}

void Cat::buildTreasureDisplay() {
    scheduleBubbleCheck();
    mBubbleHolder->removeAllChildren();
    mBubbleHolder->setVisible(true);
    mBubbleFacesLeft = shouldBubbleFaceLeft();
    if (mGeocacheSecondsLeft > 0) {
        mBubbleHolder->addChild(
            createBubble({tivoro::MUI::getString_MUI(tivoro::MUI::PET_BUBBLE_MESSAGE_GEOCACHE),
                          formatCountdown(mGeocacheSecondsLeft)}));
        return;
    }
    mBubbleHolder->addChild(createTreasureBox());
}

engine::Node* Cat::createTreasureBox() const {
    auto* treasure = engine::Node::create();
    // The box hangs on the bubble holder, not on the mirrored armature, so its side has to be
    // chosen by hand.
    treasure->setPosition(isFacingLeft() ? -TREASURE_X : TREASURE_X, TREASURE_Y);

    auto* light = engine::Sprite::create(TREASURE_LIGHT_PICTURE);
    light->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.0f, 360.0f)));
    treasure->addChild(light);

    auto* box = engine::ui::Button::create(TREASURE_BOX_PICTURE);
    box->setZoomScale(0.0f);
    // A tap just tells the host; the box itself stays in place.
    box->addClickEventListener([](engine::Ref*) {
        tivoro::sendPureOperation(CatManager::MODULE_NAME, OPERATION_TIME_TO_GET_GEOCACHE);
    });
    treasure->addChild(box);

    auto* star = engine::Sprite::create(TREASURE_STAR_PICTURE);
    star->setPosition(30.0f, 40.0f);
    star->runAction(blinkForever(1.0f));
    treasure->addChild(star);

    auto* smallStar = engine::Sprite::create(TREASURE_STAR_PICTURE);
    smallStar->setPosition(50.0f, 20.0f);
    smallStar->setScale(0.7f);
    smallStar->runAction(blinkForever(0.9f));
    treasure->addChild(smallStar);
    return treasure;
}

std::string Cat::getSpeciesWord(Species species) {
    return species == CAT ? FigureItem::CAT_OWNER : FigureItem::DOG_OWNER;
}

bool Cat::canActionUseLowFrameRate(Action action) {
    const ActionRow* row = findAction(action);
    return row != nullptr && row->lowFrameRate;
}

// Joins the level's prefix and the action's base name: level 7 passes the ranges ending at 1 and
// 4, falls in 5 to 9 and turns PLAY into "mplay". A level outside the ranges gets no prefix, and
// an action without animation gives an empty name.
std::string Cat::parseActionNameWithLevel(Action action, int32_t level) {
    const ActionRow* row = findAction(action);
    if (row == nullptr || row->baseName == nullptr) {
        return "";
    }
    std::string prefix;
    int32_t firstLevel = MIN_LEVEL;
    for (const LevelPrefix& range : LEVEL_PREFIXES) {
        if (level >= firstLevel && level <= range.lastLevel) {
            prefix = range.prefix;
            break;
        }
        firstLevel = range.lastLevel + 1;
    }
    return prefix + row->baseName;
}

std::string Cat::parseActionToProtocolName(Action action) {
    const ActionRow* row = findAction(action);
    // Standing, walking, superfood feeding and unknown actions are all written as the walk
    // animation's name at the lowest level. "feedSuperfood" is thus understood when read but not
    // written here.
    if (row == nullptr || row->protocolName == nullptr || action == FEED_SUPERFOOD) {
        return parseActionNameWithLevel(WALK, MIN_LEVEL);
    }
    return row->protocolName;
}

Cat::Action Cat::parseProtocolNameToAction(const std::string& name) {
    for (const ActionRow& row : ACTIONS) {
        // Testing readable first also keeps the null protocol names of STAND and WALK out of the
        // comparison. The text "pk" matches no readable row and gives NONE.
        if (row.readable && name == row.protocolName) {
            return row.action;
        }
    }
    return NONE;
}

// Hours are not padded, minutes and seconds are: 3725 seconds give 1 hour, 2 minutes and 5
// seconds, written "1:02:05".
std::string Cat::formatCountdown(int32_t seconds) {
    const int32_t hours = seconds / 3600;
    const int32_t minutes = seconds % 3600 / 60;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", hours, minutes, seconds % 60);
    return text;
}

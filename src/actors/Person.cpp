/*
 * Builds the avatar shared by both partners and maps the numbered actions to protocol texts,
 * animations and frame-rate flags. A text from the host becomes an action through the table,
 * playOn turns the action into an animation and moves the touch area and bubble to fit the pose,
 * and setMessage builds a bubble that changes side with the avatar's position. init has to come
 * before messages and actions, since both use the nodes it creates. The armature is passed in
 * together with a Kind on each call, so no member here holds it.
 */
#include "actors/Person.h"

#include "actors/BoneSkin.h"
#include "actors/PersonActionTable.h"
#include "actors/PersonManager.h"
#include "bridge/host/StageManager.h"
#include "common/StringUtils.h"
#include "ui/BubbleMessage.h"
#include "ui/Button.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/RefPtr.h>
#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureDataManager.h>
#include <engine/ui/Button.h>

#include <array>
#include <cstring>

namespace actors_detail {

namespace {

using A = Person::Action;
using S = PersonStatus::Status;
constexpr ActionKind P = ActionKind::PLAIN;
constexpr ActionKind SG = ActionKind::SINGLE;
constexpr ActionKind C = ActionKind::COUPLE;

// The partner column is mutual: KISS names KISSED and KISSED names KISS, while HURT, HUG, BAD and
// HAND_IN_HAND name themselves. A new action needs its row at the position of its number and
// LAST_ACTION moved along, because the array takes its size from there.
constexpr std::array<PersonActionRow, Person::LAST_ACTION> ACTION_ROWS{{
    {A::WALK, "walk", "walk", P, A::NONE, 0.0f, false, S::NONE},
    {A::STAND, "stand", "stand", P, A::NONE, 0.0f, true, S::STAND},
    {A::STAND_2, nullptr, nullptr, P, A::NONE, 0.0f, true, S::NONE},
    {A::MISS, "miss", "miss", SG, A::NONE, 2.5f, false, S::NONE},
    {A::SAD, "sad", "sad", P, A::NONE, 0.0f, true, S::SAD},
    {A::EAT, "eat", "eat", P, A::NONE, 0.0f, true, S::EAT},
    {A::READ, "read", "read", P, A::NONE, 0.0f, true, S::READ},
    {A::ANGRY, "angry", "angry", P, A::NONE, 0.0f, true, S::ANGRY},
    {A::CONCERN, "concern", "carefor", P, A::NONE, 0.0f, false, S::NONE},
    {A::SORRY, "sorry", "sorry", P, A::NONE, 0.0f, true, S::SORRY},
    {A::DOG, "dog", "dog", P, A::NONE, 0.0f, true, S::DOG},
    {A::CAT, "cat", "cat", P, A::NONE, 0.0f, true, S::CAT},
    {A::KISS, "kiss", "kiss", C, A::KISSED, 2.0f, false, S::NONE},
    {A::KISSED, nullptr, nullptr, C, A::KISS, 2.0f, false, S::NONE},
    {A::TOUCH, "touch", "touch", C, A::TOUCHED, 3.2f, false, S::NONE},
    {A::TOUCHED, nullptr, nullptr, C, A::TOUCH, 3.2f, false, S::NONE},
    {A::HURT, "hurt", "hurt", C, A::HURT, 3.5f, false, S::NONE},
    {A::HUG, "hug", "hug", C, A::HUG, 11.0f / 3.0f, false, S::NONE},
    {A::STAND_HUG, "standHug", "standHug", C, A::STAND_HUGGED, 4.0f, false, S::NONE},
    {A::STAND_HUGGED, nullptr, nullptr, C, A::STAND_HUG, 4.0f, false, S::NONE},
    {A::WASHBOARD, "washboard", "washboard", P, A::NONE, 0.0f, true, S::WASHBOARD},
    {A::SHAMELESS, "shameless", "shameless", SG, A::NONE, 11.0f / 3.0f, false, S::NONE},
    {A::SLEEP, "sleep", "sleep", P, A::NONE, 0.0f, true, S::SLEEP},
    {A::BAD, "bad", "bad", C, A::BAD, 6.0f, false, S::NONE},
    {A::WAKEUP, "wakeup", "wakeup", P, A::NONE, 0.0f, false, S::NONE},
    {A::HAPPY, "happy", "happy", SG, A::NONE, 2.5f, false, S::NONE},
    {A::SICK, "sick", "sick", SG, A::NONE, 2.5f, false, S::NONE},
    {A::TIRED, "tired", "tired", P, A::NONE, 0.0f, false, S::NONE},
    {A::NIGHT, "night", "night", P, A::NONE, 0.0f, false, S::NONE},
    {A::BYE, "bye", "bye", P, A::NONE, 0.0f, false, S::NONE},
    {A::SMILE, "smile", "smile", P, A::NONE, 0.0f, false, S::NONE},
    {A::FULL, "full", "full", P, A::NONE, 0.0f, false, S::NONE},
    {A::WHY, "why", "why", P, A::NONE, 0.0f, false, S::NONE},
    {A::SPEECHLESS, "speechless", "speechless", P, A::NONE, 0.0f, false, S::NONE},
    {A::REFUSE, "refuse", "refuse", P, A::NONE, 0.0f, false, S::NONE},
    {A::BIGAUNT, "bigaunt", "bigaunt", P, A::NONE, 0.0f, false, S::NONE},
    {A::SURPRISED, "surprised", "surprised", P, A::NONE, 0.0f, false, S::NONE},
    {A::HAND_IN_HAND, "handInHand", "handInHand", C, A::HAND_IN_HAND, 35.0f / 12.0f, false, S::NONE},
    {A::POSE, nullptr, nullptr, P, A::NONE, 3.5f, false, S::NONE},
    {A::SHAKE_LEG_SIT, "shakeLegSit", "shakeLegSit", P, A::NONE, 0.0f, true, S::SHAKE_LEG_SIT},
    {A::SHOWER, "shower", "shower", P, A::NONE, 0.0f, false, S::SHOWER},
    {A::WORK, "work", "work", P, A::NONE, 0.0f, false, S::WORK},
    {A::ENTERTAINMENT, "entertainment", "entertainment", P, A::NONE, 0.0f, false, S::ENTERTAINMENT},
    {A::CHEER, nullptr, nullptr, P, A::NONE, 0.0f, false, S::NONE},
    {A::UNNAMED_45, nullptr, nullptr, P, A::NONE, 0.0f, false, S::NONE},
    {A::PICKUP_CAT, "pickupCat", nullptr, P, A::NONE, 0.0f, false, S::NONE},
    {A::CARRY_CAT, "carryCat", nullptr, P, A::NONE, 0.0f, false, S::CARRY_CAT},
    {A::TOUCH_CAT, "touchCat", nullptr, P, A::NONE, 0.0f, false, S::NONE},
    {A::PLAY_CAT, "playCat", nullptr, P, A::NONE, 0.0f, false, S::NONE},
}};

// Checked at compile time because findPersonActionRow indexes by number instead of searching. A
// forgotten row at the end is caught too: the array fills the gap with zeros, so that row's action
// is NONE and does not match its number.
constexpr bool rowsFollowActionNumbers() {
    for (size_t i = 0; i < ACTION_ROWS.size(); ++i) {
        if (ACTION_ROWS[i].action != static_cast<Person::Action>(i + 1)) {
            return false;
        }
    }
    return true;
}
static_assert(rowsFollowActionNumbers(), "one row per action, in number order");

} // namespace

const PersonActionRow* findPersonActionRow(Person::Action action) {
    // An Action may be cast from any integer, so the range is checked before indexing. WALK (1)
    // gives row 0 and PLAY_CAT (49) gives row 48; NONE gives nullptr.
    if (action < Person::FIRST_ACTION || action > Person::LAST_ACTION) {
        return nullptr;
    }
    return &ACTION_ROWS[static_cast<size_t>(action) - 1];
}

} // namespace actors_detail

std::string Person::parseActionToProtocolName(Action action) {
    const auto* row = actors_detail::findPersonActionRow(action);
    // Both a number outside the table and a row without text fall back to the text of WALK, so
    // STAND_2, KISSED and NONE are all written as "walk". Writing and parsing are therefore not
    // inverse for every action.
    if (row == nullptr || row->text == nullptr) {
        return actors_detail::findPersonActionRow(WALK)->text;
    }
    return row->text;
}

Person::Action Person::parseProtocolNameToAction(const std::string& name) {
    for (int value = FIRST_ACTION; value <= LAST_ACTION; ++value) {
        const auto* row = actors_detail::findPersonActionRow(static_cast<Action>(value));
        // Only parsedText counts here, not text: "carefor" gives CONCERN, while "concern" and
        // "pickupCat" match no row and end as NONE. The row pointer needs no null check, as the
        // loop stays within the table's range.
        if (row->parsedText != nullptr && name == row->parsedText) {
            return row->action;
        }
    }
    return NONE;
}

bool Person::canActionUseLowFrameRate(Action action) {
    const auto* row = actors_detail::findPersonActionRow(action);
    // NONE and numbers outside the table answer false, so an avatar that has not played anything
    // yet counts as needing the full frame rate.
    return row != nullptr && row->lowFrameRate;
}

const engine::Color4B Person::BOY_BUBBLE_COLOR{35, 151, 253, 255};
const engine::Color4B Person::GIRL_BUBBLE_COLOR{249, 98, 130, 255};

namespace {

constexpr float TOUCH_AREA_WIDTH = 200.0f;
constexpr float TOUCH_AREA_HEIGHT = 430.0f;
const engine::Vec2 TOUCH_AREA_POSITION{0.0f, 205.0f};
const engine::Vec2 BUBBLE_POSITION{0.0f, 400.0f};
constexpr float SLEEP_TOUCH_ROTATION = 55.0f;
const engine::Vec2 SLEEP_BUBBLE{20.0f, 80.0f};
// The boy's "sorry" goes on with his own closing movement after 5/6 s.
constexpr float SORRY_FOLLOW_UP_DELAY = 5.0f / 6.0f;
constexpr const char* SORRY_FOLLOW_UP = "boysorry";

// Pads under the avatar's feet that take touches away from what lies below, but click nothing.
struct FootPad {
    engine::Vec2 position;
    engine::Size size;
};
// init turns each entry into a transparent button without a click listener.
constexpr std::array<FootPad, 2> FOOT_PADS{{
    {{-10.0f, -25.0f}, {140.0f, 30.0f}},
    {{-10.0f, -50.0f}, {60.0f, 20.0f}},
}};

// Animations by action where the boy and the girl differ from the protocol text.
struct AnimationRow {
    Person::Action action;
    const char* boy;
    const char* girl;
};
// For the kiss and the standing hug, the two halves of a pair are crossed so that both avatars
// show the same movement name: when the boy plays KISS and the girl KISSED, both get "boykiss";
// with the roles swapped, both get "girlkiss". An action without a row, such as SICK, uses its
// protocol text.
constexpr std::array<AnimationRow, 29> ANIMATION_ROWS{{
    {Person::WALK, "walk", "walk"},
    {Person::STAND, "stand", "stand"},
    {Person::STAND_2, "stand2", "stand2"},
    {Person::MISS, "miss", "miss"},
    {Person::SAD, "sad", "sad"},
    {Person::EAT, "eat", "eat"},
    {Person::READ, "read", "read"},
    {Person::ANGRY, "angry", "angry"},
    {Person::CONCERN, "concern", "concern"},
    {Person::SORRY, "sorry", "sorry"},
    {Person::DOG, "dog", "dog"},
    {Person::CAT, "cat", "cat"},
    {Person::KISS, "boykiss", "girlkiss"},
    {Person::KISSED, "girlkiss", "boykiss"},
    {Person::TOUCH, "touch", "touch"},
    {Person::TOUCHED, "dog", "cat"},
    {Person::HURT, "hurt", "hurt"},
    {Person::HUG, "princessHug", "princessHug"},
    {Person::STAND_HUG, "boyHug", "girlHug"},
    {Person::STAND_HUGGED, "girlHug", "boyHug"},
    {Person::TIRED, "drowsy", "drowsy"},
    {Person::NIGHT, "goodnight", "goodnight"},
    {Person::BYE, "goodbye", "goodbye"},
    {Person::SMILE, "laugh", "laugh"},
    {Person::SPEECHLESS, "wordless", "wordless"},
    {Person::REFUSE, "no", "no"},
    {Person::HAPPY, "glad", "glad"},
    {Person::POSE, "pose", "pose"},
    {Person::CHEER, "gladSupport", "gladSupport"},
}};

// Scales a node showing a picture to a target size; a missing picture (0 x 0) keeps scale 1.
void scaleTo(engine::Node* node, const engine::Size& picture, const engine::Size& target) {
    // The check avoids a division by zero. A 10 x 10 picture and a target of 140 x 30 give the
    // scales 14 and 3, so the proportions of the picture are not kept.
    if (picture.width > 0.0f && picture.height > 0.0f) {
        node->setScale(target.width / picture.width, target.height / picture.height);
    }
}

engine::ui::Button* createTransparentButton() {
    auto* button = engine::ui::Button::create(Person::TRANSPARENT_PICTURE);
    return button;
}

} // namespace

Person::~Person() {
    // The bubble update is scheduled with a closure over this object, so it is taken off before
    // the members go away.
    unschedule(BUBBLE_UPDATE_KEY);
}

bool Person::init() {
    if (!Node::init()) {
        return false;
    }
    mTouchButton = tivoro::Button::create();
    mTouchButton->loadTextureNormal(TRANSPARENT_PICTURE);
    // Scale-9 mode comes before the content size so that the small picture stretches to the whole
    // touch area instead of keeping its own size.
    mTouchButton->setScale9Enabled(true);
    mTouchButton->setContentSize(engine::Size{TOUCH_AREA_WIDTH, TOUCH_AREA_HEIGHT});
    mTouchButton->setPosition(TOUCH_AREA_POSITION);
    mTouchButton->addClickEventListener([this](engine::Ref*) {
        // The callback is looked up at the time of the click, so it can be set or replaced after
        // init; an empty one makes the click do nothing.
        if (mClickCallback) {
            mClickCallback(this);
        }
    });
    // Order 2 puts the touch area above the foot pads, which are added with the default order 0,
    // and the bubble gets 3. Where they overlap, the bubble is reached first, then the avatar,
    // then the pads.
    mTouchButton->setLocalZOrder(2);
    addChild(mTouchButton);

    for (const FootPad& pad : FOOT_PADS) {
        auto* button = createTransparentButton();
        button->setPosition(pad.position);
        scaleTo(button, button->getContentSize(), pad.size);
        addChild(button);
    }

    mIsBubbleFacingLeft = false;
    mBubbleNode = engine::Node::create();
    mBubbleNode->setPosition(BUBBLE_POSITION);
    mBubbleNode->setVisible(false);
    addChild(mBubbleNode, mTouchButton->getLocalZOrder() + 1);
    return true;
}

std::vector<FigureKey> Person::getFigures() const {
    std::vector<FigureKey> keys;
    keys.reserve(mFigures.size());
    // The map holds one key for each type, so a later item of the same type has replaced the
    // earlier one. The result is a copy that stays valid when the avatar changes clothes.
    for (const auto& [type, key] : mFigures) {
        keys.push_back(key);
    }
    return keys;
}

void Person::dressFigure(const FigureKey& key) {
    // The owner test reads mIsMale when a key is checked, and that field starts as true. A girl's
    // avatar has to set it to false before she is dressed, or her "girl" keys are refused. Each
    // accepted part reaches the armature through the virtual setBoneSkin, so the armature must
    // exist by then.
    BoneSkin::dress(
        key, [this](const FigureKey& k) { return k.getOwner() == (mIsMale ? OWNER_BOY : OWNER_GIRL); },
        [this](const FigureItem::BoneConfig& config) { setBoneSkin(config); }, mFigures);
}

void Person::dressFigures(const std::vector<FigureKey>& keys) {
    for (const FigureKey& key : keys) {
        dressFigure(key);
    }
}

void Person::setMessage(const std::string& text) {
    mMessage = text;
    const std::vector<std::string> lines = splitToMultipleLines_utf8(text, BUBBLE_LINE_WIDTH);
    // A text that splits into no lines hides the bubble but is still kept as the message.
    if (lines.empty()) {
        mBubbleNode->setVisible(false);
        return;
    }
    // The update is scheduled once, at the first message that has lines, and goes on from then;
    // later messages reuse it.
    if (!isScheduled(BUBBLE_UPDATE_KEY)) {
        schedule([this](float dt) { updateBubbleMessageWhenMoving(dt); }, 0.0f, BUBBLE_UPDATE_KEY);
    }
    mBubbleNode->removeAllChildren();
    mBubbleNode->setVisible(true);

    // The side is remembered so that updateBubbleMessageWhenMoving can tell when it changes. Both
    // places have to use the same strict comparison, or the bubble would be rebuilt every frame.
    // With the default line, x = 540 still faces right and x = 541 faces left.
    mIsBubbleFacingLeft = getPositionX() > mBubbleSideX;
    const engine::Color4B& color = mIsMale ? BOY_BUBBLE_COLOR : GIRL_BUBBLE_COLOR;
    engine::Node* bubble = mIsBubbleFacingLeft
                               ? tivoro::createPersonFacingLeftBubbleMessage(lines, BUBBLE_FONT_SIZE, color)
                               : tivoro::createPersonFacingRightBubbleMessage(lines, BUBBLE_FONT_SIZE, color);
    mBubbleNode->addChild(bubble);

    // The bubble gets a transparent button of the same size and anchor on top of it, which makes
    // its whole rectangle tappable. It is a child of mBubbleNode, so the next message removes it
    // together with its bubble.
    auto* cover = createTransparentButton();
    scaleTo(cover, cover->getContentSize(), bubble->getContentSize());
    cover->setAnchorPoint(bubble->getAnchorPoint());
    cover->addClickEventListener([this](engine::Ref*) { onBubbleTapped(); });
    mBubbleNode->addChild(cover);
}

void Person::onBubbleTapped() {
    // Keeps the person alive while the handler may remove it from its scene.
    engine::RefPtr<Person> self(this);
    mBubbleNode->setVisible(false);
    // peekInstance does not create a manager, so a tap on an avatar that lives without one only
    // hides its bubble.
    if (PersonManager* persons = PersonManager::peekInstance()) {
        persons->onSpouseBubbleTapped();
    }
}

void Person::updateBubbleMessageWhenMoving(float) {
    if ((getPositionX() > mBubbleSideX) != mIsBubbleFacingLeft) {
        // The argument is the member itself, so setMessage assigns the string to itself, which
        // leaves it unchanged.
        setMessage(mMessage);
    }
}

std::string Person::animationNameOf(const Kind& kind, Action action) {
    // Actions after CHEER bypass the animation table and use their protocol text: CARRY_CAT plays
    // "carryCat", and UNNAMED_45, which has no text, asks for "walk".
    if (action > CHEER) {
        return parseActionToProtocolName(action);
    }
    // BAD has a protocol text but no animation of its own here; the empty name makes play() leave
    // the current movement running.
    if (action == NONE || action == BAD) {
        return {};
    }
    for (const AnimationRow& row : ANIMATION_ROWS) {
        if (row.action == action) {
            return kind.isBoy ? row.boy : row.girl;
        }
    }
    return parseActionToProtocolName(action);
}

engine::armature::Armature* Person::loadArmature(const Kind& kind) {
    const std::string folder = std::string(ACTION_FOLDER) + kind.armatureName + "/" + kind.armatureName;
    const std::string configFile = folder + ".ExportJson";
    auto* cache = engine::armature::ArmatureDataManager::getInstance();
    cache->addArmatureFileInfo(folder + "0.png", folder + "0.plist", configFile);
    auto* armature = engine::armature::Armature::create(kind.armatureName);
    // The file is forgotten only after the armature has been created from it, and under the same
    // path it was registered with.
    cache->removeArmatureFileInfo(configFile);
    addChild(armature);
    // This reference is in addition to the one the parent holds, so the pointer outlives removal
    // from the avatar. Whoever keeps the result has to release it once.
    armature->retain();
    return armature;
}

void Person::dressDefaults(const Kind& kind) {
    // The transparent items come first so that parts the default outfit does not cover are blank;
    // in the reverse order they would wipe the outfit out.
    for (const std::string& type : FigureItem::getTypesOfSuit(*kind.owner)) {
        dressFigure(FigureKey(*kind.owner, type, FigureKey::TRANSPARENT_ID));
    }
    dressFigure(FigureKey(*kind.owner, FigureItem::SUIT_TYPE, DEFAULT_SUIT_ID));
}

void Person::playOn(engine::armature::Armature* armature, const Kind& kind, Action action) {
    // The action is stored before the frame rate is updated, because
    // PersonManager::needsFullFrameRate judges the avatar by getAction().
    mAction = action;
    StageManager::getInstance()->tryUpdateFPS();
    // A follow-up still waiting from an earlier play must not replace this one.
    armature->stopActionByTag(DELAYED_ANIMATION_TAG);
    // Offsets beside the avatar and the sleeping tilt follow the armature's mirroring. With sign
    // -1, SLEEP turns the touch area by -55 and puts the bubble at (-20, 80) instead of (20, 80).
    const float sign = armature->getScaleX() < 0.0f ? -1.0f : 1.0f;

    // SLEEP leaves the touch area tilted, so each play starts from an upright one.
    mTouchButton->setRotation(0.0f);
    if (action == SLEEP) {
        mTouchButton->setPosition(engine::Vec2{0.0f, 0.0f});
        mTouchButton->setRotation(SLEEP_TOUCH_ROTATION * sign);
        mBubbleNode->setPosition(engine::Vec2{SLEEP_BUBBLE.x * sign, SLEEP_BUBBLE.y});
        play(armature, animationNameOf(kind, action));
        return;
    }
    if (action == SHAKE_LEG_SIT) {
        mTouchButton->setPosition(engine::Vec2{kind.shakeLegSitTouch.x * sign, kind.shakeLegSitTouch.y});
        mBubbleNode->setPosition(engine::Vec2{kind.shakeLegSitBubble.x * sign, kind.shakeLegSitBubble.y});
    } else {
        mTouchButton->setPosition(TOUCH_AREA_POSITION);
        mBubbleNode->setPosition(BUBBLE_POSITION);
    }

    play(armature, animationNameOf(kind, action));
    if (kind.isBoy && action == SORRY) {
        // The sequence runs on the armature itself and so ends with it, which keeps the captured
        // pointer valid. The tag lets the next playOn cancel it before it fires.
        auto* followUp = engine::Sequence::create(
            engine::DelayTime::create(SORRY_FOLLOW_UP_DELAY),
            engine::CallFunc::create([armature] { play(armature, SORRY_FOLLOW_UP); }), nullptr);
        followUp->setTag(DELAYED_ANIMATION_TAG);
        armature->runAction(followUp);
    }
}

void Person::playLastFrameOn(engine::armature::Armature* armature, const Kind& kind, Action action) {
    playOn(armature, kind, action);
    auto* animation = armature->getAnimation();
    // Frames count from 0, so a movement of 60 frames is entered at frame 59. playOn has to run
    // first, since the duration is that of the movement it started.
    animation->gotoAndPlay(animation->getRawDuration() - 1);
}

bool Person::isFacingLeftOf(const engine::armature::Armature* armature, const Kind& kind) {
    const bool mirrored = armature->getScaleX() < 0.0f;
    // The two kinds may be drawn facing opposite ways, so the same scale can mean left for one and
    // right for the other.
    return kind.facesLeftWhenMirrored ? mirrored : armature->getScaleX() > 0.0f;
}

void Person::setFaceLeftOf(engine::armature::Armature* armature, const Kind& kind, bool left) {
    if (isFacingLeftOf(armature, kind) != left) {
        // Only the sign changes, so the size of the armature is kept, and asking for the side it
        // already faces does nothing.
        armature->setScaleX(-armature->getScaleX());
    }
}

void Person::play(engine::armature::Armature* armature, const std::string& animationName) {
    if (armature == nullptr || animationName.empty() ||
        !armature->getAnimation()->hasMovement(animationName)) {
        return;
    }
    armature->getAnimation()->play(animationName);
}

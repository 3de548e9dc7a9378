/*
 * Keeps a room's flower pots, whose kind and withered state live in UserDefault and so outlast the
 * room object. On entry, initFlower builds the flowers, restores each pot from those settings and,
 * unless today's check is already recorded, starts a repeating timer. From NOON_HOUR on, that
 * timer lets pots wither at random, records the day and stops itself. A withered pot carries a
 * button; tapping it leads to waterFlower, which picks a new kind, clears the stored state,
 * reports the watering and takes the button away.
 */
#include "rooms/Balcony.h"

#include "bridge/channel/StageMessageHandler.h"
#include "rooms/BalconyPropManager.h"
#include "rooms/RoomGround.h"
#include "rooms/components/RoomComponent.h"

#include <engine/Clock.h>
#include <engine/FileUtils.h>
#include <engine/Scheduler.h>
#include <engine/UserDefault.h>
#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureAnimation.h>
#include <engine/armature/ArmatureDataManager.h>
#include <engine/armature/Bone.h>
#include <engine/armature/Skin.h>
#include <engine/ui/Button.h>

#include <rapidjson/document.h>

using tivoro::RoomComponentAssets;

const std::string Balcony::FLOWER_ANIMATION_PICTURE =
    RoomComponentAssets::asset("person/balcony/WateringFlower/WateringFlower0.png");
const std::string Balcony::FLOWER_ANIMATION_PLIST =
    RoomComponentAssets::asset("person/balcony/WateringFlower/WateringFlower0.plist");
const std::string Balcony::FLOWER_ANIMATION_FILE =
    RoomComponentAssets::asset("person/balcony/WateringFlower/WateringFlower.ExportJson");
const std::string Balcony::FLOWER_FOLDER = RoomComponentAssets::asset("person/balcony/flower/");
const std::array<GridMap::Grid, Balcony::POT_COUNT> Balcony::POT_CELLS{{{1, 0}, {3, 0}, {5, 0}}};
const std::string Balcony::WATER_BUTTON_PICTURE = RoomComponentAssets::asset("default/transparent.png");
// Size and position are in the flower's own coordinates, because the button is added as a child of
// the flower.
const engine::Size Balcony::WATER_BUTTON_SIZE{200.0f, 120.0f};
const engine::Vec2 Balcony::WATER_BUTTON_POSITION{50.0f, 200.0f};

Balcony* Balcony::create() {
    return createRoom<Balcony>();
}

Balcony::Balcony() : RoomModule(balconyTraits()) {}

Balcony::~Balcony() {
    // The timer's callback captures this, so it must not outlive the room.
    unschedule(FLOWER_TIMER_KEY);
}

void Balcony::initRoom() {
    initFlower();
}

std::string Balcony::potKey(const char* key, int pot) {
    return key + std::to_string(pot);
}

// Gives -1 for a pot with no stored kind; setFlowerType takes that as a request to draw one.
int Balcony::getStoredKind(int pot) {
    return engine::UserDefault::getInstance()->getIntegerForKey(potKey(FLOWER_TYPE_KEY, pot), -1);
}

bool Balcony::isStoredWithered(int pot) {
    return engine::UserDefault::getInstance()->getBoolForKey(potKey(IS_FLOWER_WITHERED_KEY, pot), false);
}

// Null for an index out of range or a pot not yet built, so callers check the result before using
// it.
engine::armature::Armature* Balcony::getFlower(int pot) const {
    return pot >= 0 && pot < POT_COUNT ? mFlowers[static_cast<size_t>(pot)].get() : nullptr;
}

// Without a ground every cell gives the same default point, so the pots would all land on one
// spot.
engine::Vec2 Balcony::cellPoint(const GridMap::Grid& cell) const {
    RoomGround* ground = getGround();
    return ground != nullptr ? ground->gridToPoint(cell) : engine::Vec2();
}

void Balcony::playOnPot(int pot, const char* movement) {
    if (engine::armature::Armature* flower = getFlower(pot)) {
        flower->getAnimation()->play(movement);
    }
}

void Balcony::initFlower() {
    auto* cache = engine::armature::ArmatureDataManager::getInstance();
    cache->addArmatureFileInfo(FLOWER_ANIMATION_PICTURE, FLOWER_ANIMATION_PLIST, FLOWER_ANIMATION_FILE);
    // Just below the floor, so that the persons walk in front of the pots.
    const int zOrder = getTraits().groundZOrder - 1;
    for (int pot = 0; pot < POT_COUNT; ++pot) {
        engine::armature::Armature* flower = engine::armature::Armature::create(FLOWER_ANIMATION);
        // Must be filled before the loops below, since setFlowerType and playOnPot reach the
        // flower through getFlower.
        mFlowers[static_cast<size_t>(pot)] = flower;
        flower->getAnimation()->play(MOVEMENT_BLOOMED);
        flower->setPosition(cellPoint(POT_CELLS[static_cast<size_t>(pot)]));
        addChild(flower, zOrder);
    }
    cache->removeArmatureFileInfo(FLOWER_ANIMATION_FILE);
    for (int pot = 0; pot < POT_COUNT; ++pot) {
        setFlowerType(pot, getStoredKind(pot));
    }

    auto* settings = engine::UserDefault::getInstance();
    const int today = engine::Clock::get().localNow().day;
    // Both the day and the flag must match: with day 14 stored and today 15, the pots are due a
    // check even if the flag is still true.
    const bool checkedToday = settings->getIntegerForKey(LAST_FLOWER_WITHER_DAY, -1) == today &&
                              settings->getBoolForKey(HAS_FLOWER_WITHERED_TODAY);
    // A pot that withered on an earlier day and was not watered is still withered, and tappable.
    for (int pot = 0; pot < POT_COUNT; ++pot) {
        if (isStoredWithered(pot)) {
            // Called here to put the water button back. It also starts the withering movement, so
            // the withered one has to be played after it to take its place.
            timeForFlowerToWither(pot);
            playOnPot(pot, MOVEMENT_WITHERED);
        } else {
            playOnPot(pot, MOVEMENT_BLOOMED);
        }
    }
    if (!checkedToday) {
        settings->setBoolForKey(HAS_FLOWER_WITHERED_TODAY, false);
        schedule([this](float elapsed) { timeForFlower(elapsed); }, CHECK_INTERVAL_SECONDS,
                 engine::Scheduler::REPEAT_FOREVER, FIRST_CHECK_DELAY_SECONDS, FLOWER_TIMER_KEY);
    }
}

// A kind outside 0 to KIND_COUNT - 1 is replaced by a random one, which is stored at once so that
// the pot looks the same next time. A valid kind is shown but not stored here.
void Balcony::setFlowerType(int pot, int kind) {
    if (kind < 0 || kind >= KIND_COUNT) {
        kind = static_cast<int>(engine::Random::next() % KIND_COUNT);
        engine::UserDefault::getInstance()->setIntegerForKey(potKey(FLOWER_TYPE_KEY, pot), kind);
    }
    engine::armature::Armature* flower = getFlower(pot);
    engine::armature::Bone* bone = flower != nullptr ? flower->getBone(FLOWER_BONE) : nullptr;
    if (bone == nullptr) {
        return;
    }
    const auto* files = engine::FileUtils::getInstance();
    for (size_t display = 0; display < FLOWER_PICTURES.size(); ++display) {
        const std::string picture =
            FLOWER_FOLDER + KIND_FOLDERS[static_cast<size_t>(kind)] + FLOWER_PICTURES[display];
        // A missing picture leaves that display as it was.
        if (files->isFileExist(picture)) {
            bone->addDisplay(engine::armature::Skin::create(picture), static_cast<int>(display));
        }
    }
}

void Balcony::timeForFlower(float) {
    const engine::LocalTime now = engine::Clock::get().localNow();
    // Returning without unscheduling keeps the timer running, so the check is tried again at the
    // next interval.
    if (now.hour < NOON_HOUR) {
        return;
    }
    for (int pot = 0; pot < POT_COUNT; ++pot) {
        // A pot still withered from an earlier day stays as it is.
        if (engine::Random::next() % WITHER_ODDS == 0 && !isStoredWithered(pot)) {
            timeForFlowerToWither(pot);
        }
    }
    auto* settings = engine::UserDefault::getInstance();
    // Recorded even when no pot withered: the pots get one draw a day, not one per timer tick.
    settings->setIntegerForKey(LAST_FLOWER_WITHER_DAY, now.day);
    settings->setBoolForKey(HAS_FLOWER_WITHERED_TODAY, true);
    unschedule(FLOWER_TIMER_KEY);
}

// Serves both a fresh withering and the restoring of a stored one. The button is added only if
// absent, so a repeated call does not stack a second one on the pot.
void Balcony::timeForFlowerToWither(int pot) {
    engine::armature::Armature* flower = getFlower(pot);
    if (flower == nullptr) {
        return;
    }
    flower->getAnimation()->play(MOVEMENT_WITHER);
    if (flower->getChildByName(WATER_BUTTON_NAME) == nullptr) {
        auto* button = engine::ui::Button::create(WATER_BUTTON_PICTURE);
        const engine::Size picture = button->getContentSize();
        // Guards the division when the picture has no size. A 50 by 40 picture would be scaled by
        // 4 and 3 to fill 200 by 120.
        if (picture.width > 0.0f && picture.height > 0.0f) {
            button->setScale(WATER_BUTTON_SIZE.width / picture.width,
                             WATER_BUTTON_SIZE.height / picture.height);
        }
        button->setPosition(WATER_BUTTON_POSITION);
        button->addClickEventListener([this, pot](engine::Ref*) { waterFlower(pot); });
        flower->addChild(button, WATER_BUTTON_Z_ORDER, WATER_BUTTON_NAME);
    }
    engine::UserDefault::getInstance()->setBoolForKey(potKey(IS_FLOWER_WITHERED_KEY, pot), true);
}

void Balcony::waterFlower(int pot) {
    const int kind = static_cast<int>(engine::Random::next() % WATERED_KIND_COUNT);
    setFlowerType(pot, kind);
    auto* settings = engine::UserDefault::getInstance();
    // Needed because setFlowerType stores only the kinds it draws itself.
    settings->setIntegerForKey(potKey(FLOWER_TYPE_KEY, pot), kind);
    // Makes the pot eligible to wither again: one watered in the morning, before the day's check,
    // can still be drawn that same day.
    settings->setBoolForKey(potKey(IS_FLOWER_WITHERED_KEY, pot), false);

    // The same report as a prop picked up from the floor.
    rapidjson::Document content(rapidjson::kObjectType);
    // StringRef keeps a pointer instead of copying, so these strings must outlive the document.
    content.AddMember(rapidjson::StringRef(StageMessageHandler::OPERATION),
                      rapidjson::StringRef(BalconyPropManager::OPERATION_PICKUP_TREASURE),
                      content.GetAllocator());
    content.AddMember(rapidjson::StringRef(BalconyPropManager::TREASURE),
                      rapidjson::StringRef(TREASURE_WATER_FLOWER), content.GetAllocator());
    StageMessageHandler::getInstance()->sendMessage(MODULE_NAME, content);

    playOnPot(pot, MOVEMENT_WATER);
    if (engine::armature::Armature* flower = getFlower(pot)) {
        // Ends the tapping, so one withering is reported once; the next withering finds no button
        // and adds a new one.
        flower->removeChildByName(WATER_BUTTON_NAME);
    }
}

/*
 * Scatters props from a plist over the town's tile map and handles taps on them. createProps()
 * holds each entry against today's stored count, rolls its chance and lets createProp() place a
 * crab or a picture button. A tap goes through pickUp(), which raises the count and messages the
 * host, so the daily limit counts props picked up, not props shown. The counts live in UserDefault
 * as a date and a number per prop name, and the number means something only together with its
 * date. The tap handlers hold this, so the manager must outlive the props it made.
 */
#include "community/PropManager.h"

#include "bridge/channel/StageMessageHandler.h"
#include "common/AssetPath.h"
#include "community/CommunityFiles.h"
#include "community/CommunityGridMap.h"
#include "community/Crab.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Clock.h>
#include <engine/FileUtils.h>
#include <engine/Plist.h>
#include <engine/TMXTiledMap.h>
#include <engine/UserDefault.h>
#include <engine/ui/Button.h>

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdio>

PropManager::PropManager(engine::TMXTiledMap* tileMap, GridMap* gridMap, CoordinateGridConvertor* convertor)
    : mTileMap(tileMap), mGridMap(gridMap), mConvertor(convertor) {}

// The padding keeps different days apart: month 1 day 11 ends in 0111 and month 11 day 1 in 1101,
// where both would end in 111 without it.
std::string PropManager::getCurTime() {
    const engine::LocalTime now = engine::Clock::get().localNow();
    char text[16];
    std::snprintf(text, sizeof(text), "%d%02d%02d", now.year, now.month, now.day);
    return text;
}

GridMap::GridStatus PropManager::getGridStatusForPropName(const std::string& name) {
    for (const char* beach : {SANDCASTLE, SHELL, SEASTAR, CRAB}) {
        if (name == beach) {
            return CommunityGridMap::PROP_AREA;
        }
    }
    return GridMap::FREE;
}

// Reading also rolls the record over: a count of 3 stored under another day is reset to 0 and
// flushed. A name with no stored date is taken as today's, and its missing count reads as 0.
int PropManager::getOccurCountTodayForPropName(const std::string& name) {
    auto* store = engine::UserDefault::getInstance();
    const std::string today = getCurTime();
    const std::string day = store->getStringForKey(OCCUR_DATE_KEY + name, today);
    store->setStringForKey(OCCUR_DATE_KEY + name, today);
    if (day != today) {
        store->setIntegerForKey(OCCUR_COUNT_KEY + name, 0);
        store->flush();
        return 0;
    }
    return store->getIntegerForKey(OCCUR_COUNT_KEY + name, 0);
}

// With no stored date, or another day's, the count restarts at 1 instead of adding to an old
// number; on the same day 2 becomes 3.
void PropManager::addOccurCountTodayForPropName(const std::string& name) {
    auto* store = engine::UserDefault::getInstance();
    const std::string today = getCurTime();
    if (store->getStringForKey(OCCUR_DATE_KEY + name) != today) {
        store->setIntegerForKey(OCCUR_COUNT_KEY + name, 1);
        store->setStringForKey(OCCUR_DATE_KEY + name, today);
    } else {
        store->setIntegerForKey(OCCUR_COUNT_KEY + name,
                                store->getIntegerForKey(OCCUR_COUNT_KEY + name, 0) + 1);
    }
    store->flush();
}

GridMap::Grid PropManager::getRandomFreeGrid(GridMap::GridStatus status, const GridMap::Grid& fallback) {
    // An empty grid has to leave here, since the draws below take a remainder by width and height.
    if (mGridMap == nullptr || mGridMap->getWidth() <= 0 || mGridMap->getHeight() <= 0) {
        return fallback;
    }
    const long width = mGridMap->getWidth();
    const long height = mGridMap->getHeight();
    // Random draws come first because they spread props evenly over the matching cells, while the
    // scan below always yields the first match in row order. If one cell in a hundred matches, all
    // 1024 draws miss only about 3 times in 100,000.
    for (int i = 0; i < RANDOM_DRAWS; ++i) {
        const GridMap::Grid cell(static_cast<int>(engine::Random::next() % width),
                                 static_cast<int>(engine::Random::next() % height));
        if (mGridMap->validGrid(cell) && mGridMap->getGridStatus(cell) == status) {
            return cell;
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (mGridMap->getGridStatus(GridMap::Grid(x, y)) == status) {
                return GridMap::Grid(x, y);
            }
        }
    }
    return fallback;
}

std::vector<engine::Node*> PropManager::createProps() {
    std::vector<engine::Node*> props;
    engine::Value list;
    const std::string text =
        engine::FileUtils::getInstance()->getStringFromFile(CommunityFiles::asset(PROP_LIST));
    // createProp() adds to the tile map without a test of its own, so this check must stay ahead
    // of it. The list's type is looked at only after parse() has filled it.
    if (mTileMap == nullptr || text.empty() || !engine::Plist::parse(text, list) ||
        list.getType() != engine::Value::Type::VECTOR) {
        return props;
    }
    for (const engine::Value& entry : list.asValueVector()) {
        if (entry.getType() != engine::Value::Type::MAP) {
            continue;
        }
        const engine::ValueMap& fields = entry.asValueMap();
        // A missing key gives a default Value instead of a failed lookup.
        const auto field = [&fields](const char* key) {
            const auto found = fields.find(key);
            return found != fields.end() ? found->second : engine::Value();
        };
        const std::string name = field(NAME).asString();
        // The name becomes part of a picture path and of the store keys, so a rejected one is
        // skipped before either is touched.
        if (!AssetPath::isSafePart(name)) {
            continue;
        }
        const int maxOneDay = field(MAX_COUNT_ONE_DAY).asInt();
        const int today = getOccurCountTodayForPropName(name);
        if (today >= maxOneDay) {
            continue;
        }
        // The smallest bound wins: 5 a day with 3 picked up, 4 at once and the cap of 64 give
        // min(2, 4, 64) = 2 draws. A zero or negative value from the file leaves the loop unrun.
        const int draws = std::min({maxOneDay - today, field(MAX_COUNT_ONCE).asInt(), MAX_DRAWS});
        const double probability = field(PROBABILITY).asDouble();
        for (int i = 0; i < draws; ++i) {
            // In double: a float would round draws near 2^31 up to 1.
            const double r = static_cast<double>(engine::Random::next()) * RANDOM_SCALE;
            // A probability of 0.25 keeps about a quarter of the draws. With >= a probability of 0
            // rejects even r = 0, and since r stays below 1, a probability of 1 keeps every draw.
            if (r >= probability) {
                continue;
            }
            if (engine::Node* prop = createProp(name)) {
                props.push_back(prop);
            }
        }
    }
    return props;
}

// Every prop is placed by the grid status its name calls for; without a convertor it goes to the
// origin. Null comes back when the crab can't be created, and createProps() leaves it out of its
// result.
engine::Node* PropManager::createProp(const std::string& name) {
    const engine::Vec2 place =
        mConvertor != nullptr ? mConvertor->gridToPoint(getRandomFreeGrid(getGridStatusForPropName(name)))
                              : engine::Vec2();
    if (name == CRAB) {
        Crab* crab = Crab::create();
        if (crab == nullptr) {
            return nullptr;
        }
        mTileMap->addChild(crab);
        crab->setName(name);
        crab->setup(mGridMap, mConvertor);
        crab->setAnchorPoint({0.0f, 0.0f});
        crab->setPosition(place);
        crab->setClickedCallback([this, name](Crab* tapped) {
            tapped->setClickedCallback(nullptr);
            pickUp(name);
            tapped->removeFromParent();
        });
        return crab;
    }
    auto* button = engine::ui::Button::create(
        CommunityFiles::asset(std::string(PICTURE_FOLDER) + name + PICTURE_SUFFIX));
    button->setAnchorPoint({0.0f, 0.0f});
    button->setName(name);
    button->setPosition(place);
    mTileMap->addChild(button);
    button->addClickEventListener([this, button, name](engine::Ref*) {
        // A second tap while the castle finishes must not count again.
        button->addClickEventListener(nullptr);
        pickUp(name);
        handleClickedProp(button);
    });
    return button;
}

void PropManager::pickUp(const std::string& name) {
    addOccurCountTodayForPropName(name);
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    // StringRef keeps only a pointer, which suits constants that live as long as the program; the
    // prop's name is copied through the allocator so that the document owns its text.
    content.AddMember(rapidjson::StringRef(StageMessageHandler::OPERATION),
                      rapidjson::StringRef(OPERATION_PICKUP_TREASURE), allocator);
    content.AddMember(rapidjson::StringRef(TREASURE), rapidjson::Value(name.c_str(), allocator), allocator);
    StageMessageHandler::getInstance()->sendMessage(MODULE_NAME, content);
}

// A sandcastle shows its finished picture for 0.3 seconds and is then removed by its own action,
// so the caller must not remove it as well. Other props go at once.
void PropManager::handleClickedProp(engine::ui::Button* button) {
    if (button == nullptr) {
        return;
    }
    if (button->getName() == SANDCASTLE) {
        button->loadTextureNormal(CommunityFiles::asset(SANDCASTLE_FINISH));
        button->runAction(engine::Sequence::create(engine::DelayTime::create(SANDCASTLE_SECONDS),
                                                   engine::RemoveSelf::create()));
        return;
    }
    button->removeFromParent();
}

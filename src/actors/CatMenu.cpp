/*
 * Builds the pet's menu from fixed button entries and turns a tap into a request. openMenu picks
 * the entries by the pet's status, addButton draws each one by the pet's level, and tapButton
 * closes the menu and then sends an action, a status or an unlock notice. Entries live in static
 * storage because the click listeners keep pointers to them. The level is read both when a button
 * is drawn and when it is tapped.
 */
#include "actors/CatMenu.h"

#include "actors/CatManager.h"
#include "actors/FigureResourceManager.h"
#include "actors/MenuList.h"
#include "actors/RoleManager.h"
#include "bridge/channel/StageMessageHandler.h"
#include "common/ConfigFile.h"

#include <engine/Create.h>
#include <engine/FileUtils.h>
#include <engine/Log.h>
#include <engine/ui/Button.h>

#include <array>
#include <cmath>
#include <limits>

// One button of the menu: an action to ask for, or a status to send (action NONE).
struct CatMenu::ButtonEntry {
    // File names inside the menu folder; an empty name means the button has no such picture.
    const char* normal;
    const char* greyed;
    engine::Vec2 position;
    // The lowest pet level at which a tap is carried out instead of answered with an unlock
    // notice.
    int32_t unlockLevel;
    // Affects the look only: when false the button stays bright at any level, while tapButton
    // still checks unlockLevel.
    bool greyable;
    // NONE makes tapButton use the status field instead.
    Cat::Action action;
    CatStatus::Status status;
    // The unlock notice's name of a status button.
    const char* noticeName;
};

namespace {

using Entry = CatMenu::ButtonEntry;

// The walk button must stay last, because openMenu swaps the last entry for stopWalking() while
// the pet follows me.
const std::array<Entry, 8>& fullMenu() {
    static const std::array<Entry, 8> entries = {{
        {"catFeed_enabled.png", "", {-170, 152}, 1, false, Cat::FEED, CatStatus::NONE, ""},
        {"catPestle_enabled.png",
         "catPestle_disabled.png",
         {0, 110},
         2,
         true,
         Cat::JUMP_BACK,
         CatStatus::NONE,
         ""},
        {"catTouch_enabled.png",
         "catTouch_disabled.png",
         {-170, 26},
         4,
         true,
         Cat::TOUCH,
         CatStatus::NONE,
         ""},
        {"catPlay_enabled.png",
         "catPlay_disabled.png",
         {-82, -110},
         10,
         true,
         Cat::PLAY,
         CatStatus::NONE,
         ""},
        {"catCarry_enabled.png",
         "catCarry_disabled.png",
         {170, 26},
         8,
         true,
         Cat::NONE,
         CatStatus::CARRIED_BY_ME,
         "carry"},
        {"catGeocache_enabled.png",
         "catGeocache_disabled.png",
         {92, -110},
         11,
         true,
         Cat::NONE,
         CatStatus::GEOCACHE,
         "geocache"},
        {"catPK_enabled.png", "catPK_disabled.png", {0, 0}, 5, true, Cat::PK, CatStatus::NONE, ""},
        {"walkTheCat_enabled.png",
         "walkTheCat_disabled.png",
         {170, 152},
         2,
         true,
         Cat::NONE,
         CatStatus::FOLLOW_ME,
         "free"},
    }};
    return entries;
}

// Has the same position as the walk entry it replaces, so the button seems to change in place.
const Entry& stopWalking() {
    static const Entry entry = {"stockingTheCat_enabled.png",
                                "stockingTheCat_disabled.png",
                                {170, 152},
                                2,
                                false,
                                Cat::NONE,
                                CatStatus::FREE,
                                "free"};
    return entry;
}

const Entry& endGeocache() {
    // Level 0 lies below the lowest pet level, so ending the hunt is always unlocked.
    static const Entry entry = {
        "catEndGeocache_enabled.png", "", {0, 35}, 0, false, Cat::NONE, CatStatus::FREE, ""};
    return entry;
}

std::string buttonFile(const char* name) {
    // An empty name must stay empty; with the prefix it would become the path of the folder
    // itself.
    return *name == '\0' ? std::string()
                         : std::string(FigureResourceManager::ASSET_PREFIX) + CatMenu::MENU_FOLDER + name;
}

} // namespace

CatMenu* CatMenu::create() {
    return engine::create<CatMenu>();
}

bool CatMenu::hasMoved(const engine::Vec2& from, const engine::Vec2& to) const {
    // Epsilon is about 0.00000012, finer than the spacing of float values near 100, so at such
    // coordinates any difference counts as a move.
    const float epsilon = std::numeric_limits<float>::epsilon();
    return std::fabs(to.x - from.x) >= epsilon || std::fabs(to.y - from.y) >= epsilon;
}

engine::Vec2 CatMenu::getCatPoint() {
    // Peeking keeps a mere position query from creating the manager and its pet.
    const CatManager* manager = CatManager::peekInstance();
    const Cat* cat = manager == nullptr ? nullptr : manager->getCat();
    return cat == nullptr ? engine::Vec2(0, 0) : cat->getPosition();
}

int32_t CatMenu::getCatLevel() {
    const CatManager* manager = CatManager::peekInstance();
    const Cat* cat = manager == nullptr ? nullptr : manager->getCat();
    // Without a pet the lowest level applies, so entries that unlock at 2 or higher count as
    // locked.
    return cat == nullptr ? Cat::MIN_LEVEL : cat->getLevel();
}

void CatMenu::closeMenu() {
    hideList();
}

void CatMenu::openMenu(CatStatus::Status status, const engine::Vec2& point) {
    // During a treasure hunt the menu offers nothing but the button that ends it.
    if (status == CatStatus::GEOCACHE) {
        openEndMenu(point);
        return;
    }
    openCloudBeside(point, RIGHT_CLOUD, LEFT_CLOUD, 200, -250, 350);
    const auto& entries = fullMenu();
    // Adds the first seven of the eight entries; the last place goes to either the walk or the
    // stop button below.
    for (size_t index = 0; index + 1 < entries.size(); ++index) {
        addButton(entries[index]);
    }
    addButton(status == CatStatus::FOLLOW_ME ? stopWalking() : entries.back());
}

void CatMenu::openEndMenu(const engine::Vec2& point) {
    openCloudBeside(point, RIGHT_END_CLOUD, LEFT_END_CLOUD, 100, -125, 280);
    addButton(endGeocache());
}

void CatMenu::addButton(const ButtonEntry& entry) {
    auto* button = engine::ui::Button::create(buttonFile(entry.normal), "", buttonFile(entry.greyed));
    // At level 4 touch (4) is bright and PK (5) is greyed, while feed is bright at any level
    // because it is not greyable.
    button->setBright(!entry.greyable || getCatLevel() >= entry.unlockLevel);
    button->setPosition(entry.position);
    // The listener keeps this pointer for later taps, so an entry must not be a local or temporary
    // object.
    const ButtonEntry* tapped = &entry;
    button->addClickEventListener([this, tapped](engine::Ref*) { tapButton(*tapped); });
    getMenuList()->addActionButton(button);
}

void CatMenu::tapButton(const ButtonEntry& entry) {
    // The entry stays valid after the list is hidden, since it refers to static data and not to
    // the button.
    closeMenu();
    // Read again here because the level may have changed since the button was drawn.
    const bool unlocked = getCatLevel() >= entry.unlockLevel;
    if (entry.action != Cat::NONE) {
        if (unlocked) {
            CatManager::getInstance()->sendActionMessage(entry.action);
        } else {
            sendUnlockNotice(Cat::parseActionToProtocolName(entry.action), entry.unlockLevel);
        }
        return;
    }
    if (unlocked) {
        // A status button goes through RoleManager, with the default place and 0 seconds, unlike
        // an action, which CatManager sends.
        RoleManager::getInstance()->sendCatStatusMessage(
            CatStatus(entry.status, CatStatus::CatDefaultTagLoc, 0));
    } else {
        sendUnlockNotice(entry.noticeName, entry.unlockLevel);
    }
}

void CatMenu::sendUnlockNotice(const std::string& name, int32_t level) {
    const std::string displayName = std::string(FigureResourceManager::ASSET_PREFIX) + CONFIG_FILE;
    const std::string fileName = engine::FileUtils::getInstance()->fullPathForFilename(displayName);
    rapidjson::Document texts;
    std::string text;
    // The order matters: rapidjson's operator[] requires an existing member and GetString requires
    // a string, so both are checked first.
    if (ConfigFile::readObject(fileName, displayName, texts) && texts.HasMember(name.c_str()) &&
        texts[name.c_str()].IsString()) {
        text = texts[name.c_str()].GetString();
    } else {
        engine::log(MISSING_TEXT_LOG, name.c_str(), displayName.c_str());
        // The raw name stands in for the missing text, so the notice is still sent.
        text = name;
    }
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    const std::string levelText = std::to_string(level);
    // StringRef stores only the pointer, which suits these constants. The level and the text are
    // locals, so they are copied through the allocator.
    content.AddMember(rapidjson::StringRef(StageMessageHandler::OPERATION),
                      rapidjson::StringRef(OPERATION_SHOW_UNLOCK_ACTION), allocator);
    content.AddMember(rapidjson::StringRef(UNLOCK_LEVEL), rapidjson::Value(levelText.c_str(), allocator),
                      allocator);
    content.AddMember(rapidjson::StringRef(ACTION), rapidjson::Value(text.c_str(), allocator), allocator);
    StageMessageHandler::getInstance()->sendMessage(CatManager::MODULE_NAME, content);
}

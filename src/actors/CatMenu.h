#pragma once

#include "actors/ActorMenu.h"
#include "actors/Cat.h"
#include "actors/CatStatus.h"

#include <engine/Geometry.h>

#include <string>

// The cloud menu of pet actions beside the pet: feed, pestle, touch, play, carry, treasure hunt, pet fight
// and walk (or stop walking). Buttons the pet's level has not unlocked are greyed but stay tappable; a
// tap asks the host for the action or sends a new pet status, or, below the unlock level, sends an unlock
// notice. Closes itself as soon as the pet moves. Reads the pet manager's pet without creating the
// manager. Frame thread only.
class CatMenu : public ActorMenu {
public:
    static constexpr float DEFAULT_BUBBLE_REFERENCE_LINE_X = DEFAULT_REFERENCE_LINE_X;
    static constexpr const char* MENU_FOLDER = "person/catMenu/";
    static constexpr const char* CONFIG_FILE = "config/catMenu.json";
    static constexpr const char* OPERATION_SHOW_UNLOCK_ACTION = "showUnlockAction";
    static constexpr const char* UNLOCK_LEVEL = "UNLOCK_LEVEL";
    static constexpr const char* ACTION = "ACTION";
    static constexpr const char* MISSING_TEXT_LOG = "CatMenu: no text for \"%s\" in %s, the name is shown";

    static CatMenu* create();
    CatMenu() : ActorMenu(DEFAULT_BUBBLE_REFERENCE_LINE_X) {}

    // Opens the full menu at the point (in the pet's parent space); a treasure hunt opens the end menu.
    void openMenu(CatStatus::Status status, const engine::Vec2& point);
    // The single button that ends a running treasure hunt.
    void openEndMenu(const engine::Vec2& point);
    void closeMenu();

    // One button of the menu, from the button table.
    struct ButtonEntry;

protected:
    engine::Vec2 getActorPoint() const override { return getCatPoint(); }
    // A move of less than the float epsilon along both axes keeps the menu open.
    bool hasMoved(const engine::Vec2& from, const engine::Vec2& to) const override;

private:
    // The pet's position in its parent; (0, 0) without a pet.
    static engine::Vec2 getCatPoint();
    // The pet's level; the lowest level without a pet.
    static int32_t getCatLevel();
    void addButton(const ButtonEntry& entry);
    void tapButton(const ButtonEntry& entry);
    static void sendUnlockNotice(const std::string& name, int32_t level);
};

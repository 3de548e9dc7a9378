#pragma once

#include "actors/ActorMenu.h"
#include "actors/Person.h"

#include <engine/Geometry.h>

#include <functional>
#include <string>
#include <vector>

// The cloud menu beside one avatar: my moods and poses, the couple actions for my partner, a single end,
// wake-up or get-up button. A chosen entry asks the host for my new status or for an action (or goes to
// the action callback when one is set), then the menu closes; it also closes as soon as its avatar moves.
// Placed at the avatar's position in the avatar's parent. Frame thread only.
class PersonMenu : public ActorMenu {
public:
    using ActionCallback = std::function<void(Person::Action)>;

    static constexpr const char* MENU_FOLDER = "person/menu/";
    static constexpr const char* BOY_END_BUTTON = "boyEndButton.png";
    static constexpr const char* GIRL_END_BUTTON = "girlEndButton.png";
    static constexpr const char* BOY_WAKE_BUTTON = "boyWakeButton.png";
    static constexpr const char* GIRL_WAKE_BUTTON = "girlWakeButton.png";
    static constexpr const char* BOY_GETUP_BUTTON = "boyGetupButton.png";
    static constexpr const char* GIRL_GETUP_BUTTON = "girlGetupButton.png";

    static PersonMenu* create();

    virtual void showNormalMenu(const std::vector<Person::Action>& actions);
    virtual void showEndMenu();
    virtual void showWakeMenu();
    virtual void showGetupMenu();
    virtual void hideMenu();

    // The avatar is not owned and must outlive the menu or be replaced first.
    void setPerson(Person* person);
    Person* getPerson() const { return mPerson; }
    // The avatar's position in its parent; (0, 0) without an avatar.
    engine::Vec2 getPersonPoint() const;
    void setActionCallback(ActionCallback callback) { mActionCallback = std::move(callback); }

    // What every button calls.
    void memuClickedCallback(Person::Action action);
    // The button picture of an action for this menu's avatar (the boy's without one); "" when it has none.
    std::string actionToMenuImagePath(Person::Action action) const;
    // (0, 0) for a count or index outside the layouts.
    static engine::Vec2 calcNormalMenuPosition(int count, int index);

protected:
    engine::Vec2 getActorPoint() const override { return getPersonPoint(); }
    void onActorMoved() override { hideMenu(); }

private:
    bool isBoy() const;
    void addButton(const std::string& file, const engine::Vec2& position, Person::Action action);
    void showSingleButtonMenu(const std::string& boyButton, const std::string& girlButton,
                              Person::Action action);

    Person* mPerson = nullptr;
    ActionCallback mActionCallback;
};

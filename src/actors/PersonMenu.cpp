/*
 * Shows a cloud of picture buttons beside an avatar and turns a click into a request. A show
 * method first opens the list at the avatar's point, then adds buttons through addButton(), which
 * ties each one to memuClickedCallback() with its action. A click hides the list and hands the
 * action to the action callback; without a callback it goes to RoleManager as a status or to
 * PersonManager as an action. Without an avatar the menu uses the point (0, 0) and the boy's
 * pictures, so setPerson() belongs before the show methods.
 */
#include "actors/PersonMenu.h"

#include "actors/FigureResourceManager.h"
#include "actors/MenuList.h"
#include "actors/PersonManager.h"
#include "actors/PersonStatus.h"
#include "actors/RoleManager.h"

#include <engine/Create.h>
#include <engine/ui/Button.h>

#include <array>
#include <utility>

namespace {

struct MenuPictures {
    Person::Action action;
    const char* boy;
    const char* girl;
};

// An empty name means that this avatar has no picture for the action: DOG has none for a girl, CAT
// none for a boy. actionToMenuImagePath() takes the first row that matches, so a second row for
// the same action would have no effect.
const std::array<MenuPictures, 17>& menuPictures() {
    static const std::array<MenuPictures, 17> pictures = {{
        {Person::MISS, "boyMissButton.png", "girlMissButton.png"},
        {Person::SAD, "boySadButton.png", "girlSadButton.png"},
        {Person::ANGRY, "boyAngryButton.png", "girlAngryButton.png"},
        {Person::SORRY, "boySorryButton.png", "girlSorryButton.png"},
        {Person::DOG, "boyBarkButton.png", ""},
        {Person::CAT, "", "girlCatButton.png"},
        {Person::KISS, "boyKissButton.png", "girlKissButton.png"},
        {Person::TOUCH, "boyTouchButton.png", "girlTouchButton.png"},
        {Person::HURT, "boyHitButton.png", "girlHitButton.png"},
        {Person::HUG, "boyPrincessHugButton.png", "girlPrincessHugButton.png"},
        {Person::STAND_HUG, "boyStandHugButton.png", "girlStandHugButton.png"},
        {Person::WASHBOARD, "boyWashboardButton.png", ""},
        {Person::SHAMELESS, "boyShamelessButton.png", "girlShamelessButton.png"},
        {Person::BAD, "boyBadButton.png", "girlBadButton.png"},
        {Person::HAPPY, "boyHappyButton.png", "girlHappyButton.png"},
        {Person::SICK, "boySickButton.png", "girlSickButton.png"},
        {Person::HAND_IN_HAND, "boyHandInHandButton.png", "girlHandInHandButton.png"},
    }};
    return pictures;
}

// Row count - 1 holds the layout of count buttons.
const std::array<std::array<engine::Vec2, 6>, 6>& normalLayouts() {
    // The row for n buttons fills its first n slots and leaves the others at their default, so an
    // index has to be checked against the count before a slot is read.
    static const std::array<std::array<engine::Vec2, 6>, 6> layouts = {{
        {{{0, 0}}},
        {{{-90, 20}, {90, 20}}},
        {{{-120, 80}, {120, 80}, {0, -50}}},
        {{{-130, 110}, {130, 110}, {-100, -20}, {100, -20}}},
        {{{-150, 120}, {150, 120}, {-100, 10}, {100, 10}, {0, -100}}},
        {{{-160, 140}, {0, 85}, {160, 140}, {-120, -10}, {120, -10}, {0, -110}}},
    }};
    return layouts;
}

} // namespace

namespace {

std::string menuFile(const std::string& name) {
    return std::string(FigureResourceManager::ASSET_PREFIX) + PersonMenu::MENU_FOLDER + name;
}

} // namespace

PersonMenu* PersonMenu::create() {
    return engine::create<PersonMenu>();
}

void PersonMenu::setPerson(Person* person) {
    // Set before followActor(), because getActorPoint() reads the avatar from this field.
    mPerson = person;
    followActor();
}

engine::Vec2 PersonMenu::getPersonPoint() const {
    return mPerson == nullptr ? engine::Vec2(0, 0) : mPerson->getPosition();
}

void PersonMenu::hideMenu() {
    hideList();
}

bool PersonMenu::isBoy() const {
    return mPerson == nullptr || mPerson->isMale();
}

void PersonMenu::addButton(const std::string& file, const engine::Vec2& position, Person::Action action) {
    auto* button = engine::ui::Button::create(file);
    // The closure keeps a bare this, so the button must not be clicked once the menu is gone. The
    // list is used below without a null check, so it must be open before addButton() is called.
    button->addClickEventListener([this, action](engine::Ref*) { memuClickedCallback(action); });
    button->setPosition(position);
    getMenuList()->addActionButton(button);
}

void PersonMenu::showNormalMenu(const std::vector<Person::Action>& actions) {
    openCloudBeside(getPersonPoint(), RIGHT_CLOUD, LEFT_CLOUD, 200, -250, 550);
    const int count = static_cast<int>(actions.size());
    for (int index = 0; index < count; ++index) {
        const Person::Action action = actions[static_cast<size_t>(index)];
        const std::string picture = actionToMenuImagePath(action);
        // An empty picture name stays empty instead of turning into a bare folder path. The button
        // is added all the same, so the others keep the positions meant for this count.
        addButton(picture.empty() ? picture : menuFile(picture), calcNormalMenuPosition(count, index),
                  action);
    }
}

void PersonMenu::showEndMenu() {
    prepareList(getPersonPoint());
    const bool leftOfLine = isLeftOfReferenceLine(getPersonPoint());
    getMenuList()->setBackgroundWithPath(cloudFile(leftOfLine ? RIGHT_END_CLOUD : LEFT_END_CLOUD));
    // A negative x scale mirrors the menu, so the offset changes sign with it. Left of the line, x
    // is 150 at a positive scale and -150 at a negative one; right of the line the two swap.
    getMenuList()->setPosition((getScaleX() > 0) == leftOfLine ? 150 : -150, 450);
    addButton(menuFile(isBoy() ? BOY_END_BUTTON : GIRL_END_BUTTON), engine::Vec2(0, 30), Person::STAND);
}

void PersonMenu::showSingleButtonMenu(const std::string& boyButton, const std::string& girlButton,
                                      Person::Action action) {
    prepareList(getPersonPoint());
    getMenuList()->setPosition(70, 200);
    getMenuList()->setBackgroundWithPath(cloudFile(RIGHT_END_CLOUD));
    addButton(menuFile(isBoy() ? boyButton : girlButton), engine::Vec2(0, 30), action);
}

void PersonMenu::showWakeMenu() {
    showSingleButtonMenu(BOY_WAKE_BUTTON, GIRL_WAKE_BUTTON, Person::WAKEUP);
}

void PersonMenu::showGetupMenu() {
    showSingleButtonMenu(BOY_GETUP_BUTTON, GIRL_GETUP_BUTTON, Person::STAND);
}

void PersonMenu::memuClickedCallback(Person::Action action) {
    // Hidden before the request goes out: the answer may rebuild or remove the menu.
    if (getMenuList() != nullptr) {
        hideList();
    }
    if (mActionCallback) {
        // The copy keeps the function alive if the call replaces the stored one or removes the
        // menu. No member is touched after the call.
        ActionCallback callback = mActionCallback;
        callback(action);
        return;
    }
    const PersonStatus::Status status = PersonStatus::personActionToStatus(action);
    // NONE also covers an action without a table row; such actions go out as an action message
    // instead of a status.
    if (status != PersonStatus::NONE) {
        RoleManager::getInstance()->sendMeStatusMessage(PersonStatus(
            status, PersonStatus::PersonDefaultTagLoc, PersonStatus::PersonDefaultActionPointIndex));
    } else {
        PersonManager::getInstance()->sendMeActionMessage(action);
    }
}

std::string PersonMenu::actionToMenuImagePath(Person::Action action) const {
    for (const MenuPictures& entry : menuPictures()) {
        if (entry.action == action) {
            return isBoy() ? entry.boy : entry.girl;
        }
    }
    return "";
}

engine::Vec2 PersonMenu::calcNormalMenuPosition(int count, int index) {
    // With count 3 and index 2 the result is slot 2 of row 2, (0, -50).
    if (count < 1 || count > 6 || index < 0 || index >= count) {
        return engine::Vec2(0, 0);
    }
    return normalLayouts()[static_cast<size_t>(count - 1)][static_cast<size_t>(index)];
}

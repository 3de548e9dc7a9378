/*
 * Builds a main button and a hidden menu of three buttons, whose taps hand a scene name to
 * RoleManager. init() creates the menu buttons once and then reuses them: the openAt methods pass
 * two pairs of picture and scene to openWith(), which shows the menu and fills the two room
 * buttons. The outdoor button keeps the listener it gets in init(). The menu listeners only set
 * the scene; hiding the menu is left to closeMenu().
 */
#include "rooms/components/Potal.h"

#include "actors/RoleManager.h"
#include "rooms/components/RoomScenes.h"

namespace tivoro {

// asset() puts the folder in front, giving "stage/default/world/potal.png".
const std::string Potal::DEFAULT_PICTURE = RoomComponentAssets::asset("default/world/potal.png");
const std::string Potal::OUTDOOR_PICTURE = RoomComponentAssets::asset("default/world/potal_outdoor.png");
const std::string Potal::LIVING_ROOM_PICTURE =
    RoomComponentAssets::asset("default/world/potal_livingroom.png");
const std::string Potal::BED_ROOM_PICTURE = RoomComponentAssets::asset("default/world/potal_bedroom.png");
const std::string Potal::BALCONY_PICTURE = RoomComponentAssets::asset("default/world/potal_balcony.png");
const engine::Vec2 Potal::POSITION{983.0f, 33.0f};
// Makes POSITION the middle of the button's lower edge instead of its centre.
const engine::Vec2 Potal::ANCHOR{0.5f, 0.0f};
const engine::Vec2 Potal::OUTDOOR_POSITION{788.0f, 108.0f};
const engine::Vec2 Potal::FIRST_DESTINATION_POSITION{829.0f, 273.0f};
const engine::Vec2 Potal::SECOND_DESTINATION_POSITION{989.0f, 333.0f};

Potal* Potal::create() {
    return createComponent<Potal>();
}

bool Potal::init() {
    if (!initWithButton(ButtonSetup(DEFAULT_PICTURE).loaded().at(POSITION).anchoredAt(ANCHOR).zoomed())) {
        return false;
    }
    mOutdoorButton = addMenuButton(OUTDOOR_POSITION, OUTDOOR_PICTURE);
    mOutdoorButton->addClickEventListener(
        [](engine::Ref*) { RoleManager::getInstance()->setMeScene(RoomScenes::SEASIDE_TOWN); });
    // Both room buttons start without picture or listener, since their targets depend on the room
    // that opens the menu.
    mFirstDestinationButton = addMenuButton(FIRST_DESTINATION_POSITION, std::string());
    mSecondDestinationButton = addMenuButton(SECOND_DESTINATION_POSITION, std::string());
    // Must follow the creation of all three buttons, because setMenuVisible() dereferences each of
    // them.
    closeMenu();
    return true;
}

engine::ui::Button* Potal::addMenuButton(const engine::Vec2& position, const std::string& picture) {
    auto* button = engine::ui::Button::create();
    applyButtonSetup(button, ButtonSetup().showing(picture).at(position).zoomed());
    addChild(button);
    return button;
}

bool Potal::isMenuOpened() const {
    // setMenuVisible() switches the three buttons together, so one of them can stand for the whole
    // menu.
    return mOutdoorButton->isVisible();
}

void Potal::closeMenu() {
    setMenuVisible(false);
}

void Potal::setMenuVisible(bool visible) {
    for (engine::ui::Button* button : {mOutdoorButton, mFirstDestinationButton, mSecondDestinationButton}) {
        button->setVisible(visible);
    }
}

void Potal::openAtLivingRoom() {
    openWith({&BED_ROOM_PICTURE, RoomScenes::BED_ROOM}, {&BALCONY_PICTURE, RoomScenes::BALCONY});
}

void Potal::openAtBedRoom() {
    openWith({&LIVING_ROOM_PICTURE, RoomScenes::LIVING_ROOM}, {&BALCONY_PICTURE, RoomScenes::BALCONY});
}

void Potal::openAtBalcony() {
    openWith({&LIVING_ROOM_PICTURE, RoomScenes::LIVING_ROOM}, {&BED_ROOM_PICTURE, RoomScenes::BED_ROOM});
}

void Potal::openWith(const Destination& first, const Destination& second) {
    setMenuVisible(true);
    showDestination(mFirstDestinationButton, first);
    showDestination(mSecondDestinationButton, second);
}

void Potal::showDestination(engine::ui::Button* button, const Destination& destination) {
    button->loadTextureNormal(*destination.picture);
    // The listener keeps its own copy of the name, so it does not depend on the Destination, a
    // temporary that ends with the openAt call.
    const std::string scene = destination.scene;
    button->addClickEventListener([scene](engine::Ref*) { RoleManager::getInstance()->setMeScene(scene); });
}

bool Potal::setClickEventListener(const ClickCallback& callback) {
    return RoomComponent::setClickEventListener([callback](ComponentButton* component) {
        engine::ui::Button* main = component->getButton();
        main->stopAllActions();
        // Stopping an action midway leaves the button at the angle reached so far, hence the
        // reset.
        main->setRotation(0);
        // An empty callback is allowed: the tap then only straightens the button.
        if (callback) {
            callback(component);
        }
    });
}

} // namespace tivoro

/*
 * Holds what the item menus share: the cloud picture, buttons wired to handlers, and the delivery
 * of a chosen status. A click runs the handler given to addButton, which in derived menus calls
 * choosePersonStatus.
 */
#include "house/BaseObjectMenu.h"

#include "actors/ActorMenu.h"
#include "actors/RoleManager.h"
#include "ui/UiAssets.h"

#include <engine/RefPtr.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>

const engine::Vec2 BaseObjectMenu::END_CLOUD_ANCHOR{0.3f, 0.1f};

bool BaseObjectMenu::init() {
    if (!engine::Node::init()) {
        return false;
    }
    // Init resets both fields to their defaults, so the map's own values have to be set after
    // creation.
    mTagLoc = PersonStatus::PersonDefaultTagLoc;
    mActionPointIndex = PersonStatus::PersonDefaultActionPointIndex;
    mBackground = engine::ui::ImageView::create();
    addChild(mBackground);
    return true;
}

void BaseObjectMenu::showMenu() {
    setVisible(true);
}

void BaseObjectMenu::hideMenu() {
    setVisible(false);
}

engine::ui::Button* BaseObjectMenu::addButton(const std::function<void()>& onClick) {
    auto* button = engine::ui::Button::create();
    // The handler is copied into the listener, so the caller's function object need not outlive
    // this call.
    button->addClickEventListener([onClick](engine::Ref*) { onClick(); });
    addChild(button);
    return button;
}

void BaseObjectMenu::showEndCloud() {
    mBackground->setAnchorPoint(END_CLOUD_ANCHOR);
    mBackground->loadTexture(assetFile(std::string(ActorMenu::CLOUD_FOLDER) + ActorMenu::RIGHT_END_CLOUD));
}

void BaseObjectMenu::choosePersonStatus(PersonStatus::Status status) {
    // The status is put together from the menu's fields before any outside code runs, so a
    // callback that changes the menu cannot alter it.
    const PersonStatus chosen(status, mTagLoc, mActionPointIndex);
    // The callback may take the menu off the map, which would release it before it hides.
    const engine::RefPtr<BaseObjectMenu> keep(this);
    if (mStatusCallback) {
        mStatusCallback(chosen);
    } else {
        RoleManager::getInstance()->sendMeStatusMessage(chosen);
    }
    hideMenu();
}

std::string BaseObjectMenu::assetFile(const std::string& relative) {
    return tivoro::UiAssets::ASSET_FOLDER + relative;
}

/*
 * Builds the common look of the lobby's dialogs and the small parts that fill them. Picture names
 * go through gui() to become full paths, and picture(), panel() and button() build on that.
 * addFrame() lays out cover, frame, title bar and close button and stores the frame and the
 * button, so getFrame() and getCloseButton() give null until it has run. A dialog goes by leaving
 * its parent, at once or through removeFromParentLater(), and once it is destroyed the callbacks
 * wrapped by whileAlive() do nothing.
 */
#include "petfight/lobby/LobbyDialog.h"

#include "petfight/data/GameManager.h"
#include "petfight/data/GameResManager.h"
#include "ui/Button.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Scale9Sprite.h>
#include <engine/Sprite.h>

namespace {

// The cap insets of the two rounded nine-slice pictures.
const engine::Rect FRAME_INSETS(144, 127, 1, 1);
const engine::Rect PANEL_INSETS(30, 30, 1, 1);

} // namespace

std::string LobbyDialog::gui(const std::string& picture) {
    return game::GameResManager::getAbsPath_gui(picture);
}

engine::Sprite* LobbyDialog::picture(const std::string& name) {
    return engine::Sprite::create(gui(name));
}

engine::Label* LobbyDialog::text(const std::string& value, float fontSize, const engine::Color3B& color) {
    auto* label = engine::Label::createWithSystemFont(value, engine::Label::DEFAULT_FONT_NAME, fontSize);
    label->setTextColor(engine::Color4B(color));
    return label;
}

engine::Scale9Sprite* LobbyDialog::panel(const engine::Size& size) {
    auto* sprite = engine::Scale9Sprite::create(PANEL_INSETS, gui(PANEL));
    sprite->setContentSize(size);
    return sprite;
}

tivoro::Button* LobbyDialog::button(const std::string& name, std::function<void()> onClick) {
    auto* made = tivoro::Button::create();
    made->loadTextureNormal(gui(name));
    // An empty function is allowed: the button is still there to be touched but a click does
    // nothing. News makes its cover that way.
    made->addClickEventListener([onClick = std::move(onClick)](engine::Ref*) {
        if (onClick) {
            onClick();
        }
    });
    return made;
}

void LobbyDialog::playButtonSound() {
    game::GameManager::getInstance()->getGameSetting().playEffectMusic(game::GameSetting::BUTTON_PRESSED);
}

// The returned function holds only a weak pointer to mAlive, whose one strong owner is the dialog,
// so destroying the dialog expires it. The bool's value is never read. An empty callback is
// accepted too.
std::function<void()> LobbyDialog::whileAlive(std::function<void()> callback) const {
    std::weak_ptr<bool> alive = mAlive;
    return [alive, callback = std::move(callback)] {
        if (!alive.expired() && callback) {
            callback();
        }
    };
}

void LobbyDialog::removeFromParentLater() {
    runAction(engine::Sequence::create(engine::DelayTime::create(REMOVE_DELAY),
                                       engine::CallFunc::create([this] { removeFromParent(); })));
}

void LobbyDialog::addFrame(const engine::Size& size, const std::string& titlePicture,
                           std::function<void()> onClose, engine::Node* parent) {
    engine::Node* host = parent != nullptr ? parent : this;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();

    auto* cover = picture(COVER);
    cover->setPosition(origin + engine::Vec2(visible.width / 2, visible.height / 2));
    const engine::Size coverSize = cover->getContentSize();
    // Width and height are stretched separately to fill the screen; a picture without a size is
    // left unscaled, as the division needs a size above 0.
    if (coverSize.width > 0 && coverSize.height > 0) {
        cover->setScale(visible.width / coverSize.width, visible.height / coverSize.height);
    }
    host->addChild(cover, -1);

    mFrame = engine::Scale9Sprite::create(FRAME_INSETS, gui(FRAME));
    mFrame->setContentSize(size);
    mFrame->setPosition(engine::Vec2(visible.width / 2, visible.height / 2 + FRAME_RAISE));
    host->addChild(mFrame);

    // The bar and the button hang on the frame's edges. A frame of 1150 x 800 on a screen of 1920
    // x 1080 has its centre at (960, 580), so top is 980 and right 1535: the bar sits at y 959,
    // the button at (1500, 945).
    const float top = mFrame->getPositionY() + size.height / 2;
    const float right = mFrame->getPositionX() + size.width / 2;
    auto* bar = picture(TITLE_BAR);
    bar->setPosition(engine::Vec2(mFrame->getPositionX(), top - TITLE_BAR_DROP));
    auto* title = picture(titlePicture);
    title->setPosition(engine::Vec2(TITLE_X, TITLE_Y));
    bar->addChild(title);
    host->addChild(bar);

    mCloseButton = button(CLOSE_BUTTON, [this, onClose = std::move(onClose)] {
        if (onClose) {
            onClose();
        } else {
            removeFromParent();
        }
    });
    mCloseButton->setName(CLOSE_BUTTON_NAME);
    mCloseButton->setPosition(engine::Vec2(right - CLOSE_INSET, top - CLOSE_INSET));
    host->addChild(mCloseButton);
}

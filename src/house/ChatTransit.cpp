/*
 * Blocks touches during the camera flight and requests the chat view through a timed sequence on
 * the cover itself. Removing the cover early therefore also cancels a request not yet sent.
 */
#include "house/ChatTransit.h"

#include "bridge/channel/HostSender.h"
#include "house/MainControlLayer.h"
#include "ui/NodeScaling.h"
#include "ui/UiAssets.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Director.h>
#include <engine/ui/Button.h>

engine::Node* ChatTransit::cover(engine::Node* parent, float seconds, const std::string& module) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    auto* button = engine::ui::Button::create(tivoro::UiAssets::TRANSPARENT);
    tivoro::scaleToSize(button, visible);
    button->setPosition(engine::Vec2(visible.width / 2.0f, visible.height / 2.0f));
    // Without zoom, a press does not change the button's size.
    button->setZoomScale(0.0f);
    button->setName(COVER_NODE_NAME);
    parent->addChild(button, COVER_Z_ORDER);
    // With 1.5 seconds, the request goes at 1.5 and the cover at 3.5. The module is captured by
    // value because the callback runs after this function has returned.
    button->runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create([module] {
                                     tivoro::sendTransitionMessage(module, MainControlLayer::VIEW_CHAT);
                                 }),
                                 engine::DelayTime::create(LINGER_SECONDS), engine::RemoveSelf::create()));
    return button;
}

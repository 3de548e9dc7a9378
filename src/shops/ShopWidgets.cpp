/*
 * Builds the widgets and host messages that the shop screens have in common, as stateless static
 * helpers. Picture helpers take paths relative to the asset folder and run them through asset(),
 * while createAsyncPreview loads its path exactly as given. The create functions return a widget
 * that the caller still has to add to a parent; addSprite and showToast attach theirs themselves.
 * The JSON helpers copy values into the document's allocator but keep member names as bare
 * pointers, so those names must outlive the document.
 */
#include "shops/ShopWidgets.h"

#include "shops/ShopTexts.h"

#include "bridge/channel/StageMessageHandler.h"
#include "ui/BubbleMessage.h"
#include "ui/UiAssets.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/RefPtr.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/TableView.h>

const engine::Vec2 ShopWidgets::TOAST_POSITION{540.0f, 1000.0f};
const engine::Color4B ShopWidgets::PINK{249, 98, 130, 255};
const engine::Color4B ShopWidgets::WHITE{255, 255, 255, 255};

std::string ShopWidgets::asset(const std::string& path) {
    return tivoro::UiAssets::ASSET_FOLDER + path;
}

// The result is still relative to the asset folder: "default/cloakRoom/back.png" becomes
// "default/cloakRoom/back_chosen.png". The last ".png" is the one replaced, and a path without it
// comes back unchanged.
std::string ShopWidgets::chosenPicture(const std::string& picture) {
    const size_t dot = picture.rfind(PNG_SUFFIX);
    return dot == std::string::npos ? picture : picture.substr(0, dot) + CHOSEN_SUFFIX + PNG_SUFFIX;
}

engine::ui::Button* ShopWidgets::createButton(const std::string& picture, const engine::Vec2& position,
                                              float zoom, const std::string& title, float titleSize) {
    auto* button = engine::ui::Button::create(asset(picture));
    button->setPosition(position);
    // A zoom of 0 also switches the press action off, so such a button gives no zoom feedback.
    button->setPressedActionEnabled(zoom > 0);
    button->setZoomScale(zoom);
    // The title size counts only together with a title, which is why its default of 0 does no harm
    // to picture-only buttons.
    if (!title.empty()) {
        button->setTitleText(title);
        button->setTitleFontSize(titleSize);
    }
    return button;
}

engine::ui::Button* ShopWidgets::createMallButton(const std::string& title, const engine::Vec2& position,
                                                  float titleSize) {
    // The disabled picture belongs to the button from the start, so a screen only has to disable
    // the button to change its look.
    auto* button = engine::ui::Button::create(asset(ShopTexts::MALL_BUTTON_NORMAL_PICTURE), "",
                                              asset(ShopTexts::MALL_BUTTON_DISABLED_PICTURE));
    button->setPressedActionEnabled(true);
    button->setZoomScale(BUTTON_ZOOM);
    button->setPosition(position);
    button->setTitleText(title);
    button->setTitleFontSize(titleSize);
    return button;
}

engine::Node* ShopWidgets::addSprite(engine::Node* parent, const std::string& picture,
                                     const engine::Vec2& position) {
    auto* sprite = engine::Sprite::create(asset(picture));
    sprite->setPosition(position);
    parent->addChild(sprite);
    return sprite;
}

engine::ui::Button* ShopWidgets::createTapArea(const engine::Size& size, const engine::Vec2& position) {
    auto* button = engine::ui::Button::create(tivoro::UiAssets::TRANSPARENT);
    // Scale-9 mode lets the transparent picture stretch to the requested size, so the tap area
    // does not depend on the picture's own dimensions.
    button->setScale9Enabled(true);
    button->setContentSize(size);
    button->setZoomScale(0);
    button->setPosition(position);
    return button;
}

void ShopWidgets::showToast(engine::Node* parent, const std::string& text, float holdSeconds) {
    // Removing the old box by name first keeps repeated refusals from stacking toasts on one
    // parent. Without a previous toast there is nothing to remove.
    parent->removeChildByName(MESSAGE_BOX_NODE_NAME);
    engine::Node* box =
        tivoro::createPetNotEnoughLevelMessageBox(text, TOAST_FONT_SIZE, tivoro::UiAssets::WHITE);
    box->setName(MESSAGE_BOX_NODE_NAME);
    box->setPosition(TOAST_POSITION);
    parent->addChild(box);
    // The zero-length first step sets the box to 1.3 times its width at once, then it shrinks to
    // normal while its height stays at 1. With a hold of 2 seconds the toast lasts 0.5 + 2 = 2.5
    // seconds. RemoveSelf must stay last, as it takes the box off its parent.
    box->runAction(engine::Sequence::create(engine::ScaleTo::create(0, TOAST_WIDE_SCALE, 1.0f),
                                            engine::ScaleTo::create(TOAST_SHRINK_SECONDS, 1.0f, 1.0f),
                                            engine::DelayTime::create(holdSeconds),
                                            engine::RemoveSelf::create()));
}

engine::ui::ImageView* ShopWidgets::createAsyncPreview(const std::string& path, float longestSide) {
    auto* image = engine::ui::ImageView::create();
    if (path.empty()) {
        return image;
    }
    // The callback captures this reference, so the view still exists when loading ends, even if
    // its screen has dropped it by then.
    engine::RefPtr<engine::ui::ImageView> held(image);
    engine::TextureCache::getInstance()->addImageAsync(path,
                                                       [held, path, longestSide](engine::Texture2D* texture) {
                                                           // A failed load leaves the view empty and unscaled;
                                                           // the caller is not told.
                                                           if (texture == nullptr) {
                                                               return;
                                                           }
                                                           held->loadTexture(path);
                                                           // Scaling has to follow loadTexture, because the
                                                           // factor is computed from the content size, which an
                                                           // empty view does not have yet.
                                                           if (longestSide > 0) {
                                                               scaleLongestSideTo(held.get(), longestSide);
                                                           }
                                                       });
    return image;
}

engine::ui::TableViewCell* ShopWidgets::emptyCell(engine::ui::TableView* table) {
    engine::ui::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        return engine::ui::TableViewCell::create();
    }
    // A reused cell still carries the widgets of the row it showed before. Only its children are
    // cleared, so anything set on the cell itself stays.
    cell->removeAllChildren();
    return cell;
}

// A node of 200 by 400 with size 100 gets scale 100 / 400 = 0.25 and appears as 50 by 100. The
// scale is set, not multiplied, so calling this again with the same size changes nothing.
void ShopWidgets::scaleLongestSideTo(engine::Node* node, float size) {
    const engine::Size content = node->getContentSize();
    const float longest = content.width > content.height ? content.width : content.height;
    // A missing picture has no size: scaling it would divide by zero.
    if (longest > 0) {
        node->setScale(size / longest);
    }
}

// The height follows by the same factor: 300 by 200 scaled to width 150 gets 0.5 and appears as
// 150 by 100.
void ShopWidgets::scaleToWidth(engine::Node* node, float width) {
    if (node->getContentSize().width > 0) {
        node->setScale(width / node->getContentSize().width);
    }
}

// The allocator must be that of the document the object ends up in, because the copied values live
// in its memory. Member names are not copied and must stay valid as long as the object is used.
void ShopWidgets::addKey(rapidjson::Value& object, const FigureKey& key, const KeyMembers& members,
                         rapidjson::Document::AllocatorType& allocator) {
    const auto add = [&](const char* name, const std::string& value) {
        object.AddMember(rapidjson::StringRef(name), rapidjson::Value(value.c_str(), allocator), allocator);
    };
    if (members.owner != nullptr) {
        add(members.owner, key.getOwner());
    }
    add(members.type, key.getType());
    add(members.id, key.getId());
}

rapidjson::Value ShopWidgets::keyArray(const std::vector<FigureKey>& keys, const KeyMembers& members,
                                       rapidjson::Document::AllocatorType& allocator) {
    rapidjson::Value array(rapidjson::kArrayType);
    for (const FigureKey& key : keys) {
        rapidjson::Value object(rapidjson::kObjectType);
        addKey(object, key, members, allocator);
        // PushBack moves the object into the array and leaves it null, so each key needs a fresh
        // object. An empty key list yields an empty array, not null.
        array.PushBack(object, allocator);
    }
    return array;
}

void ShopWidgets::sendStrings(const std::string& module,
                              std::initializer_list<std::pair<const char*, std::string>> members) {
    rapidjson::Document document(rapidjson::kObjectType);
    // Members are appended in the given order without a check for duplicates, so a name listed
    // twice would appear twice in the message.
    for (const auto& [name, value] : members) {
        document.AddMember(rapidjson::StringRef(name),
                           rapidjson::Value(value.c_str(), document.GetAllocator()), document.GetAllocator());
    }
    StageMessageHandler::getInstance()->sendMessage(module, document);
}

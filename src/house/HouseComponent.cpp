/*
 * Chooses and creates the node that shows a house item, and passes JSON attributes on to such
 * nodes. Both creation functions try the fixed types first, then the television, then a picture;
 * they differ in where the files come from, the download folder or a folder given by the caller. A
 * null result means that there is nothing to show.
 */
#include "house/HouseComponent.h"

#include "actors/FigureResourceManager.h"
#include "house/Album.h"
#include "house/Calendar.h"
#include "house/ComponentSprite.h"
#include "house/Diary.h"
#include "house/Giftbox.h"
#include "house/MissYouCommunity.h"
#include "house/Television.h"

#include <engine/FileUtils.h>
#include <engine/Sprite.h>

namespace HouseComponent {

const char* const GAME_TYPE = "game";
const char* const MONEYBOX_TYPE = "moneybox";
const char* const GAME_PICTURE = "default/house/defaultTheme/Tessaroc/game/game.png";
const char* const MONEYBOX_PICTURE = "default/house/defaultTheme/Tessaroc/moneybox/moneybox.png";
const char* const PICTURE_SUFFIX = ".png";

namespace {

// The gift box, the game and the money box look the same whichever folder the item comes from; null
// for other types.
engine::Node* createFixedComponent(const std::string& type) {
    if (type == Giftbox::TYPE) {
        return Giftbox::create();
    }
    if (type == GAME_TYPE) {
        return engine::Sprite::create(std::string(FigureResourceManager::ASSET_PREFIX) + GAME_PICTURE);
    }
    if (type == MONEYBOX_TYPE) {
        return engine::Sprite::create(std::string(FigureResourceManager::ASSET_PREFIX) + MONEYBOX_PICTURE);
    }
    return nullptr;
}

engine::Node* createTelevision(std::string folder) {
    Television* television = Television::create();
    // A failed creation is passed on as null; the folder is set only on a real television.
    if (television != nullptr) {
        television->setBackgroundArmaturePath(folder);
    }
    return television;
}

// Album, calendar and diary show the picture (or their default one); other types a plain picture, none
// without one.
engine::Node* createPictureComponent(const std::string& type, const std::string& picture) {
    ComponentSprite* component = nullptr;
    if (type == Album::TYPE) {
        component = Album::create();
    } else if (type == Calendar::TYPE) {
        component = Calendar::create();
    } else if (type == Diary::TYPE) {
        component = Diary::create();
    }
    if (component != nullptr) {
        // Set even when the path is empty, in which case the component's default picture serves.
        // Plain types have no such default and end as null below.
        component->setBackgroundPic(picture);
        return component;
    }
    return picture.empty() ? nullptr : engine::Sprite::create(picture);
}

} // namespace

std::string getDownloadedItemFolder(const HouseItem::Key& key) {
    // Ends with "/", so that a file name can follow directly: id "7" and type "lamp" give
    // ITEM_FOLDER, then "7/lamp/".
    return HouseItem::ITEM_FOLDER + key.id + "/" + key.type + "/";
}

engine::Node* createComponent(const HouseItem::Key& key) {
    // These types ignore the key's id, so they are settled before any path is built.
    if (engine::Node* fixed = createFixedComponent(key.type)) {
        return fixed;
    }
    if (key.type == HouseItem::TV_TYPE) {
        // The television takes the whole folder, not one picture.
        return createTelevision(FigureResourceManager::getInstance()->getFigureResourceDir() +
                                getDownloadedItemFolder(key));
    }
    const std::string picture = FigureResourceManager::getInstance()->constructPath(
        getDownloadedItemFolder(key) + key.type + PICTURE_SUFFIX);
    return createPictureComponent(key.type, picture);
}

engine::Node* createComponentWithFilePath(const HouseItem::Key& key, const std::string& folder) {
    if (engine::Node* fixed = createFixedComponent(key.type)) {
        return fixed;
    }
    if (key.type == HouseItem::TV_TYPE) {
        return createTelevision(folder);
    }
    if (key.type == MissYouCommunity::TYPE) {
        return MissYouCommunity::create();
    }
    auto* files = engine::FileUtils::getInstance();
    // The folder has to end with "/", as the name is joined on directly: "room/" and "lamp" give
    // "room/lamp.png".
    std::string picture = folder + key.type + PICTURE_SUFFIX;
    if (!files->isFileExist(picture)) {
        // The suffix goes after ".png", not before it. If that file is missing too, the empty path
        // asks createPictureComponent for its default, or for null.
        picture += FigureResourceManager::VARIANT_SUFFIX;
        if (!files->isFileExist(picture)) {
            picture.clear();
        }
    }
    return createPictureComponent(key.type, picture);
}

bool applyAttrsToItems(const std::vector<engine::RefPtr<HouseObject>>& objects, const std::string& type,
                       const rapidjson::Value& attrs) {
    if (!attrs.IsObject()) {
        // Attributes that are not an object leave nothing to apply, which counts as success; so
        // does finding no item of the type.
        return true;
    }
    for (const engine::RefPtr<HouseObject>& object : objects) {
        // Items shown by a plain sprite give null here and are skipped, even when their type
        // matches.
        auto* sprite = dynamic_cast<ComponentSprite*>(object->getMainSprite());
        if (object->getItemType() != type || sprite == nullptr) {
            continue;
        }
        for (const auto& member : attrs.GetObject()) {
            // The explicit length keeps a name whole even if it contains a null character.
            const std::string name(member.name.GetString(), member.name.GetStringLength());
            // Stays true for numbers, booleans, arrays and null, which are passed over:
            // {"newMessageNum": 3} changes nothing and still succeeds, while "3" as a string
            // reaches setAttr.
            bool applied = true;
            if (member.value.IsString()) {
                applied = sprite->setAttr(
                    name, std::string(member.value.GetString(), member.value.GetStringLength()));
            } else if (member.value.IsObject()) {
                applied = sprite->setAttr(name, member.value);
            }
            if (!applied) {
                // Stops at the first refusal without undoing anything: attributes set before it
                // stay, and later members and objects are not reached.
                return false;
            }
        }
    }
    return true;
}

} // namespace HouseComponent

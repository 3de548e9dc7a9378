#pragma once

#include "actors/HouseItem.h"
#include "actors/HouseObject.h"

#include <engine/RefPtr.h>

#include <rapidjson/document.h>

#include <string>
#include <vector>

namespace engine {
class Node;
}

// The nodes of placed house items that are no armatures: the components for the items that show host
// state (album, calendar, diary, gift box, television, community entrance) and plain pictures for the
// rest.
namespace HouseComponent {

extern const char* const GAME_TYPE;
extern const char* const MONEYBOX_TYPE;
extern const char* const GAME_PICTURE;
extern const char* const MONEYBOX_PICTURE;
// An item's picture is its type + this suffix in its folder.
extern const char* const PICTURE_SUFFIX;

// "house/" + id + "/" + type + "/": where a downloaded item's files lie, whatever its id.
std::string getDownloadedItemFolder(const HouseItem::Key& key);

// The node of a downloaded item (folder "house/" + id + "/" + type + "/", found through the figure
// resource manager), autoreleased; null for a plain item whose picture is found nowhere.
engine::Node* createComponent(const HouseItem::Key& key);
// The same for an item whose folder is known (the built-in default theme), ending in "/".
engine::Node* createComponentWithFilePath(const HouseItem::Key& key, const std::string& folder);

// Gives every member of attrs to the component of each placed item of the type: a string value through
// setAttr(name, text), an object value through setAttr(name, json), other values skipped. False at the
// first refusal (the rest are left out); true for attrs that are no object.
bool applyAttrsToItems(const std::vector<engine::RefPtr<HouseObject>>& objects, const std::string& type,
                       const rapidjson::Value& attrs);

} // namespace HouseComponent

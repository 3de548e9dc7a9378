/*
 * Joins a key's folder with a fixed file name to find a nest picture, and stores a key only after
 * both pictures resolve.
 */
#include "actors/CatHouse.h"

#include "actors/FigureItem.h"
#include "actors/FigureResourceManager.h"

CatHouse::CatHouse()
    : Subject("CatHouse"), mKey(FigureItem::CAT_OWNER, HOUSE_TYPE, FigureKey::TRANSPARENT_ID) {}

std::string CatHouse::resolve(const FigureKey& key, const std::string& picture) {
    const std::string folder = FigureItem::constructRelativePath(key);
    // Without this check the bare file name, such as "top.png", would be looked up on its own.
    if (folder.empty()) {
        return "";
    }
    return FigureResourceManager::getInstance()->constructPath(folder + picture);
}

void CatHouse::setValue(const FigureKey& key) {
    // Both lookups come before the assignment, so a refused key leaves the stored one untouched.
    if (resolve(key, TOP_PICTURE).empty() || resolve(key, BOTTOM_PICTURE).empty()) {
        return;
    }
    mKey = key;
}

std::string CatHouse::getTopImagePath() const {
    return constructTopImagePath(mKey);
}

std::string CatHouse::getBottomImagePath() const {
    return constructBottomImagePath(mKey);
}

std::string CatHouse::constructTopImagePath(const FigureKey& key) {
    return resolve(key, TOP_PICTURE);
}

std::string CatHouse::constructBottomImagePath(const FigureKey& key) {
    return resolve(key, BOTTOM_PICTURE);
}

/*
 * Answers taps on a sample house. For a bed, chair or bathtub the tap first meets the check of
 * what my avatar is doing, then the search for a free action point near it, and only then the
 * menu, whose choice ends in applyMyStatus. The status held by the base class steers both
 * handlers: a standing avatar walks or picks an item, a busy one gets the menu for ending what it
 * does.
 */
#include "house/mall/PreviewHouse.h"

#include "house/BaseObjectMenu.h"

#include <algorithm>
#include <array>

namespace {

// Seated, lying or in the bath: a tap on furniture offers getting up first.
constexpr std::array<PersonStatus::Status, 6> BUSY_STATUSES = {
    PersonStatus::EAT,    PersonStatus::READ, PersonStatus::SLEEP,
    PersonStatus::SHOWER, PersonStatus::WORK, PersonStatus::ENTERTAINMENT};

} // namespace

PreviewHouse* PreviewHouse::create() {
    return engine::create<PreviewHouse>();
}

void PreviewHouse::handleItemClick(HouseObject* object, const engine::Vec2& q, const engine::Vec2& m) {
    const std::string& type = object->getItemType();
    if (type != BED_TYPE && type != CHAIR_TYPE && type != BATHTUB_TYPE) {
        if (type != HouseMap::BLANKET_TYPE) {
            showExclamation(m);
        }
        handleGroundClick(m);
        return;
    }
    const PersonStatus::Status status = previewStatus();
    if (std::find(BUSY_STATUSES.begin(), BUSY_STATUSES.end(), status) != BUSY_STATUSES.end()) {
        showPreviewStatusMenu(status);
        return;
    }
    // A negative index means that no action point is free, so no menu is opened for the item.
    const int32_t index = nearestFreeActionPoint(object, q);
    if (index < 0) {
        showExclamation(m);
        return;
    }
    // The choice stays on the preview's map.
    if (BaseObjectMenu* menu = showFurnitureMenu(object, index, m)) {
        // The callback keeps a plain pointer to this preview and passes the chosen status, item
        // tag and action point on unchanged.
        menu->mStatusCallback = [this](const PersonStatus& chosen) {
            applyMyStatus(chosen.status, chosen.tagLoc, chosen.actionPointIndex);
        };
    }
}

void PreviewHouse::handleGroundClick(const engine::Vec2& m) {
    const GridMap::Grid target = groundTarget(pointToGrid(m));
    const PersonStatus::Status status = previewStatus();
    if (status == PersonStatus::STAND) {
        walkMeTo(target);
        return;
    }
    showExclamation(m);
    showPreviewStatusMenu(status);
}

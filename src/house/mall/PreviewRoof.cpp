/*
 * Answers taps on a sample roof: a free place on a swing seats my avatar at once, with no menu,
 * and a tap on the floor ends the sitting first, so that walking off takes another tap.
 */
#include "house/mall/PreviewRoof.h"

PreviewRoof* PreviewRoof::create() {
    return engine::create<PreviewRoof>();
}

void PreviewRoof::handleItemClick(HouseObject* object, const engine::Vec2& q, const engine::Vec2& m) {
    if (object->getItemType() != SWING_TYPE) {
        handleGroundClick(m);
        return;
    }
    // Sitting starts only from standing; a tap on a second swing while seated changes nothing.
    if (previewStatus() != PersonStatus::STAND) {
        return;
    }
    const int32_t index = nearestFreeActionPoint(object, q);
    if (index >= 0) {
        applyMyStatus(PersonStatus::SHAKE_LEG_SIT, object->getObjectTag(), index);
    }
}

void PreviewRoof::handleGroundClick(const engine::Vec2& m) {
    const PersonStatus::Status status = previewStatus();
    if (status == PersonStatus::SHAKE_LEG_SIT) {
        standUp();
    } else if (status == PersonStatus::STAND) {
        walkMeTo(groundTarget(pointToGrid(m)));
    } else if (mMeMenu != nullptr) {
        mMeMenu->showEndMenu();
    }
}

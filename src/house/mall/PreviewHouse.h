#pragma once

#include "house/HouseMainMap.h"
#include "house/mall/SamplePreviewMap.h"

#include <engine/Create.h>

// A sample house layout on the live house map before it is bought: my avatar walks about and uses the
// sample's beds, chairs and bathtubs through their menus; other items show the exclamation mark (blankets
// aside) and pass the tap to the floor.
class PreviewHouse : public SamplePreviewMap<HouseMainMap> {
public:
    static PreviewHouse* create();

protected:
    PreviewHouse() = default;
    friend class engine::Creation;

    void handleItemClick(HouseObject* object, const engine::Vec2& q, const engine::Vec2& m) override;
    void handleGroundClick(const engine::Vec2& m) override;
    void showMeStatusMenu(PersonStatus::Status status) override { showPreviewStatusMenu(status); }
};

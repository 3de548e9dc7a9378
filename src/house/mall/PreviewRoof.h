#pragma once

#include "house/RoofMainMap.h"
#include "house/mall/SamplePreviewMap.h"

#include <engine/Create.h>

// A sample roof layout on the live roof map before it is bought: my avatar walks about and sits on the
// sample's swings; every other item is floor.
class PreviewRoof : public SamplePreviewMap<RoofMainMap> {
public:
    static PreviewRoof* create();

protected:
    PreviewRoof() = default;
    friend class engine::Creation;

    void handleItemClick(HouseObject* object, const engine::Vec2& q, const engine::Vec2& m) override;
    void handleGroundClick(const engine::Vec2& m) override;
    void showMeStatusMenu(PersonStatus::Status status) override { showPreviewStatusMenu(status); }
};

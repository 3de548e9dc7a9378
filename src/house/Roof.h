#pragma once

#include "house/HouseModule.h"

#include <engine/Create.h>

class RoofMainMap;
class RoofMapGuide;

// The scene module "roof": the couple's roof garden, or the guide's roof steps while the guide is at
// them; during those it refuses every request.
class Roof : public HouseModule {
public:
    static constexpr const char* MODULE_NAME = "roof";
    static constexpr const char* TUTORIAL_REASON = "guide mode, mRoofMapGuide != nullptr";
    static constexpr const char* COMPONENT_WEATHER = "weather";

    // Null when init fails; autoreleased.
    static Roof* create();

    RoofMainMap* getRoofMainMap() const;
    RoofMapGuide* getRoofMapGuide() const;

private:
    friend class engine::Creation;
    Roof();

    static const Traits& traits();
};

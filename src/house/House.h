#pragma once

#include "house/HouseModule.h"

#include <engine/Create.h>

class HouseMainMap;
class HouseMapGuide;

// The scene module "house": the couple's house, or the guide's house steps while the guide is at them.
class House : public HouseModule {
public:
    static constexpr const char* MODULE_NAME = "house";
    static constexpr const char* TUTORIAL_REASON = "mHouseMapGuide != nullptr";

    // Null when init fails; autoreleased.
    static House* create();

    HouseMainMap* getHouseMainMap() const;
    HouseMapGuide* getHouseMapGuide() const;

private:
    friend class engine::Creation;
    House();

    static const Traits& traits();
};

/*
 * Describes the table in one ButtonSetup and returns its result from init, so a button that fails
 * to set up fails the component.
 */
#include "rooms/components/BedsideTable.h"

namespace tivoro {

const std::string BedsideTable::DEFAULT_PICTURE =
    RoomComponentAssets::asset("person/figure/woshi/0/bedtable/bedtable.png");
const engine::Vec2 BedsideTable::POSITION{860.0f, 690.0f};

BedsideTable* BedsideTable::create() {
    return createComponent<BedsideTable>();
}

bool BedsideTable::init() {
    return initWithButton(ButtonSetup(DEFAULT_PICTURE).at(POSITION).offUntilListener());
}

} // namespace tivoro

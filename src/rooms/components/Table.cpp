/*
 * Creates an empty, disabled button whose z-order of 2 ranks it only among this component's own
 * children, not among the room's.
 */
#include "rooms/components/Table.h"

namespace tivoro {

const std::string Table::DEFAULT_PICTURE = RoomComponentAssets::asset("person/figure/keting/0/desk/desk.png");
const engine::Vec2 Table::POSITION{540.0f, 769.0f};
const int Table::BUTTON_Z = 2;

Table* Table::create() {
    return createComponent<Table>();
}

bool Table::init() {
    return initWithButton(ButtonSetup(DEFAULT_PICTURE).at(POSITION).offUntilListener().atZ(BUTTON_Z));
}

} // namespace tivoro

/*
 * Wraps a display node and its shadow in one node; a null display is accepted and leaves the
 * obstruction without a child.
 */
#include "community/Obstruction.h"

#include <engine/Create.h>

Obstruction* Obstruction::create(engine::Node* display, const Shadow& shadow) {
    return engine::Creation::createWith<Obstruction>(&Obstruction::init, display, shadow);
}

bool Obstruction::init(engine::Node* display, const Shadow& shadow) {
    if (!engine::Node::init()) {
        return false;
    }
    mShadow = shadow;
    mDisplay = display;
    if (display != nullptr) {
        addChild(display);
    }
    return true;
}

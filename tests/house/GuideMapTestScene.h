#pragma once

#include "LiveMapTestScene.h"

#include "rooms/ProgressSubject.h"

#include <engine/Geometry.h>

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace housetest {

// The live maps' scene over the demo asset pack, which comes before the test's own asset root, so that
// the guides show the pack's default dress with its bed, walls and texts. The guide's progress is set
// as the host sets it.
class GuideMapTestScene : public LiveMapTestScene {
protected:
    // The OK bar of a widget with one button, and the two bars of a widget with two.
    static const engine::Vec2 OK_BUTTON;
    static const engine::Vec2 FIRST_OF_TWO_BUTTONS;

    void SetUp() override;

    // Stored as "informProgress" stores it, with or without telling the observers.
    static void setProgress(ProgressSubject::Progress progress);
    static void informProgress(ProgressSubject::Progress progress);
    // The progress texts the core sent with "informProgress", in order, since the spy was last cleared.
    std::vector<std::string> sentProgress() const;
    static void tap(const engine::Vec2& point);
    static engine::Vec2 worldPositionOf(const engine::Node* node);
};

} // namespace housetest

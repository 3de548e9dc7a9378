#pragma once

#include <engine/Node.h>
#include <engine/RefPtr.h>
#include <engine/ui/ImageView.h>

#include <string>

namespace engine {
class EventListenerTouchOneByOne;
namespace ui {
class Button;
} // namespace ui
} // namespace engine

namespace tivoro {

// The body of an actor's menu: a background picture that swallows taps on its opaque pixels while the
// list is visible, plus action buttons placed relative to the list's origin (where the background is
// centred). Frame thread only.
class MenuList : public engine::Node {
public:
    static MenuList* create();
    // A new hidden list added as a child of the menu node; null when it cannot be created.
    static MenuList* createHiddenIn(engine::Node* menu);

    bool init() override;

    // Adds a new background (an older one stays among the children) and moves the touch listener to it.
    void setBackgroundWithPath(const std::string& path);
    engine::ui::ImageView* getBackgroundNode() const { return mBackgroundNode.get(); }
    const std::string& getBackgroundPath() const { return mBackgroundPath; }

    void addActionButton(engine::ui::Button* button);

    // Before a menu opens: mirrors the list when the menu node is mirrored (a scale x of 0 counts as not
    // mirrored, and reopening never flips it again), removes every child and shows the list. Answers the
    // mirror sign, 1 or -1.
    float prepareForShow(float menuScaleX);

private:
    std::string mBackgroundPath;
    // Held as well as being a child, so it stays valid after the list's children are removed; null before
    // the first background.
    engine::RefPtr<engine::ui::ImageView> mBackgroundNode;
    engine::EventListenerTouchOneByOne* mTouchListener = nullptr;
};

} // namespace tivoro

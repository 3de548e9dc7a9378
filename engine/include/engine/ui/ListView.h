#pragma once

#include <engine/RefPtr.h>
#include <engine/ui/ScrollView.h>

#include <sys/types.h>
#include <vector>

namespace engine::ui {

// A scroll view that lines its items up along its direction: top down when vertical, left to right when
// horizontal, with a margin between them, placed across by the gravity. The inner container grows to
// hold them all. Items are laid out again whenever the list changes (and by doLayout).
class ListView : public ScrollView {
public:
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };
    // Seconds scrollToItem takes.
    static constexpr float DEFAULT_SCROLL_TIME = 0.3f;

    static ListView* create();
    bool init() override;

    void pushBackCustomItem(Widget* item);
    // Appends every item (those that have a parent are skipped) and lays the list out once.
    void pushBackCustomItems(const std::vector<Widget*>& items);
    // An index past the end appends.
    void insertCustomItem(Widget* item, ssize_t index);
    void removeLastItem();
    void removeItem(ssize_t index);
    void removeAllItems();
    // Null for an index out of range.
    Widget* getItem(ssize_t index) const;
    std::vector<Widget*> getItems() const;
    // -1 when the widget is not an item.
    ssize_t getIndex(const Widget* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return mItemsMargin; }
    void setGravity(Gravity gravity);
    Gravity getGravity() const { return mGravity; }
    void setDirection(Direction direction) override;

    virtual void doLayout();
    // Scrolls until the item's leading edge (top or left) meets the view's, as far as the content allows.
    virtual void scrollToItem(ssize_t itemIndex);

    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

protected:
    friend class engine::Creation;
    ListView();
    void onSizeChanged() override;
    // Drops items that were taken out of the inner container behind the list's back.
    void forgetDetachedItems();
    // The position of the inner container that shows the item at the view's leading edge.
    Vec2 leadingPositionForItem(ssize_t index) const;

    std::vector<RefPtr<Widget>> mItems;
    float mItemsMargin = 0.0f;
    Gravity mGravity = Gravity::CENTER_HORIZONTAL;
};

} // namespace engine::ui

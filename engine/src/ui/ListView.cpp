/*
 * Implements a scroll view that arranges its items in one column or row. mItems holds the items in
 * order with a reference to each, while the inner container holds them as child nodes, and the two
 * must agree. Nodes can leave the container without the list being told, so operations first drop
 * entries whose parent is no longer the container. Changes to items, margin, gravity, direction or
 * size end in doLayout, which computes the inner size and places each item again.
 */
#include <engine/ui/ListView.h>

#include <engine/Create.h>

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// The absolute scale is used, so an item mirrored with a scale of -1 still takes up its full
// width.
Size scaledSize(const Node* node) {
    const Size& size = node->getContentSize();
    return Size(size.width * std::fabs(node->getScaleX()), size.height * std::fabs(node->getScaleY()));
}

// The position that puts a node's lower-left corner at the point.
Vec2 positionForCorner(const Node* node, const Vec2& corner) {
    if (node->isIgnoreAnchorPointForPosition()) {
        return corner;
    }
    // An item of 100 by 40 with its anchor at the middle and its corner at (10, 20) is placed at
    // (60, 40).
    const Size size = scaledSize(node);
    const Vec2& anchor = node->getAnchorPoint();
    return Vec2(corner.x + anchor.x * size.width, corner.y + anchor.y * size.height);
}

} // namespace

ListView* ListView::create() {
    return engine::create<ListView>();
}

ListView::ListView() = default;

bool ListView::init() {
    if (!ScrollView::init()) {
        return false;
    }
    setDirection(Direction::VERTICAL);
    return true;
}

void ListView::setDirection(Direction direction) {
    // A list runs along one axis, so any direction other than horizontal becomes vertical.
    if (direction != Direction::HORIZONTAL) {
        direction = Direction::VERTICAL;
    }
    // Setting the same direction again keeps the gravity already chosen.
    if (direction != getDirection()) {
        // Across a new direction the items start centred.
        mGravity = direction == Direction::HORIZONTAL ? Gravity::CENTER_VERTICAL : Gravity::CENTER_HORIZONTAL;
    }
    ScrollView::setDirection(direction);
    doLayout();
}

void ListView::pushBackCustomItem(Widget* item) {
    insertCustomItem(item, static_cast<ssize_t>(mItems.size()));
}

// Adds the whole batch and lays out once at the end. Null items and items that already have a
// parent are skipped.
void ListView::pushBackCustomItems(const std::vector<Widget*>& items) {
    forgetDetachedItems();
    for (Widget* item : items) {
        if (item && !item->getParent()) {
            mItems.emplace_back(item);
            mInnerContainer->addChild(item);
        }
    }
    doLayout();
}

void ListView::insertCustomItem(Widget* item, ssize_t index) {
    if (!item || item->getParent()) {
        return;
    }
    // Done before the index is clamped, so the index counts attached items. It also drops an old
    // entry for this same item, which would otherwise be listed twice.
    forgetDetachedItems();
    // With three items, an index of 9 appends at 3 and an index of -1 inserts at 0.
    index = std::clamp<ssize_t>(index, 0, static_cast<ssize_t>(mItems.size()));
    mItems.insert(mItems.begin() + index, RefPtr<Widget>(item));
    mInnerContainer->addChild(item);
    doLayout();
}

void ListView::removeLastItem() {
    removeItem(static_cast<ssize_t>(mItems.size()) - 1);
}

void ListView::removeItem(ssize_t index) {
    forgetDetachedItems();
    if (index < 0 || index >= static_cast<ssize_t>(mItems.size())) {
        return;
    }
    // This reference keeps the item alive after its entry is erased, until the container has let
    // go of it.
    RefPtr<Widget> item = mItems[static_cast<size_t>(index)];
    mItems.erase(mItems.begin() + index);
    mInnerContainer->removeChild(item.get(), true);
    doLayout();
}

void ListView::removeAllItems() {
    mItems.clear();
    mInnerContainer->removeAllChildren();
    doLayout();
}

Widget* ListView::getItem(ssize_t index) const {
    if (index < 0 || index >= static_cast<ssize_t>(mItems.size())) {
        return nullptr;
    }
    Widget* item = mItems[static_cast<size_t>(index)].get();
    // An entry may outlive its place in the container; such an item is reported as null.
    return item->getParent() == mInnerContainer ? item : nullptr;
}

std::vector<Widget*> ListView::getItems() const {
    std::vector<Widget*> items;
    for (const RefPtr<Widget>& item : mItems) {
        if (item->getParent() == mInnerContainer) {
            items.push_back(item.get());
        }
    }
    return items;
}

// Searches the attached items alone and returns -1 if the widget is not among them.
ssize_t ListView::getIndex(const Widget* item) const {
    const std::vector<Widget*> items = getItems();
    auto it = std::find(items.begin(), items.end(), item);
    return it == items.end() ? -1 : static_cast<ssize_t>(it - items.begin());
}

void ListView::setItemsMargin(float margin) {
    mItemsMargin = margin;
    doLayout();
}

void ListView::setGravity(Gravity gravity) {
    mGravity = gravity;
    doLayout();
}

// The references in mItems keep detached widgets alive, so asking for their parent here is valid.
void ListView::forgetDetachedItems() {
    std::erase_if(mItems,
                  [this](const RefPtr<Widget>& item) { return item->getParent() != mInnerContainer; });
}

void ListView::removeChild(Node* child, bool cleanup) {
    // The entry goes before the node is removed, so the layout below no longer counts it.
    std::erase_if(mItems, [child](const RefPtr<Widget>& item) { return item.get() == child; });
    ScrollView::removeChild(child, cleanup);
    doLayout();
}

void ListView::removeAllChildren() {
    removeAllItems();
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    mItems.clear();
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    doLayout();
}

void ListView::onSizeChanged() {
    // The base class handles the new size first; the items are then placed against the result.
    ScrollView::onSizeChanged();
    doLayout();
}

// The first pass adds up lengths and margins to size the container, the second places the items.
// Three items 40 high with a margin of 10 need 140; in a container of that height their lower
// edges lie at 100, 50 and 0.
void ListView::doLayout() {
    if (!mInnerContainer) {
        return;
    }
    forgetDetachedItems();
    const Size& view = getContentSize();
    const bool vertical = getDirection() != Direction::HORIZONTAL;
    float total = 0.0f;
    for (size_t i = 0; i < mItems.size(); ++i) {
        const Size size = scaledSize(mItems[i].get());
        // The margin goes between items, so the first adds none.
        total += (vertical ? size.height : size.width) + (i > 0 ? mItemsMargin : 0.0f);
    }
    setInnerContainerSize(vertical ? Size(view.width, total) : Size(total, view.height));
    // Read back after the resize, so items are placed by the size the container actually has.
    const Size& inner = mInnerContainer->getContentSize();
    // The y axis points up, so a column starts at the top edge and works down.
    float cursor = vertical ? inner.height : 0.0f;
    for (const RefPtr<Widget>& item : mItems) {
        const Size size = scaledSize(item.get());
        Vec2 corner;
        if (vertical) {
            cursor -= size.height;
            corner.y = cursor;
            cursor -= mItemsMargin;
            switch (mGravity) {
            case Gravity::LEFT:
                corner.x = 0.0f;
                break;
            case Gravity::RIGHT:
                corner.x = inner.width - size.width;
                break;
            // Gravities meant for the other axis also end up here and centre the item.
            default:
                corner.x = (inner.width - size.width) / 2.0f;
                break;
            }
        } else {
            corner.x = cursor;
            cursor += size.width + mItemsMargin;
            switch (mGravity) {
            case Gravity::BOTTOM:
                corner.y = 0.0f;
                break;
            case Gravity::TOP:
                corner.y = inner.height - size.height;
                break;
            default:
                corner.y = (inner.height - size.height) / 2.0f;
                break;
            }
        }
        item->setPosition(positionForCorner(item.get(), corner));
    }
}

// Finds the container position that brings the item's leading edge, top or left, to that of the
// view. In a view 200 high, an item 40 high with its lower edge at 100 gives y = 200 - 140 = 60,
// before clamping to the scroll range. The index must be valid, as nothing here checks it.
Vec2 ListView::leadingPositionForItem(ssize_t index) const {
    const Widget* item = mItems[static_cast<size_t>(index)].get();
    const Size size = scaledSize(item);
    const Vec2& anchor = item->isIgnoreAnchorPointForPosition() ? Vec2::ZERO : item->getAnchorPoint();
    const Vec2 corner(item->getPositionX() - anchor.x * size.width,
                      item->getPositionY() - anchor.y * size.height);
    const Size& view = getContentSize();
    if (getDirection() == Direction::HORIZONTAL) {
        return clampInnerPosition(Vec2(-corner.x, mInnerContainer->getPositionY()));
    }
    return clampInnerPosition(Vec2(mInnerContainer->getPositionX(), view.height - (corner.y + size.height)));
}

void ListView::scrollToItem(ssize_t itemIndex) {
    forgetDetachedItems();
    // An index out of range is ignored, not clamped.
    if (itemIndex < 0 || itemIndex >= static_cast<ssize_t>(mItems.size())) {
        return;
    }
    startAutoScrollToDestination(leadingPositionForItem(itemIndex), DEFAULT_SCROLL_TIME, true);
}

} // namespace engine::ui

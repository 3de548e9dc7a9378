/*
 * Checks how the house map decides which item is drawn over which, from the test on two items up
 * to the reordered list and the z orders given to the sprites. Layouts are built in memory by
 * appending straight to mHouseObjects, so a list starts in exactly the order a test gives.
 * initHouseObjectChildren then records what stands on each item, and initAllHouseObjectZOrder
 * sorts the list and numbers it, so raised items need the first call before the second. Results
 * are read back from the list, the items and mTopObjectZOrder.
 */
#include "HouseTestScene.h"

#include <engine/Sprite.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace housetest {
namespace {

// One item of a layout, made without any files.
struct Item {
    // A plain pointer: the text it points to has to live at least until add has used the item.
    const char* tag;
    // Wall items in these layouts have x = -1, outside the floor's cells.
    float x;
    float y;
    // The layouts use -1 for an item standing on the floor and a positive height for one that is
    // raised or on a wall.
    float z;
    // Lengths count cells from (x, y) on: x = 2 with length 2 covers cells 2 and 3. A length of 0
    // gives an empty footprint.
    int xLength;
    int yLength;
    // The defaults describe a plain floor item, so a row in a table names these two fields just
    // for walls and blankets.
    const char* landType = "landFloor";
    const char* type = "desk";
};

// Holds the helpers that fill a map past its usual loading and read the order back. They change
// mHouseObjects directly and number nothing, so a test has to run the passes itself.
class HouseMapOrderTest : public HouseTestScene {
protected:
    // Keeps the order of the items, which matters: items that are not in front of one another stay
    // in list order after the sort.
    TestHouseMap* mapWith(const std::vector<Item>& items) {
        TestHouseMap* map = createMapWithCarpet();
        for (const Item& item : items) {
            add(map, item);
        }
        return map;
    }

    // Appends to the end of the list and leaves child lists and z orders alone. Usable on a map
    // that was already ordered, as the test of changes between passes does.
    static HouseObject* add(TestHouseMap* map, const Item& item) {
        engine::Sprite* node = engine::Sprite::create();
        // The sprite hangs in the map layer with one shared starting z order, so a different
        // number seen later comes from the ordering pass.
        map->mMapLayer->addChild(node, HouseMap::ITEM_Z_ORDER);
        HouseObject* object = HouseObject::create(node, item.type, item.landType, engine::Vec2::ZERO,
                                                  item.xLength, item.yLength, 1);
        HouseObject::GridPosition position;
        position.x = item.x;
        position.y = item.y;
        position.z = item.z;
        object->setGridPosition(position);
        object->setObjectTag(item.tag);
        map->mHouseObjects.emplace_back(object);
        return object;
    }

    // Reads the list itself, because the ordering pass rearranges mHouseObjects as well as
    // numbering the items.
    static std::vector<std::string> tags(const TestHouseMap* map) {
        std::vector<std::string> result;
        for (const auto& object : map->mHouseObjects) {
            result.push_back(object->getObjectTag());
        }
        return result;
    }
};

// Footprints that share a row or a column are ordered by the other coordinate. "small-right" at
// (5, 3) shares row 3 with "big", which covers x 2 to 3 and y 3 to 4, and lies at a greater x, so
// it is in front. "small-behind-right" at (5, 1) shares neither row nor column with "big", so
// neither is in front of the other.
TEST_F(HouseMapOrderTest, InFrontTest) {
    TestHouseMap* map = mapWith({
        {"small-right", 5, 3, -1, 1, 1},
        {"big", 2, 3, -1, 2, 2},
        {"small-behind-right", 5, 1, -1, 1, 1},
        {"small-in-front", 2, 6, -1, 1, 1},
        {"wall", -1, 2, 3, 1, 1, "landWall", "window"},
        {"bar", 0, 0, -1, 1, 10},
        {"next-to-bar", 1, 0, -1, 1, 1},
        {"empty", 9, 9, -1, 0, 3},
    });
    struct Case {
        const char* front;
        const char* back;
        bool inFront;
    };
    // Pairs are mostly listed both ways round, since two false answers mean "unordered" while true
    // and false mean a real order. A wall item, an empty footprint and an item compared with
    // itself give false.
    const std::vector<Case> cases = {
        {"small-right", "big", true},
        {"big", "small-right", false},
        {"small-behind-right", "big", false},
        {"big", "small-behind-right", false},
        {"small-in-front", "big", true},
        {"wall", "big", false},
        {"big", "wall", false},
        {"next-to-bar", "bar", true},
        {"bar", "next-to-bar", false},
        {"empty", "big", false},
        {"small-in-front", "empty", false},
        {"big", "big", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.front) + " over " + c.back);
        EXPECT_EQ(map->isFirstObjZorderBiggerSecondObj(map->objectTagged(c.front), map->objectTagged(c.back)),
                  c.inFront);
    }
}

TEST_F(HouseMapOrderTest, PaintersOrderOfSmallLayouts) {
    struct Case {
        const char* id;
        std::vector<Item> items;
        // The tags of mHouseObjects after the pass. Wall items and blankets come first, then
        // raised items in list order, then the sorted floor items.
        std::vector<std::string> order;
        // Floor items start at 100 and step by 64. What stands on one is numbered inside its band,
        // the frontmost at 30 above the band's start: three items on a table at 100 get 128, 129
        // and 130, and a single one on "f1" at 164 gets 194. Walls and blankets count up from 10.
        std::map<std::string, int32_t> zOrders;
        // This is 100 + 64 for each item that owns a band + 10. Three floor items give 100 + 192 +
        // 10 = 302, an empty map gives 110, and the layout with a wall, a blanket and a raised
        // item counts just its two boxes: 238.
        int32_t top;
    };
    // The sample carpet is 16 x 16, so each item owns a band of 2 x 32 z orders from 100 on.
    const std::vector<Case> cases = {
        {"row-listed-backwards",
         {{"c", 2, 0, -1, 1, 1}, {"b", 1, 0, -1, 1, 1}, {"a", 0, 0, -1, 1, 1}},
         {"a", "b", "c"},
         {{"a", 100}, {"b", 164}, {"c", 228}},
         302},
        {"long-bar-behind-its-neighbour",
         {{"box", 1, 0, -1, 1, 1}, {"bar", 0, 0, -1, 1, 10}},
         {"bar", "box"},
         {{"bar", 100}, {"box", 164}},
         238},
        {"row-bar-in-front-of-a-box",
         {{"bar", 0, 1, -1, 10, 1}, {"box", 5, 0, -1, 1, 1}},
         {"box", "bar"},
         {{"box", 100}, {"bar", 164}},
         238},
        {"big-and-small",
         {{"front", 5, 3, -1, 1, 1},
          {"big", 2, 3, -1, 2, 2},
          {"aside", 5, 1, -1, 1, 1},
          {"near", 2, 5, -1, 3, 1}},
         // "aside" and "big" are unordered, as are "front" and "near": they keep their list order.
         {"big", "aside", "front", "near"},
         {{"big", 100}, {"aside", 164}, {"front", 228}, {"near", 292}},
         366},
        {"walls-blankets-and-raised-items-first",
         {{"f1", 3, 3, -1, 2, 2},
          {"w", -1, 4, 2, 1, 1, "landWall", "window"},
          {"k", 6, 6, -1, 3, 3, "landFloor", "blanket"},
          {"f0", 0, 0, -1, 1, 1},
          {"r", 3, 3, 2, 1, 1}},
         {"w", "k", "r", "f0", "f1"},
         {{"w", 10}, {"k", 11}, {"f0", 100}, {"f1", 164}, {"r", 194}},
         238},
        {"items-standing-on-a-table",
         {{"t", 4, 4, -1, 2, 2}, {"v1", 5, 5, 2, 1, 1}, {"v2", 4, 4, 2, 1, 1}, {"v3", 5, 4, 2, 1, 1}},
         {"v1", "v2", "v3", "t"},
         {{"t", 100}, {"v2", 128}, {"v3", 129}, {"v1", 130}},
         174},
        {"empty-footprints-first",
         {{"box", 1, 1, -1, 1, 1}, {"flat", 8, 8, -1, 0, 0}, {"line", 0, 0, -1, 3, 0}},
         {"line", "flat", "box"},
         {{"line", 100}, {"flat", 164}, {"box", 228}},
         302},
        {"no-items", {}, {}, {}, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TestHouseMap* map = mapWith(c.items);
        // Child lists come first, because a raised item gets its number from the band of the item
        // it stands on.
        map->initHouseObjectChildren();
        map->initAllHouseObjectZOrder();
        EXPECT_EQ(tags(map), c.order);
        for (const auto& [tag, z] : c.zOrders) {
            SCOPED_TRACE(tag);
            HouseObject* object = map->objectTagged(tag);
            // Stops here on a missing tag, as the next lines read through the pointer.
            ASSERT_NE(object, nullptr);
            EXPECT_EQ(object->getLowSpriteZOrder(), z);
            // The item's own number and the sprite's have to agree, since the sprite's local z
            // order is what the engine sorts by when drawing.
            EXPECT_EQ(object->getMainSprite()->getLocalZOrder(), z);
        }
        EXPECT_EQ(map->mTopObjectZOrder, c.top);
        // The cases share one scene, so the finished map is taken out before the next one is made.
        map->removeFromParent();
    }
}

// Shows what counts as standing on an item. "vase" and "lamp" lie within the table's cells 4 to 5
// at different heights and both belong to it. "on-rug" lies within the blanket's cells and
// "picture" shares the shelf's place on the wall, yet blankets and wall items get no children.
TEST_F(HouseMapOrderTest, PlaceChildren) {
    TestHouseMap* map = mapWith({
        {"table", 4, 4, -1, 2, 2},
        {"vase", 5, 4, 3, 1, 1},
        {"lamp", 4, 5, 1, 1, 1},
        {"rug", 8, 8, -1, 3, 3, "landFloor", "blanket"},
        {"on-rug", 9, 9, 1, 1, 1},
        {"in-air", 12, 12, 2, 1, 1},
        {"shelf", -1, 4, 2, 2, 1, "landWall", "shelf"},
        {"picture", -1, 4, 3, 1, 1, "landWall", "picture"},
    });
    // Put in before the lists are built, to show that building replaces old entries instead of
    // adding to them.
    map->objectTagged("table")->addChildTagToPlaceChildrenList("stale");
    map->initHouseObjectChildren();
    struct Case {
        const char* parent;
        std::vector<std::string> children;
    };
    // Children are expected in the order of the item list, because ranking happens later, in the z
    // order pass.
    const std::vector<Case> cases = {
        {"table", {"vase", "lamp"}}, {"rug", {}}, {"on-rug", {}}, {"shelf", {}}, {"vase", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parent);
        EXPECT_EQ(map->objectTagged(c.parent)->getPlaceChildrenList(), c.children);
    }
    // A child tag naming no item is kept, ahead of the ranked children.
    map->objectTagged("table")->addChildTagToPlaceChildrenList("gone");
    // "vase" at (5, 4) and "lamp" at (4, 5) share no row or column, so ranking keeps them in order
    // and just moves "gone" to the front.
    map->initAllHouseObjectZOrder();
    EXPECT_EQ(map->objectTagged("table")->getPlaceChildrenList(),
              (std::vector<std::string>{"gone", "vase", "lamp"}));
}

// A map that has ordered its items before and is changed between passes (tags given, items taken away,
// lists edited) orders them as a new map holding the same items, tags and lists does.
TEST_F(HouseMapOrderTest, ChangesBetweenPassesOrderAsANewMapDoes) {
    // Two items carry three others each, the table and the bed, and "box" stands alone on the
    // floor, so a case can change one family and leave the other as a control.
    const std::vector<Item> layout = {
        {"table", 4, 4, -1, 2, 2}, {"vase", 5, 4, 3, 1, 1},   {"lamp", 4, 5, 1, 1, 1},
        {"cup", 5, 5, 2, 1, 1},    {"bed", 10, 10, -1, 3, 2}, {"book", 11, 10, 1, 1, 1},
        {"mug", 12, 11, 1, 1, 1},  {"pen", 10, 11, 1, 1, 1},  {"box", 1, 1, -1, 1, 1},
    };
    struct Case {
        const char* id;
        std::function<void(TestHouseMap*)> change;
        // False runs just the z order pass over the child lists as the change left them; true
        // builds the lists anew first.
        bool rebuildChildren;
    };
    const auto tagged = [](TestHouseMap* map, const char* tag) { return map->objectTagged(tag); };
    const std::vector<Case> cases = {
        {"a-child-renamed", [&](TestHouseMap* m) { tagged(m, "vase")->setObjectTag("vase2"); }, false},
        {"two-children-swap-tags",
         [&](TestHouseMap* m) {
             // Fetched before the renaming, because afterwards two items carry the tag "vase" for
             // a moment and a lookup by tag could find either.
             HouseObject* vase = tagged(m, "vase");
             tagged(m, "lamp")->setObjectTag("vase");
             vase->setObjectTag("lamp");
         },
         false},
        {"a-tag-carried-twice", [&](TestHouseMap* m) { tagged(m, "box")->setObjectTag("book"); }, false},
        {"a-tag-carried-twice-rebuilt", [&](TestHouseMap* m) { tagged(m, "box")->setObjectTag("book"); },
         true},
        {"a-child-taken-away",
         [&](TestHouseMap* m) {
             std::erase_if(m->mHouseObjects, [](const auto& o) { return o->getObjectTag() == "cup"; });
         },
         false},
        {"a-child-replaced-by-a-new-item",
         [&](TestHouseMap* m) {
             auto& objects = m->mHouseObjects;
             const auto at = std::find_if(objects.begin(), objects.end(),
                                          [](const auto& o) { return o->getObjectTag() == "cup"; });
             // Kept as an index because add appends to the same vector, which may move its storage
             // and leave the iterator dangling.
             const auto index = static_cast<size_t>(at - objects.begin());
             add(m, {"cup", 5, 5, 2, 1, 1});
             // The new item takes the old one's slot, so the order of the list stays the same and
             // just the object behind "cup" differs.
             objects[index] = objects.back();
             objects.pop_back();
         },
         false},
        {"a-list-reversed",
         [&](TestHouseMap* m) {
             PlaceChildren& list = tagged(m, "bed")->getPlaceChildren();
             // Swaps from both ends inwards. With the bed's three entries this is one swap, of 0
             // and 2, and the middle one stays.
             for (size_t i = 0; i < list.size() / 2; ++i) {
                 list.swapEntries(i, list.size() - 1 - i);
             }
         },
         false},
        {"a-list-set-by-tags",
         [&](TestHouseMap* m) {
             std::vector<std::string> list = tagged(m, "bed")->getPlaceChildrenList();
             std::reverse(list.begin(), list.end());
             // Slips in an item that does not stand on the bed, so the list holds a tag whose item
             // lies elsewhere on the floor.
             list.insert(list.begin() + 1, "box");
             tagged(m, "bed")->getPlaceChildren().assign(list);
         },
         false},
        {"a-child-renamed-rebuilt", [&](TestHouseMap* m) { tagged(m, "pen")->setObjectTag("pencil"); }, true},
        {"nothing-changed", [](TestHouseMap*) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TestHouseMap* warm = mapWith(layout);
        // Two passes, so that the map has numbered items it had already sorted once before the
        // change comes.
        for (int pass = 0; pass < 2; ++pass) {
            warm->initHouseObjectChildren();
            warm->initAllHouseObjectZOrder();
        }
        c.change(warm);
        // The new map: the same items in the same order, with the same tags and lists.
        TestHouseMap* cold = createMapWithCarpet();
        for (const auto& object : warm->mHouseObjects) {
            const HouseObject::GridPosition& p = object->getGridPosition();
            const std::string tag = object->getObjectTag();
            // Land type and type are left at their defaults, which is right as long as the layout
            // above uses nothing else.
            HouseObject* copy =
                add(cold, {tag.c_str(), p.x, p.y, p.z, object->getXLength(), object->getYLength()});
            // The list is copied by tags, so the new map starts from names alone and resolves them
            // itself.
            copy->getPlaceChildren().assign(object->getPlaceChildrenList());
        }
        for (TestHouseMap* map : {warm, cold}) {
            // Items the pass gives no z order keep this one in both maps.
            for (const auto& object : map->mHouseObjects) {
                // Without this the warm items would still show numbers from their first two
                // passes, which the new ones never had.
                object->setZOrder(-7);
            }
            if (c.rebuildChildren) {
                map->initHouseObjectChildren();
            }
            map->initAllHouseObjectZOrder();
        }
        // Fatal on purpose: equal tag lists also mean equal lengths, which the loop by index
        // relies on.
        ASSERT_EQ(tags(warm), tags(cold));
        for (size_t i = 0; i < warm->mHouseObjects.size(); ++i) {
            const HouseObject& w = *warm->mHouseObjects[i];
            const HouseObject& k = *cold->mHouseObjects[i];
            SCOPED_TRACE(w.getObjectTag());
            EXPECT_EQ(w.getLowSpriteZOrder(), k.getLowSpriteZOrder());
            EXPECT_EQ(warm->mHouseObjects[i]->getPlaceChildrenList(),
                      cold->mHouseObjects[i]->getPlaceChildrenList());
        }
        warm->removeFromParent();
        cold->removeFromParent();
    }
}

// Items carrying the same tag (a broken layout) are listed once on what they stand on, at the first of
// them, whether a few or many stand there.
TEST_F(HouseMapOrderTest, RepeatedChildTagsAreListedOnce) {
    struct Case {
        const char* id;
        std::vector<const char*> children;
        std::vector<std::string> listed;
    };
    const std::vector<Case> cases = {
        {"few", {"a", "b", "a", "c"}, {"a", "b", "c"}},
        {"many",
         {"a", "b", "a", "c", "d", "e", "f", "g", "h", "i", "b", "j", "c"},
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<Item> items = {{"table", 0, 0, -1, 4, 4}};
        for (size_t i = 0; i < c.children.size(); ++i) {
            // Fills the 4 x 4 table row by row: index 5 lands on (1, 1) and index 12, the last of
            // "many", on (0, 3), so no two children share a cell.
            items.push_back({c.children[i], static_cast<float>(i % 4), static_cast<float>(i / 4), 2, 1, 1});
        }
        TestHouseMap* map = mapWith(items);
        map->initHouseObjectChildren();
        EXPECT_EQ(map->objectTagged("table")->getPlaceChildrenList(), c.listed);
        map->initAllHouseObjectZOrder();
        // Just the count is compared, as ranking may rearrange the children.
        EXPECT_EQ(map->objectTagged("table")->getPlaceChildrenList().size(), c.listed.size());
        map->removeFromParent();
    }
}

// Random layouts whose footprints do not overlap, listed in random order: every item is drawn after
// every item it is in front of.
TEST_F(HouseMapOrderTest, NonOverlappingLayoutsAreDrawnBackToFront) {
    // A fixed seed and plain remainders give the same layouts on each run and platform; the
    // standard's distributions may differ between libraries.
    std::mt19937 random(12);
    for (int layout = 0; layout < 40; ++layout) {
        SCOPED_TRACE(layout);
        TestHouseMap* map = createMapWithCarpet();
        std::vector<std::vector<bool>> used(HouseMap::CELLS, std::vector<bool>(HouseMap::CELLS, false));
        std::vector<std::string> names;
        for (int attempt = 0; attempt < 400 && names.size() < 60; ++attempt) {
            // Lengths are 1 to 3, but each seventh attempt allows a width up to 8 and each fifth a
            // height up to 8, which mixes long bars among small items.
            const int w = 1 + static_cast<int>(random() % (attempt % 7 == 0 ? 8 : 3));
            const int h = 1 + static_cast<int>(random() % (attempt % 5 == 0 ? 8 : 3));
            // The range keeps the footprint inside the grid: the largest x is CELLS - w, so the
            // last covered cell is CELLS - 1.
            const int x = static_cast<int>(random() % static_cast<unsigned>(HouseMap::CELLS - w + 1));
            const int y = static_cast<int>(random() % static_cast<unsigned>(HouseMap::CELLS - h + 1));
            bool free = true;
            for (int i = 0; i < w && free; ++i) {
                for (int j = 0; j < h && free; ++j) {
                    free = !used[x + i][y + j];
                }
            }
            if (!free) {
                continue;
            }
            for (int i = 0; i < w; ++i) {
                for (int j = 0; j < h; ++j) {
                    used[x + i][y + j] = true;
                }
            }
            names.push_back("item" + std::to_string(names.size()));
            add(map, {names.back().c_str(), static_cast<float>(x), static_cast<float>(y), -1, w, h});
        }
        // Child lists are not built here, because the items all stand on the floor.
        map->initAllHouseObjectZOrder();
        size_t checked = 0;
        for (const auto& a : map->mHouseObjects) {
            for (const auto& b : map->mHouseObjects) {
                if (a != b && map->isFirstObjZorderBiggerSecondObj(a.get(), b.get())) {
                    ++checked;
                    EXPECT_GT(a->getLowSpriteZOrder(), b->getLowSpriteZOrder())
                        << a->getObjectTag() << " is in front of " << b->getObjectTag();
                }
            }
        }
        // Guards against passing without having compared anything, for instance if the pair test
        // answered false throughout.
        EXPECT_GT(checked, 0u);
        map->removeFromParent();
    }
}

// Footprints piled on each other and crossing (a broken layout) still get one z order each, in bounded
// time.
TEST_F(HouseMapOrderTest, OverlappingLayoutsEnd) {
    // Long bars along x, long bars along y and identical 3 x 3 blocks take turns. Crossing bars
    // may each claim to be in front of the other or form rings, for which no true back-to-front
    // order exists, so the test asks for distinct numbers and an end, not for a certain order.
    TestHouseMap* map = createMapWithCarpet();
    std::mt19937 random(7);
    std::vector<std::string> names;
    for (int i = 0; i < 10000; ++i) {
        names.push_back("pile" + std::to_string(i));
        const int kind = i % 3;
        const float x = static_cast<float>(random() % 20);
        const float y = static_cast<float>(random() % 20);
        if (kind == 0) {
            add(map, {names.back().c_str(), x, y, -1, 20, 1});
        } else if (kind == 1) {
            add(map, {names.back().c_str(), x, y, -1, 1, 20});
        } else {
            add(map, {names.back().c_str(), 4, 4, -1, 3, 3});
        }
    }
    map->initHouseObjectChildren();
    map->initAllHouseObjectZOrder();
    ASSERT_EQ(map->mHouseObjects.size(), names.size());
    // Sets drop duplicates: a size equal to the number of names means no z order was given twice,
    // and no item was lost or doubled in the sorting.
    std::set<int32_t> zOrders;
    std::set<std::string> seen;
    for (const auto& object : map->mHouseObjects) {
        zOrders.insert(object->getLowSpriteZOrder());
        seen.insert(object->getObjectTag());
    }
    EXPECT_EQ(zOrders.size(), names.size());
    EXPECT_EQ(seen.size(), names.size());
    EXPECT_EQ(*zOrders.begin(), 100);
    // Each of the 10000 items owns a band of 64, so the top is 640110 even though the footprints
    // overlap.
    EXPECT_EQ(map->mTopObjectZOrder, 100 + 64 * 10000 + 10);
}

} // namespace
} // namespace housetest

/*
 * Checks how a decorating map takes in a layout, gives it back for saving and draws its preview. A
 * layout reaches the map either directly through setDressWithItemVector or from the host, by
 * filling the person manager's subject and calling notify. Both ways replace the objects and drop
 * the selection, but the host's way stops working once mIsDressChanged is set. getAllItemsInfo is
 * the way back, and its records must rebuild the same occupancy tables in a new map. The preview
 * is the one part that writes a file, and it accepts only plain paths below the writable folder.
 */
#include "DressMapTestScene.h"

#include "actors/PersonManager.h"

#include <engine/FileUtils.h>
#include <engine/Image.h>
#include <engine/Log.h>

#include <string>
#include <vector>

namespace housetest {
namespace {

using engine::Vec2;

// Carpets "c1" (14 x 14) and "c2" (12 x 12) and wallpaper "w1" with two pieces, among the packaged items.
class DressMapLayoutTest : public DressMapTestScene {
protected:
    void SetUp() override {
        DressMapTestScene::SetUp();
        // Both files have the 16x16 name but hold 14 and 12 cells a side, so the tests can tell a
        // size read from the content from one assumed by name.
        writeCarpet("house/c1/carpet/carpet16x16.tmx", 14, 14);
        writeCarpet("house/c2/carpet/carpet16x16.tmx", 12, 12);
        // The config lists two pieces, which is why the wall layer is later expected to have two
        // children.
        mAssets.text("house/w1/wallpaper/config.json", R"({"1": "left.png", "5": "right.png"})");
        mAssets.picture("house/w1/wallpaper/left.png", 50, 80, engine::Color4B(200, 0, 0, 255));
        mAssets.picture("house/w1/wallpaper/right.png", 50, 80, engine::Color4B(0, 200, 0, 255));
    }

    // Carpet and wallpaper are told apart by id and type alone, so the tag stays empty and the
    // position zero.
    static HouseItem::PosKey decoration(const std::string& id, const std::string& type) {
        return record("", id, type, 0, 0, 0);
    }
    // The search for a character that is no digit finds nothing when all 17 are digits. Only the
    // form is checked, so 17 zeros pass too.
    static bool isTimestamp(const std::string& text) {
        return text.size() == 17 && text.find_first_not_of("0123456789") == std::string::npos;
    }
};

TEST_F(DressMapLayoutTest, TheLastCarpetRecordWinsAndALayoutWithoutOneKeepsTheCurrent) {
    // Carpet c1 comes first and c2 last, with other records between them. A width of 12 and not 14
    // shows that the later one was kept, and only the chair becomes an object.
    OpenHouseMap* map = createHouse({decoration("c1", "carpet"), item("chair", "chair", 1, 1, -1),
                                     decoration("w1", "wallpaper"), decoration("c2", "carpet")});
    EXPECT_EQ(map->mCarpetKey, HouseItem::Key("c2", "carpet"));
    EXPECT_EQ(map->mWallpaperKey, HouseItem::Key("w1", "wallpaper"));
    EXPECT_EQ(map->mMapSize.width, 12.0f);
    EXPECT_EQ(map->mMapLayer->getChildByName(HouseMap::WALL_LAYER)->getChildren().size(), 2u);
    EXPECT_EQ(map->mHouseObjects.size(), 1u);

    // This layout has no carpet record, so c2 stays, but the objects are replaced: the first
    // chair's cell goes back to the free mark "-1".
    map->setDressWithItemVector({item("bed", "bed", 3, 3, -1), item("chair 2", "chair", 6, 6, -1)});
    EXPECT_EQ(map->mCarpetKey, HouseItem::Key("c2", "carpet"));
    EXPECT_EQ(map->mMapSize.width, 12.0f);
    ASSERT_EQ(map->mHouseObjects.size(), 2u);
    EXPECT_EQ(map->tagged("chair"), nullptr);
    EXPECT_EQ(map->floor(0, 1, 1), "-1");
    EXPECT_EQ(map->floor(0, 6, 6), "chair 2");

    // An empty layout is ignored and does not clear the house.
    map->setDressWithItemVector({});
    EXPECT_EQ(map->mHouseObjects.size(), 2u);

    // A selection goes with the layout it belongs to.
    map->selectObjectAtPos(map->objectOnScreen(*map->tagged("bed")));
    ASSERT_GE(map->mSelectedIndex, 0);
    map->setDressWithItemVector({item("chair 3", "chair", 2, 2, -1)});
    EXPECT_EQ(map->mSelectedIndex, -1);
    // With nothing selected this must do nothing. An index left over from the old layout would now
    // point at chair 3 and could change its look or its cell.
    map->deselectObject();
    EXPECT_EQ(map->tagged("chair 3")->getMainSprite()->getOpacity(), DressMap::NORMAL_OPACITY);
    EXPECT_EQ(map->floor(0, 2, 2), "chair 3");

    // A carpet or wallpaper without files falls back to the default theme.
    map->setCarpet(HouseItem::Key("gone", "carpet"));
    EXPECT_EQ(map->mMapSize.width, 16.0f);
    // An id with a step to the parent folder ends on the default theme as well.
    map->setCarpet(HouseItem::Key("../c1", "carpet"));
    EXPECT_EQ(map->mMapSize.width, 16.0f);
}

TEST_F(DressMapLayoutTest, AllItemsInfoListsTheObjectsThenTheWallpaperThenTheCarpet) {
    // The items cover the kinds of position a record can hold: on the floor with z -1, on the left
    // wall with x -1 and z as the row, and on a desk's top with z as the level. The painting is
    // also flipped.
    OpenHouseMap* map =
        createHouse({item("chair", "chair", 1, 2, -1), item("painting", "painting", -1, 4, 1, true),
                     item("desk", "desk", 5, 5, -1), item("vase", "vase", 6, 6, 2)});
    std::vector<HouseItem::PosKey> saved = map->getAllItemsInfo();
    // One record for each object, plus one for the wallpaper and one for the carpet.
    ASSERT_EQ(saved.size(), map->mHouseObjects.size() + 2);
    for (size_t i = 0; i < map->mHouseObjects.size(); ++i) {
        const HouseObject& object = *map->mHouseObjects[i];
        SCOPED_TRACE(object.getObjectTag());
        EXPECT_EQ(saved[i].tag, object.getObjectTag());
        EXPECT_EQ(saved[i].id, object.getId());
        EXPECT_EQ(saved[i].type, object.getItemType());
        EXPECT_EQ(saved[i].x, object.getGridPosition().x);
        EXPECT_EQ(saved[i].y, object.getGridPosition().y);
        EXPECT_EQ(saved[i].z, object.getGridPosition().z);
        EXPECT_EQ(saved[i].flippingX, object.getFlippingX());
        EXPECT_EQ(saved[i].scene, HouseItem::PosKey::HOUSE);
        EXPECT_EQ(saved[i].date, "00000000000000000");
    }
    // No wallpaper in the layout: its record comes with an empty key all the same.
    const HouseItem::PosKey& wallpaper = saved[saved.size() - 2];
    const HouseItem::PosKey& carpet = saved.back();
    EXPECT_EQ(HouseItem::Key(wallpaper.id, wallpaper.type), HouseItem::Key());
    EXPECT_EQ(HouseItem::Key(carpet.id, carpet.type), HouseItem::Key(HouseItem::DEFAULT_THEME_ID, "carpet"));
    for (const HouseItem::PosKey* decorationRecord : {&wallpaper, &carpet}) {
        // Carpet and wallpaper have no object to lend them a tag, so their records get one of 17
        // digits when the list is made.
        EXPECT_TRUE(isTimestamp(decorationRecord->tag)) << decorationRecord->tag;
        EXPECT_EQ(decorationRecord->x, 0.0f);
        EXPECT_EQ(decorationRecord->z, 0.0f);
        EXPECT_FALSE(decorationRecord->flippingX);
        EXPECT_EQ(decorationRecord->date, "00000000000000000");
    }

    // The records load back into the same tables.
    OpenHouseMap* again = createHouse(saved);
    // Levels 0 and 2 are the ones in use here, by the objects on the floor and by the vase on the
    // desk. The loops cover the whole table of 20 x 20, not just the floor's 16 x 16.
    for (int level : {0, 2}) {
        for (int x = 0; x < 20; ++x) {
            for (int y = 0; y < 20; ++y) {
                ASSERT_EQ(again->floor(level, x, y), map->floor(level, x, y))
                    << level << ":" << x << "," << y;
            }
        }
    }
    // The painting appears in no floor level, so the wall table has to be compared separately.
    EXPECT_EQ(again->mLeftWallOccupy, map->mLeftWallOccupy);
}

TEST_F(DressMapLayoutTest, TheHostsLayoutReplacesTheMapsOnlyUntilTheUserChangesIt) {
    // This file replaces the default layout and must be written before the map is created. The map
    // turns to it because the host's list is emptied below. Numbers are given as strings in this
    // format.
    mAssets.text(
        std::string("stage/") + HouseItem::DEFAULT_DRESS_FILE,
        R"({"HOUSE_ITEMS": [{"TAG": "default chair", "ID": "chair1", "TYPE": "chair", "X": "3", "Y": "3", "Z": "-1"},
                                     {"TAG": "c", "ID": "c1", "TYPE": "carpet", "X": "0", "Y": "0", "Z": "0"}],
                     "ROOF_ITEMS": []})");
    mPersons->mHouseObjectSubject.mPosKeys.clear();
    OpenHouseMap* map = OpenHouseMap::create();
    mScene->addChild(map);
    ASSERT_NE(map->tagged("default chair"), nullptr);
    EXPECT_EQ(map->mCarpetKey, HouseItem::Key("c1", "carpet"));
    // Filling the map from the default layout must not count as a change by the user, or the
    // host's first layout would be turned away.
    EXPECT_FALSE(map->mIsDressChanged);
    EXPECT_EQ(map->mMapScale, 2.37f);

    // A new layout from the host, with another carpet, is no change of the user's.
    map->selectObjectAtPos(map->objectOnScreen(*map->tagged("default chair")));
    // Changing the list alone tells the map nothing; it takes the new layout when notify runs.
    mPersons->mHouseObjectSubject.mPosKeys = {item("bed", "bed", 4, 4, -1), decoration("c2", "carpet")};
    mPersons->mHouseObjectSubject.notify();
    EXPECT_EQ(map->mSelectedIndex, -1);
    ASSERT_EQ(map->mHouseObjects.size(), 1u);
    EXPECT_NE(map->tagged("bed"), nullptr);
    EXPECT_EQ(map->mCarpetKey, HouseItem::Key("c2", "carpet"));
    EXPECT_FALSE(map->mIsDressChanged);

    // The same carpet again is no change either; another one is.
    map->setCarpet(HouseItem::Key("c2", "carpet"));
    EXPECT_FALSE(map->mIsDressChanged);
    map->setWallpaper(HouseItem::Key("w1", "wallpaper"));
    EXPECT_TRUE(map->mIsDressChanged);

    // Once the user changed something the host's layout waits.
    mPersons->mHouseObjectSubject.mPosKeys = {item("chair", "chair", 8, 8, -1), decoration("c1", "carpet")};
    mPersons->mHouseObjectSubject.notify();
    EXPECT_NE(map->tagged("bed"), nullptr);
    EXPECT_EQ(map->tagged("chair"), nullptr);
    EXPECT_EQ(map->mCarpetKey, HouseItem::Key("c2", "carpet"));

    // Another subject's notification is not the map's business; a map outliving the manager is left alone.
    mPersons->mRoofObjectSubject.notify();
    EXPECT_NE(map->tagged("bed"), nullptr);
}

TEST_F(DressMapLayoutTest, PreviewIsWrittenOnlyUnderTheWritablePath) {
    OpenHouseMap* map = createHouse({item("chair", "chair", 1, 1, -1)});
    const std::string folder = mWritableDir.path();
    // The folder's path ends in a slash, so the search starts in front of it. For "/tmp/x/" it
    // starts at index 5, finds the slash at 4 and leaves "/tmp/".
    const std::string parent = folder.substr(0, folder.rfind('/', folder.size() - 2) + 1);
    struct Case {
        const char* id;
        std::string path;
        bool written;
    };
    // The dot and empty segment rows name the same file as the last row, yet they must be refused:
    // the spelling of the path decides, not just where it leads. The accepted path comes last, so
    // no picture exists while the others are tried.
    const Case cases[] = {
        {"a folder that does not exist", folder + "archives/1.png", false},
        {"relative", "preview.png", false},
        {"climbing out", folder + "../dress-preview.png", false},
        {"a dot segment", folder + "./preview.png", false},
        {"an empty segment", folder + "/preview.png", false},
        {"the writable folder itself", folder, false},
        {"outside the writable path", mAssetDir.path() + "preview.png", false},
        {"empty", "", false},
        {"a file under the writable path", folder + "preview.png", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(map->generatePreview(c.path), c.written);
    }
    auto* files = engine::FileUtils::getInstance();
    // The list must match exactly, so a picture left under another name by a refused path would
    // show up here.
    EXPECT_EQ(files->listFiles(folder), std::vector<std::string>{folder + "preview.png"});
    EXPECT_FALSE(files->isFileExist(parent + "dress-preview.png"));
    EXPECT_FALSE(files->isFileExist(mAssetDir.path() + "preview.png"));
    engine::Image picture;
    ASSERT_TRUE(picture.initWithImageFile(folder + "preview.png"));
    EXPECT_EQ(picture.getWidth(), DressMap::PREVIEW_SIDE);
    EXPECT_EQ(picture.getHeight(), DressMap::PREVIEW_SIDE);
    // Black around the floor, the carpet's colour in the middle.
    const auto pixel = [&](int x, int y) {
        // Four bytes a pixel in rows of 256: pixel (128, 140) starts at byte (140 * 256 + 128) * 4
        // = 143872.
        const uint8_t* p = picture.getData() + (static_cast<size_t>(y) * 256 + static_cast<size_t>(x)) * 4;
        return engine::Color4B(p[0], p[1], p[2], p[3]);
    };
    EXPECT_EQ(pixel(0, 0), engine::Color4B(0, 0, 0, 255));
    EXPECT_EQ(pixel(128, 140), engine::Color4B(180, 140, 100, 255));
    // The map layer is back as it was.
    EXPECT_EQ(map->mMapLayer->getPosition(), Vec2(540, 960));
    EXPECT_EQ(map->mMapLayer->getScaleX(), 0.61f);
    EXPECT_EQ(map->mMapLayer->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

} // namespace
} // namespace housetest

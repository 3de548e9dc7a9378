/*
 * Carries a layout from the person manager's subject, or from the settings' default, into the map
 * and back into records for saving. Loading splits the records into carpet, decoration and placed
 * objects, then rebuilds the occupancy tables that the crowding check reads. A notification from
 * the observed subject runs the same load again, but only until mIsDressChanged is set. The
 * preview borrows the live map layer for one drawing.
 */
#include "house/DressMap.h"

#include "actors/FigureResourceManager.h"
#include "actors/PersonManager.h"
#include "common/AssetPath.h"
#include "common/Date.h"
#include "house/HouseComponent.h"

#include <engine/FileUtils.h>
#include <engine/Log.h>
#include <engine/RenderTexture.h>

#include <algorithm>
#include <cmath>
#include <utility>

const char* const DressMap::PREVIEW_REFUSED_LOG = "[DressMap] preview refused: %s is not a file under %s\n";
const char* const DressMap::ITEM_NOT_ADDED_LOG = "[DressMap] item %s/%s not added\n";

namespace {

constexpr engine::Color4F OCCUPIED_COLOR(255.0f / 255.0f, 79.0f / 255.0f, 75.0f / 255.0f, 0.7f);
constexpr engine::Color4F FREE_COLOR(19.0f / 255.0f, 194.0f / 255.0f, 67.0f / 255.0f, 0.7f);
constexpr engine::Color4F RAISED_FREE_COLOR(40.0f / 255.0f, 98.0f / 255.0f, 168.0f / 255.0f, 0.8f);
constexpr engine::Color4F GRID_LINE_COLOR(1.0f, 1.0f, 1.0f, 0.5f);
// Cells hold object tags as text, so these two marks must differ from the tag of any object.
const char* const EMPTY_TAG = "-1";
const char* const BLOCKED_TAG = "-2";
// The crowding check needs more free floor cells than this.
constexpr int32_t CROWDED_FREE_CELLS = 3;
constexpr engine::Vec2 PREVIEW_POSITION(128.0f, 128.0f);

bool hasSuffix(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A file path the core may write to: absolute, normalised, not a folder, strictly inside the folder.
bool isFileUnder(const std::string& path, const std::string& folder) {
    // The prefix compare is plain text, which is why both paths must be normalised. The folder's
    // closing slash makes the match end at a folder border: "/data/app2/a.png" is not under
    // "/data/app/".
    return engine::FileUtils::isNormalizedAbsolutePath(path) && path.back() != '/' &&
           engine::FileUtils::isNormalizedAbsolutePath(folder) && folder.back() == '/' &&
           path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0;
}

HouseItem::PosKey decorationRecord(const HouseItem::Key& key) {
    HouseItem::PosKey record;
    record.tag = tivoro::Date::getCurrentTime();
    record.id = key.id;
    record.type = key.type;
    record.date = tivoro::Date::EMPTY_DATE;
    return record;
}

bool isEmptyKey(const HouseItem::Key& key) {
    return key.id.empty() && key.type.empty();
}

} // namespace

DressMap::DressMap(Settings settings)
    : mSettings(std::move(settings)), mOccupiedColor(OCCUPIED_COLOR), mFreeColor(FREE_COLOR),
      mRaisedFreeColor(RAISED_FREE_COLOR), mGridLineColor(GRID_LINE_COLOR), mEmptyTag(EMPTY_TAG),
      mBlockedTag(BLOCKED_TAG) {
    // Without a person manager or a layout subject nothing is observed, and loadLayout() has the
    // default layout alone to use.
    if (PersonManager* persons = PersonManager::peekInstance();
        persons != nullptr && mSettings.layoutSubject) {
        mLayoutObservation.observe(&(persons->*mSettings.layoutSubject), this);
    }
}

DressMap::~DressMap() {
    // Ends the observation while all members still exist.
    mLayoutObservation.reset();
}

bool DressMap::init() {
    if (!HouseMap::init()) {
        return false;
    }
    mFloorOffsetY = mSettings.floorOffsetY;
    setMapLayerToParentScale(mSettings.mapLayerScale);
    mMaxMapScale = mSettings.maxMapScale;
    loadLayout();
    // Needed although setDressWithItemVector() does the same: that method returns early on an
    // empty list.
    initOccupyArray();
    mSelectedIndex = -1;
    mRemoveItemCallback = nullptr;
    // Must follow loadLayout(): its setCarpet() raises the flag when the first carpet differs from
    // the empty key, and update() would then ignore the host's layouts.
    mIsDressChanged = false;
    setMapScale(mSettings.startScale);
    setMapOrigin(mSettings.startOrigin);
    return true;
}

void DressMap::loadLayout() {
    std::vector<HouseItem::PosKey> records;
    if (PersonManager* persons = PersonManager::peekInstance();
        persons != nullptr && mSettings.layoutSubject) {
        records = (persons->*mSettings.layoutSubject).mPosKeys;
    }
    // An empty list from the subject counts as no layout. If the default is missing or empty too,
    // the map keeps what it has.
    if (records.empty() && mSettings.defaultLayout != nullptr) {
        records = mSettings.defaultLayout();
    }
    setDressWithItemVector(records);
}

void DressMap::update(Subject* subject) {
    if (subject == nullptr || subject != mLayoutObservation.getSubject() || mIsDressChanged) {
        return;
    }
    // The selection ends while its object is still in the list that loadLayout() may replace.
    deselectObject();
    loadLayout();
    initOccupyArray();
    // The host's layout is no change of the user's, even when it brings another carpet.
    mIsDressChanged = false;
}

void DressMap::setRemoveItemCallback(RemoveItemCallback callback) {
    mRemoveItemCallback = std::move(callback);
}

void DressMap::setCarpet(const HouseItem::Key& key) {
    // Choosing the same carpet again does not count as a change, though its tile map is still set
    // anew below.
    if (key != mCarpetKey) {
        mIsDressChanged = true;
    }
    mCarpetKey = key;
    HouseMap::setCarpet(
        getItemResource(key, mSettings.carpetFile, DEFAULT_CARPET_FOLDER + mSettings.carpetFile));
}

std::string DressMap::getItemResource(const HouseItem::Key& key, const std::string& file,
                                      const std::string& fallback) {
    std::string path;
    // The id and type become parts of a folder path, so they are checked first; a refused key
    // leaves the path empty and ends at the fallback.
    if (AssetPath::checkParts({&key.id, &key.type})) {
        path = FigureResourceManager::getInstance()->constructPath(
            HouseComponent::getDownloadedItemFolder(key) + file);
    }
    return path.empty() ? FigureResourceManager::ASSET_PREFIX + fallback : path;
}

void DressMap::setDressWithItemVector(const std::vector<HouseItem::PosKey>& records) {
    if (records.empty()) {
        return;
    }
    // The drag state is reset directly, since deselectObject() would first commit the object to
    // the layout being replaced, or take it off the map.
    if (mSelectedIndex >= 0) {
        // The selected object goes with the old layout.
        mSelectedIndex = -1;
        mTouchOffset = engine::Vec2::ZERO;
        mLastValidPos = GridPosition();
        mLastValidFlippingX = false;
        dismissGrids();
    }
    HouseItem::Key carpet;
    HouseItem::Key decoration;
    std::vector<HouseItem::PosKey> objects;
    objects.reserve(records.size());
    // Carpet and decoration are kept as keys and never become objects. If a list holds several of
    // one kind, the last one wins.
    for (const HouseItem::PosKey& record : records) {
        if (record.type == HouseItem::CARPET_TYPE) {
            carpet = HouseItem::Key(record.id, record.type);
        } else if (mSettings.decorationType != nullptr && record.type == mSettings.decorationType) {
            decoration = HouseItem::Key(record.id, record.type);
        } else {
            objects.push_back(record);
        }
    }
    // A list without a carpet leaves the present one in place; the same goes for the decoration
    // below.
    if (!isEmptyKey(carpet)) {
        setCarpet(carpet);
    }
    if (!isEmptyKey(decoration)) {
        setDecoration(decoration);
    }
    setHouseItems(objects, true);
    initOccupyArray();
}

std::vector<HouseItem::PosKey> DressMap::getAllItemsInfo() const {
    std::vector<HouseItem::PosKey> records;
    // Two more places for the decoration and the carpet, which are not in mHouseObjects.
    records.reserve(mHouseObjects.size() + 2);
    for (const engine::RefPtr<HouseObject>& object : mHouseObjects) {
        HouseItem::PosKey record;
        record.tag = object->getObjectTag();
        record.id = object->getId();
        record.type = object->getItemType();
        record.x = object->getGridPosition().x;
        record.y = object->getGridPosition().y;
        record.z = object->getGridPosition().z;
        record.flippingX = object->getFlippingX();
        record.date = tivoro::Date::EMPTY_DATE;
        records.push_back(std::move(record));
    }
    records.push_back(decorationRecord(getDecorationKey()));
    records.push_back(decorationRecord(mCarpetKey));
    return records;
}

bool DressMap::isFloorOccupyValidToSave() const {
    const int32_t columns = mapColumns();
    const int32_t rows = mapRows();
    const auto isFree = [&](int32_t x, int32_t y) {
        // The map may be smaller than the tables, so its own size is tested as well. Cells outside
        // count as not free, which lets the loops below ask about neighbours without a border
        // test.
        const std::string* cell = x < columns && y < rows ? floorCell(0, x, y) : nullptr;
        return cell != nullptr && *cell == mEmptyTag;
    };
    int32_t freeCells = 0;
    for (int32_t x = 0; x < columns; ++x) {
        for (int32_t y = 0; y < rows; ++y) {
            freeCells += isFree(x, y) ? 1 : 0;
        }
    }
    if (freeCells <= CROWDED_FREE_CELLS) {
        return false;
    }
    // Two free cells side by side on one anti-diagonal leave the couple room to stand.
    for (int32_t s = 1; s < columns + rows - 2; ++s) {
        const int32_t first = s < rows ? 0 : s - columns + 1;
        const int32_t last = std::min(s, columns - 1) - 1;
        for (int32_t x = first; x <= last; ++x) {
            // The two cells touch at a corner. On a 4 x 4 map with s = 3, x runs from 0 to 2, and
            // x = 0 tests (0, 3) with (1, 2).
            if (isFree(x, s - x) && isFree(x + 1, s - x - 1)) {
                return true;
            }
        }
    }
    return false;
}

bool DressMap::generatePreview(const std::string& path) {
    const std::string folder = engine::FileUtils::getInstance()->getWritablePath();
    if (!isFileUnder(path, folder)) {
        engine::log(PREVIEW_REFUSED_LOG, path.c_str(), folder.c_str());
        return false;
    }
    engine::RefPtr<engine::RenderTexture> texture(engine::RenderTexture::create(PREVIEW_SIDE, PREVIEW_SIDE));
    if (!texture) {
        return false;
    }
    // The map layer is drawn alone, framed for the picture, and put back as it was.
    const engine::Vec2 anchor = mMapLayer->getAnchorPoint();
    const engine::Vec2 position = mMapLayer->getPosition();
    const float scaleX = mMapLayer->getScaleX();
    const float scaleY = mMapLayer->getScaleY();
    mMapLayer->setAnchorPoint(mSettings.previewAnchor);
    mMapLayer->setPosition(PREVIEW_POSITION);
    mMapLayer->setScale(mSettings.previewScale);
    // Opaque black fills whatever the map does not cover; a JPEG has no alpha channel to keep
    // transparency in.
    texture->clear(0.0f, 0.0f, 0.0f, 1.0f);
    texture->drawNode(mMapLayer);
    mMapLayer->setAnchorPoint(anchor);
    mMapLayer->setPosition(position);
    // The axes were saved separately because setScale() with one value overwrites both.
    mMapLayer->setScale(scaleX, scaleY);
    // The ending is compared with case, and any other ending gives PNG data.
    const bool jpeg = hasSuffix(path, ".jpg") || hasSuffix(path, ".jpeg");
    return texture->saveToFile(path, jpeg ? engine::RenderTexture::ImageFormat::JPEG
                                          : engine::RenderTexture::ImageFormat::PNG);
}

int32_t DressMap::mapColumns() const {
    // Clamping comes before the cast, so the value fits the integer and the tables: a width of 25
    // gives 20, -1 gives 0, and 12.5 is cut to 12.
    return static_cast<int32_t>(std::clamp(mMapSize.width, 0.0f, static_cast<float>(TABLE_CELLS)));
}

int32_t DressMap::mapRows() const {
    return static_cast<int32_t>(std::clamp(mMapSize.height, 0.0f, static_cast<float>(TABLE_CELLS)));
}

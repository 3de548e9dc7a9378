#pragma once

#include "actors/FurnitureCalculator.h"
#include "shops/CategoryGrid.h"
#include "shops/FurnitureShapes.h"
#include "shops/ShopRecords.h"

#include <engine/Layer.h>

#include <memory>
#include <string>
#include <vector>

class FurnitureDropDownList;

// What a furniture room view asks of the module it sits in.
class FurnitureRoomHost {
public:
    // Builds the view of room 0, 1 or 2 in place of the one shown.
    virtual void switchToRoom(int room) = 0;
    // The shared selection changed (the mall's badge follows it).
    virtual void selectionChanged() {}

protected:
    ~FurnitureRoomHost() = default;
};

// One room of the furniture screens: a live preview built of the room's components, repainted with the
// chosen furniture, and below it a sliding selection area with the room's category tabs, the room
// picker and a paged view of three cells a page. A tap puts an item on or takes it off in the module's
// selection, which the view reaches through a pointer, so the selection outlives the view. The fitting
// view lists owned items and dissolves a suit into its other parts when one of its slots is chosen; the
// mall view lists what is on sale and not owned, with prices, locks and new marks. Engine thread only.
class FurnitureRoomView : public engine::Layer {
public:
    enum class Mode { FITTING, MALL };

    static constexpr const char* PAGE_VIEW = CategoryGrid::PAGE_VIEW;
    static constexpr const char* PAGE_PICTURE = CategoryGrid::LARGE_PAGE_PICTURE;
    static constexpr const char* PICTURE_SUFFIX = ".png";
    static constexpr float PAGE_HEIGHT = 312.0f;
    static constexpr float PAGE_Y = 158.0f;
    static constexpr float PREVIEW_Y = 278.0f;
    static constexpr float SHRUNK_PREVIEW_Y = 158.0f;
    static constexpr float SHRUNK_SELECTION_Y = -500.0f;
    static constexpr float SLIDE_SECONDS = 0.1f;
    static constexpr float BANNER_Y = 550.0f;
    static constexpr float PICKER_X = 100.0f;
    static constexpr float TAB_MARGIN = 220.0f;
    static constexpr float TAB_OFFSET = 200.0f;
    // A mall cell's preview stands higher, above its price row.
    static constexpr float MALL_PREVIEW_RAISE = 25.0f;
    static constexpr float MALL_PRICE_SHARE = 0.15f;

    static FurnitureRoomView* create(int room, Mode mode);
    bool init(int room, Mode mode);

    // Lists the room's owned items (suits in every room) and shows the selection.
    void setOwnedData(const std::vector<OwnedItem>& items, Furniture::Calculator* selection);
    // Lists the room's items on sale that are not owned and shows the selection.
    void setSaleData(const std::vector<SaleItem>& items, Furniture::Calculator* selection);

    void expandSelectionView();
    void shrinkSelectionView();
    void chooseCategory(int category) { mGrid->chooseCategory(category); }
    void itemClicked(int category, int index);
    void updateFurnitureForKey(const Furniture::Key& key);
    void updateFurnitureForKeys(const std::vector<Furniture::Key>& keys);
    bool isKeyMarkedSelected(const Furniture::Key& key) const;
    // The category of a TYPE text; getCategoryCount() for none.
    int typeToCategory(const std::string& type) const;

    int getRoom() const { return mShape->room; }
    Mode getMode() const { return mMode; }
    int getCategoryCount() const { return static_cast<int>(mShape->categoryTypes.size()); }
    int getCurCategory() const { return mGrid->getCurCategory(); }
    const std::vector<SaleItem>& getItems(int category) const;
    CategoryGrid& getGrid() { return *mGrid; }
    FurnitureDropDownList* getDropDownList() const { return mDropDownList; }
    engine::Node* getPreviewLayer() const { return mPreviewLayer; }
    engine::Node* getSelectionLayer() const { return mSelectionLayer; }

protected:
    FurnitureRoomView() = default;
    ~FurnitureRoomView() override;
    friend class engine::Creation;

private:
    bool isOfRoom(const Furniture::Key& key) const;
    void fill(const std::vector<SaleItem>& items, Furniture::Calculator* selection);
    void mark(const Furniture::Key& key, bool marked);
    FurnitureRoomHost* host() const;
    void roomPicked(int room);

    const FurnitureShapes::RoomShape* mShape = nullptr;
    Mode mMode = Mode::FITTING;
    std::vector<std::vector<SaleItem>> mCategoryItems;
    Furniture::Calculator* mCalculator = nullptr;
    std::unique_ptr<CategoryGrid> mGrid;
    engine::Node* mPreviewLayer = nullptr;
    engine::Node* mSelectionLayer = nullptr;
    FurnitureDropDownList* mDropDownList = nullptr;
};

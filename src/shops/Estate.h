#pragma once

#include "shops/ShopTexts.h"
#include "shops/Wardrobe.h"

// The estate wardrobe "estate": the couple choose which owned house and garden stand on their land,
// each shown as a picture or an animation from the item's own configuration.
class Estate : public Wardrobe {
public:
    using Item = OwnedItem;

    static constexpr const char* MODULE_NAME = ShopTexts::ESTATE;
    static constexpr const char* LAND_PICTURE = "default/estate/land_part.png";
    static constexpr const char* FOUNDATION_PICTURE = "default/estate/foundation.png";
    static constexpr const char* STRAW_PICTURE = "default/estate/straw_stack.png";
    static constexpr int LAND_TILES = 3;
    static constexpr float LAND_TILE_SIZE = 510.0f;
    static constexpr float BANNER_Y = 664.0f;

    enum Category { HOUSE, GARDEN, NONE };

    static Estate* create();
    static const Shape& shape();
    // The land, foundation and straw of the plot, behind the slots (shared with the estate mall).
    static void addPlot(engine::Node* parent);

    void itemClicked(int category, int index) override;
    void updateEstateForFigureKey(const FigureKey& key);
    engine::Node* getHouseSlot() const { return mHouseSlot; }
    engine::Node* getGardenSlot() const { return mGardenSlot; }

protected:
    Estate();
    void buildBackdrop() override;
    void buildTabs() override;
    void buildPreview() override;
    std::string calculatorOwner() const override;
    std::vector<FigureKey> realFigures() const override;
    void showWorn() override;
    RecycleLayer* createRecycleLayer() override;
    void reconcile() override;
    friend class engine::Creation;

private:
    engine::Node* mHouseSlot = nullptr;
    engine::Node* mGardenSlot = nullptr;
};

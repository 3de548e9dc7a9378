#pragma once

#include "shops/FurnitureModule.h"
#include "shops/ShopRecords.h"
#include "shops/ShopTexts.h"
#include "shops/Wardrobe.h"

#include <string>
#include <vector>

class FurnitureRecycle;

// The scene module "furniture": the couple fits the furniture they own into the living room, the bedroom
// and the balcony, saves the result (every room slot, a selected suit spread into its parts), sells
// furniture back through the recycle layer and goes to the furniture mall. New owned lists come only
// from the host.
class FurnitureRoom : public FurnitureModule {
public:
    static constexpr const char* MODULE_NAME = ShopTexts::FURNITURE;
    static constexpr const char* RECYCLE_LAYER = Wardrobe::RECYCLE_LAYER;
    static constexpr const char* MALL_NEW_MESSAGE_NODE_NAME = Wardrobe::MALL_NEW_MESSAGE_NODE_NAME;
    static constexpr const char* OPERATION_SET_MALL_NEW_MESSAGE_NUM =
        Wardrobe::OPERATION_SET_MALL_NEW_MESSAGE_NUM;
    static constexpr const char* OPERATION_RECYCLE_ITEMS_RESULT = Wardrobe::OPERATION_RECYCLE_ITEMS_RESULT;
    static constexpr const char* IS_SUCC = Wardrobe::IS_SUCC;
    static constexpr const char* MALL_PICTURE = Wardrobe::MALL_PICTURE;
    static constexpr const char* RECYCLE_PICTURE = Wardrobe::RECYCLE_PICTURE;
    static constexpr int RECYCLE_Z = Wardrobe::RECYCLE_Z;

    using Item = OwnedItem;

    static FurnitureRoom* create();

    // The owned list, newest first.
    const std::vector<Item>& getItems() const { return mItems; }
    void save();
    void openRecycleLayer();
    void openMall();
    FurnitureRecycle* getRecycleLayer() const;

protected:
    FurnitureRoom();
    friend class engine::Creation;

    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;
    void buildButtons() override;
    void fillView(FurnitureRoomView* view) override;

private:
    std::string setOwnedItems(const rapidjson::Value& content);
    std::string setMallNewMessageNum(const rapidjson::Value& content);
    std::string recycleItemsResult(const rapidjson::Value& content);
    std::string androidBackPressed(const rapidjson::Value& content);

    std::vector<Item> mItems;
};

#pragma once

#include "actors/FigureCalculator.h"
#include "shops/CategoryGrid.h"
#include "shops/ShopRecords.h"
#include "shops/ShopTexts.h"
#include "shops/ShopWidgets.h"
#include "ui/SceneModule.h"

#include <memory>
#include <string>
#include <vector>

class RecycleLayer;

namespace engine::ui {
class Button;
}

// The wardrobe template shared by the clothes, pet and estate wardrobes: the owned list the host last
// sent, newest first, in category pages; try-on through a dress state with selection frames; save, the
// mall button and its badge, back, and the recycle layer. Members give their list's shape, their
// backdrop and preview, what is really worn and how a tap tries an item on. Runs at the low frame rate.
class Wardrobe : public SceneModule {
public:
    static constexpr const char* OPERATION_SET_MALL_NEW_MESSAGE_NUM = "setMallNewMessageNum";
    static constexpr const char* OPERATION_RECYCLE_ITEMS_RESULT = "recycleItemsResult";
    static constexpr const char* NUM = "NUM";
    static constexpr const char* IS_SUCC = "IS_SUCC";
    static constexpr const char* RECYCLE_LAYER = "RECYCLE_LAYER";
    static constexpr const char* MALL_NEW_MESSAGE_NODE_NAME = "MALL_NEW_MESSAGE_NODE_NAME";
    static constexpr const char* MALL_PICTURE = "default/cloakRoom/mall_button.png";
    static constexpr const char* RECYCLE_PICTURE = "default/cloakRoom/recycle.png";
    static constexpr const char* BADGE_PICTURE = "default/cloakRoom/new_message_icon.png";
    static constexpr int RECYCLE_Z = 100;
    static constexpr int FIRST_DAY_HOUR = 7;
    static constexpr int LAST_DAY_HOUR = 19;
    static constexpr float TITLE_SIZE = 60.0f;

    // What distinguishes one wardrobe from another, given by the member.
    struct Shape {
        const char* mallModule;
        // The operation that brings the owned list and its array member.
        const char* ownedOperation;
        const char* ownedMember;
        RecordSchema schema;
        // The save request: its array member, its operation and the key members of each entry.
        const char* saveMember;
        const char* saveOperation;
        ShopWidgets::KeyMembers saveKeys;
        CategoryGrid::Style grid;
        // Per category, the TYPE texts it lists.
        std::vector<std::vector<std::string>> categoryTypes;
        // The first category offered for recycling (the suits before it never are).
        int firstRecycleCategory;
    };

    // The local hour now is 7 to 19.
    static bool isDay();
    // "setMallNewMessageNum" on a module: the pulsing mall badge for NUM above 0, replacing an old one;
    // none otherwise.
    static void showMallBadge(engine::Node* module, const rapidjson::Value& content, int zOrder = 0);

    // The category of a TYPE text; getCategoryCount() for none.
    int typeToCategory(const std::string& type) const;
    int getCategoryCount() const { return mGrid->getCategoryCount(); }
    const std::vector<OwnedItem>& getItems(int category) const;
    CategoryGrid& getGrid() { return *mGrid; }
    const FigureCalculator& getCalculator() const { return *mCalculator; }
    bool isFigureKeySelected(const FigureKey& key) const { return mGrid->isMarked(key); }
    bool isOwned(const FigureKey& key) const;

    // The buttons' handlers.
    virtual void itemClicked(int category, int index);
    virtual void save();
    void openRecycleLayer();
    RecycleLayer* getRecycleLayer() const;

protected:
    Wardrobe(const std::string& moduleName, Shape shape);
    ~Wardrobe() override;
    bool init() override;

    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;
    std::string setOwnedItems(const rapidjson::Value& content);
    std::string setMallNewMessageNum(const rapidjson::Value& content);
    std::string recycleItemsResult(const rapidjson::Value& content);
    std::string androidBackPressed(const rapidjson::Value& content);

    // Pictures behind the buttons (after the white layer).
    virtual void buildBackdrop() = 0;
    // The tabs, in category order.
    virtual void buildTabs() = 0;
    // The avatar, the pet or the estate slots (after the save and recycle buttons).
    virtual void buildPreview() = 0;
    virtual std::string calculatorOwner() const = 0;
    // What is really worn now, as held by the actors' managers.
    virtual std::vector<FigureKey> realFigures() const = 0;
    // Shows the try-on state on the preview.
    virtual void showWorn() = 0;
    virtual RecycleLayer* createRecycleLayer() = 0;
    // Whether an owned element is listed at all (besides having a category).
    virtual bool accept(const OwnedItem& item) const { return true; }
    // Puts what was tried on but is no longer owned back to what is really worn.
    virtual void reconcile();
    virtual void decorateCell(engine::ui::Button* cell, int category, int index, float cellHeight) {}
    virtual bool isMallButtonShown() const { return true; }

    // The standard try-on: a worn item comes off, another goes on, and a suit taken off by a single
    // piece leaves its other pieces on.
    void tryOn(int category, int index);
    void refreshAllFigureItem();
    void markWorn();
    void sendTransitionBack();
    // Copies of the categories offered for recycling, without the records that are not recyclable.
    std::vector<std::vector<OwnedItem>> recyclableLists() const;
    // The member's layer filled with recyclableLists.
    template <typename Layer> RecycleLayer* createFilledRecycleLayer() const {
        std::vector<std::vector<OwnedItem>> lists = recyclableLists();
        Layer* layer = Layer::create();
        if (layer != nullptr) {
            layer->setRecycleData(lists.data(), static_cast<int>(lists.size()));
        }
        return layer;
    }

    const Shape& getShape() const { return mShape; }
    FigureCalculator& calculator() { return *mCalculator; }

private:
    void buildButtons();

    Shape mShape;
    std::vector<std::vector<OwnedItem>> mItems;
    std::unique_ptr<CategoryGrid> mGrid;
    std::unique_ptr<FigureCalculator> mCalculator;
};

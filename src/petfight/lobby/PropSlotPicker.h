#pragma once

#include "petfight/data/GameMallSubject.h"

#include <engine/Node.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Sprite;
namespace ui {
class Button;
class ScrollView;
} // namespace ui
} // namespace engine

namespace game {

// The prop picker of the preparation screens: a horizontal list of the props the mall sells or the
// player owns, and three slots holding the chosen ones (chosen ones first, in the order chosen).
class PropSlotPicker : public engine::Node {
public:
    // One listed prop.
    struct Item {
        std::string id;
        int ownNum = 0;
        // Its last unit was just taken into a fight elsewhere: shown as gone until the next refresh.
        bool occupied = false;
    };

    static constexpr size_t SLOT_COUNT = 3;
    static constexpr float ITEM_SIZE = 120.0f;
    static constexpr float WIDE_GAP = 60.0f;
    static constexpr float NARROW_GAP = 50.0f;
    static constexpr size_t NARROW_FROM = 6;
    static constexpr int MAX_SHOWN_NUMBER = 99;
    static constexpr const char* CHOSEN = "prepareFight/prop_chosen_symbol.png";
    static constexpr const char* NONE = "prepareFight/prop_none_symbol.png";
    static constexpr const char* OCCUPIED = "prepareFight/prop_occupied_symbol.png";
    static constexpr const char* RED_CIRCLE = "mall/item_preview_red_circle.png";
    static constexpr const char* SLOT_BACKGROUND = "prepareFight/prop_slot_background.png";
    static constexpr const char* NONE_NAME = "PROP_NONE";
    static constexpr const char* OCCUPIED_NAME = "PROP_OCCUPIED";
    static constexpr const char* COUNT_NAME = "PROP_COUNT";

    // The list view and the three slot buttons, laid out by the screen; openMall runs on a tap of a
    // prop the player has none of.
    static PropSlotPicker* create(const engine::Size& listSize, std::function<void()> openMall);

    void refreshProps(bool first);
    std::string addPropToSlot(const std::string& id);
    void removePropFromSlot(const std::string& id);
    void reorderSlot();
    void markPropSelected(const std::string& id);
    void markPropUnSelected(const std::string& id);
    bool isPropMarkedSelected(const std::string& id) const;
    void itemClicked(const std::string& id);

    // The n most expensive records, the most expensive first (diamond above candy, then by price; of
    // equals the later one first).
    static std::vector<GameMallItem> selectExpensiveProps(std::vector<GameMallItem> records, size_t n);

    // The non-empty slot ids in slot order.
    std::vector<std::string> chosenProps() const;
    const std::vector<std::string>& getSlots() const { return mSlots; }
    const std::vector<Item>& getItems() const { return mItems; }
    engine::ui::ScrollView* getListView() const { return mListView; }
    engine::ui::Button* getSlotButton(size_t slot) const { return mSlotButtons[slot]; }
    engine::Node* getItemButton(const std::string& id) const;
    float getInnerWidth() const { return mInnerWidth; }

private:
    bool initPicker(const engine::Size& listSize, std::function<void()> openMall);
    void showIconInSlot(size_t slot);
    static std::string iconPath(const std::string& id);

    std::vector<Item> mItems;
    std::map<std::string, size_t> mIndex;
    std::vector<engine::Sprite*> mMarks;
    std::vector<engine::Node*> mItemButtons;
    std::vector<std::string> mSlots = std::vector<std::string>(SLOT_COUNT);
    std::vector<engine::ui::Button*> mSlotButtons;
    engine::ui::ScrollView* mListView = nullptr;
    std::function<void()> mOpenMall;
    float mInnerWidth = 0.0f;
};

} // namespace game

#pragma once

#include "common/Subject.h"
#include "petfight/data/ItemMap.h"

#include <string>
#include <vector>

namespace game {

// The prop catalogue with what I own of each prop, ordered by prop id.
class GameMallSubject : public Subject {
public:
    static constexpr const char* NAME = "GameMallSubject";

    struct Item {
        enum PriceType { NONE = 0, CANDY = 1, DIAMOND = 2 };
        static constexpr const char* PRICE_CANDY = "candy";
        static constexpr const char* PRICE_DIAMOND = "diamond";

        // "candy" and "diamond"; any other text is NONE.
        static PriceType stringToPriceType(const std::string& text);
        // The inverse; "" for NONE.
        static std::string priceTypeToString(PriceType type);

        // A sellable prop: an id, a currency, and no negative price or count.
        bool isValid() const;

        std::string id;
        std::string name;
        std::string description;
        int price = 0;
        PriceType priceType = NONE;
        bool isOnSale = false;
        std::string saleState;
        int ownNum = 0;
    };

    GameMallSubject() : Subject(NAME) {}

    void addItem(const Item& item);
    // A copy; an empty record (which is not valid) when the id is not held.
    Item getItem(const std::string& id) const;
    std::vector<Item> getAllItem() const;
    // Nothing happens for an id that is not held.
    void setItemOwnNum(const std::string& id, int number);
    void clearAllItem();

    // The cache database of GameManager; false (holder left as it was) when none is open or it fails.
    bool loadFromDB();
    bool saveToDB() const;

    int mLastModifyTime = 0;

private:
    ItemMap<Item> mItems;
};

} // namespace game

#pragma once

#include "petfight/data/CatalogueSubject.h"

#include <string>
#include <vector>

namespace game {

// One prop of the mall with what I own of it (GameMallSubject::Item).
struct GameMallItem {
    enum PriceType { NONE = 0, CANDY = 1, DIAMOND = 2 };
    static constexpr const char* PRICE_CANDY = "candy";
    static constexpr const char* PRICE_DIAMOND = "diamond";

    // "candy" and "diamond"; any other text is NONE.
    static PriceType stringToPriceType(const std::string& text);
    // The inverse; "" for NONE.
    static std::string priceTypeToString(PriceType type);

    // A sellable prop: an id, a currency, and no negative price or count (an empty record is not).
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

// The prop catalogue with what I own of each prop, ordered by prop id.
class GameMallSubject : public CatalogueSubject<GameMallItem> {
public:
    static constexpr const char* NAME = "GameMallSubject";
    using Item = GameMallItem;

    GameMallSubject() : CatalogueSubject(NAME) {}

    // Nothing happens for an id that is not held.
    void setItemOwnNum(const std::string& id, int number);

protected:
    bool loadRecords(GameCacheDatabase& database, std::vector<Item>& items,
                     int& lastModifyTime) const override;
    bool saveRecords(GameCacheDatabase& database, const std::vector<Item>& items,
                     int lastModifyTime) const override;
};

} // namespace game

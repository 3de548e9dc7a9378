#pragma once

#include "common/Subject.h"

#include <string>
#include <vector>

namespace game {

// The ranking in rank order, my own entry and my weekly award.
class RankListSubject : public Subject {
public:
    static constexpr const char* NAME = "RankListSubject";
    static constexpr size_t RESERVED_ITEMS = 100;

    struct Item {
        // The rank of a player who has not played this period.
        static constexpr int RANK_NEVER_PLAY = -1;
        static constexpr const char* EMPTY_FIGURE_JSON = "[]";

        int rank = RANK_NEVER_PLAY;
        std::string species;
        // A JSON array of {"species", "type", "id"}.
        std::string figureJson = EMPTY_FIGURE_JSON;
        std::string petName;
        std::string titleId;
        std::string titleName;
        int petLevel = 0;
        int score = 0;
    };

    RankListSubject();

    // Ranks count from 1; outside 1..size the empty item.
    Item getItem(int rank) const;
    // Ignored outside 1..size.
    void updateItem(int rank, const Item& item);
    void addItem(const Item& item);
    void setAllItem(const std::vector<Item>& items);
    const std::vector<Item>& getAllItem() const { return mItems; }
    void clearAllItem();

    // The cache database of GameManager (the list and my item); false (holder left as it was) when
    // none is open or it fails.
    bool loadFromDB();
    bool saveToDB() const;

    Item mMyItem;
    bool mHasAward = false;
    std::string mAwardListJson;

private:
    std::vector<Item> mItems;
};

} // namespace game

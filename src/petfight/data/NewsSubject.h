#pragma once

#include "common/Subject.h"
#include "petfight/data/ItemMap.h"

#include <string>
#include <vector>

namespace game {

// The news, ordered by their 17-digit date, which is also their key.
class NewsSubject : public Subject {
public:
    static constexpr const char* NAME = "NewsSubject";

    struct Item {
        // The type of a news that carries an award.
        static constexpr const char* TYPE_AWARD = "award";

        std::string date;
        std::string title;
        std::string content;
        std::string type;
        bool hasReceivedAward = false;
        bool isReadLocally = false;
    };

    NewsSubject() : Subject(NAME) {}

    void addItem(const Item& item);
    // A copy; an empty record when the date is not held.
    Item getItem(const std::string& date) const;
    // Replaces the record with the same date and marks the list dirty; false when there is none.
    bool modifyItem(const Item& item);
    std::vector<Item> getAllItem() const;
    // The largest date held; the empty date (older than any news) when none is held.
    std::string getMaxDate() const;
    bool hasUnreadMessage() const;
    void clearAllItem();

    bool isDirty() const { return mIsDirty; }
    void setDirty(bool dirty) { mIsDirty = dirty; }

    // The cache database of GameManager; false (holder left as it was) when none is open or it fails.
    bool loadFromDB();
    bool saveToDB() const;

private:
    ItemMap<Item> mItems;
    bool mIsDirty = false;
};

} // namespace game

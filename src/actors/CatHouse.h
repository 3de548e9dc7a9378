#pragma once

#include "actors/FigureKey.h"
#include "common/Subject.h"

#include <string>

// The pet's nest. Setting it does not notify; the owner notifies.
class CatHouse : public Subject {
public:
    static constexpr const char* HOUSE_TYPE = "house";
    static constexpr const char* TOP_PICTURE = "top.png";
    static constexpr const char* BOTTOM_PICTURE = "bottom.png";

    CatHouse();

    // Takes the key only when both of its pictures exist somewhere; otherwise the old key stays.
    void setValue(const FigureKey& key);
    const FigureKey& getValue() const { return mKey; }
    // The resolved pictures of the stored key, "" when one exists nowhere.
    std::string getTopImagePath() const;
    std::string getBottomImagePath() const;
    // The same pictures of any nest key.
    static std::string constructTopImagePath(const FigureKey& key);
    static std::string constructBottomImagePath(const FigureKey& key);

private:
    static std::string resolve(const FigureKey& key, const std::string& picture);

    FigureKey mKey;
};

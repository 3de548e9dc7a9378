#pragma once

#include "shops/ShopTexts.h"
#include "shops/Wardrobe.h"

class Person;

// The clothes wardrobe "cloakRoom": the current user dresses his or her own avatar with the clothes
// owned, saves the outfit, sells clothes back and goes to the clothes mall.
class CloakRoom : public Wardrobe {
public:
    static constexpr const char* MODULE_NAME = ShopTexts::CLOAK_ROOM;
    static constexpr const char* OPERATION_SET_MY_OWNED_FIGURE = "setMyOwnedFigure";
    static constexpr const char* OPERATION_SAVE_MY_FIGURE = "saveMyFigure";
    static constexpr const char* DAY_PICTURE = "default/cloakRoom/topbackground_day.png";
    static constexpr const char* NIGHT_PICTURE = "default/cloakRoom/topbackground_night.png";
    static constexpr const char* SPOUSE_GIFT_PICTURE = "default/cloakRoom/spouse_gift.png";

    // Categories in tab order; NONE for a type without one.
    enum Category { SUIT, HAIR, EYES, SHIRT, TROUSER, SHOES, ORNAMENTS, NONE };

    static CloakRoom* create();
    // The six recyclable lists of a clothes shape's categories, hair to ornaments.
    static const Shape& shape();

    Person* getAvatar() const { return mAvatar; }

protected:
    CloakRoom();
    void buildBackdrop() override;
    void buildTabs() override;
    void buildPreview() override;
    std::string calculatorOwner() const override;
    std::vector<FigureKey> realFigures() const override;
    void showWorn() override;
    RecycleLayer* createRecycleLayer() override;
    void decorateCell(engine::ui::Button* cell, int category, int index, float cellHeight) override;
    bool isMallButtonShown() const override;
    friend class engine::Creation;

private:
    Person* mAvatar = nullptr;
};

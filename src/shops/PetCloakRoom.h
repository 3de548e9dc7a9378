#pragma once

#include "shops/ShopTexts.h"
#include "shops/Wardrobe.h"

class Cat;

// The pet wardrobe "petCloakRoom": the couple dress their pet with the pet items they own. Suits and
// skins wait for the pet's level; a tapped item explains itself in a bubble; the nest stands behind.
class PetCloakRoom : public Wardrobe {
public:
    static constexpr const char* MODULE_NAME = ShopTexts::PET_CLOAK_ROOM;
    static constexpr const char* DAY_PICTURE = "default/petCloakRoom/topbackground_day.png";
    static constexpr const char* NIGHT_PICTURE = "default/petCloakRoom/topbackground_night.png";

    enum Category { SUIT, DRESS, TOP_DECORATE, SKIN, NONE };

    static PetCloakRoom* create();
    static const Shape& shape();
    static bool petIsDay() { return isDay(); }

    void itemClicked(int category, int index) override;
    // Refused with a message box while a skin is worn below the skin level.
    void save() override;
    Cat* getPet() const { return mPet; }

protected:
    PetCloakRoom();
    void buildBackdrop() override;
    void buildTabs() override;
    void buildPreview() override;
    std::string calculatorOwner() const override;
    std::vector<FigureKey> realFigures() const override;
    void showWorn() override;
    RecycleLayer* createRecycleLayer() override;
    bool accept(const OwnedItem& item) const override;
    void decorateCell(engine::ui::Button* cell, int category, int index, float cellHeight) override;
    friend class engine::Creation;

private:
    Cat* mPet = nullptr;
};

#pragma once

#include "shops/ShopFittingLayer.h"

#include <memory>

class Cat;

// The pet fitting layer: the pet with its nest; items explain themselves in a bubble, suits and skins
// wait for the pet's level, and a chosen superfood stands alone in the choice.
class PetFittingLayer : public ShopFittingLayer {
public:
    static constexpr const char* TOP_PICTURE = "default/petCloakRoomMall/topbackground.png";

    enum Category { SUIT, DRESS, TOP_DECORATE, SKIN, SUPERFOOD, NONE };

    static PetFittingLayer* create();
    static const Shape& shape();
    static bool isLargePreview(int category);

    void setFigures(const std::vector<SaleItem>& items) { setUiFigure(items); }
    std::vector<SaleItem> getSelectedFigure() const { return getSelectedItems(); }
    void itemClicked(int category, int index) override;
    std::string checkConditionForBuy() const override;

    const FigureCalculator& getCalculator() const { return *mCalculator; }
    const FigureKey& getSuperfoodKey() const { return mSuperfoodKey; }
    Cat* getPet() const { return mPet; }

protected:
    PetFittingLayer();
    ~PetFittingLayer() override;
    void buildBackdrop() override;
    void buildTabs() override;
    void buildStage() override;
    std::string previewOf(const SaleItem& item) const override;
    std::string levelLockText(const SaleItem& item) const override;
    friend class engine::Creation;

private:
    void unchooseSuperfood();
    void showBubble(const std::string& title, const std::string& text);

    std::unique_ptr<FigureCalculator> mCalculator;
    Cat* mPet = nullptr;
    FigureKey mSuperfoodKey;
};

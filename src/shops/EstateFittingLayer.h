#pragma once

#include "shops/ShopFittingLayer.h"

#include <memory>

// The estate fitting layer: houses and gardens on sale, tried on the plot's two slots; locked (gift)
// items can be tried on but not bought.
class EstateFittingLayer : public ShopFittingLayer {
public:
    enum Category { HOUSE, GARDEN, NONE };

    static EstateFittingLayer* create();
    static const Shape& shape();

    void setFigures(const std::vector<SaleItem>& items) { setUiFigure(items); }
    std::vector<SaleItem> getSelectedFigure() const { return getSelectedItems(); }
    void itemClicked(int category, int index) override;
    bool isSelectedFigureAvailiable() const;
    std::string checkConditionForBuy() const override;
    void updateEstateForFigureKey(const FigureKey& key);

    const FigureCalculator& getCalculator() const { return *mCalculator; }
    engine::Node* getHouseHolder() const { return mHouseHolder; }
    engine::Node* getGardenHolder() const { return mGardenHolder; }

protected:
    EstateFittingLayer();
    ~EstateFittingLayer() override;
    void buildBackdrop() override;
    void buildTabs() override;
    void buildStage() override;
    friend class engine::Creation;

private:
    std::unique_ptr<FigureCalculator> mCalculator;
    engine::Node* mHouseHolder = nullptr;
    engine::Node* mGardenHolder = nullptr;
};

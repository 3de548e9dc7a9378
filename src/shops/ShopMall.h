#pragma once

#include "common/Observer.h"
#include "common/ScopedObservation.h"
#include "ui/SceneModule.h"

#include <engine/RefPtr.h>

#include <string>

class ShopFittingLayer;
class ShopBuyLayer;

// The mall template shared by the clothes, pet and estate malls: a shell around a fitting layer and a
// checkout layer, one shown at a time, with the back chain and the account's balances passed to both.
// Runs at the low frame rate.
class ShopMall : public SceneModule, public Observer {
public:
    // Which function layer shows.
    enum FunctionLayer { FITTING = 0, CHECKOUT = 1 };

    void showLayer(FunctionLayer layer);
    bool isFittingShown() const;
    void update(Subject* subject) override;
    ShopFittingLayer* getFittingLayer() const { return mFitting.get(); }
    ShopBuyLayer* getBuyLayer() const { return mCheckout.get(); }

protected:
    explicit ShopMall(const std::string& moduleName);
    ~ShopMall() override;
    bool init() override;

    std::string androidBackPressed(const rapidjson::Value& content);
    virtual ShopFittingLayer* createFittingLayer() = 0;
    virtual ShopBuyLayer* createBuyLayer() = 0;
    // Hands the fitting layer's selection to the checkout as it is shown.
    virtual void passSelection() = 0;

private:
    engine::RefPtr<ShopFittingLayer> mFitting;
    engine::RefPtr<ShopBuyLayer> mCheckout;
    ScopedObservation mCandyObservation;
    ScopedObservation mDiamondObservation;
};

// A mall of its own fitting and checkout layers.
template <typename Fitting, typename Checkout> class ShopMallOf : public ShopMall {
public:
    Fitting* getFitting() const { return static_cast<Fitting*>(getFittingLayer()); }
    Checkout* getCheckout() const { return static_cast<Checkout*>(getBuyLayer()); }

protected:
    using ShopMall::ShopMall;
    ShopFittingLayer* createFittingLayer() override { return Fitting::create(); }
    ShopBuyLayer* createBuyLayer() override { return Checkout::create(); }
};

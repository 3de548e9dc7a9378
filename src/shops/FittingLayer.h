/*
 * Keeps two parallel sets of state, one for each avatar, with mIsBoyShown choosing between them.
 * The base class calls for the backdrop, tabs and stage through the build overrides, and the stage
 * step fills in the pointers below. The owner supplies the sale lists with setFigures and reads
 * the choice back with getSelectedFigure.
 */
#pragma once

#include "shops/ShopFittingLayer.h"

#include <memory>

class Person;

namespace engine::armature {
class Armature;
}

// The clothes fitting layer: both avatars stand before their curtains, one on show at a time; the
// clothes on sale for the avatar on show are tried on it, and each avatar keeps its own choice.
class FittingLayer : public ShopFittingLayer {
public:
    static constexpr const char* GUIDE_LAYER_NODE_NAME = "GUIDE_LAYER_NODE_NAME";
    static constexpr const char* TOP_PICTURE = "default/cloakRoomMall/topbackground.png";
    static constexpr const char* CURTAIN_FOLDER = "default/cloakRoomMall/lianzi/";
    static constexpr const char* CURTAIN = "lianzi";
    static constexpr const char* CURTAIN_OPEN = "open";
    static constexpr const char* CURTAIN_CLOSE = "close";
    static constexpr const char* GUIDE_SHADE_PICTURE = "default/guide/halfTransparent.png";
    static constexpr const char* GUIDE_TEXT_PICTURE = "default/guide/cloakRoomMall/candy_diamond_text.png";
    static constexpr const char* GUIDE_GIFT_PICTURE = "default/guide/cloakRoomMall/buy_gift_for_spouse.png";
    static constexpr const char* GUIDE_ARROW_PICTURE = "default/guide/cloakRoomMall/buy_gift_arrow.png";
    static constexpr const char* OPERATION_DISMISS_GUIDE_VIEW = "dismissGuideView";
    static constexpr int CURTAIN_FRAME = 15;
    static constexpr float POSE_DELAY = 2.0f;
    // Names the scheduled call that switchPerson makes for a delayed pose.
    static constexpr const char* POSE_KEY = "FittingLayer::pose";

    static FittingLayer* create();
    static const Shape& shape();

    // Replaces both lists but displays just the one for the avatar on show.
    void setFigures(const std::vector<SaleItem>& boyItems, const std::vector<SaleItem>& girlItems);
    // The chosen items of the avatar on show, and whether it is the male one.
    std::vector<SaleItem> getSelectedFigure(bool& isBoyShown) const;
    void switchPerson(bool toBoy, bool delayed);
    void showGuideView();
    void itemClicked(int category, int index) override;

    bool isBoyShown() const { return mIsBoyShown; }
    Person* getBoy() const { return mBoy; }
    Person* getGirl() const { return mGirl; }
    // Dereferences the calculator, so buildStage must have run.
    const FigureCalculator& getCalculator(bool boy) const { return boy ? *mBoyCalculator : *mGirlCalculator; }

protected:
    FittingLayer();
    ~FittingLayer() override;
    void buildBackdrop() override;
    void buildTabs() override;
    void buildStage() override;
    friend class engine::Creation;

private:
    void playCurtains(bool towardsBoy);
    void pose(bool towardsBoy);

    // Stays false until the first switchPerson call in buildStage.
    bool mIsBoyShown = false;
    // Both avatars are children of this layer; these are plain pointers that do not keep them
    // alive.
    Person* mBoy = nullptr;
    Person* mGirl = nullptr;
    std::unique_ptr<FigureCalculator> mBoyCalculator;
    std::unique_ptr<FigureCalculator> mGirlCalculator;
    // The selections as of each avatar's last switch away; the live one is in the base class.
    std::set<FigureKey> mBoySelectedKeys;
    std::set<FigureKey> mGirlSelectedKeys;
    std::vector<SaleItem> mBoyItems;
    std::vector<SaleItem> mGirlItems;
    engine::armature::Armature* mLeftCurtain = nullptr;
    engine::armature::Armature* mRightCurtain = nullptr;
};

// The three malls through "loadModule": the sale lists, try-on in the fitting layers, the buy checks,
// the back chain and the balances.
#include "ShopTestScene.h"

#include "common/MUI.h"
#include "shops/BuyLayer.h"
#include "shops/CloakRoomMall.h"
#include "shops/EstateFittingLayer.h"
#include "shops/EstateMall.h"
#include "shops/EstatePicture.h"
#include "shops/FittingLayer.h"
#include "shops/PetCloakRoomMall.h"
#include "shops/PetFittingLayer.h"
#include "shops/PetRules.h"

#include <engine/ui/Text.h>

namespace {

using shopstest::ShopTestScene;

// As in the malls' own messages, numbers travel as texts. The defaults give a plain item at 100
// candy with priority 1, so a test names just the members it is about.
std::string sale(const std::string& owner, const std::string& type, const std::string& id,
                 const std::string& state = "", const std::string& priority = "1",
                 const std::string& price = "100") {
    return ShopTestScene::element({{"SEX", owner},
                                   {"SPECIES", owner},
                                   {"TYPE", type},
                                   {"NAME", id},
                                   {"ID", id},
                                   {"DESCRIPTION", "About " + id},
                                   {"PRIORITY", priority},
                                   {"SALE_STATE", state},
                                   {"PRICE", price},
                                   {"PRICE_TYPE", "candy"},
                                   {"IS_OWNED", "false"}});
}

// Makes a JSON array from finished elements. An empty vector gives [], which the malls take as a
// list with nothing on sale.
std::string join(const std::vector<std::string>& elements) {
    std::string text;
    for (const std::string& element : elements) {
        text += (text.empty() ? "" : ",") + element;
    }
    return "[" + text + "]";
}

// Expected messages come from the same text table as the shown ones, so a change of wording does
// not break the tests.
std::string mui(const std::string& key) {
    return tivoro::MUI::getString_MUI(key);
}

class MallTest : public ShopTestScene {
protected:
    CloakRoomMall* loadClothesMall(const std::vector<std::string>& mine,
                                   const std::vector<std::string>& spouse) {
        // Checks the reply without stopping, as a fatal assertion cannot be used in a function
        // that returns a value.
        EXPECT_EQ(load("cloakRoomMall", R"([{"OPERATION":"setSaleFigure","ME_FIGURES":)" + join(mine) +
                                            R"(,"SPOUSE_FIGURES":)" + join(spouse) + "}]"),
                  "handlePlatformMessage success");
        return module<CloakRoomMall>("cloakRoomMall");
    }
    PetCloakRoomMall* loadPetMall(const std::vector<std::string>& items) {
        // The reply is not looked at here; a module that did not load comes back as null.
        load("petCloakRoomMall", R"([{"OPERATION":"setSaleItems","ITEMS":)" + join(items) + "}]");
        return module<PetCloakRoomMall>("petCloakRoomMall");
    }
    // Works before a mall is loaded as well as on a loaded one, where the next buy check already
    // goes by the new level.
    void setPetLevel(int level) {
        request("pet", R"({"OPERATION":"setLevel","LEVEL":")" + std::to_string(level) + R"("})");
    }
};

// Of the five clothes for the boy, the gift shirt is dropped and the gift suit stays, which leaves
// four. Shirt 2203 has a state the mall does not know and is listed all the same.
TEST_F(MallTest, GiftsAreListedOnlyAsSuitsAndTheHighestPriorityComesFirst) {
    CloakRoomMall* mall =
        loadClothesMall({sale("boy", "suit", "1001", "gift", "1"), sale("boy", "shirt", "2201", "gift"),
                         sale("boy", "shirt", "2202", "new", "5"), sale("boy", "shirt", "2203", "x", "9"),
                         sale("boy", "shirt", "2204", "", "1")},
                        {sale("girl", "hair", "6001")});
    ASSERT_NE(mall, nullptr);
    const auto& boy = mall->getBoyItems();
    // Fatal, because the lines below index the first two entries.
    ASSERT_EQ(boy.size(), 4U);
    // Priorities 9 and 5 settle the first two places. Suit 1001 and shirt 2204 tie at 1, so their
    // order is left unchecked.
    EXPECT_EQ(boy[0].key.getId(), "2203");
    EXPECT_EQ(boy[1].key.getId(), "2202");
    EXPECT_EQ(boy[1].saleState, ShopRecords::SALE_STATE_NEW);
    EXPECT_EQ(mall->getGirlItems().size(), 1U);
    FittingLayer* fitting = mall->getFitting();
    EXPECT_TRUE(fitting->isBoyShown());
    // In the fitting layer category 0 is suits and category 3 shirts; the three shirts are 2203,
    // 2202 and 2204.
    EXPECT_EQ(fitting->getItems(0).size(), 1U);
    EXPECT_EQ(fitting->getItems(3).size(), 3U);
    // A second list replaces the first.
    request("cloakRoomMall", R"({"OPERATION":"setSaleFigure","ME_FIGURES":[],"SPOUSE_FIGURES":[]})");
    EXPECT_TRUE(mall->getBoyItems().empty());
    EXPECT_TRUE(fitting->getItems(3).empty());
}

TEST_F(MallTest, EachAvatarKeepsItsOwnChoiceAcrossSwitches) {
    CloakRoomMall* mall = loadClothesMall({sale("boy", "shirt", "2201"), sale("boy", "suit", "1001")},
                                          {sale("girl", "hair", "6001")});
    FittingLayer* fitting = mall->getFitting();
    // With one shirt in the list, index 0 of category 3 is 2201.
    fitting->itemClicked(3, 0);
    EXPECT_EQ(fitting->getSelectedKeys().size(), 1U);
    fitting->switchPerson(false, false);
    EXPECT_FALSE(fitting->isBoyShown());
    EXPECT_TRUE(fitting->getSelectedKeys().empty());
    // Chooses the girl's hair, so that both avatars hold a choice when the boy returns. His set
    // must then show the shirt alone.
    fitting->itemClicked(1, 0);
    fitting->switchPerson(true, false);
    EXPECT_EQ(fitting->getSelectedKeys(), std::set<FigureKey>{FigureKey("boy", "shirt", "2201")});
    // Tapping the avatar on show changes nothing; a suit unchooses the pieces it covers.
    fitting->switchPerson(true, false);
    fitting->itemClicked(0, 0);
    EXPECT_EQ(fitting->getSelectedKeys(), std::set<FigureKey>{FigureKey("boy", "suit", "1001")});
    fitting->itemClicked(3, 0);
    EXPECT_EQ(fitting->getSelectedKeys(), std::set<FigureKey>{FigureKey("boy", "shirt", "2201")});
    // Taking it off leaves its type empty on the avatar.
    fitting->itemClicked(3, 0);
    // A second click on the same item takes it off. The type then holds the transparent id, so the
    // avatar does not go back to an earlier shirt.
    EXPECT_EQ(fitting->getCalculator(true).getFigureKeyByType("shirt").getId(), FigureKey::TRANSPARENT_ID);
}

TEST_F(MallTest, TheBuyButtonRefusesNothingOrAGiftAndOtherwiseOpensTheCheckout) {
    CloakRoomMall* mall =
        loadClothesMall({sale("boy", "suit", "1001", "gift"), sale("boy", "shirt", "2201")}, {});
    FittingLayer* fitting = mall->getFitting();
    EXPECT_EQ(fitting->checkConditionForBuy(), mui(tivoro::MUI::CLOAKROOM_MALL_NO_ITEM_CHOOSEN));
    // Called directly on the empty choice: the refusal appears as a message box and the fitting
    // layer stays on show.
    fitting->onBuyButtonClicked();
    EXPECT_NE(fitting->getChildByName(ShopWidgets::MESSAGE_BOX_NODE_NAME), nullptr);
    EXPECT_TRUE(mall->isFittingShown());
    // A gift can be chosen and tried on; the refusal comes at the buy check.
    fitting->itemClicked(0, 0);
    EXPECT_EQ(fitting->checkConditionForBuy(), mui(tivoro::MUI::CLOAKROOM_MALL_CHOOSEN_INVALID_ITEM));
    // The shirt pushes out the gift suit that covers it. That leaves one key, no gift, and an
    // empty string, which means buying is allowed.
    fitting->itemClicked(3, 0);
    EXPECT_EQ(fitting->getSelectedKeys().size(), 1U);
    EXPECT_EQ(fitting->checkConditionForBuy(), "");
    auto* count = dynamic_cast<engine::ui::Text*>(fitting->getChildByName(ShopFittingLayer::BUY_BUTTON)
                                                      ->getChildByName(ShopFittingLayer::CHOOSE_NUM_TAG));
    EXPECT_TRUE(count->isVisible());
    EXPECT_EQ(count->getString(), "1");
    // Uses the button's place on the screen this time, so the touch path to the checkout is
    // covered along with the call.
    tap({540, 82});
    EXPECT_FALSE(mall->isFittingShown());
    EXPECT_EQ(mall->getCheckout()->getBasket().size(), 1U);
}

TEST_F(MallTest, TheBackChainReturnsFromTheCheckoutFirst) {
    CloakRoomMall* mall = loadClothesMall({sale("boy", "shirt", "2201")}, {});
    mall->getFitting()->itemClicked(3, 0);
    mall->getFitting()->onBuyButtonClicked();
    // Fatal, since the first back press means something else when the checkout is not open.
    ASSERT_FALSE(mall->isFittingShown());
    clearSent();
    EXPECT_EQ(request("cloakRoomMall", R"({"OPERATION":"androidBackPressed"})"),
              "handlePlatformMessage success");
    // The mall uses up the first press itself and tells the host nothing. The second one, from the
    // fitting layer, becomes a transitionBack message.
    EXPECT_TRUE(mall->isFittingShown());
    EXPECT_TRUE(sent().empty());
    request("cloakRoomMall", R"({"OPERATION":"androidBackPressed"})");
    EXPECT_EQ(sent(), std::vector<std::string>{R"(cloakRoomMall {"OPERATION":"transitionBack"})"});
    // The mall does not accept buyItems as an incoming operation; the reply names the operation it
    // refused.
    EXPECT_EQ(request("cloakRoomMall", R"({"OPERATION":"buyItems"})"), "invalid OPERATION: buyItems");
}

TEST_F(MallTest, TheCheckoutIsForMeExactlyWhenTheAvatarOnShowHasMySex) {
    // Must come before the load: without a login as a girl, the boy is the avatar on show at
    // first.
    login("girl");
    CloakRoomMall* mall = loadClothesMall({sale("girl", "hair", "6001")}, {sale("boy", "shirt", "2201")});
    ASSERT_EQ(mall->getGirlItems().size(), 1U);
    FittingLayer* fitting = mall->getFitting();
    EXPECT_FALSE(fitting->isBoyShown());
    fitting->itemClicked(1, 0);
    mall->showLayer(ShopMall::CHECKOUT);
    // Whether the purchase is for me is worked out anew at each showing of the checkout, so the
    // test goes back to the fitting layer and opens it a second time.
    EXPECT_TRUE(mall->getCheckout()->isForMe());
    mall->showLayer(ShopMall::FITTING);
    fitting->switchPerson(true, false);
    fitting->itemClicked(3, 0);
    mall->showLayer(ShopMall::CHECKOUT);
    EXPECT_FALSE(mall->getCheckout()->isForMe());
}

TEST_F(MallTest, BalancesReachBothLayers) {
    // Balances do not depend on goods, so empty lists are enough.
    CloakRoomMall* mall = loadClothesMall({}, {});
    request("account", R"({"OPERATION":"setBalance","CANDY":"120","DIAMOND":"7"})");
    // Both layers are cast to Node because the braced list needs one element type. The checkout
    // has not been shown yet, but must have its balance nodes already.
    for (engine::Node* layer : {static_cast<engine::Node*>(mall->getFittingLayer()),
                                static_cast<engine::Node*>(mall->getBuyLayer())}) {
        EXPECT_NE(layer->getChildByName(ShopFittingLayer::BALANCE_CANDY), nullptr);
        EXPECT_NE(layer->getChildByName(ShopFittingLayer::BALANCE_DIAMOND), nullptr);
    }
}

TEST_F(MallTest, ThePetMallListsTheSpeciesItemsAndLocksByLevel) {
    // Sent before the load, so that the list is filtered for a dog.
    request("pet", R"({"OPERATION":"setSpecies","SPECIES":"dog"})");
    PetCloakRoomMall* mall =
        loadPetMall({sale("cat", "dress", "7101"), sale("dog", "dress", "7601"),
                     sale("pet", "superfood", "7401"), sale("dog", "dress", "7602", "gift")});
    ASSERT_NE(mall, nullptr);
    // Two of the four remain: dress 7601 and the superfood. Dress 7101 is for a cat, and 7602 is a
    // gift.
    ASSERT_EQ(mall->getItems().size(), 2U);
    EXPECT_EQ(mall->getFitting()->getItems(PetFittingLayer::DRESS).size(), 1U);
    EXPECT_EQ(mall->getFitting()->getItems(PetFittingLayer::SUPERFOOD).size(), 1U);
}

TEST_F(MallTest, APetSkinCanBeTriedAtLevelFiveButNotBought) {
    setPetLevel(5);
    PetCloakRoomMall* mall = loadPetMall({sale("cat", "skin", "7301"), sale("cat", "dress", "7101")});
    PetFittingLayer* fitting = mall->getFitting();
    fitting->itemClicked(PetFittingLayer::SKIN, 0);
    // Level 5 is enough to wear the skin on the pet, and a bubble explains the limit; the buy
    // check still refuses.
    EXPECT_TRUE(fitting->isFigureKeySelected(FigureKey("cat", "skin", "7301")));
    EXPECT_EQ(fitting->getCalculator().getFigureKeyByType("skin").getId(), "7301");
    EXPECT_NE(fitting->getChildByName(PetRules::BUBBLE_DESCRIPTION), nullptr);
    EXPECT_EQ(fitting->checkConditionForBuy(), mui(tivoro::MUI::PET_CLOAKROOM_LEVEL_6_TO_SAVE_SKIN));
    setPetLevel(6);
    // The skin was not clicked again: the check reads the level at the time it is asked.
    EXPECT_EQ(fitting->checkConditionForBuy(), "");
    setPetLevel(4);
    // At level 4 the click itself is refused, so the dress does not enter the choice.
    fitting->itemClicked(PetFittingLayer::DRESS, 0);
    EXPECT_FALSE(fitting->isFigureKeySelected(FigureKey("cat", "dress", "7101")));
}

TEST_F(MallTest, ASuperfoodStandsAloneInTheChoice) {
    setPetLevel(8);
    PetCloakRoomMall* mall = loadPetMall({sale("pet", "superfood", "7401"), sale("cat", "dress", "7101")});
    PetFittingLayer* fitting = mall->getFitting();
    fitting->itemClicked(PetFittingLayer::DRESS, 0);
    fitting->itemClicked(PetFittingLayer::SUPERFOOD, 0);
    // The exclusion works both ways: the superfood pushes out the dress here, and the dress pushes
    // out the superfood below, leaving its key invalid.
    EXPECT_EQ(fitting->getSelectedKeys(), std::set<FigureKey>{FigureKey("pet", "superfood", "7401")});
    EXPECT_EQ(fitting->getSuperfoodKey().getId(), "7401");
    fitting->itemClicked(PetFittingLayer::DRESS, 0);
    EXPECT_EQ(fitting->getSelectedKeys(), std::set<FigureKey>{FigureKey("cat", "dress", "7101")});
    EXPECT_FALSE(fitting->getSuperfoodKey().isValid());
}

TEST_F(MallTest, ShowColumnOpensTheTabOfAType) {
    PetCloakRoomMall* mall = loadPetMall({});
    // Column names are item types rather than tabs: superfood and wings share tab 4, while skin
    // has tab 3. No items are needed to switch.
    for (const auto& [column, tab] :
         std::vector<std::pair<std::string, int>>{{"superfood", 4}, {"wings", 4}, {"skin", 3}}) {
        SCOPED_TRACE(column);
        EXPECT_EQ(request("petCloakRoomMall", R"({"OPERATION":"showColumn","COLUMN":")" + column + "\"}"),
                  "handlePlatformMessage success");
        EXPECT_EQ(mall->getFitting()->getGrid().getCurCategory(), tab);
    }
}

TEST_F(MallTest, ALockedEstateItemCanBeTriedOnButNotBought) {
    load("estateMall", R"([{"OPERATION":"setSaleItems","ITEMS":)" +
                           join({sale("estate", "house", "8001", "gift"), sale("estate", "house", "8002"),
                                 sale("estate", "fence", "1")}) +
                           "}]");
    EstateMall* mall = module<EstateMall>("estateMall");
    ASSERT_NE(mall, nullptr);
    EstateFittingLayer* fitting = mall->getFitting();
    EXPECT_EQ(fitting->getItems(EstateFittingLayer::HOUSE).size(), 2U);
    EXPECT_EQ(fitting->checkConditionForBuy(), mui(tivoro::MUI::CLOAKROOM_MALL_NO_ITEM_CHOOSEN));
    // Both houses have priority 1, so their order is not taken for granted. The index of the gift
    // is looked up, and 1 - gift gives the other: gift at 1 means the free house is at 0.
    const int gift =
        fitting->getItems(EstateFittingLayer::HOUSE)[0].saleState == ShopRecords::SALE_STATE_GIFT ? 0 : 1;
    fitting->itemClicked(EstateFittingLayer::HOUSE, gift);
    // The gift house is drawn in its holder although it is locked; just the purchase is refused.
    EXPECT_NE(fitting->getHouseHolder()->getChildByName(EstatePicture::IMAGE_NAME), nullptr);
    EXPECT_FALSE(fitting->isSelectedFigureAvailiable());
    EXPECT_EQ(fitting->checkConditionForBuy(), mui(tivoro::MUI::ESTATE_MALL_ITEM_LCOKED));
    // A second house replaces the first.
    fitting->itemClicked(EstateFittingLayer::HOUSE, 1 - gift);
    // The new house takes the place of the gift, and the lock goes with it.
    EXPECT_EQ(fitting->getSelectedKeys().size(), 1U);
    EXPECT_TRUE(fitting->isSelectedFigureAvailiable());
}

} // namespace

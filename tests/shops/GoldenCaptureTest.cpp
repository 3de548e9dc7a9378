// Golden captures of every wardrobe, fitting layer, checkout and recycle layer over the demo asset pack:
// the screen is rendered after a fixed number of frames and compared with its picture in golden/,
// allowing for a few pixels of text smoothing. STAGE_UPDATE_GOLDEN=1 writes the pictures anew.
#include "ShopTestScene.h"

#include "shops/CloakRoom.h"
#include "shops/CloakRoomMall.h"
#include "shops/Estate.h"
#include "shops/EstateMall.h"
#include "shops/FittingLayer.h"
#include "shops/FurnitureRoomMall.h"
#include "shops/PetCloakRoom.h"
#include "shops/PetCloakRoomMall.h"
#include "shops/RecycleLayer.h"
#include "shops/ShopFittingLayer.h"
#include "support/TempDir.h"

#include <engine/Image.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using shopstest::ShopTestScene;

// Largest difference in one colour channel that still counts as equal: 24 passes, 25 marks the
// pixel as differing.
constexpr int CHANNEL_TOLERANCE = 24;
// Share of pixels that may differ by more than the tolerance.
constexpr double PIXEL_SHARE = 0.002;

// One screen to capture. The id names the picture file as well as the trace, so it must be unique,
// or two cases would share one golden picture.
struct Case {
    const char* id;
    const char* module;
    std::string initData;
    // What the test does after loading (taps, opening a layer).
    std::function<void(SceneModule*)> act;
};

// The key names vary with the module: clothes use SEX and NAME, pets SPECIES and ID, furniture
// LOCATION and ID. Each unit pays back from a price of 30 candy at rate 0.3, and two units are
// owned.
std::string owned(const std::string& owner, const char* ownerKey, const char* idKey, const std::string& type,
                  const std::string& id, const std::string& date) {
    return ShopTestScene::element({{ownerKey, owner},
                                   {"TYPE", type},
                                   {idKey, id},
                                   {"SOURCE", "gift"},
                                   {"DATE", date},
                                   {"NAME", type + " " + id},
                                   {"NUMBER", "2"},
                                   {"RECYCLE_RATE", "0.3"},
                                   {"PRICE", "30"},
                                   {"PRICE_TYPE", "candy"},
                                   {"SALE_STATE", "normal"}});
}

// Writes the owner under three keys and the id under two, so the same element suits the clothes,
// pet, estate and furniture malls. PRIORITY equals the id, so where the highest priority comes
// first, 1004 stands before 1003.
std::string onSale(const std::string& owner, const std::string& type, const std::string& id,
                   const std::string& state, const std::string& priceType) {
    return ShopTestScene::element({{"SEX", owner},
                                   {"SPECIES", owner},
                                   {"LOCATION", owner},
                                   {"TYPE", type},
                                   {"NAME", id},
                                   {"ID", id},
                                   {"DESCRIPTION", type + " " + id},
                                   {"PRIORITY", id},
                                   {"SALE_STATE", state},
                                   {"PRICE", "120"},
                                   {"PRICE_TYPE", priceType},
                                   {"IS_OWNED", "false"}});
}

// Declared ahead because the fixture calls it before its definition further down.
bool compare(const std::string& captured, const std::string& golden, std::string& why);

class GoldenCaptureTest : public ShopTestScene {
protected:
    // Returns the base type, so one runner serves all cases; an act that needs more casts down to
    // the class its case has loaded.
    SceneModule* shown(const char* name) const { return module<SceneModule>(name); }

    // Captures the screen after the next frame and compares it with golden/<id>.png, or writes that
    // picture when STAGE_UPDATE_GOLDEN is set.
    void expectLooksAsGolden(const std::string& id) {
        const std::string captured = mDir.file(id + ".png");
        // A fatal failure leaves just this helper. The calling test goes on to its next case.
        ASSERT_TRUE(captureScreenTo(captured));
        // The parts are simply joined, so the directory macro has to end with a separator.
        const std::string golden = std::string(STAGE_SHOPS_GOLDEN_DIR) + id + ".png";
        // The variable's presence is what counts: an empty value or 0 also rewrites the pictures.
        if (std::getenv("STAGE_UPDATE_GOLDEN") != nullptr) {
            std::filesystem::create_directories(STAGE_SHOPS_GOLDEN_DIR);
            std::filesystem::copy_file(captured, golden, std::filesystem::copy_options::overwrite_existing);
            // An updating run compares nothing, so it says nothing about whether the screens had
            // changed.
            return;
        }
        std::string why;
        EXPECT_TRUE(compare(captured, golden, why)) << why;
    }

    // Holds the fresh captures, apart from the golden directory, so a comparing run leaves the
    // golden pictures untouched.
    stagetest::TempDir mDir;
};

// Builds the init texts first, then the table that shares them among cases. Each init text is an
// array of operations handed to the module when it loads.
std::vector<Case> cases() {
    // The dates fall from 3 to 1. Owned clothes are listed newest first, so distinct dates fix the
    // order on the screen.
    const std::string clothes = R"([{"OPERATION":"setMyOwnedFigure","FIGURES":[)" +
                                owned("boy", "SEX", "NAME", "suit", "1001", "3") + "," +
                                owned("boy", "SEX", "NAME", "suit", "1002", "2") + "," +
                                owned("boy", "SEX", "NAME", "shirt", "2201", "1") + "]}]";
    const std::string pets = R"([{"OPERATION":"setOwnedItems","ITEMS":[)" +
                             owned("cat", "SPECIES", "ID", "dress", "7101", "3") + "," +
                             owned("cat", "SPECIES", "ID", "dress", "7102", "2") + "," +
                             owned("cat", "SPECIES", "ID", "skin", "7301", "1") + "]}]";
    // The owner member carries no choice here: RecycleLayerTest loads an estate item without one.
    const std::string estates = R"([{"OPERATION":"setOwnedItems","ITEMS":[)" +
                                owned("estate", "SEX", "ID", "house", "8001", "3") + "," +
                                owned("estate", "SEX", "ID", "garden", "8101", "2") + "]}]";
    // The gift is a suit on purpose of the listing rule: gifts of other clothes types are left
    // out, as MallTest shows.
    const std::string clothesSale =
        R"([{"OPERATION":"setSaleFigure","ME_FIGURES":[)" + onSale("boy", "suit", "1003", "new", "candy") +
        "," + onSale("boy", "suit", "1004", "gift", "diamond") + "," +
        onSale("boy", "shirt", "2202", "", "candy") + R"(],"SPOUSE_FIGURES":[]}])";
    // A superfood belongs to the species "pet" rather than to one animal, and is listed whichever
    // species is set.
    const std::string petSale = R"([{"OPERATION":"setSaleItems","ITEMS":[)" +
                                onSale("cat", "dress", "7103", "new", "candy") + "," +
                                onSale("cat", "skin", "7302", "", "diamond") + "," +
                                onSale("pet", "superfood", "7401", "", "candy") + "]}]";
    const std::string estateSale = R"([{"OPERATION":"setSaleItems","ITEMS":[)" +
                                   onSale("estate", "house", "8002", "", "diamond") + "," +
                                   onSale("estate", "house", "8003", "gift", "candy") + "," +
                                   onSale("estate", "garden", "8102", "new", "candy") + "]}]";
    std::string furniture = R"([{"OPERATION":"setOwnedItems","ITEMS":[)";
    std::string furnitureSale = R"([{"OPERATION":"setSaleItems","ITEMS":[)";
    for (const char* id : {"101", "102", "103"}) {
        // Each pass leaves a comma behind, so an element must follow the loop before the list is
        // closed. The id doubles as the date, which makes 103 the newest.
        furniture += owned("keting", "LOCATION", "ID", "wallpaper", id, id) + ",";
        // The third character picks out 101 as the one new item; 102 and 103 get an empty state.
        furnitureSale += onSale("keting", "wallpaper", id, id[2] == '1' ? "new" : "", "candy") + ",";
    }
    furniture += owned("keting", "LOCATION", "ID", "suit", "901", "1") + "]}]";
    // Wallpaper 101 is offered for a second room. The room is part of the key, so this is another
    // item than the 101 of keting.
    furnitureSale += onSale("woshi", "wallpaper", "101", "gift", "diamond") + "," +
                     onSale("keting", "carpet", "111", "", "candy") + "]}]";
    // The two frames let the first tap take effect before the second one lands. Both hit fixed
    // screen positions, so a moved layout changes what they reach.
    const auto chooseWallpaper = [] {
        ShopTestScene::tap({383, 550});
        ShopTestScene::frames(2);
        ShopTestScene::tap({180, 328});
    };
    return {
        {"furniture", "furniture", furniture, [chooseWallpaper](SceneModule*) { chooseWallpaper(); }},
        {"furnitureMall", "furnitureMall", furnitureSale,
         [chooseWallpaper](SceneModule*) { chooseWallpaper(); }},
        {"furnitureMallCheckout", "furnitureMall", furnitureSale,
         [](SceneModule* module) {
             // The cast is unchecked and holds because this case names furnitureMall as its
             // module.
             auto* mall = static_cast<FurnitureRoomMall*>(module);
             for (const char* room : {"keting", "woshi"}) {
                 // Chooses through the calculator instead of tapping, which puts items of two
                 // rooms in the choice without switching rooms on screen.
                 mall->calculator().selectKey(Furniture::Key(room, "wallpaper", "101"));
             }
             mall->calculator().selectKey(Furniture::Key("keting", "carpet", "111"));
             mall->onBuyButtonClicked();
         }},
        {"cloakRoom", "cloakRoom", clothes, [](SceneModule*) {}},
        {"cloakRoomTryOn", "cloakRoom", clothes,
         [](SceneModule*) {
             ShopTestScene::tap({180, 464});
         }},
        {"cloakRoomRecycle", "cloakRoom", clothes,
         [](SceneModule* module) {
             ShopTestScene::tap({110, 82});
             // The layer opened by the tap takes time to appear; the pointer fetched next is used
             // without a null check.
             ShopTestScene::seconds(0.5);
             RecycleLayer* layer = static_cast<CloakRoom*>(module)->getRecycleLayer();
             // Category 2 holds the shirts in the recycle layer, so the item chosen next is 2201,
             // the sole shirt in the data.
             layer->chooseCategory(2);
             layer->selectFigureItem(2, 0);
             // The first unit chosen can bring up the select-more reminder. After four seconds its
             // box is gone and no longer covers the picture.
             ShopTestScene::seconds(4);
         }},
        {"petCloakRoom", "petCloakRoom", pets,
         [](SceneModule*) {
             ShopTestScene::tap({231, 824});
         }},
        {"estate", "estate", estates,
         [](SceneModule*) {
             ShopTestScene::tap({180, 385});
         }},
        {"cloakRoomMallFitting", "cloakRoomMall", clothesSale,
         [](SceneModule*) {
             ShopTestScene::tap({180, 464});
         }},
        {"petCloakRoomMallFitting", "petCloakRoomMall", petSale,
         [](SceneModule*) {
             ShopTestScene::tap({231, 824});
         }},
        {"estateMallFitting", "estateMall", estateSale,
         [](SceneModule*) {
             ShopTestScene::tap({180, 385});
         }},
    };
}

// Counts a pixel as differing when at least one channel is beyond the tolerance, then judges the
// share of such pixels. why is filled on success too, but the caller prints it just on failure.
bool compare(const std::string& captured, const std::string& golden, std::string& why) {
    engine::Image actual;
    engine::Image expected;
    if (!actual.initWithImageFile(captured) || !expected.initWithImageFile(golden)) {
        // The golden picture is not tried when the capture fails to load, so an empty first image
        // points to the capture and a filled one to the golden file.
        why = "cannot read " + (actual.isEmpty() ? captured : golden);
        return false;
    }
    // The data length catches pictures of equal size but different channel counts: 10 by 10 pixels
    // take 300 bytes with three channels and 400 with four. The loop below indexes both buffers
    // alike and relies on this.
    if (actual.getWidth() != expected.getWidth() || actual.getHeight() != expected.getHeight() ||
        actual.getDataLen() != expected.getDataLen()) {
        why = "sizes differ";
        return false;
    }
    const int channels = actual.hasAlpha() ? 4 : 3;
    size_t differing = 0;
    const auto& a = actual.getPixels();
    const auto& b = expected.getPixels();
    for (size_t i = 0; i + channels <= a.size(); i += static_cast<size_t>(channels)) {
        for (int c = 0; c < channels; ++c) {
            if (std::abs(static_cast<int>(a[i + c]) - static_cast<int>(b[i + c])) > CHANNEL_TOLERANCE) {
                ++differing;
                // One channel is enough; stopping here keeps a pixel from being counted up to four
                // times.
                break;
            }
        }
    }
    const size_t pixels = a.size() / static_cast<size_t>(channels);
    why = std::to_string(differing) + " of " + std::to_string(pixels) + " pixels differ";
    // With 100000 pixels, 200 may differ and 201 fail.
    return static_cast<double>(differing) <= PIXEL_SHARE * static_cast<double>(pixels);
}

// Runs the table in one scene, one case after another. A picture that differs is reported and the
// rest still run, while a module that does not load ends the test.
TEST_F(GoldenCaptureTest, EveryShopScreenLooksAsItsGoldenPicture) {
    for (Case& c : cases()) {
        // Adds the case id to failures, which would otherwise all point at the same lines.
        SCOPED_TRACE(c.id);
        ASSERT_EQ(load(c.module, c.initData), "handlePlatformMessage success");
        frames(3);
        // An act must be set even when there is nothing to do, since calling an empty
        // std::function throws; hence the empty lambdas in the table.
        c.act(shown(c.module));
        // Fixed frame counts stop animations at the same point each run. The stored pictures
        // belong to these counts, so changing one means writing them anew.
        frames(10);
        expectLooksAsGolden(c.id);
    }
}

TEST_F(GoldenCaptureTest, EveryCheckoutLooksAsItsGoldenPicture) {
    // Fixes the amounts before a mall is loaded, so the balances in the pictures do not depend on
    // defaults.
    request("account", R"({"OPERATION":"setBalance","CANDY":"500","DIAMOND":"60"})");
    const struct {
        const char* id;
        const char* module;
        std::string initData;
    } checkouts[] = {
        {"cloakRoomMallCheckout", "cloakRoomMall",
         R"([{"OPERATION":"setSaleFigure","ME_FIGURES":[)" + onSale("boy", "suit", "1001", "", "candy") +
             "," + onSale("boy", "shirt", "1001", "", "candy") + "," +
             onSale("boy", "trouser", "1001", "", "candy") + "," +
             onSale("boy", "hair", "2001", "", "diamond") + R"(],"SPOUSE_FIGURES":[]}])"},
        {"petCloakRoomMallCheckout", "petCloakRoomMall",
         R"([{"OPERATION":"setSaleItems","ITEMS":[)" + onSale("cat", "dress", "7101", "", "candy") + "," +
             onSale("cat", "top_decorate", "7201", "", "diamond") + "]}]"},
        {"estateMallCheckout", "estateMall",
         R"([{"OPERATION":"setSaleItems","ITEMS":[)" + onSale("estate", "house", "8002", "", "diamond") +
             "," + onSale("estate", "garden", "8102", "", "candy") + "]}]"},
    };
    // Pet items are locked by level: MallTest finds a dress refused at level 4. Level 8 lets the
    // clicks below choose them.
    request("pet", R"({"OPERATION":"setLevel","LEVEL":"8"})");
    for (const auto& c : checkouts) {
        SCOPED_TRACE(c.id);
        ASSERT_EQ(load(c.module, c.initData), "handlePlatformMessage success");
        auto* mall = module<ShopMall>(c.module);
        ShopFittingLayer* fitting = mall->getFittingLayer();
        // The suit (or first item) of category 0 and the first item of the next listed category.
        for (int category = 0; category < fitting->getCategoryCount(); ++category) {
            // For the clothes, the suit makes one key and the hair a second, so shirt and trousers
            // are passed over. Clicking a shirt would unchoose the suit that covers it. The key
            // count is read again on each pass because a click can change it.
            if (!fitting->getItems(category).empty() &&
                (category == 0 || fitting->getSelectedKeys().size() < 2)) {
                fitting->itemClicked(category, 0);
            }
        }
        // Goes straight to the checkout, past the buy button and its checks, so no refusal can
        // keep the layer from opening.
        mall->showLayer(ShopMall::CHECKOUT);
        frames(10);
        expectLooksAsGolden(c.id);
    }
}

} // namespace

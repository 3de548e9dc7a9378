// The sample previews' shared steps, built for the live house and the live roof.
#include "house/mall/SamplePreviewMap.h"

#include "actors/CatMenu.h"
#include "actors/PersonManager.h"
#include "actors/SimpleGridMap.h"
#include "common/MUI.h"
#include "house/HouseMainMap.h"
#include "house/RoofMainMap.h"
#include "house/mall/HouseMallPayLayer_sample.h"
#include "house/mall/HouseMallSample.h"
#include "shops/ShopMoney.h"
#include "shops/ShopTexts.h"
#include "shops/ShopWidgets.h"

#include <engine/Director.h>
#include <engine/ui/Button.h>

#include <algorithm>

// Builds the bar without adding it to a parent, so the caller chooses its place and z order. The
// buy button is a child of the bar and leaves with it.
engine::Node* SamplePreview::createPayBar(std::function<void()> onBuy) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // A button, so that taps on the bar never reach the map.
    auto* bar = ShopWidgets::createButton(BOTTOM_BAR_PICTURE, {visible.width / 2, BOTTOM_BAR_Y}, 0);
    // A touch that begins on the bar stops here; otherwise buying could also make the avatar walk.
    bar->setSwallowTouches(true);
    // In the bar's own coordinates, from its lower-left corner.
    auto* buy = ShopWidgets::createMallButton(
        tivoro::MUI::getString_MUI(tivoro::MUI::CLOAKROOM_MALL_BUY),
        {visible.width - PAY_RIGHT - (visible.width - bar->getContentSize().width) / 2,
         bar->getContentSize().height / 2},
        PAY_TITLE_SIZE);
    // The handler is moved into the button's listener, which keeps it for as long as the button
    // has that listener.
    buy->addClickEventListener([onBuy = std::move(onBuy)](engine::Ref*) { onBuy(); });
    bar->addChild(buy);
    return bar;
}

// Copies the wanted parts in their given order and leaves the argument untouched, because setData
// still prices the full list. A sample made only of default-theme parts gives an empty result.
std::vector<HouseItem::PosKey> SamplePreview::shownParts(const std::vector<HouseItem::PosKey>& parts) {
    std::vector<HouseItem::PosKey> shown;
    std::copy_if(parts.begin(), parts.end(), std::back_inserter(shown),
                 [](const HouseItem::PosKey& part) { return part.id != HouseItem::DEFAULT_THEME_ID; });
    return shown;
}

// The summary is found again by its node name, so a second call replaces the first one instead of
// drawing over it.
void SamplePreview::showPrice(engine::Node* preview, const HouseMallItem& sample, int64_t fullPrice) {
    preview->removeChildByName(PAY_SUMMARY_NODE);
    // The total is capped while it is still 64 bits wide; narrowing it first could wrap a large
    // sum into a small or negative price. A total one above MAX_AMOUNT is shown as MAX_AMOUNT.
    const int32_t shown =
        static_cast<int32_t>(fullPrice > ShopMoney::MAX_AMOUNT ? ShopMoney::MAX_AMOUNT : fullPrice);
    engine::Node* summary = tivoro::createPaySummary_sample(static_cast<int>(ShopMoney::clamp(sample.price)),
                                                            shown, sample.isCandy());
    summary->setName(PAY_SUMMARY_NODE);
    preview->addChild(summary, SUMMARY_Z_ORDER);
}

// The base constructor has already run at this point, so a scene name that it set is overwritten
// here.
template <typename LiveMap> SamplePreviewMap<LiveMap>::SamplePreviewMap() {
    PersonManager::getInstance()->mMeScene = SCENE_NAME;
}

// The order matters: the live map comes first, then the default layout, then the floor grid made
// from that layout, and the actors last, because placeActors asks for random free grids.
template <typename LiveMap> bool SamplePreviewMap<LiveMap>::init() {
    if (!LiveMap::init()) {
        return false;
    }
    addPayBar();
    MapTouchTracker::Handlers handlers;
    // Members inherited from LiveMap need "this->" here, as the compiler does not look into a base
    // class that depends on the template parameter.
    handlers.pan = [this](const engine::Vec2& delta) { this->handleSlip(delta); };
    handlers.pinch = [this](const engine::Vec2& first, const engine::Vec2& second, float factor) {
        this->handleScale(first, second, factor);
    };
    handlers.tap = [this](const engine::Vec2& point) { this->handleClick(point); };
    mTouches.setHandlers(std::move(handlers));
    mTouches.listenOn(this);
    this->setDressWithItemVector(LiveMap::TRAITS.defaultDress());
    this->initFloorGridStatus();
    placeActors();
    return true;
}

// The action is looked up at the moment of the tap, so mBuyAction may be set or changed after
// init; while it is empty a tap does nothing.
template <typename LiveMap> void SamplePreviewMap<LiveMap>::addPayBar() {
    this->addChild(SamplePreview::createPayBar([this] {
                       if (mBuyAction) {
                           // The copy keeps the function alive while it runs, even if the action
                           // clears mBuyAction or removes the preview.
                           const std::function<void()> buy = mBuyAction;
                           buy();
                       }
                   }),
                   SamplePreview::PAY_BAR_Z_ORDER);
}

// Each actor and menu may be null and is then skipped. It runs once from init, and the callbacks
// set here send my avatar's taps and menu choices to the preview's own methods.
template <typename LiveMap> void SamplePreviewMap<LiveMap>::placeActors() {
    this->mIsSpouseAutoZOrder = false;
    this->mIsCatAutoZOrder = false;
    if (this->mMe != nullptr) {
        this->mMe->setPosition(this->gridToPoint(this->getRandomFreeGrid()));
        this->mMe->mClickCallback = [this](Person*) { previewPersonTapped(); };
        standUp();
    }
    if (this->mSpouse != nullptr) {
        this->mSpouse->play(Person::STAND);
        this->mSpouse->setPosition(this->gridToPoint(this->getRandomFreeGrid()));
        // The hidden partner gets a standing status with the default tag and action point, so its
        // status names no item of the sample.
        this->updatePersonStatus(this->mSpouse,
                                 PersonStatus(PersonStatus::STAND, PersonStatus::PersonDefaultTagLoc,
                                              PersonStatus::PersonDefaultActionPointIndex));
        this->mSpouse->setVisible(false);
    }
    if (this->mCat != nullptr) {
        this->mCat->play(Cat::STAND);
        this->mCat->setVisible(false);
    }
    if (this->mMeMenu != nullptr) {
        this->mMeMenu->hideMenu();
        // Standing up is the one action the preview carries out from this menu; other choices are
        // ignored.
        this->mMeMenu->setActionCallback([this](Person::Action action) {
            if (action == Person::STAND) {
                standUp();
            }
        });
    }
    if (this->mSpouseMenu != nullptr) {
        this->mSpouseMenu->hideMenu();
        // An empty function takes the place of the callback, so a choice in the partner's menu has
        // no effect.
        this->mSpouseMenu->setActionCallback([](Person::Action) {});
    }
}

template <typename LiveMap> void SamplePreviewMap<LiveMap>::standUp() {
    applyMyStatus(PersonStatus::STAND, PersonStatus::PersonDefaultTagLoc,
                  PersonStatus::PersonDefaultActionPointIndex);
}

template <typename LiveMap>
void SamplePreviewMap<LiveMap>::applyMyStatus(PersonStatus::Status status, const std::string& tag,
                                              int32_t index) {
    if (this->mMe != nullptr) {
        this->updatePersonStatus(this->mMe, PersonStatus(status, tag, index));
    }
}

// Falling back to STAND lets the tap handlers treat a missing status as an avatar that is free to
// walk.
template <typename LiveMap> PersonStatus::Status SamplePreviewMap<LiveMap>::previewStatus() const {
    return this->mMeStatus != nullptr ? this->mMeStatus->getStatus().status : PersonStatus::STAND;
}

// Works as a toggle: an open menu is closed whatever the status, and a closed one opens only when
// there is something to end.
template <typename LiveMap> void SamplePreviewMap<LiveMap>::previewPersonTapped() {
    if (this->mMeMenu == nullptr || this->mMe == nullptr) {
        return;
    }
    if (this->mMeMenu->isMenuOpened()) {
        this->mMeMenu->hideMenu();
        return;
    }
    // Running actions mean that the avatar is still moving or animating, so the menu waits until
    // it is still.
    if (this->mMeStatus != nullptr && previewStatus() != PersonStatus::STAND &&
        this->mMe->getNumberOfRunningActions() == 0) {
        this->mMeMenu->showEndMenu();
    }
}

// A sleeper gets the get-up menu, any other status the end menu. Callers filter out standing where
// no menu is wanted, since it is not checked here.
template <typename LiveMap>
void SamplePreviewMap<LiveMap>::showPreviewStatusMenu(PersonStatus::Status status) {
    if (this->mMeMenu == nullptr) {
        return;
    }
    if (status == PersonStatus::SLEEP) {
        this->mMeMenu->showGetupMenu();
    } else {
        this->mMeMenu->showEndMenu();
    }
}

// The price is summed from every parsed part, default-theme ones included, while the map is laid
// out from the filtered list. It may be called again for another sample: layout, grid and summary
// are each replaced.
template <typename LiveMap>
void SamplePreviewMap<LiveMap>::setData(const HouseMallItem& sample, const HouseMallLists::SaleLists& lists) {
    const std::vector<HouseItem::PosKey> parts = HouseMallSample::parseSampleConfig(sample.key);
    mFullPrice = HouseMallSample::groupParts(parts, lists).fullPrice;
    this->setDressWithItemVector(SamplePreview::shownParts(parts));
    // The grid set up in init describes the default layout, so it has to be made again once the
    // parts have changed.
    this->initFloorGridStatus();
    SamplePreview::showPrice(this, sample, mFullPrice);
}

// The method bodies live in this source file, so each live map used with the template needs its
// own line here; without it the previews would not link.
template class SamplePreviewMap<HouseMainMap>;
template class SamplePreviewMap<RoofMainMap>;

/*
 * Fits clothes into the shared Wardrobe: the constructor hands the base a static Shape, and the
 * overrides supply backdrop, tabs, avatar and recycle layer. The avatar starts in what the current
 * person wears, then follows the base's calculator through showWorn. The person's sex picks both
 * the avatar's class and the calculator's owner. A missing person counts as male in both places,
 * so the two tests must change together.
 */
#include "shops/CloakRoom.h"
#include "shops/ShopTexts.h"

#include "actors/Boy.h"
#include "actors/Girl.h"
#include "actors/PersonManager.h"
#include "rooms/GuideManager.h"
#include "shops/FigureRecycle.h"
#include "shops/ShopCategories.h"

#include <engine/Create.h>
#include <engine/Sprite.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>

namespace {

const engine::Vec2 TOP_POSITION{540, 1413};
const engine::Vec2 BANNER_POSITION{540, 824};
const engine::Vec2 AVATAR_POSITION{730, 1000};
constexpr float GIFT_X = 310;
constexpr float GIFT_HEIGHT_SHARE = 0.13f;

// May be null, so callers test the result before using it.
Person* myPerson() {
    return PersonManager::getInstance()->mMe;
}

std::string emptyPicture(int category) {
    return category == CloakRoom::SUIT ? CategoryGrid::LARGE_PAGE_PICTURE : CategoryGrid::SMALL_PAGE_PICTURE;
}

} // namespace

const Wardrobe::Shape& CloakRoom::shape() {
    // Built on the first call and returned by reference afterwards. The values are positional, and
    // the seven flags match the seven categories before NONE, with SUIT first.
    static const Shape clothes{
        ShopTexts::CLOAK_ROOM_MALL,
        OPERATION_SET_MY_OWNED_FIGURE,
        ShopTexts::FIGURES,
        ShopRecords::CLOTHES,
        ShopTexts::FIGURES,
        OPERATION_SAVE_MY_FIGURE,
        {ShopRecords::SEX, ShopRecords::TYPE, ShopRecords::NAME},
        {{true, false, false, false, false, false, false},
         {1080, 584},
         {0, 158},
         0,
         2,
         emptyPicture,
         false,
         false},
        ShopCategories::clothesTypes(),
        HAIR,
    };
    return clothes;
}

CloakRoom::CloakRoom() : Wardrobe(MODULE_NAME, shape()) {}

CloakRoom* CloakRoom::create() {
    return engine::create<CloakRoom>();
}

void CloakRoom::buildBackdrop() {
    ShopWidgets::addSprite(this, isDay() ? DAY_PICTURE : NIGHT_PICTURE, TOP_POSITION);
    ShopWidgets::addSprite(this, ShopTexts::BANNER_PICTURE, BANNER_POSITION);
}

void CloakRoom::buildTabs() {
    getGrid().createPictureTabs(ShopCategories::clothesTabs(), BANNER_POSITION.y);
}

void CloakRoom::buildPreview() {
    const Person* me = myPerson();
    // The casts give both branches one type, because Boy* and Girl* do not convert to each other.
    mAvatar = me == nullptr || me->isMale() ? static_cast<Person*>(Boy::create())
                                            : static_cast<Person*>(Girl::create());
    mAvatar->setPosition(AVATAR_POSITION);
    mAvatar->play(Person::STAND);
    mAvatar->dressFigures(realFigures());
    addChild(mAvatar);
}

std::string CloakRoom::calculatorOwner() const {
    const Person* me = myPerson();
    return me == nullptr || me->isMale() ? ShopRecords::BOY_OWNER : ShopRecords::GIRL_OWNER;
}

std::vector<FigureKey> CloakRoom::realFigures() const {
    const Person* me = myPerson();
    return me == nullptr ? std::vector<FigureKey>{} : me->getFigures();
}

void CloakRoom::showWorn() {
    // Null until buildPreview has run; an earlier call does nothing.
    if (mAvatar != nullptr) {
        mAvatar->dressFigures(getCalculator().getFiguresWithoutSuit());
    }
}

RecycleLayer* CloakRoom::createRecycleLayer() {
    return createFilledRecycleLayer<CloakRoomRecycle>();
}

void CloakRoom::decorateCell(engine::ui::Button* cell, int category, int index, float cellHeight) {
    // The index must lie inside the category's list, as it is used directly.
    if (getItems(category)[static_cast<size_t>(index)].source != ShopRecords::SOURCE_GIFT) {
        return;
    }
    auto* gift = engine::ui::ImageView::create(ShopWidgets::asset(SPOUSE_GIFT_PICTURE));
    // The height scales with the cell: 584 gives y = 75.92, while x stays at 310.
    gift->setPosition({GIFT_X, cellHeight * GIFT_HEIGHT_SHARE});
    cell->addChild(gift);
}

bool CloakRoom::isMallButtonShown() const {
    // Exactly two guide steps hide the button.
    const auto progress = GuideManager::getInstance()->mProgressSubject.mProgress;
    return progress != ProgressSubject::INVITOR_GO_TO_CLOAK_ROOM &&
           progress != ProgressSubject::INVITEE_GO_TO_CLOAK_ROOM;
}

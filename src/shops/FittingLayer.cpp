/*
 * Builds a stage with two avatars and lets the user try on the clothes on sale for one of them at
 * a time. buildStage creates the avatars and a FigureCalculator for each, then makes the first
 * switchPerson call. From then on mIsBoyShown decides which item list, selection, calculator and
 * avatar are worked on, and switchPerson is where it changes. A tap on an item goes through
 * itemClicked into the calculator and from there onto the avatar. itemClicked and pose dereference
 * what buildStage creates, so it has to run before them.
 */
#include "shops/FittingLayer.h"

#include "actors/Boy.h"
#include "actors/Girl.h"
#include "actors/PersonManager.h"
#include "bridge/channel/HostSender.h"
#include "common/StatusBar.h"
#include "shops/ShopCategories.h"
#include "shops/ShopWidgets.h"
#include "ui/Account.h"
#include "ui/BalanceNode.h"

#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/Sprite.h>
#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureAnimation.h>
#include <engine/armature/ArmatureDataManager.h>
#include <engine/ui/Button.h>

#include <climits>

namespace {

const engine::Vec2 BOY_POSITION{210, 1000};
const engine::Vec2 GIRL_POSITION{860, 1000};
const engine::Vec2 TOP_POSITION{540, 1413};
const engine::Vec2 BANNER_POSITION{540, 824};

// Answers true while mMe is null, so the stage can be laid out without the owner's person.
bool iAmMale() {
    const Person* me = PersonManager::getInstance()->mMe;
    return me == nullptr || me->isMale();
}

// A null person, such as an absent spouse, gives an empty list, so callers need no check of their
// own.
std::vector<FigureKey> figuresOf(const Person* person) {
    return person == nullptr ? std::vector<FigureKey>{} : person->getFigures();
}

std::string emptyPicture(int) {
    return {};
}

// The armature file is registered just for the create call and removed right after it, so each of
// buildStage's two calls registers it anew.
engine::armature::Armature* createCurtain() {
    const std::string folder = ShopWidgets::asset(FittingLayer::CURTAIN_FOLDER) + FittingLayer::CURTAIN;
    auto* manager = engine::armature::ArmatureDataManager::getInstance();
    manager->addArmatureFileInfo(folder + "0.png", folder + "0.plist", folder + ".ExportJson");
    engine::armature::Armature* curtain = engine::armature::Armature::create(FittingLayer::CURTAIN);
    manager->removeArmatureFileInfo(folder + ".ExportJson");
    return curtain;
}

// The loop count 0 plays the movement a single time. A null curtain or a movement the armature
// lacks is skipped.
void playOnce(engine::armature::Armature* curtain, const char* movement) {
    if (curtain != nullptr && curtain->getAnimation()->hasMovement(movement)) {
        curtain->getAnimation()->play(movement, -1, 0);
    }
}

} // namespace

const ShopFittingLayer::Shape& FittingLayer::shape() {
    static const Shape clothes{
        ShopCategories::clothesTypes(),
        {{true, false, false, false, false, false, false},
         {1080, 584},
         {0, 158},
         15,
         2,
         emptyPicture,
         false,
         true},
        0.15f,
        0,
    };
    return clothes;
}

FittingLayer::FittingLayer() : ShopFittingLayer(shape()) {}

FittingLayer::~FittingLayer() = default;

FittingLayer* FittingLayer::create() {
    return engine::create<FittingLayer>();
}

void FittingLayer::buildBackdrop() {
    ShopWidgets::addSprite(this, TOP_PICTURE, TOP_POSITION);
    ShopWidgets::addSprite(this, ShopTexts::BANNER_PICTURE, BANNER_POSITION);
}

void FittingLayer::buildTabs() {
    getGrid().createPictureTabs(ShopCategories::clothesTabs(), BANNER_POSITION.y);
}

void FittingLayer::buildStage() {
    mLeftCurtain = createCurtain();
    mRightCurtain = createCurtain();
    const bool male = iAmMale();
    if (mLeftCurtain != nullptr && mRightCurtain != nullptr) {
        mLeftCurtain->setPosition(0, 1000);
        mRightCurtain->setPosition(1080, 1000);
        // Mirrors the art, so one armature serves both the left edge at 0 and the right edge at
        // 1080.
        mRightCurtain->setScaleX(-1);
        addChild(mLeftCurtain);
        addChild(mRightCurtain);
        playCurtains(male);
        mLeftCurtain->getAnimation()->gotoAndPlay(CURTAIN_FRAME);
        mRightCurtain->getAnimation()->gotoAndPlay(CURTAIN_FRAME);
    }
    const PersonManager* manager = PersonManager::getInstance();
    mBoy = Boy::create();
    mGirl = Girl::create();
    mBoy->setPosition(BOY_POSITION);
    mGirl->setPosition(GIRL_POSITION);
    // The owner's figures go on the avatar of the owner's sex and the spouse's on the other: for a
    // female owner mGirl takes mMe and mBoy takes mSpouse.
    mBoy->dressFigures(figuresOf(male ? manager->mMe : manager->mSpouse));
    mGirl->dressFigures(figuresOf(male ? manager->mSpouse : manager->mMe));
    for (Person* person : {mBoy, mGirl}) {
        person->play(Person::STAND);
        // The tapped person's own sex picks the side, so one callback serves both avatars, and a
        // tap on the one already on show returns early in switchPerson.
        person->mClickCallback = [this](Person* tapped) { switchPerson(tapped->isMale(), false); };
        addChild(person);
    }
    mBoyCalculator = std::make_unique<FigureCalculator>(ShopRecords::BOY_OWNER);
    // Reads the figures back from the avatar, so that trying on starts from the outfit it wears.
    mBoyCalculator->dress(mBoy->getFigures());
    mGirlCalculator = std::make_unique<FigureCalculator>(ShopRecords::GIRL_OWNER);
    mGirlCalculator->dress(mGirl->getFigures());
    // delayed must be true here: mIsBoyShown starts as false, so for a female owner a plain call
    // would return at once and leave the list, category and pose unset.
    switchPerson(male, true);
}

void FittingLayer::setFigures(const std::vector<SaleItem>& boyItems, const std::vector<SaleItem>& girlItems) {
    mBoyItems = boyItems;
    mGirlItems = girlItems;
    // The other avatar's list is just stored; switchPerson shows it when that avatar comes on
    // show.
    setUiFigure(mIsBoyShown ? mBoyItems : mGirlItems);
}

std::vector<SaleItem> FittingLayer::getSelectedFigure(bool& isBoyShown) const {
    isBoyShown = mIsBoyShown;
    return getSelectedItems();
}

// Swaps the whole working state from one avatar to the other. The current selection is stored
// under the old mIsBoyShown before the flag changes; flipping the flag first would file it under
// the wrong avatar. With delayed set, the switch runs even for the avatar already on show, and the
// pose follows POSE_DELAY seconds later.
void FittingLayer::switchPerson(bool toBoy, bool delayed) {
    if (toBoy == mIsBoyShown && !delayed) {
        return;
    }
    (mIsBoyShown ? mBoySelectedKeys : mGirlSelectedKeys) = getSelectedKeys();
    setSelectedKeys(toBoy ? mBoySelectedKeys : mGirlSelectedKeys);
    mIsBoyShown = toBoy;
    setUiFigure(toBoy ? mBoyItems : mGirlItems);
    chooseCategory(0);
    updateBuyButton();
    playCurtains(toBoy);
    if (delayed) {
        scheduleOnce([this, toBoy](float) { pose(toBoy); }, POSE_DELAY, POSE_KEY);
    } else {
        pose(toBoy);
    }
}

void FittingLayer::playCurtains(bool towardsBoy) {
    playOnce(mLeftCurtain, towardsBoy ? CURTAIN_OPEN : CURTAIN_CLOSE);
    playOnce(mRightCurtain, towardsBoy ? CURTAIN_CLOSE : CURTAIN_OPEN);
}

// The avatar going off show returns to standing and the one on show poses.
void FittingLayer::pose(bool towardsBoy) {
    (towardsBoy ? mGirl : mBoy)->play(Person::STAND);
    (towardsBoy ? mBoy : mGirl)->play(Person::POSE);
}

void FittingLayer::itemClicked(int category, int index) {
    const SaleItem* item = itemAt(category, index);
    if (item == nullptr) {
        return;
    }
    // Each avatar has its own calculator, so what was tried on one is still there after switching
    // to the other and back.
    FigureCalculator& calculator = mIsBoyShown ? *mBoyCalculator : *mGirlCalculator;
    tryOnWith(calculator, *item);
    (mIsBoyShown ? mBoy : mGirl)->dressFigures(calculator.getFiguresWithoutSuit());
    updateBuyButton();
}

// Lays a shaded hint over the layer that points at the spouse's avatar. An earlier guide is
// removed by name first, so repeated calls leave a single one.
void FittingLayer::showGuideView() {
    removeChildByName(GUIDE_LAYER_NODE_NAME);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 centre{visible.width / 2, visible.height / 2};
    const float s = static_cast<float>(tivoro::getPixelNumY_statusbarIncludedInView());
    auto* guide = engine::Layer::create();
    guide->setName(GUIDE_LAYER_NODE_NAME);
    auto* shade = engine::Sprite::create(ShopWidgets::asset(GUIDE_SHADE_PICTURE));
    shade->setPosition(centre);
    // Stretches the shade over the visible area, each axis on its own: a 108 by 192 picture on
    // 1080 by 1920 gets 10 and 10. An empty size would divide by zero.
    if (shade->getContentSize().width > 0 && shade->getContentSize().height > 0) {
        shade->setScale(visible.width / shade->getContentSize().width,
                        visible.height / shade->getContentSize().height);
    }
    guide->addChild(shade, -1);
    Account* account = Account::getInstance();
    engine::Node* candy = tivoro::createBalanceNode(account->mCandy.getValue(), true, true);
    candy->setPosition(visible.width - 170, visible.height - 85 - s);
    guide->addChild(candy);
    engine::Node* diamond = tivoro::createBalanceNode(account->mDiamond.getValue(), false, true);
    diamond->setPosition(visible.width - 170, visible.height - 165 - s);
    guide->addChild(diamond);
    auto* text = engine::Sprite::create(ShopWidgets::asset(GUIDE_TEXT_PICTURE));
    text->setPosition(888, 1623 - s);
    guide->addChild(text);
    auto* gift = engine::Sprite::create(ShopWidgets::asset(GUIDE_GIFT_PICTURE));
    gift->setPosition(538, 1169);
    guide->addChild(gift);
    const bool male = iAmMale();
    (male ? mGirl : mBoy)->setVisible(false);
    // The stage's avatar would lie under the shade, so it is hidden and a fresh one, in the
    // spouse's own figures, stands at the same spot inside the guide.
    Person* partner = male ? static_cast<Person*>(Girl::create()) : static_cast<Person*>(Boy::create());
    partner->setPosition(male ? GIRL_POSITION : BOY_POSITION);
    partner->dressFigures(figuresOf(PersonManager::getInstance()->mSpouse));
    partner->play(Person::STAND);
    guide->addChild(partner);
    auto* arrow = engine::Sprite::create(ShopWidgets::asset(GUIDE_ARROW_PICTURE));
    arrow->setPosition(male ? 760 : 320, 1169);
    // A uniform scale of -1 flips the arrow on both axes.
    arrow->setScale(male ? -1.0f : 1.0f);
    guide->addChild(arrow);
    auto* dismiss = ShopWidgets::createTapArea(visible, centre);
    dismiss->addClickEventListener([this](engine::Ref*) {
        // Just one avatar was hidden, but showing both spares working out which.
        mBoy->setVisible(true);
        mGirl->setVisible(true);
        tivoro::sendPureOperation(ShopTexts::CLOAK_ROOM_MALL, OPERATION_DISMISS_GUIDE_VIEW);
        // Comes last, since it also removes the tap area whose listener is running.
        removeChildByName(GUIDE_LAYER_NODE_NAME);
    });
    guide->addChild(dismiss);
    // The high order keeps the guide above the layer's other children.
    addChild(guide, INT_MAX - 1);
}

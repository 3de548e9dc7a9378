/*
 * Builds the detail view of one prize in two steps: init lays a dark cover that closes the view
 * when tapped, then setAward puts the disc, the prize, its rareness and its name on top. Positions
 * are measured from the middle of the visible screen. The prize's type decides which node shows
 * it, and that choice also decides whether the prize is drawn above or below the texts.
 * addRareness and createPrizePicture are static and depend on no open view, so other views can use
 * them too.
 */
#include "shops/GashaponPreviewDetail.h"

#include "actors/Boy.h"
#include "actors/Cat.h"
#include "actors/CatManager.h"
#include "actors/Girl.h"
#include "actors/PersonManager.h"
#include "common/MUI.h"
#include "shops/EstatePicture.h"
#include "shops/GashaponPreviewLayer.h"
#include "shops/ShopWidgets.h"
#include "ui/NodeScaling.h"
#include "ui/UiAssets.h"

#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/DrawNode.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Text.h>

namespace {

const engine::Size SUPER_RARE_BUBBLE_SIZE{220, 75};
const engine::Size RARE_BUBBLE_SIZE{160, 75};
// Distances downwards from the screen's middle. The disc's radius is 300, so the rareness at 290
// sits on its lower edge and the name at 385 lies below it. On a screen 1920 high the name is at
// 960 - 385 = 575.
constexpr float AVATAR_BELOW_MIDDLE = 200.0f;
constexpr float PET_BELOW_MIDDLE = 150.0f;
constexpr float RARENESS_BELOW_MIDDLE = 290.0f;
constexpr float NAME_BELOW_MIDDLE = 385.0f;
constexpr float PET_SCALE_FACTOR = 2.0f;

engine::Vec2 middle() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    return {visible.width / 2, visible.height / 2};
}

// The male one of the couple for a boy's prize, else the female one; null before login.
Person* wearerFor(bool boy) {
    PersonManager* persons = PersonManager::getInstance();
    const bool meMale = persons->mMe != nullptr && persons->mMe->isMale();
    return boy == meMale ? persons->mMe : persons->mSpouse;
}

} // namespace

GashaponPreviewDetail* GashaponPreviewDetail::create() {
    return engine::create<GashaponPreviewDetail>();
}

bool GashaponPreviewDetail::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // Added first, so the nodes that setAward adds later at the same z order are drawn over it and
    // get touches before it.
    auto* cover = GashaponPreviewLayer::createCoverButton(DARK_COVER_PICTURE);
    // The engine keeps the cover alive while its own tap removes the view.
    cover->addClickEventListener([this](engine::Ref*) { removeFromParent(); });
    addChild(cover);
    return true;
}

// Bubble and text share one position in the parent's coordinates. With equal z values, as setAward
// passes, the text still lies on top because it is added second; with different ones textZ has to
// be the higher.
void GashaponPreviewDetail::addRareness(engine::Node* parent, const GashaponAward& award, float y,
                                        int bubbleZ, int textZ) {
    if (!award.isRare()) {
        return;
    }
    const bool superRare = award.rareness == GashaponAward::SUPER_RARE;
    const engine::Vec2 position{middle().x, y};
    auto* bubble = engine::ui::ImageView::create(ShopWidgets::asset(BUBBLE_PICTURE));
    bubble->setName(RARE_BUBBLE);
    // Nine-slice scaling lets the one picture stretch to either width, 220 for super rare or 160
    // for rare, without distorting its corners.
    bubble->setScale9Enabled(true);
    bubble->setContentSize(superRare ? SUPER_RARE_BUBBLE_SIZE : RARE_BUBBLE_SIZE);
    bubble->setPosition(position);
    parent->addChild(bubble, bubbleZ);
    auto* text =
        engine::ui::Text::create(tivoro::MUI::getString_MUI(superRare ? tivoro::MUI::GASHAPON_AWARD_SUPER_RARE
                                                                      : tivoro::MUI::GASHAPON_AWARD_RARE),
                                 tivoro::UiAssets::SYSTEM_FONT, RARE_FONT_SIZE);
    text->setName(RARE_TEXT);
    text->setTextColor(ShopWidgets::PINK);
    text->setPosition(position);
    parent->addChild(text, textZ);
}

engine::Node* GashaponPreviewDetail::createPrizePicture(const std::string& eggId,
                                                        const GashaponAward& award) {
    auto* picture = engine::ui::ImageView::create(GashaponAward::picturePathOf(eggId, award.awardId));
    picture->setSwallowTouches(false);
    ShopWidgets::scaleLongestSideTo(picture, PRIZE_PICTURE_SIDE);
    return picture;
}

// Reads the type and figure from mAward, so setAward must store the prize before calling this. A
// type that matches none of the three cases falls through to the prize's own picture.
engine::Node* GashaponPreviewDetail::createPrizeNode(const std::string& eggId) {
    const FigureKey& key = mAward.figureKey;
    const engine::Vec2 centre = middle();
    if (mAward.type == GashaponAward::TYPE_CLOTHING) {
        const bool boy = key.getOwner() == GashaponAward::BOY;
        Person* avatar = boy ? static_cast<Person*>(Boy::create()) : static_cast<Person*>(Girl::create());
        avatar->setPosition({centre.x, centre.y - AVATAR_BELOW_MIDDLE});
        avatar->play(Person::STAND);
        // The avatar first gets the clothes its counterpart in the couple wears, then the prize,
        // so the prize is put on last. With no such person it wears the prize over its default
        // look.
        if (Person* wearer = wearerFor(boy)) {
            avatar->dressFigures(wearer->getFigures());
        }
        avatar->dressFigure(key);
        return avatar;
    }
    if (mAward.type == GashaponAward::TYPE_PET_DRESS) {
        Cat* pet = Cat::create();
        pet->setPosition({centre.x, centre.y - PET_BELOW_MIDDLE});
        pet->setFaceLeft(true);
        // Multiplies the scale the pet already has instead of replacing it: a pet created at 0.8
        // ends at 1.6.
        pet->setScale(pet->getScale() * PET_SCALE_FACTOR);
        pet->play(Cat::STAND);
        const Cat* own = CatManager::getInstance()->getCat();
        // A missing pet counts as level 0 and therefore appears at level 10. An own pet of level 5
        // is raised to 10 as well, while one of level 7 is shown at 7.
        const int level = own != nullptr ? own->getLevel() : 0;
        pet->setLevel(level >= LOWEST_SHOWN_PET_LEVEL ? level : DEFAULT_PET_LEVEL);
        if (own != nullptr) {
            pet->setSpecies(own->getSpecies());
        }
        pet->dressFigure(key);
        return pet;
    }
    if (mAward.type == GashaponAward::TYPE_HOUSE) {
        engine::Node* estate = EstatePicture::create(key);
        if (estate != nullptr) {
            estate->setPosition(centre);
        }
        return estate;
    }
    engine::Node* picture = createPrizePicture(eggId, mAward);
    picture->setPosition(centre);
    return picture;
}

// Adds nodes without removing earlier ones, so call it once on a fresh view, as openAwardDetail
// does.
void GashaponPreviewDetail::setAward(const std::string& eggId, const GashaponAward& award,
                                     const engine::Color4B& color) {
    mAward = award;
    const engine::Vec2 centre = middle();
    auto* disc = engine::DrawNode::create();
    disc->drawDot(centre, DISC_RADIUS, engine::Color4F(color));
    addChild(disc);
    // Taps on the disc keep the view open.
    auto* keep = engine::ui::Button::create(tivoro::UiAssets::TRANSPARENT);
    // The button is a 600 by 600 square around the disc, so taps in the corners just outside the
    // circle keep the view open too.
    tivoro::scaleToSize(keep, {CENTRE_SIZE, CENTRE_SIZE});
    keep->setPosition(centre);
    addChild(keep);
    engine::Node* prize = createPrizeNode(eggId);
    // Without a prize node the view stays open with the bare disc, showing neither rareness nor
    // name.
    if (prize == nullptr) {
        return;
    }
    prize->setName(PRIZE_NODE);
    const bool picture = mAward.type != GashaponAward::TYPE_CLOTHING &&
                         mAward.type != GashaponAward::TYPE_PET_DRESS &&
                         mAward.type != GashaponAward::TYPE_HOUSE;
    // A plain picture stays at z order 0, where the rareness and name added after it are drawn
    // over it. Avatar, pet and estate go to PRIZE_Z, above those texts.
    addChild(prize, picture ? 0 : PRIZE_Z);
    addRareness(this, mAward, centre.y - RARENESS_BELOW_MIDDLE, 0, 0);
    auto* name = engine::ui::Text::create(mAward.name, tivoro::UiAssets::SYSTEM_FONT, NAME_FONT_SIZE);
    name->setName(NAME_TEXT);
    name->setTextColor(engine::Color4B::WHITE);
    name->setPosition({centre.x, centre.y - NAME_BELOW_MIDDLE});
    addChild(name);
}

/*
 * Reads the pet's level, species and nest from CatManager and builds the nodes that show them:
 * bubble, lock, nest and a copy of the pet. The class keeps no state beyond constants, so results
 * follow the manager at the moment of the call. Level and species fall back to defaults while
 * there is no pet. Nodes that get replaced later are found again by name under their parent.
 */
#include "shops/PetRules.h"

#include "actors/CatHouse.h"
#include "actors/CatManager.h"
#include "actors/FigureItem.h"
#include "actors/FigureResourceManager.h"
#include "common/MUI.h"
#include "common/StringUtils.h"
#include "shops/ShopTexts.h"
#include "shops/ShopWidgets.h"
#include "ui/BubbleMessage.h"

#include <engine/Sprite.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Layout.h>
#include <engine/ui/Text.h>

const engine::Vec2 PetRules::BUBBLE_POSITION{700, 1220};
const engine::Vec2 PetRules::PET_POSITION{800, 1120};
const engine::Vec2 PetRules::NEST_POSITION{322, 1111};
const engine::Color4B PetRules::BUBBLE_COLOR{255, 151, 0, 255};

int PetRules::level() {
    const Cat* cat = CatManager::getInstance()->getCat();
    return cat == nullptr ? 1 : cat->getLevel();
}

// Without a pet the answer is the cat owner; a species other than Cat::CAT counts as a dog.
std::string PetRules::speciesOwner() {
    const Cat* cat = CatManager::getInstance()->getCat();
    return cat == nullptr || cat->getSpecies() == Cat::CAT ? FigureItem::CAT_OWNER : FigureItem::DOG_OWNER;
}

FigureKey PetRules::nestKey() {
    return CatManager::getInstance()->mCatHouse.getValue();
}

bool PetRules::isSuitLike(const std::string& owner, const std::string& type) {
    return type == FigureItem::SUIT_TYPE || FigureItem::isTypeBelongToSuit(owner, type);
}

std::vector<std::string> PetRules::lines(const std::string& text) {
    return splitToMultipleLines_utf8(text, LINE_WIDTH);
}

// The old bubble goes first, under the same name the new one gets, so repeated calls don't stack
// bubbles. An empty title with some lines still builds a bubble, headed by the bare brackets.
void PetRules::updateBubbleDescription(engine::Node* parent, const std::string& title,
                                       const std::vector<std::string>& textLines) {
    parent->removeChildByName(BUBBLE_DESCRIPTION);
    if (title.empty() && textLines.empty()) {
        return;
    }
    const std::string framed = tivoro::MUI::getString_MUI(tivoro::MUI::LEFT_SQUARE_GRACKET) + title +
                               tivoro::MUI::getString_MUI(tivoro::MUI::RIGHT_SQUARE_GRACKET);
    engine::Node* bubble = tivoro::createCatFacingLeftBubbleMessage(
        framed, textLines, BUBBLE_TITLE_SIZE, BUBBLE_TEXT_SIZE, BUBBLE_COLOR, BUBBLE_COLOR);
    bubble->setName(BUBBLE_DESCRIPTION);
    bubble->setPosition(BUBBLE_POSITION);
    parent->addChild(bubble);
}

engine::Node* PetRules::createLock(const std::string& text, float cellHeight) {
    auto* lock = engine::ui::Layout::create();
    lock->setPosition({180, cellHeight * LOCK_HEIGHT_SHARE});
    auto* icon = engine::ui::ImageView::create(ShopWidgets::asset(ShopTexts::LOCK_PICTURE));
    auto* label = engine::ui::Text::create(text, "", LOCK_FONT_SIZE);
    label->setTextColor(ShopWidgets::PINK);
    // With an icon 40 wide and a text 100 wide, the icon lands at 20 - 70 = -50 and the label at
    // 40 + 5 + 50 - 70 = 25. The gap is added to the label's side alone.
    const float a = icon->getContentSize().width;
    const float t = label->getContentSize().width;
    icon->setPosition({a / 2 - (a + t) / 2, 0});
    label->setPosition({a + LOCK_GAP + t / 2 - (a + t) / 2, 0});
    lock->addChild(icon);
    lock->addChild(label);
    return lock;
}

void PetRules::addNest(engine::Node* parent, const FigureKey& nest) {
    // The bottom picture is added before the top one, so the top draws over it at their shared
    // position.
    for (const auto& [name, path] : {std::pair{CAT_HOUSE_BOTTOM, CatHouse::constructBottomImagePath(nest)},
                                     std::pair{CAT_HOUSE_TOP, CatHouse::constructTopImagePath(nest)}}) {
        auto* image = engine::ui::ImageView::create(path);
        image->setName(name);
        image->setPosition(NEST_POSITION);
        parent->addChild(image);
    }
}

std::string PetRules::superfoodPreview(const FigureKey& key) {
    return FigureResourceManager::getInstance()->constructPath(key.getOwner() + "/" + key.getType() + "/" +
                                                               key.getId() + "/" + PREVIEW_FILE);
}

// Builds a separate node, so the shop can dress it without touching the manager's pet. With no pet
// there, it keeps the level, species and figures that Cat::create gave it.
Cat* PetRules::createPet() {
    Cat* pet = Cat::create();
    const Cat* real = CatManager::getInstance()->getCat();
    pet->setPosition(PET_POSITION);
    pet->setFaceLeft(true);
    pet->play(Cat::STAND);
    if (real != nullptr) {
        pet->setLevel(real->getLevel());
        pet->setSpecies(real->getSpecies());
        pet->dressFigures(real->getFigures());
    }
    return pet;
}

/*
 * Runs a wardrobe screen from the host's owned list to the save request. setOwnedItems sorts the
 * records into mItems by category and indexes them in mGrid; taps then change mCalculator, which
 * holds the outfit being tried on, and the grid's marks follow it. These three must agree: grid
 * positions are positions in mItems, and a marked key counts as worn. init() has to run before
 * messages or taps arrive, because it creates the grid and the calculator. Saving, going back and
 * opening the mall only send messages, and the recycle layer slides over the screen as a named
 * child.
 */
#include "shops/Wardrobe.h"

#include "actors/FigureItem.h"
#include "bridge/channel/HostSender.h"
#include "common/JsonReader.h"
#include "common/MUI.h"
#include "common/StatusBar.h"
#include "common/StringUtils.h"
#include "shops/RecycleLayer.h"

#include <engine/ActionInterval.h>
#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/LayerColor.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>

#include <algorithm>
#include <array>

namespace {

constexpr float BADGE_WAIT = 0.7f;
constexpr float BADGE_SCALE_SECONDS = 0.4f;
constexpr float BADGE_SCALE = 0.95f;
const engine::Vec2 BACK_POSITION{95, 1815};
const engine::Vec2 MALL_POSITION{930, 1815};
const engine::Vec2 BADGE_POSITION{850, 1815};
const engine::Vec2 SAVE_POSITION{540, 82};
const engine::Vec2 RECYCLE_POSITION{110, 82};

// Subtracted from the y of the back button, the mall button and the badge, which sit at the top;
// the save and recycle buttons at the bottom stay fixed. A value of 60 moves the back button from
// 1815 to 1755.
float statusBar() {
    return static_cast<float>(tivoro::getPixelNumY_statusbarIncludedInView());
}

} // namespace

Wardrobe::Wardrobe(const std::string& moduleName, Shape shape)
    : SceneModule(moduleName, FrameRate::LOW), mShape(std::move(shape)) {
    // The count is read from mShape because the parameter has already been moved from. From here
    // on there is one list per category, and setOwnedItems empties the lists without changing
    // their number.
    mItems.resize(mShape.categoryTypes.size());
}

Wardrobe::~Wardrobe() = default;

bool Wardrobe::isDay() {
    const int hour = engine::Clock::get().localNow().hour;
    // Both ends are included and minutes are ignored, so day lasts from 7:00 through 19:59.
    return hour >= FIRST_DAY_HOUR && hour <= LAST_DAY_HOUR;
}

// The first category listing the type wins. The result for an unknown type is one past the last
// category, so it must be checked before it is used as an index.
int Wardrobe::typeToCategory(const std::string& type) const {
    for (size_t c = 0; c < mShape.categoryTypes.size(); ++c) {
        const auto& types = mShape.categoryTypes[c];
        if (std::find(types.begin(), types.end(), type) != types.end()) {
            return static_cast<int>(c);
        }
    }
    return static_cast<int>(mShape.categoryTypes.size());
}

// An invalid category gives a shared empty list instead of failing. Otherwise the reference points
// into mItems, whose contents the next setOwnedItems replaces.
const std::vector<OwnedItem>& Wardrobe::getItems(int category) const {
    static const std::vector<OwnedItem> none;
    return category >= 0 && static_cast<size_t>(category) < mItems.size()
               ? mItems[static_cast<size_t>(category)]
               : none;
}

bool Wardrobe::isOwned(const FigureKey& key) const {
    // Only the lookup's success matters here; the position it fills in is dropped. The answer
    // reflects the list last indexed by setOwnedItems.
    CategoryGrid::Index index{};
    return mGrid->figureKeyToIndex(key, index);
}

bool Wardrobe::init() {
    if (!SceneModule::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    addChild(engine::LayerColor::create(engine::Color4B::WHITE, visible.width, visible.height));
    // The order of the steps below matters. The grid comes before the member hooks and the
    // refresh, and the calculator before buildPreview and dress. The real outfit is put on before
    // refreshAllFigureItem, which reads it to mark the worn items.
    mGrid = std::make_unique<CategoryGrid>(this, mShape.grid);
    mGrid->setHandlers(
        [this](int c, int i) {
            // Not bounds-checked: it relies on the grid asking only for positions within the
            // counts last given to rebuild().
            return FigureCalculator::getPreviewFileName(
                mItems[static_cast<size_t>(c)][static_cast<size_t>(i)].key);
        },
        [this](engine::ui::Button* cell, int c, int i, float h) { decorateCell(cell, c, i, h); },
        [this](int c, int i) { itemClicked(c, i); });
    buildBackdrop();
    buildButtons();
    mCalculator = std::make_unique<FigureCalculator>(calculatorOwner());
    buildPreview();
    mCalculator->dress(realFigures());
    refreshAllFigureItem();
    mGrid->chooseCategory(0);
    return true;
}

void Wardrobe::buildButtons() {
    const float s = statusBar();
    auto* back = ShopWidgets::createButton(ShopTexts::BACK_PICTURE, {BACK_POSITION.x, BACK_POSITION.y - s});
    back->addClickEventListener([this](engine::Ref*) { sendTransitionBack(); });
    addChild(back);
    auto* mall = ShopWidgets::createButton(
        MALL_PICTURE, {MALL_POSITION.x, MALL_POSITION.y - s}, ShopWidgets::BUTTON_ZOOM,
        tivoro::MUI::getString_MUI(tivoro::MUI::CLOAKROOM_STORE), TITLE_SIZE);
    const std::string mallModule = mShape.mallModule;
    mall->addClickEventListener(
        [this, mallModule](engine::Ref*) { tivoro::sendTransitionMessage(getModuleName(), mallModule); });
    mall->setVisible(isMallButtonShown());
    addChild(mall);
    buildTabs();
    auto* saveButton =
        ShopWidgets::createButton(ShopTexts::WARDROBE_BUTTON_PICTURE, SAVE_POSITION, ShopWidgets::BUTTON_ZOOM,
                                  tivoro::MUI::getString_MUI(tivoro::MUI::CLOAKROOM_SAVE), TITLE_SIZE);
    saveButton->addClickEventListener([this](engine::Ref*) { save(); });
    addChild(saveButton);
    auto* recycle = ShopWidgets::createButton(RECYCLE_PICTURE, RECYCLE_POSITION);
    recycle->addClickEventListener([this](engine::Ref*) { openRecycleLayer(); });
    addChild(recycle);
}

std::string Wardrobe::handleOperation(const std::string& operation, const rapidjson::Value& content) {
    static const std::array<Operation<Wardrobe>, 3> operations{{
        {OPERATION_SET_MALL_NEW_MESSAGE_NUM, &Wardrobe::setMallNewMessageNum},
        {OPERATION_RECYCLE_ITEMS_RESULT, &Wardrobe::recycleItemsResult},
        {ShopTexts::OPERATION_ANDROID_BACK_PRESSED, &Wardrobe::androidBackPressed},
    }};
    // The name of this operation differs from one wardrobe to another, so it cannot stand in the
    // static table, which all instances share.
    if (operation == mShape.ownedOperation) {
        return setOwnedItems(content);
    }
    return runOperation(*this, operations, operation, content);
}

std::string Wardrobe::setOwnedItems(const rapidjson::Value& content) {
    for (auto& list : mItems) {
        list.clear();
    }
    // The index holds positions in the lists just emptied, so it has to be cleared with them;
    // otherwise isOwned would still find items that are gone.
    mGrid->clearIndex();
    std::vector<OwnedItem> items = ShopRecords::readOwned(content, mShape.ownedMember, mShape.schema);
    // Sorting must come before the loop, since each item is indexed at its final place in its
    // category.
    ShopRecords::sortOwned(items);
    for (OwnedItem& item : items) {
        const int category = typeToCategory(item.key.getType());
        if (category >= getCategoryCount() || !accept(item)) {
            continue;
        }
        auto& list = mItems[static_cast<size_t>(category)];
        // The size before the push is the item's position: with 4 items in the list, the new one
        // gets index 4. The key is read here because the item is moved away on the next line.
        mGrid->index(item.key, category, static_cast<int>(list.size()));
        list.push_back(std::move(item));
    }
    // reconcile() needs the new index to judge ownership, and the refresh needs the corrected
    // outfit to mark it. Choosing the current category again keeps the user on the same page.
    reconcile();
    refreshAllFigureItem();
    mGrid->chooseCategory(mGrid->getCurCategory());
    return StageMessageHandler::HANDLE_SUCCESS;
}

// A worn suit that is still owned ends the work early, and the outfit and preview stay as they
// are. Otherwise the real outfit goes on first, and then each tried piece that is still owned goes
// over it. If the user tried pieces A and B and only A remains owned, A is put on again and B is
// not.
void Wardrobe::reconcile() {
    const FigureKey suit = mCalculator->getFigureKeyByType(FigureItem::SUIT_TYPE);
    const bool suitWorn = suit.isValid() && suit.getId() != FigureKey::TRANSPARENT_ID;
    if (suitWorn && isOwned(suit)) {
        return;
    }
    // Copied before the real outfit is put on, because that changes the calculator's state.
    const std::vector<FigureKey> tried = mCalculator->getFiguresWithoutSuit();
    mCalculator->dress(realFigures());
    for (const FigureKey& key : tried) {
        // A transparent entry counts as a valid choice although it is not in the owned list, so it
        // is kept as well.
        if (isOwned(key) || key.getId() == FigureKey::TRANSPARENT_ID) {
            mCalculator->dress(key);
        }
    }
    showWorn();
}

void Wardrobe::refreshAllFigureItem() {
    mGrid->rebuild(CategoryGrid::countsOf(mItems));
    markWorn();
}

// Only sets marks and clears none, so code that takes an item off has to unmark it itself, as
// tryOn does.
void Wardrobe::markWorn() {
    for (const FigureKey& key : mCalculator->getFigures()) {
        mGrid->mark(key, true);
    }
}

void Wardrobe::itemClicked(int category, int index) {
    tryOn(category, index);
    showWorn();
}

void Wardrobe::tryOn(int category, int index) {
    if (category < 0 || category >= getCategoryCount() || index < 0 ||
        static_cast<size_t>(index) >= mItems[static_cast<size_t>(category)].size()) {
        return;
    }
    const FigureKey key = mItems[static_cast<size_t>(category)][static_cast<size_t>(index)].key;
    // The mark decides whether a tap means on or off, so the calculator and the mark must change
    // together in every branch.
    if (mGrid->isMarked(key)) {
        mCalculator->undress(key);
        mGrid->mark(key, false);
        return;
    }
    const std::vector<FigureKey> off = mCalculator->dress(key);
    mGrid->mark(key, true);
    // dress() returns what had to come off. Only the first entry is tested, so a displaced suit is
    // recognised only when it comes first in that list.
    if (off.empty() || off.front().getType() != FigureItem::SUIT_TYPE) {
        for (const FigureKey& removed : off) {
            mGrid->mark(removed, false);
        }
        return;
    }
    mGrid->mark(off.front(), false);
    // One suit replacing another needs nothing more: the new one is already marked and the old one
    // unmarked.
    if (key.getType() == FigureItem::SUIT_TYPE) {
        return;
    }
    // Replacing one piece of a worn suit keeps its other pieces on.
    const FigureItem suit(off.front());
    // If a suit has pieces of types A, B and C and the user taps another B, the suit's A and C are
    // put on and marked as single items. Type B is skipped, or the suit's piece would displace the
    // one just chosen.
    for (const auto& [type, part] : suit.getComponents()) {
        if (type != key.getType()) {
            mCalculator->dress(part);
            mGrid->mark(part, true);
        }
    }
}

// Sends the outfit as it is being tried on, as an array of keys beside the operation name. The
// owned list and the marks do not change here.
void Wardrobe::save() {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    // The member and operation names are referenced, not copied, so the texts in mShape must
    // outlive the document.
    content.AddMember(rapidjson::StringRef(mShape.saveMember),
                      ShopWidgets::keyArray(mCalculator->getFiguresWithoutSuit(), mShape.saveKeys, allocator),
                      allocator);
    content.AddMember(rapidjson::StringRef(tivoro::HostMessage::OPERATION),
                      rapidjson::StringRef(mShape.saveOperation), allocator);
    StageMessageHandler::getInstance()->sendMessage(getModuleName(), content);
}

std::vector<std::vector<OwnedItem>> Wardrobe::recyclableLists() const {
    std::vector<std::vector<OwnedItem>> lists;
    for (int c = mShape.firstRecycleCategory; c < getCategoryCount(); ++c) {
        // A list is added even when no item in it qualifies, so positions stay aligned with the
        // categories. With a first recycle category of 1 and 4 categories there are 3 lists, and
        // list 0 belongs to category 1.
        lists.emplace_back();
        for (const OwnedItem& item : getItems(c)) {
            if (item.recyclable) {
                lists.back().push_back(item);
            }
        }
    }
    return lists;
}

void Wardrobe::sendTransitionBack() {
    tivoro::sendPureOperation(getModuleName(), ShopTexts::OPERATION_TRANSITION_BACK);
}

std::string Wardrobe::setMallNewMessageNum(const rapidjson::Value& content) {
    showMallBadge(this, content);
    return StageMessageHandler::HANDLE_SUCCESS;
}

void Wardrobe::showMallBadge(engine::Node* module, const rapidjson::Value& content, int zOrder) {
    // Removing the old badge before looking at the number means that a count of 0 simply clears
    // it, and repeated messages never pile up badges.
    module->removeChildByName(MALL_NEW_MESSAGE_NODE_NAME);
    if (stringToInt(std::string(JsonReader::view(content, NUM))) > 0) {
        auto* badge = engine::ui::ImageView::create(ShopWidgets::asset(BADGE_PICTURE));
        badge->setName(MALL_NEW_MESSAGE_NODE_NAME);
        badge->setPosition({BADGE_POSITION.x, BADGE_POSITION.y - statusBar()});
        // The anchor is the lower right corner, so the badge grows up and to the left from its
        // position.
        badge->setAnchorPoint({1, 0});
        badge->setScale(0);
        // One round takes 0.7 + 0.4 + 0.7 + 0.4 = 2.2 seconds: hidden, growing to 0.95, held,
        // shrinking to 0. It starts hidden because the scale was set to 0 above.
        badge->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(BADGE_WAIT), engine::ScaleTo::create(BADGE_SCALE_SECONDS, BADGE_SCALE),
            engine::DelayTime::create(BADGE_WAIT), engine::ScaleTo::create(BADGE_SCALE_SECONDS, 0))));
        module->addChild(badge, zOrder);
    }
}

RecycleLayer* Wardrobe::getRecycleLayer() const {
    // Gives null both when no layer is open and when the child of that name has another type.
    return dynamic_cast<RecycleLayer*>(getChildByName(RECYCLE_LAYER));
}

void Wardrobe::openRecycleLayer() {
    // A layer that is sliding out still blocks a new one for as long as it remains a child under
    // this name.
    if (getChildByName(RECYCLE_LAYER) != nullptr) {
        return;
    }
    RecycleLayer* layer = createRecycleLayer();
    if (layer == nullptr) {
        return;
    }
    layer->setName(RECYCLE_LAYER);
    layer->setAnchorPoint({0, 0});
    // The layer starts at its hidden height and slides to 0. Its z order of 100 keeps it above the
    // buttons, which buildButtons adds without one.
    layer->setPosition({0, RecycleLayer::HIDDEN_Y});
    addChild(layer, RECYCLE_Z);
    layer->runAction(engine::MoveTo::create(RecycleLayer::SLIDE_SECONDS, {0, 0}));
}

// Success only closes the layer; the items themselves change when the host sends a new owned list.
// On any other result the layer stays open. The return value says that the message was handled,
// not that the recycling succeeded.
std::string Wardrobe::recycleItemsResult(const rapidjson::Value& content) {
    RecycleLayer* layer = getRecycleLayer();
    if (JsonReader::view(content, IS_SUCC) == ShopRecords::TRUE_TEXT && layer != nullptr) {
        layer->removeFromParentAfterArmature();
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

// Each press does one thing: the first closes an open recycle layer, and the next asks the host to
// leave the screen.
std::string Wardrobe::androidBackPressed(const rapidjson::Value&) {
    RecycleLayer* layer = getRecycleLayer();
    // A layer already sliding out is no longer open.
    if (layer != nullptr && !layer->isClosing()) {
        layer->removeFromParentAfterArmature();
    } else {
        sendTransitionBack();
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

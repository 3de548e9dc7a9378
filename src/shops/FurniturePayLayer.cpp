/*
 * Turns the furniture chosen in the mall into the rows and the total of a checkout, and sends the
 * purchase to the host. setData stores the records and the selection, then refreshBuyKeys sorts
 * the keys into wallpapers, carpets and the rest and builds the rows along with mRowKeys, whose
 * entry i holds the keys behind row i. deleteRow changes the selection and has everything rebuilt
 * from it, so the lists are not edited in place. sendPurchase reads the same lists and so sends
 * the state of the last refresh. Balances take a path of their own, through update.
 */
#include "shops/FurniturePayLayer.h"

#include "bridge/channel/HostSender.h"
#include "bridge/channel/StageMessageHandler.h"
#include "common/MUI.h"
#include "shops/FurnitureShapes.h"
#include "ui/Account.h"

#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/ui/Button.h>

namespace {

const ShopWidgets::KeyMembers BUY_KEYS{FurnitureShapes::LOCATION, FurnitureShapes::TYPE, FurnitureShapes::ID};

// The allocator has to be that of the document the array goes into, since rapidjson values live in
// their document's memory.
rapidjson::Value keyArray(const std::vector<Furniture::Key>& keys,
                          rapidjson::Document::AllocatorType& allocator) {
    std::vector<FigureKey> figures;
    for (const Furniture::Key& key : keys) {
        figures.push_back(FurnitureShapes::toFigure(key));
    }
    return ShopWidgets::keyArray(figures, BUY_KEYS, allocator);
}

} // namespace

FurniturePayLayer::FurniturePayLayer() : ShopBuyLayer(ShopTexts::ITEM_TABLE_VIEW) {
    Account* account = Account::getInstance();
    mCandyObservation.observe(&account->mCandy, this);
    mDiamondObservation.observe(&account->mDiamond, this);
}

FurniturePayLayer::~FurniturePayLayer() = default;

FurniturePayLayer* FurniturePayLayer::create() {
    return engine::create<FurniturePayLayer>();
}

bool FurniturePayLayer::init() {
    if (!ShopBuyLayer::init()) {
        return false;
    }
    // Asks both subjects to report now, so that the balances are shown without waiting for their
    // next change.
    Account* account = Account::getInstance();
    account->mCandy.notify();
    account->mDiamond.notify();
    return true;
}

void FurniturePayLayer::buildExtras() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Takes every tap that reaches it, so nothing of the mall below reacts.
    auto* shade = engine::ui::Button::create(ShopWidgets::asset(SHADE_PICTURE));
    shade->setPosition({visible.width / 2, visible.height / 2});
    const engine::Size size = shade->getContentSize();
    // Guards the divisions below against a picture without a size. A picture of 100 x 100 on a
    // visible area of 1080 x 1920 is stretched by 10.8 and 19.2.
    if (size.width > 0 && size.height > 0) {
        shade->setScaleX(visible.width / size.width);
        shade->setScaleY(visible.height / size.height);
    }
    shade->addClickEventListener([](engine::Ref*) {});
    // The negative order puts the shade behind children added at 0 or above, so those are offered
    // a tap first.
    addChild(shade, SHADE_Z);
}

// One method serves both balances and tells them apart by the subject's address; another subject
// is ignored.
void FurniturePayLayer::update(Subject* subject) {
    Account* account = Account::getInstance();
    if (subject == &account->mCandy) {
        setCandy(account->mCandy.getValue());
    } else if (subject == &account->mDiamond) {
        setDiamond(account->mDiamond.getValue());
    }
}

// Keeps the address of the selection, not a copy, so the calculator must outlive the use of this
// layer. The records have to be stored before refreshBuyKeys, which looks each key up in them.
void FurniturePayLayer::setData(const std::vector<SaleItem>& items, Furniture::Calculator* selection) {
    mSelection = selection;
    setAllFigure(items);
    refreshBuyKeys();
}

// The pointer leads into mAllFigures and holds only as long as that entry does; null means that
// the key has no record.
const SaleItem* FurniturePayLayer::findRecord(const Furniture::Key& key) const {
    const auto found = mAllFigures.find(FurnitureShapes::toFigure(key));
    return found != mAllFigures.end() ? &found->second : nullptr;
}

// Looks at the living room's suit slot alone, which stands for the suit of the whole home.
bool FurniturePayLayer::isPerviewContainSuit() const {
    return mSelection != nullptr &&
           mSelection->getKey(Furniture::Key::ROOM_LIVINGROOM, Furniture::Key::SUIT_TYPE).isValid();
}

// Compares ids only, not rooms: with a count of 2, two keys of the same id merge, while a single
// key does not. As the counts passed are 2 and 3, a merged list is never empty, and addRoomRows
// may call front() on it.
bool FurniturePayLayer::isMerged(const std::vector<Furniture::Key>& keys, size_t count) const {
    if (keys.size() != count) {
        return false;
    }
    for (const Furniture::Key& key : keys) {
        if (key.getId() != keys.front().getId()) {
            return false;
        }
    }
    return true;
}

void FurniturePayLayer::refreshBuyKeys() {
    mKeysToBuy.clear();
    mOtherKeys.clear();
    mWallpaperKeys.clear();
    mCarpetKeys.clear();
    mRowKeys.clear();
    // Without a selection the rows of an earlier refresh are replaced by an empty basket.
    if (mSelection == nullptr) {
        setBasket({}, SaleItem{});
        return;
    }
    const bool suit = isPerviewContainSuit();
    if (suit) {
        mKeysToBuy = Furniture::Calculator::parseSuit(
            mSelection->getKey(Furniture::Key::ROOM_LIVINGROOM, Furniture::Key::SUIT_TYPE));
    } else {
        // Single pieces are paid one by one, so those already owned or without a record drop out
        // here.
        for (const Furniture::Key& key : mSelection->getSelectedKeysWithoutSuit()) {
            const SaleItem* record = findRecord(key);
            if (record != nullptr && !record->isOwned) {
                mKeysToBuy.push_back(key);
            }
        }
    }
    // Parts of a suit stay in the rows even when owned, because the suit is bought as a whole. A
    // part without a record gets no row, though mKeysToBuy still holds it.
    for (const Furniture::Key& key : mKeysToBuy) {
        const SaleItem* record = findRecord(key);
        if (record == nullptr || (!suit && record->isOwned)) {
            continue;
        }
        (key.getType() == WALLPAPER_TYPE ? mWallpaperKeys
         : key.getType() == CARPET_TYPE  ? mCarpetKeys
                                         : mOtherKeys)
            .push_back(key);
    }
    // The keys in the three lists have all passed findRecord above, so its result is used
    // unchecked from here on. rows and mRowKeys must grow in step, because deleteRow gets nothing
    // but a row's index.
    std::vector<SaleItem> rows;
    for (const Furniture::Key& key : mOtherKeys) {
        rows.push_back(*findRecord(key));
        mRowKeys.push_back({key});
    }
    addRoomRows(mWallpaperKeys, MERGED_WALLPAPERS, false, rows);
    addRoomRows(mCarpetKeys, MERGED_CARPETS, true, rows);
    SaleItem suitRecord;
    if (suit) {
        const Furniture::Key key =
            mSelection->getKey(Furniture::Key::ROOM_LIVINGROOM, Furniture::Key::SUIT_TYPE);
        const SaleItem* record = findRecord(key);
        // A suit the mall does not sell costs nothing here, and so closes the checkout.
        suitRecord = record != nullptr ? *record : SaleItem{};
        // Set in both cases, so a suit without a record still carries its key.
        suitRecord.key = FurnitureShapes::toFigure(key);
    }
    setBasket(std::move(rows), suitRecord);
}

void FurniturePayLayer::addRoomRows(const std::vector<Furniture::Key>& keys, size_t mergedCount,
                                    bool balconyNamed, std::vector<SaleItem>& rows) {
    // The merged row copies the first key's record and only replaces the price: two wallpapers at
    // 30 each become one row at 60. mRowKeys gets the full list, so deleting that row unselects
    // the piece in every room it was chosen for.
    if (isMerged(keys, mergedCount)) {
        SaleItem row = *findRecord(keys.front());
        ShopMoney::Total price;
        for (const Furniture::Key& key : keys) {
            price.add(findRecord(key)->price);
        }
        row.price = price.shown();
        rows.push_back(std::move(row));
        mRowKeys.push_back(keys);
        return;
    }
    for (const Furniture::Key& key : keys) {
        SaleItem row = *findRecord(key);
        // Only carpets are passed with balconyNamed true; where no room text fits, the name stays
        // as it is.
        const char* room =
            key.getRoom() == Furniture::Key::ROOM_LIVINGROOM ? tivoro::MUI::FURNITURE_MALL_PAY_LIVINGROOM
            : key.getRoom() == Furniture::Key::ROOM_BEDROOM  ? tivoro::MUI::FURNITURE_MALL_PAY_BEDROOM
            : balconyNamed && key.getRoom() == Furniture::Key::ROOM_BALCONY
                ? tivoro::MUI::FURNITURE_MALL_PAY_BALCONY
                : nullptr;
        if (room != nullptr) {
            row.name += ROOM_SEPARATOR;
            row.name += tivoro::MUI::getString_MUI(room);
        }
        rows.push_back(std::move(row));
        mRowKeys.push_back({key});
    }
}

void FurniturePayLayer::deleteRow(int index) {
    if (mSelection == nullptr || index < 0 || static_cast<size_t>(index) >= mRowKeys.size()) {
        return;
    }
    const std::vector<Furniture::Key> keys = mRowKeys[static_cast<size_t>(index)];
    // Has to come before unselectKeys, because the row stands for parts while the selection holds
    // the suit. Afterwards refreshBuyKeys treats the parts as single pieces, so the ones already
    // owned leave the rows too.
    if (isPerviewContainSuit()) {
        // The suit dissolves into its parts, each then a selection of its own.
        mSelection->selectKeys(mSelection->getSelectedKeysWithoutSuit());
    }
    mSelection->unselectKeys(keys);
    // Stays last, as a basket whose total falls to zero closes the checkout from inside this call.
    refreshBuyKeys();
}

// The keys handed in are ignored: a merged row has just one key of its own, while the three lists
// hold the key of each room.
void FurniturePayLayer::sendPurchase(const std::vector<FigureKey>&) {
    if (mSelection == nullptr) {
        return;
    }
    std::vector<Furniture::Key> bought;
    if (isPerviewContainSuit()) {
        bought.push_back(mSelection->getKey(Furniture::Key::ROOM_LIVINGROOM, Furniture::Key::SUIT_TYPE));
    } else {
        for (const auto* list : {&mOtherKeys, &mWallpaperKeys, &mCarpetKeys}) {
            bought.insert(bought.end(), list->begin(), list->end());
        }
    }
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    // StringRef stores only the pointer, which is enough for constants that outlive the document.
    content.AddMember(rapidjson::StringRef(tivoro::HostMessage::OPERATION),
                      rapidjson::StringRef(ShopTexts::OPERATION_BUY_ITEMS), allocator);
    content.AddMember(rapidjson::StringRef(ShopTexts::ITEMS), keyArray(bought, allocator), allocator);
    // Goes beyond the purchase: it lists the furnishing as it stands in the selection, with pieces
    // that were not bought now.
    content.AddMember(rapidjson::StringRef(ShopTexts::USING_ITEMS_AFTER_BUY),
                      keyArray(mSelection->getAllKeysWithoutSuit(), allocator), allocator);
    StageMessageHandler::getInstance()->sendMessage(MODULE, content);
}

// A merged row shows the picture of its first key, whose record it was copied from.
std::string FurniturePayLayer::rowPreview(const SaleItem& item) const {
    return Furniture::Calculator::getPreviewFilePath(FurnitureShapes::toFurniture(item.key));
}

/*
 * Shows a sample layout as a list of its parts and buys it as a single article. setData does the
 * work in one pass: it parses the sample's configuration, groups the parts against the sale lists,
 * fills the inherited rows and hands over the summary and the costs. The rows are for display,
 * because the cost is the sample's own price and sendPurchase reads mSample instead of mRows.
 */
#include "house/mall/HouseMallPayLayer_sample.h"

#include "bridge/channel/StageMessageHandler.h"
#include "common/MUI.h"
#include "common/StringUtils.h"
#include "house/mall/HouseMallSample.h"
#include "house/mall/HouseMallWidgets.h"
#include "shops/ShopMoney.h"
#include "shops/ShopTexts.h"
#include "shops/ShopWidgets.h"

#include <engine/Sprite.h>
#include <engine/ui/Text.h>

namespace {

const engine::Color4B GREY{110, 110, 110, 255};
constexpr const char* PRICES_LINE_PICTURE = "default/cloakRoomMall/buy/prices_line.png";
constexpr float SUMMARY_X = 100.0f;
constexpr float PRICE_Y = 140.0f;
constexpr float FULL_Y = 60.0f;
constexpr float GAP = 10.0f;
constexpr float SMALL_ICON_SCALE = 0.7f;
constexpr int PRICE_FONT_SIZE = 55;
constexpr int FULL_FONT_SIZE = 40;

} // namespace

HouseMallPayLayer_sample* HouseMallPayLayer_sample::create() {
    return engine::create<HouseMallPayLayer_sample>();
}

// Call this before a purchase can be sent, since sendPurchase takes the article's type and id from
// the copy stored here.
void HouseMallPayLayer_sample::setData(const HouseMallItem& sample, const HouseMallLists::SaleLists& lists) {
    mSample = sample;
    HouseMallSample::Rows grouped =
        HouseMallSample::groupParts(HouseMallSample::parseSampleConfig(sample.key), lists);
    // mRows has to be filled before reloadTable, as addRowCount reads the counts from it.
    mRows = std::move(grouped.rows);
    mFullPrice = grouped.fullPrice;
    reloadTable();
    // The full price stays exact in mFullPrice and is capped at MAX_AMOUNT just for display, where
    // the summary takes an int.
    const int64_t price = ShopMoney::clamp(sample.price);
    const int32_t shownFull =
        static_cast<int32_t>(mFullPrice > ShopMoney::MAX_AMOUNT ? ShopMoney::MAX_AMOUNT : mFullPrice);
    showSummary(tivoro::createPaySummary_sample(static_cast<int>(price), shownFull, sample.isCandy()));
    // The costs are passed as candy, then diamond. A candy sample at 300 gives (300, 0), a diamond
    // one (0, 300); the full price is not charged.
    setCosts(sample.isCandy() ? price : 0, sample.isCandy() ? 0 : price);
}

// The count is plain text without buttons, because the layout fixes it: a part held three times
// reads "X3".
void HouseMallPayLayer_sample::addRowCount(engine::ui::TableViewCell* cell, size_t index) {
    std::string count = COUNT_PREFIX;
    count += intToString(mRows[index].ownNum);
    HouseMallWidgets::addText(cell, count, COUNT_FONT_SIZE, COUNT_COLOR, {COUNT_X, COUNT_Y});
}

void HouseMallPayLayer_sample::sendPurchase() {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    rapidjson::Value item(rapidjson::kObjectType);
    item.AddMember(rapidjson::StringRef(HouseItem::TYPE),
                   rapidjson::Value(mSample.key.type.c_str(), allocator), allocator);
    item.AddMember(rapidjson::StringRef(HouseItem::ID), rapidjson::Value(mSample.key.id.c_str(), allocator),
                   allocator);
    item.AddMember(rapidjson::StringRef(NUMBER), rapidjson::StringRef(SAMPLE_NUMBER), allocator);
    rapidjson::Value items(rapidjson::kArrayType);
    // PushBack moves the item into the array and leaves the variable null, so its members have to
    // be added before this.
    items.PushBack(item, allocator);
    content.AddMember(rapidjson::StringRef(tivoro::HostMessage::OPERATION),
                      rapidjson::StringRef(ShopTexts::OPERATION_BUY_ITEMS), allocator);
    content.AddMember(rapidjson::StringRef(ShopTexts::ITEMS), items, allocator);
    StageMessageHandler::getInstance()->sendMessage(MALL_MODULE, content);
}

// Each piece is placed by the measured width of the one before it, so the pieces have to be
// created from left to right. With a price icon 60 wide, the price starts at 100 + 60 + 10 = 170.
engine::Node* tivoro::createPaySummary_sample(int samplePrice, int fullPrice, bool isCandy) {
    auto* node = engine::Node::create();
    const std::string icon =
        ShopWidgets::asset(isCandy ? ShopTexts::CANDY_PICTURE : ShopTexts::DIAMOND_PICTURE);
    auto* priceIcon = engine::Sprite::create(icon);
    priceIcon->setAnchorPoint({0, 0.5f});
    priceIcon->setPosition(SUMMARY_X, PRICE_Y);
    node->addChild(priceIcon);
    HouseMallWidgets::addText(node, intToString(samplePrice), PRICE_FONT_SIZE, HouseMallWidgets::PINK,
                              {SUMMARY_X + priceIcon->getContentSize().width + GAP, PRICE_Y}, {0, 0.5f});
    auto* label = HouseMallWidgets::addText(
        node, tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEMALL_SAMPLE_ORIGINAL_PRICE), FULL_FONT_SIZE, GREY,
        {SUMMARY_X, FULL_Y}, {0, 0.5f});
    auto* fullIcon = engine::Sprite::create(icon);
    fullIcon->setAnchorPoint({0, 0.5f});
    fullIcon->setScale(SMALL_ICON_SCALE);
    // A label 200 wide puts the small icon at 100 + 200 + 10 = 310, so a longer translation moves
    // the icon and the full price to the right.
    const float iconX = SUMMARY_X + label->getContentSize().width + GAP;
    fullIcon->setPosition(iconX, FULL_Y);
    node->addChild(fullIcon);
    const engine::Vec2 fullAt{iconX + fullIcon->getContentSize().width + GAP, FULL_Y};
    auto* full =
        HouseMallWidgets::addText(node, intToString(fullPrice), FULL_FONT_SIZE, GREY, fullAt, {0, 0.5f});
    // The line starts where the full price starts and is stretched to its width, so it needs the
    // finished text and fits any number of digits.
    auto* strike = engine::Sprite::create(ShopWidgets::asset(PRICES_LINE_PICTURE));
    strike->setAnchorPoint({0, 0.5f});
    strike->setPosition(fullAt);
    HouseMallWidgets::scaleXTo(strike, full->getContentSize().width);
    node->addChild(strike);
    return node;
}

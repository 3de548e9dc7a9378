/*
 * Draws currency amounts and turns taps on them into recharge requests to the host. BalanceNode
 * builds all its parts once in init, and every later change of amount or background ends in
 * layout, which recomputes positions, the bar's width and the tap areas from the current text
 * widths. The free functions build a one-currency button and the price summaries as plain nodes
 * that are not updated afterwards. They share the amount formatting and its upper limit with the
 * bar, and all taps go through sendRechargeMessage.
 */
#include "ui/BalanceNode.h"

#include "bridge/channel/StageMessageHandler.h"
#include "common/MUI.h"
#include "common/StringUtils.h"
#include "ui/Account.h"
#include "ui/NodeScaling.h"
#include "ui/UiAssets.h"

#include <engine/Create.h>
#include <engine/Sprite.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Text.h>

#include <algorithm>

// std::min in shownAmount takes this by reference, so the constant needs a definition and not just
// its declaration in the class.
const int BalanceNode::MAX_SHOWN_AMOUNT = 999999;

namespace {

// Shown in both halves until the owner sets real amounts.
constexpr int INITIAL_AMOUNT = 1000;
constexpr float BAR_HEIGHT = 100.0f;
constexpr float ROW_Y = 50.0f;
constexpr float ICON_X = 30.0f;
constexpr float ICON_TEXT_GAP = 8.0f;
constexpr float PART_GAP = 30.0f;
// The fixed gaps 30 + 8 + 30 + 30 + 8 and 30 of margin at the right end.
constexpr float BAR_FIXED_WIDTH = 136.0f;
// Icon to text gap and margins that the tap areas add to icon and amount.
constexpr float TAP_EXTRA_WIDTH = 68.0f;
constexpr int BUTTON_Z_ORDER = 10;
constexpr float BALANCE_FONT_SIZE = 45.0f;
constexpr float PRICE_FONT_SIZE = 40.0f;
constexpr float SUMMARY_TITLE_FONT_SIZE = 50.0f;
const engine::Color4B STRUCK_PRICE_COLOR{110, 110, 110, 255};

const std::string SINGLE_WHITE_PICTURE = "stage/default/cloakRoomMall/balance_background_white.png";
const std::string SINGLE_PINK_PICTURE = "stage/default/cloakRoomMall/balance_background_pink.png";
const std::string RECHARGE_PICTURE = "stage/default/cloakRoomMall/balance_recharge.png";
const std::string PRICE_LINE_PICTURE = "stage/default/cloakRoomMall/buy/prices_line.png";
const std::string BALANCE_TEXT = BalanceNode::BALANCE_TEXT;

std::string shownAmount(int amount) {
    // Caps only at the top: 1234567 shows as 999999, while a negative amount shows unchanged.
    return intToString(std::min(amount, BalanceNode::MAX_SHOWN_AMOUNT));
}

engine::ui::Text* createAmountText(int amount, float fontSize, const engine::Color4B& color) {
    auto* text = engine::ui::Text::create(shownAmount(amount), tivoro::UiAssets::SYSTEM_FONT, fontSize);
    text->setTextColor(color);
    return text;
}

float widthOf(const engine::Node* node) {
    return node->getContentSize().width;
}

engine::ui::Button* createTapArea(const std::string& currency) {
    auto* button = engine::ui::Button::create(tivoro::UiAssets::TRANSPARENT);
    button->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
    tivoro::scaleToHeight(button, BAR_HEIGHT);
    // The lambda keeps its own copy of the currency, because the reference parameter may name a
    // temporary that is gone long before the first tap.
    button->addClickEventListener([currency](engine::Ref*) { tivoro::sendRechargeMessage(currency); });
    return button;
}

} // namespace

BalanceNode* BalanceNode::create() {
    return engine::create<BalanceNode>();
}

bool BalanceNode::init() {
    if (!engine::Node::init()) {
        return false;
    }
    mBackground = engine::ui::ImageView::create(WHITE_BACKGROUND_PICTURE);
    mBackground->setScale9Enabled(true);
    mBackground->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
    mBackground->setName(BALANCE_BACKGROUND);
    // Anchored at its left middle and placed at half the bar height, the background covers the
    // node's own area from (0, 0) upwards.
    mBackground->setPosition(0.0f, BAR_HEIGHT / 2);
    addChild(mBackground);
    setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);

    auto addRowChild = [this](engine::Node* child, const std::string& name) {
        child->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
        child->setName(name);
        mBackground->addChild(child);
    };
    mDiamondView = engine::Sprite::create(tivoro::UiAssets::DIAMOND_ICON);
    addRowChild(mDiamondView, DIAMOND_VIEW);
    mDiamondText = createAmountText(INITIAL_AMOUNT, BALANCE_FONT_SIZE, tivoro::UiAssets::PINK);
    addRowChild(mDiamondText, DIAMOND_TEXT);
    mGapView = engine::Sprite::create(GAP_PICTURE);
    addRowChild(mGapView, GAP_VIEW);
    mCandyView = engine::Sprite::create(tivoro::UiAssets::CANDY_ICON);
    addRowChild(mCandyView, CANDY_VIEW);
    mCandyText = createAmountText(INITIAL_AMOUNT, BALANCE_FONT_SIZE, tivoro::UiAssets::PINK);
    addRowChild(mCandyText, CANDY_TEXT);

    // The tap areas lie above icons and amounts through their z-order, and get their widths in
    // layout.
    mDiamondButton = createTapArea(Account::CURRENCY_DIAMOND);
    mDiamondButton->setName(DIAMOND_BUTTON);
    mBackground->addChild(mDiamondButton, BUTTON_Z_ORDER);
    mCandyButton = createTapArea(Account::CURRENCY_CANDY);
    mCandyButton->setName(CANDY_BUTTON);
    mBackground->addChild(mCandyButton, BUTTON_Z_ORDER);

    // Nothing to the left of these three ever changes, so they are placed once here. layout starts
    // from the diamond text's position and moves only what comes after it.
    mDiamondView->setPosition(ICON_X, ROW_Y);
    mDiamondText->setPosition(ICON_X + widthOf(mDiamondView) + ICON_TEXT_GAP, ROW_Y);
    mDiamondButton->setPosition(0.0f, ROW_Y);
    // Has to come last, as layout uses every child created above.
    layout();
    return true;
}

void BalanceNode::setDiamond(int amount) {
    mDiamondText->setString(shownAmount(amount));
    layout();
}

void BalanceNode::setCandy(int amount) {
    mCandyText->setString(shownAmount(amount));
    layout();
}

void BalanceNode::setPinkBackground(bool pink) {
    // layout then puts the computed size back on the background, whatever the size of the newly
    // loaded picture.
    mBackground->loadTexture(pink ? PINK_BACKGROUND_PICTURE : WHITE_BACKGROUND_PICTURE);
    layout();
}

// Works from left to right, each part starting where the one before it ends. With icons 50 wide,
// amounts 100 and a gap picture of 4, the diamond text is at 88, the gap at 88 + 100 + 30 = 218,
// the candy icon at 252 and its text at 310.
void BalanceNode::layout() {
    const float gapX = mDiamondText->getPositionX() + widthOf(mDiamondText) + PART_GAP;
    mGapView->setPosition(gapX, ROW_Y);
    const float candyX = gapX + widthOf(mGapView) + PART_GAP;
    mCandyView->setPosition(candyX, ROW_Y);
    mCandyText->setPosition(candyX + widthOf(mCandyView) + ICON_TEXT_GAP, ROW_Y);

    // Must agree with the positions above. For the same widths this is 50 + 100 + 4 + 50 + 100 +
    // 136 = 440, which is the candy text's end at 410 plus the margin of 30. A changed gap
    // constant therefore needs BAR_FIXED_WIDTH changed too.
    const float width = widthOf(mDiamondView) + widthOf(mDiamondText) + widthOf(mGapView) +
                        widthOf(mCandyView) + widthOf(mCandyText) + BAR_FIXED_WIDTH;
    mBackground->setContentSize(engine::Size(width, BAR_HEIGHT));
    setContentSize(mBackground->getContentSize());

    // The diamond area starts at 0 and is 50 + 68 + 100 = 218 wide in that example, so it ends at
    // gapX, exactly where the candy area begins.
    tivoro::scaleToWidth(mDiamondButton, widthOf(mDiamondView) + TAP_EXTRA_WIDTH + widthOf(mDiamondText));
    tivoro::scaleToWidth(mCandyButton, widthOf(mCandyView) + TAP_EXTRA_WIDTH + widthOf(mCandyText));
    mCandyButton->setPosition(gapX, ROW_Y);
}

namespace tivoro {

void sendRechargeMessage(const std::string& currency) {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    // The keys are only referenced, which is fine for constants that live as long as the program.
    // The values are copied into the document's allocator and so do not depend on the caller's
    // string.
    content.AddMember(rapidjson::StringRef(StageMessageHandler::OPERATION),
                      rapidjson::Value(Account::OPERATION_RECHARGE, allocator), allocator);
    content.AddMember(rapidjson::StringRef(Account::KEY_CURRENCY),
                      rapidjson::Value(currency.c_str(), allocator), allocator);
    StageMessageHandler::getInstance()->sendMessage(Account::MODULE_NAME, content);
}

// All offsets are measured from the node's origin, around which the parts are arranged, so the
// caller's position is the middle of the button and not a corner.
engine::Node* createBalanceNode(int amount, bool isCandy, bool whiteBackground) {
    constexpr float textX = 70.0f;
    constexpr float iconX = -120.0f;
    constexpr float candyIconLift = 5.0f;
    constexpr float rechargeX = 123.0f;

    auto* node = engine::Node::create();
    auto* background =
        engine::ui::Button::create(whiteBackground ? SINGLE_WHITE_PICTURE : SINGLE_PINK_PICTURE);
    background->setName(BalanceNode::BALANCE_BACKGROUND);
    const std::string currency = isCandy ? Account::CURRENCY_CANDY : Account::CURRENCY_DIAMOND;
    background->addClickEventListener([currency](engine::Ref*) { sendRechargeMessage(currency); });
    node->addChild(background);

    auto* text = createAmountText(amount, BALANCE_FONT_SIZE, UiAssets::PINK);
    // Anchored on the right, so a longer amount grows left towards the icon and never into the
    // recharge picture.
    text->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_RIGHT);
    text->setPosition(textX, 0.0f);
    text->setName(BALANCE_TEXT);
    node->addChild(text);

    auto* icon = engine::Sprite::create(isCandy ? UiAssets::CANDY_ICON : UiAssets::DIAMOND_ICON);
    icon->setPosition(iconX, isCandy ? candyIconLift : 0.0f);
    node->addChild(icon);

    auto* recharge = engine::Sprite::create(RECHARGE_PICTURE);
    recharge->setPosition(rechargeX, 0.0f);
    node->addChild(recharge);
    return node;
}

namespace {

constexpr float SUMMARY_ICON_X = 240.0f;
constexpr float SUMMARY_TOTAL_X = 290.0f;
constexpr float SUMMARY_CANDY_Y = 140.0f;
constexpr float SUMMARY_DIAMOND_Y = 60.0f;
constexpr float STRUCK_PRICE_GAP = 40.0f;

// Builds the title and one row per currency, and hands back each row's amount text so that a
// caller can place something beside it. Both output pointers are written without a check and must
// not be null. The texts belong to the returned node.
engine::Node* createSummaryBase(int candyTotal, int diamondTotal, engine::ui::Text** candyText,
                                engine::ui::Text** diamondText) {
    auto* node = engine::Node::create();
    auto* title = engine::ui::Text::create(MUI::getString_MUI(MUI::CLOAKROOM_MALL_TOTAL_PRICE),
                                           UiAssets::SYSTEM_FONT, SUMMARY_TITLE_FONT_SIZE);
    title->setTextColor(UiAssets::PINK);
    title->setPosition(120.0f, 100.0f);
    node->addChild(title);

    struct Row {
        const std::string& icon;
        int total;
        float y;
        engine::ui::Text** text;
    };
    const Row rows[] = {{UiAssets::CANDY_ICON, candyTotal, SUMMARY_CANDY_Y, candyText},
                        {UiAssets::DIAMOND_ICON, diamondTotal, SUMMARY_DIAMOND_Y, diamondText}};
    for (const Row& row : rows) {
        auto* icon = engine::Sprite::create(row.icon);
        icon->setPosition(SUMMARY_ICON_X, row.y);
        node->addChild(icon);
        auto* total = createAmountText(row.total, PRICE_FONT_SIZE, UiAssets::PINK);
        // The left anchor makes position plus width the text's right end, which addStruckPrice
        // relies on.
        total->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
        total->setPosition(SUMMARY_TOTAL_X, row.y);
        node->addChild(total);
        *row.text = total;
    }
    return node;
}

void addStruckPrice(engine::Node* summary, const engine::ui::Text* total, int price) {
    auto* text = createAmountText(price, PRICE_FONT_SIZE, STRUCK_PRICE_COLOR);
    text->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
    // Starts 40 after the total's right end: a total at 290 that is 80 wide puts the old price at
    // 410. It needs the finished total, as its width depends on the digits.
    const engine::Vec2 position{total->getPositionX() + widthOf(total) + STRUCK_PRICE_GAP,
                                total->getPositionY()};
    text->setPosition(position);
    summary->addChild(text);
    auto* line = engine::Sprite::create(PRICE_LINE_PICTURE);
    line->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
    line->setPosition(position);
    // Stretched to the text's width, so the line crosses the whole number however many digits it
    // has.
    tivoro::scaleToWidth(line, widthOf(text));
    summary->addChild(line);
}

} // namespace

engine::Node* createPaySummary(int candyTotal, int diamondTotal) {
    engine::ui::Text* candyText = nullptr;
    engine::ui::Text* diamondText = nullptr;
    // The two texts are not needed here; the pointers only satisfy the shared builder.
    return createSummaryBase(candyTotal, diamondTotal, &candyText, &diamondText);
}

engine::Node* createPaySummary(int candyTotal, int diamondTotal, int candyBeforeDiscount,
                               int diamondBeforeDiscount) {
    engine::ui::Text* candyText = nullptr;
    engine::ui::Text* diamondText = nullptr;
    engine::Node* summary = createSummaryBase(candyTotal, diamondTotal, &candyText, &diamondText);
    // Both rows get a crossed-out price, even where it equals the total.
    addStruckPrice(summary, candyText, candyBeforeDiscount);
    addStruckPrice(summary, diamondText, diamondBeforeDiscount);
    return summary;
}

} // namespace tivoro

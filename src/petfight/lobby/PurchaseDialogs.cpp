/*
 * Builds three purchase dialogs and carries a tap through to a changed balance. BuyEnergy and
 * TransferDiamondToCandy follow one path: check the login, show a HUD, send an operation to
 * GAME_MALL through mHelper, and let onReply hide the HUD, update the GameManager subjects and the
 * statistics or show a prompt, and close the dialog. ChargeDiamond differs: on opening it asks the
 * server whether a charge was already made, and it hands the payment itself to the host through
 * StageMessageHandler. The number or index sent is captured with the request, because onReply
 * works out the amounts from it again.
 */
#include "petfight/lobby/PurchaseDialogs.h"

#include "bridge/channel/StageMessageHandler.h"
#include "common/JsonReader.h"
#include "common/StringUtils.h"
#include "petfight/data/GameManager.h"
#include "petfight/data/GameStatistic.h"
#include "petfight/data/MUI.h"
#include "petfight/lobby/LobbyPrompts.h"
#include "petfight/lobby/LobbyRequest.h"
#include "petfight/net/Protocol.h"
#include "ui/Button.h"

#include <engine/Create.h>
#include <engine/Label.h>
#include <engine/Scale9Sprite.h>
#include <engine/Sprite.h>

#include <rapidjson/document.h>

namespace {

using game::MUI;

const engine::Size ENERGY_FRAME(750, 660);
const engine::Size LARGE_FRAME(1160, 930);
const engine::Size TILE_PANEL(280, 250);
const engine::Color3B TILE_TEXT_COLOUR(66, 66, 66);
constexpr float TILE_FONT = 30.0f;
constexpr float PRICE_FONT = 40.0f;
constexpr float ICON_SCALE = 0.5f;
// Half the width of TILE_PANEL, 280, so that buttons, pictures and captions placed at this x line
// up; the two must change together.
constexpr float TILE_CENTRE = 140.0f;
constexpr float ICON_GAP = 10.0f;
constexpr const char* BALANCE = "balance";

// Amounts arrive as text inside the reply's balance object, hence the conversion: a field holding
// the text 350 becomes the int 350.
int balanceOf(const rapidjson::Value& content, const char* currency) {
    return stringToInt(JsonReader::stringOr(JsonReader::objectOr(content, BALANCE), currency));
}

// The position of tile i: three in the first row, the rest in the second.
engine::Vec2 tilePosition(int index) {
    // Tile 0 lands at (488, 475) and tile 4, the second of the lower row, at (818, 115). The row
    // factor is 1 - index / 3, so an index above 5 would fall below the second row.
    return engine::Vec2(static_cast<float>((index % 3) * 330 + 18 + 470),
                        static_cast<float>((1 - index / 3) * 360 + 115));
}

// A tile's panel: the picture and its caption on the rounded background.
engine::Node* tilePanel(const std::string& pictureName, const std::string& caption) {
    auto* panel = LobbyDialog::panel(TILE_PANEL);
    panel->setPosition(engine::Vec2(TILE_CENTRE, 215));
    auto* picture = LobbyDialog::picture(pictureName);
    picture->setPosition(engine::Vec2(TILE_CENTRE, 150));
    panel->addChild(picture);
    auto* label = LobbyDialog::text(caption, TILE_FONT, TILE_TEXT_COLOUR);
    label->setPosition(engine::Vec2(TILE_CENTRE, 35));
    panel->addChild(label);
    return panel;
}

// Icon and label side by side, the pair centred on x = 0 with gap between them.
void centrePrice(engine::Sprite* icon, engine::Label* label, float gap) {
    // Positions are those of the centres, so each part moves by half of the other's width plus
    // half the gap. An icon 40 wide after scaling, a label of 100 and a gap of 10 put the icon at
    // -55 (from -75 to -35) and the label at 25 (from -25 to 75). The scale counts because
    // getContentSize gives the unscaled width.
    const float iconWidth = icon->getContentSize().width * icon->getScaleX();
    const float labelWidth = label->getContentSize().width;
    icon->setPositionX(-(labelWidth + gap) * 0.5f);
    label->setPositionX((iconWidth + gap) * 0.5f);
}

} // namespace

// --- BuyEnergy ---

BuyEnergy* BuyEnergy::create() {
    return engine::create<BuyEnergy>();
}

bool BuyEnergy::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    addFrame(ENERGY_FRAME, TITLE);
    auto* content = engine::Node::create();
    content->setPosition(engine::Vec2(820, 230));
    addChild(content);

    // mNumber is read at the tap, not when the button is built, so the request carries the number
    // chosen by then.
    auto* buy = button(BUTTON, [this] {
        playButtonSound();
        sendMessage_buyEnergy(mNumber);
    });
    buy->setName(BUY_BUTTON_NAME);
    buy->setPosition(engine::Vec2(TILE_CENTRE, buy->getContentSize().height / 2));
    content->addChild(buy);
    auto* price = engine::Node::create();
    // This node marks the middle of the button and so gives centrePrice its x = 0.
    price->setPosition(engine::Vec2(buy->getContentSize().width / 2, buy->getContentSize().height / 2));
    // Icon and label are kept as members because refreshNumber must recentre them whenever the
    // price gets wider or narrower.
    mPriceIcon = picture(CANDY_ICON);
    mPriceIcon->setScale(ICON_SCALE);
    price->addChild(mPriceIcon);
    mPriceLabel = text(intToString(PRICE_PER_ENERGY), PRICE_FONT);
    price->addChild(mPriceLabel);
    buy->addChild(price);

    auto* numberBackground = picture(NUMBER_BACKGROUND);
    numberBackground->setPosition(engine::Vec2(TILE_CENTRE, 150));
    const engine::Size backgroundSize = numberBackground->getContentSize();
    // Empty for now; refreshNumber fills it at the end of init.
    mNumberLabel = text("", 50, engine::Color3B(209, 146, 60));
    mNumberLabel->setPosition(engine::Vec2(backgroundSize.width / 2, backgroundSize.height / 2));
    numberBackground->addChild(mNumberLabel);
    auto* plusButton = button(PLUS, [this] { plus(); });
    plusButton->setName(PLUS_BUTTON_NAME);
    plusButton->setPosition(engine::Vec2(backgroundSize.width + 15, backgroundSize.height / 2));
    numberBackground->addChild(plusButton);
    auto* minusButton = button(MINUS, [this] { minus(); });
    minusButton->setName(MINUS_BUTTON_NAME);
    minusButton->setPosition(engine::Vec2(15, backgroundSize.height / 2));
    numberBackground->addChild(minusButton);
    content->addChild(numberBackground);

    auto* energyPanel = panel(engine::Size(280, 269));
    energyPanel->setPosition(engine::Vec2(TILE_CENTRE, 350));
    auto* energyPicture = picture(ENERGY_PICTURE);
    energyPicture->setPosition(engine::Vec2(TILE_CENTRE, 180));
    energyPanel->addChild(energyPicture);
    auto* energyText = text(LobbyRequest::mui(MUI::KEY_property_energy), 40, engine::Color3B(77, 77, 77));
    energyText->setPosition(engine::Vec2(TILE_CENTRE, 85));
    energyPanel->addChild(energyText);
    content->addChild(energyPanel);
    // Uses the number label, the price label and the price icon without a check, so it has to come
    // after they are created. It shows the starting number 1 and the price 50.
    refreshNumber();
    return true;
}

// Together with minus this is the sole writer of mNumber after construction, which keeps it from
// MIN_NUMBER to MAX_NUMBER. At 100 a further tap just redraws the same values.
void BuyEnergy::plus() {
    if (mNumber < MAX_NUMBER) {
        ++mNumber;
    }
    refreshNumber();
}

void BuyEnergy::minus() {
    if (mNumber > MIN_NUMBER) {
        --mNumber;
    }
    refreshNumber();
}

// Reads the label instead of computing the price again, so the result is what the player sees.
std::string BuyEnergy::getPriceText() const {
    return mPriceLabel->getString();
}

// The text is set before centring because centrePrice measures the label: going from 1 to 2 points
// turns 50 into 100, which is wider. The gap is 0 here, so icon and number touch.
void BuyEnergy::refreshNumber() {
    mNumberLabel->setString(intToString(mNumber));
    mPriceLabel->setString(intToString(mNumber * PRICE_PER_ENERGY));
    centrePrice(mPriceIcon, mPriceLabel, 0.0f);
}

// Without a login it returns before the HUD appears and leaves the dialog open, so the player can
// tap again. The number is sent as given; plus and minus are what keep it in range.
void BuyEnergy::sendMessage_buyEnergy(int number) {
    if (!LobbyRequest::isLoggedIn()) {
        LobbyPrompts::networkUnstable();
        return;
    }
    LobbyPrompts::showRequestHud(LobbyRequest::mui(MUI::KEY_dialogMsg_buyEnergyFail));
    rapidjson::Document content = LobbyRequest::content(OPERATION);
    LobbyRequest::addField(content, NUMBER, intToString(number));
    // The number is captured so that onReply credits what was sent, even if mNumber has changed
    // since. The last argument is 0, unlike the REPEAT_FOREVER of the query in ChargeDiamond: a
    // purchase sent again could be paid for twice.
    mHelper.sendMessage(
        game::GAME_MALL, content, [this, number](const rapidjson::Value& reply) { onReply(number, reply); },
        nullptr, 0);
}

// Hides the HUD first, since each outcome below needs the screen free of it. The dialog closes on
// success and on failure alike.
void BuyEnergy::onReply(int number, const rapidjson::Value& content) {
    LobbyPrompts::hideProgressHud();
    if (LobbyRequest::succeeded(content)) {
        LobbyPrompts::toast(LobbyRequest::mui(MUI::KEY_toast_buyEnergySucc));
        removeFromParentLater();
        game::EnergySubject& energy = game::GameManager::getInstance()->getEnergy();
        // The energy is raised by the number bought, 20 + 5 giving 25, while the candy balance
        // passed to the statistics is taken from the reply. Observers of the energy are told after
        // the change.
        energy.mEnergy += number;
        energy.notify();
        const int cost = number * PRICE_PER_ENERGY;
        game::GameStatistic::statisticConsumeCurrency(false, cost,
                                                      balanceOf(content, game::GameDataSync::CANDY),
                                                      LobbyRequest::mui(MUI::KEY_statistic_buyProp));
        game::GameStatistic::statisticBuyItem(LobbyRequest::mui(MUI::KEY_property_energy), number, false,
                                              cost);
        return;
    }
    // Too little candy has its own prompt; other reasons share the general failure message.
    if (LobbyRequest::reason(content) == BALANCE_NOT_ENOUGH) {
        LobbyPrompts::notEnough(LobbyPrompts::CANDY);
    } else {
        LobbyPrompts::messageBox(LobbyRequest::mui(MUI::KEY_dialogMsg_buyEnergyFail),
                                 LobbyRequest::mui(MUI::KEY_dialogBtn_confirm));
    }
    removeFromParentLater();
}

// --- ChargeDiamond ---

ChargeDiamond* ChargeDiamond::create() {
    return engine::create<ChargeDiamond>();
}

bool ChargeDiamond::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    addFrame(LARGE_FRAME, TITLE);
    for (int i = 0; i < PACKAGES; ++i) {
        addChild(createItem(i));
    }
    // Comes after the tiles are built, because the reply sets the visibility of the labels that
    // createItem stores in mFirstChargeLabels.
    sendMessage_getHasChargeDiamond();
    return true;
}

engine::Node* ChargeDiamond::createItem(int index) {
    auto* tile = engine::Node::create();
    tile->setPosition(tilePosition(index));
    auto* buy = button(BUTTON, [this, index] {
        playButtonSound();
        charge(index);
    });
    buy->setPosition(engine::Vec2(TILE_CENTRE, buy->getContentSize().height / 2));
    auto* price = text(LobbyRequest::mui(MUI::KEY_symbol_rmb) + intToString(PRICES[index]), PRICE_FONT);
    price->setPosition(engine::Vec2(buy->getContentSize().width / 2, buy->getContentSize().height / 2));
    buy->addChild(price);
    tile->addChild(buy);
    std::string diamondPicture = "chargeDiamond/diamond_";
    // Pictures are numbered from 1 while packages count from 0: index 0 shows diamond_1.png.
    diamondPicture += intToString(index + 1);
    diamondPicture += ".png";
    tile->addChild(tilePanel(diamondPicture,
                             intToString(DIAMONDS[index]) + LobbyRequest::mui(MUI::KEY_property_diamond)));
    auto* first = picture(FIRST_CHARGE_LABEL);
    first->setAnchorPoint(engine::Vec2(0, 1));
    first->setPosition(engine::Vec2(0, 340));
    // Hidden until the server answers, so a player who has already charged does not see the mark
    // flash up.
    first->setVisible(false);
    tile->addChild(first);
    mFirstChargeLabels[index] = first;
    return tile;
}

// Walks the stored labels without a null check, so init must have created the tiles first.
void ChargeDiamond::setHasChargedDiamond(bool charged) {
    for (auto* label : mFirstChargeLabels) {
        label->setVisible(!charged);
    }
}

bool ChargeDiamond::isFirstChargeShown(int index) const {
    return mFirstChargeLabels[index]->isVisible();
}

// Runs in the background, with neither a login check nor a HUD. As it only reads, it may be
// repeated without limit. A reply that did not succeed leaves the labels as they are.
void ChargeDiamond::sendMessage_getHasChargeDiamond() {
    rapidjson::Document content = LobbyRequest::content(OPERATION);
    mHelper.sendMessage(
        game::GAME_MALL, content,
        [this](const rapidjson::Value& reply) {
            if (LobbyRequest::succeeded(reply)) {
                // The flag is text: TRUE_TEXT hides the labels, and another text in a successful
                // reply shows them.
                setHasChargedDiamond(JsonReader::stringOr(reply, HAS_CHARGED) ==
                                     game::GameDataSync::TRUE_TEXT);
            }
        },
        nullptr, game::SendMessageHelper::REPEAT_FOREVER);
}

// Sends the choice to the host and returns; neither the balance nor the dialog changes here. The
// first-charge flag follows the label on screen, so before the server has answered it is sent as
// false.
void ChargeDiamond::charge(int index) {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    // The option names the price, not the index: package 2 gives rmb30.
    std::string option = OPTION_PREFIX;
    option += intToString(PRICES[index]);
    content.AddMember(rapidjson::StringRef(StageMessageHandler::OPERATION),
                      rapidjson::StringRef(HOST_OPERATION), allocator);
    content.AddMember(rapidjson::StringRef(IS_FIRST_CHARGE),
                      rapidjson::StringRef(isFirstChargeShown(index) ? TRUE_TEXT : FALSE_TEXT), allocator);
    // StringRef stores just a pointer, which suits the constants above. The option is a local
    // string, so its text is copied into the document by way of the allocator.
    content.AddMember(rapidjson::StringRef(OPTION), rapidjson::Value(option.c_str(), allocator), allocator);
    StageMessageHandler::getInstance()->sendMessage(HOST_MODULE, content);
}

// --- TransferDiamondToCandy ---

TransferDiamondToCandy* TransferDiamondToCandy::create() {
    return engine::create<TransferDiamondToCandy>();
}

bool TransferDiamondToCandy::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    addFrame(LARGE_FRAME, TITLE);
    for (int i = 0; i < OFFERS; ++i) {
        addChild(createItem(i));
    }
    return true;
}

engine::Node* TransferDiamondToCandy::createItem(int index) {
    auto* tile = engine::Node::create();
    tile->setPosition(tilePosition(index));
    // A tap only opens the question; the request goes out after the player confirms.
    auto* buy = button(BUTTON, [this, index] { confirm(index); });
    buy->setPosition(engine::Vec2(TILE_CENTRE, buy->getContentSize().height / 2));
    auto* price = engine::Node::create();
    price->setPosition(engine::Vec2(buy->getContentSize().width / 2, buy->getContentSize().height / 2));
    auto* icon = picture(DIAMOND_ICON);
    icon->setScale(ICON_SCALE);
    auto* label = text(intToString(diamondsOf(index)), PRICE_FONT);
    price->addChild(icon);
    price->addChild(label);
    // Called after the label has its text, since its width decides where both parts go. The price
    // does not change later, so no members are kept for it.
    centrePrice(icon, label, ICON_GAP);
    buy->addChild(price);
    tile->addChild(buy);
    std::string candyPicture = "transferDiamondToCandy/candy_";
    candyPicture += intToString(index + 1);
    candyPicture += ".png";
    tile->addChild(
        tilePanel(candyPicture, intToString(candyOf(index)) + LobbyRequest::mui(MUI::KEY_property_candy)));
    return tile;
}

// Puts the question together from translated parts around the amount: offer 1 asks about 2100
// candy.
void TransferDiamondToCandy::confirm(int index) {
    std::string question = LobbyRequest::mui(MUI::KEY_transferToCandy_confirmTransfer);
    question += intToString(candyOf(index));
    question += LobbyRequest::mui(MUI::KEY_property_candy);
    question += LobbyRequest::mui(MUI::KEY_symbol_questionMark);
    // The box is separate from this dialog, so the callback, which uses this, is wrapped in
    // whileAlive. Cancel has no callback, and nothing is sent.
    LobbyPrompts::twoButtonBox(question, LobbyRequest::mui(MUI::KEY_dialogBtn_cancel), nullptr,
                               LobbyRequest::mui(MUI::KEY_dialogBtn_confirm),
                               whileAlive([this, index] { sendMessage_transferDiamondToCandy(index); }));
}

void TransferDiamondToCandy::sendMessage_transferDiamondToCandy(int index) {
    if (!LobbyRequest::isLoggedIn()) {
        LobbyPrompts::networkUnstable();
        return;
    }
    LobbyPrompts::showRequestHud(LobbyRequest::mui(MUI::KEY_dialogMsg_convertCandyToDiamondFail));
    rapidjson::Document content = LobbyRequest::content(OPERATION);
    // Just the diamonds are sent, 100 for offer 1; the candy the player was shown is not part of
    // the message.
    LobbyRequest::addField(content, NUMBER_OF_DIAMOND, intToString(diamondsOf(index)));
    mHelper.sendMessage(
        game::GAME_MALL, content, [this, index](const rapidjson::Value& reply) { onReply(index, reply); },
        nullptr, 0);
}

// The index is the one captured at sending, so the statistics name the offer that was confirmed.
void TransferDiamondToCandy::onReply(int index, const rapidjson::Value& content) {
    LobbyPrompts::hideProgressHud();
    if (LobbyRequest::succeeded(content)) {
        LobbyPrompts::toast(LobbyRequest::mui(MUI::KEY_toast_convertCandyToDiamondSucc));
        removeFromParentLater();
        game::GameManager* manager = game::GameManager::getInstance();
        IntSubject& candy = manager->getCandy();
        IntSubject& diamond = manager->getDiamond();
        // The old value has to be saved before it is overwritten, as observers may compare the
        // two. The new one is the server's balance, not a sum worked out here.
        candy.mPreviousValue = candy.mValue;
        candy.mValue = balanceOf(content, game::GameDataSync::CANDY);
        diamond.mPreviousValue = diamond.mValue;
        diamond.mValue = balanceOf(content, game::GameDataSync::DIAMOND);
        // Both currencies are set before either is announced, so an observer of candy that also
        // reads diamond does not meet the old amount.
        candy.notify();
        diamond.notify();
        std::string reason = intToString(diamondsOf(index));
        reason += LobbyRequest::mui(MUI::KEY_property_diamond);
        reason += LobbyRequest::mui(MUI::KEY_dialogBtn_convert);
        reason += intToString(candyOf(index));
        reason += LobbyRequest::mui(MUI::KEY_property_candy);
        // The first argument tells the currency: true goes with diamond, false with candy, here
        // and in BuyEnergy::onReply.
        game::GameStatistic::statisticConsumeCurrency(true, diamondsOf(index), diamond.mValue, reason);
        game::GameStatistic::statisticGainCurrency(false, candyOf(index), candy.mValue, reason);
        return;
    }
    if (LobbyRequest::reason(content) == BALANCE_NOT_ENOUGH) {
        LobbyPrompts::notEnough(LobbyPrompts::DIAMOND);
    } else {
        LobbyPrompts::messageBox(LobbyRequest::mui(MUI::KEY_dialogMsg_convertCandyToDiamondFail),
                                 LobbyRequest::mui(MUI::KEY_dialogBtn_confirm));
    }
    // Reached by both failure branches: the prompt stays up while the dialog goes.
    removeFromParentLater();
}

/*
 * Shows the rank list, or first the awards of a finished round, and a dialog describing the
 * rewards. Both layers attach to their GameManager subject in the constructor and detach in the
 * destructor, so a notification redraws them from the subject's data. RankListLayer keeps the list
 * under mContent; when an award is waiting, closing the frame leads to showAwardLayer, which swaps
 * that content for the awards and asks for a fresh list. From there, or from the tip link,
 * RankListRewardDescription opens and lays out its JSON text as a table with explanations below.
 */
#include "petfight/lobby/RankListLayer.h"
#include "petfight/lobby/LobbyRequest.h"

#include "common/AssetPath.h"
#include "common/JsonReader.h"
#include "common/StringUtils.h"
#include "petfight/battle/GamePet.h"
#include "petfight/data/GameManager.h"
#include "petfight/data/MUI.h"
#include "petfight/lobby/FightRecord.h"
#include "ui/Button.h"

#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/LayerColor.h>
#include <engine/Log.h>
#include <engine/Scale9Sprite.h>
#include <engine/Sprite.h>
#include <engine/ui/ScrollView.h>

#include <algorithm>

namespace {

using game::MUI;
using Item = game::RankListSubject::Item;

const engine::Size DIALOG_SIZE(1200, 865);
const engine::Size TABLE(1020, 510);
const engine::Color3B RANK_COLOUR(158, 70, 10);
const engine::Color3B LINK_COLOUR(255, 116, 27);
const engine::Color3B DESCRIPTION_COLOUR(102, 102, 102);
const engine::Rect TITLE_INSETS(24, 22, 1, 1);
// An award element of the rank list: its type and the details under "struct".
constexpr const char* AWARD_TYPE = "type";
constexpr const char* AWARD_DETAIL = "struct";
constexpr const char* AWARD_ID = "id";
constexpr const char* AWARD_NAME = "name";
constexpr const char* AWARD_NUMBER = "number";
constexpr const char* TYPE_CANDY = "candy";
constexpr const char* TYPE_DIAMOND = "diamond";
constexpr const char* TYPE_ENERGY = "energy";
constexpr const char* TYPE_PROP = "prop";
constexpr const char* TYPE_TITLE = "title";
constexpr const char* TYPE_PETDRESS = "petdress";
constexpr const char* PROP_ICON = "/icon.png";
// Keys of one element of a row's figure text; its id is read with AWARD_ID.
constexpr const char* FIGURE_SPECIES = "species";
constexpr const char* FIGURE_TYPE = "type";

game::RankListSubject& ranks() {
    return game::GameManager::getInstance()->getRankList();
}

// Returns the label it was given, so that creating, placing and adding can be one expression.
engine::Label* placed(engine::Label* label, const engine::Vec2& position, const engine::Vec2& anchor) {
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    return label;
}

// An award's picture, scale and name by its type.
struct AwardLook {
    // Empty means that createAward shows the name without a picture.
    std::string picture;
    float scale = 1.0f;
    std::string name;
    // Whether the award's number is written after its name.
    bool counted = false;
    // A text key for a line of explanation below the name, or null for none.
    const char* secondLine = nullptr;
};

// The figure keys of a rank row's figure text (an array of {species, type, id}); none when it is not one.
std::vector<FigureKey> figuresOf(const std::string& figureJson) {
    std::vector<FigureKey> figures;
    rapidjson::Document document;
    JsonReader::parse(document, figureJson);
    // Text that does not parse, or is not an array, yields no figures, so the row still gets a
    // pet, just without figure keys.
    if (document.HasParseError() || !document.IsArray()) {
        return figures;
    }
    for (const auto& figure : document.GetArray()) {
        figures.emplace_back(JsonReader::stringOr(figure, FIGURE_SPECIES),
                             JsonReader::stringOr(figure, FIGURE_TYPE),
                             JsonReader::stringOr(figure, AWARD_ID));
    }
    return figures;
}

// Candy, diamond and energy take their names from the translated texts, since their kind says it
// all; props, titles and pet dresses carry a name of their own in the detail. A title is not
// counted, because one does not receive several of it.
AwardLook lookOf(const std::string& type, const rapidjson::Value& detail) {
    const std::string id = JsonReader::stringOr(detail, AWARD_ID);
    const std::string name = JsonReader::stringOr(detail, AWARD_NAME);
    if (type == TYPE_CANDY) {
        return {"fight/result/candy.png", 1.0f, LobbyRequest::mui(MUI::KEY_property_candy), true, nullptr};
    }
    if (type == TYPE_DIAMOND) {
        return {"fight/result/diamond.png", 1.0f, LobbyRequest::mui(MUI::KEY_property_diamond), true,
                nullptr};
    }
    if (type == TYPE_ENERGY) {
        return {"fight/result/energy.png", 1.3f, LobbyRequest::mui(MUI::KEY_property_energy), true, nullptr};
    }
    // The id becomes part of a picture path below, so it is tested first; if the test fails, the
    // picture stays empty and the award is shown by name.
    const bool safeId = AssetPath::isSafePart(id);
    if (type == TYPE_PROP) {
        // The path is the id followed by PROP_ICON: an id of abc gives abc/icon.png.
        return {safeId ? id + PROP_ICON : std::string(), 1.2295082f, name, true, nullptr};
    }
    if (type == TYPE_TITLE) {
        std::string picture;
        if (safeId) {
            picture = RankListLayer::TITLE_PICTURE_PREFIX;
            picture += id;
            picture += RankListLayer::LARGE_SUFFIX;
        }
        return {picture, 1.0f, name, false, MUI::KEY_ranklist_award_titleDesc};
    }
    if (type == TYPE_PETDRESS) {
        // Pet dresses share one fixed picture, so their id is not needed here.
        return {RankListLayer::PETDRESS_FALLBACK, 0.74f, name, true, MUI::KEY_ranklist_award_petdressDesc};
    }
    // An unknown type still shows its name, so a new kind of award does not leave a gap in the
    // row.
    return {std::string(), 1.0f, name, false, nullptr};
}

} // namespace

RankListLayer* RankListLayer::create() {
    return engine::create<RankListLayer>();
}

// Attached before init builds anything; update therefore tests mContent before it draws.
RankListLayer::RankListLayer() {
    ranks().attach(this);
}

RankListLayer::~RankListLayer() {
    ranks().detach(this);
}

bool RankListLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // Read once and captured by the close button below: showAwardLayer clears the flag, while
    // title, links and button must agree for the life of this screen.
    const bool hasAward = ranks().mHasAward;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    mContent = engine::Node::create();
    addChild(mContent);
    // The frame goes into mContent rather than the layer, so that showAwardLayer can remove it
    // together with the table and rows. With an award waiting, its close button leads on to the
    // awards instead of closing the layer.
    addFrame(
        DIALOG_SIZE, hasAward ? TITLE_LAST_WEEK : TITLE,
        [this, hasAward] {
            if (hasAward) {
                showAwardLayer();
            } else {
                removeFromParent();
            }
        },
        mContent);
    // With an award waiting, the links to the fight record and the rewards are left out, and
    // closing the frame is the way on.
    if (!hasAward) {
        auto* record = text(LobbyRequest::mui(MUI::KEY_ranklist_myFightRecord), 40, LINK_COLOUR);
        record->setPosition(engine::Vec2(1336, 865));
        mContent->addChild(record);
        auto* recordLink = button(TRANSPARENT, [this] { addChild(FightRecord::create()); });
        recordLink->setName(RECORD_LINK_NAME);
        recordLink->setPosition(record->getPosition());
        // The scale is the text's width and height, so the invisible button covers the text as
        // long as its picture measures one by one.
        recordLink->setScale(record->getContentSize().width, record->getContentSize().height);
        mContent->addChild(recordLink);

        auto* tip = text(LobbyRequest::mui(MUI::KEY_ranklist_tip), 30, LINK_COLOUR);
        tip->setPosition(engine::Vec2(visible.width / 2 + 20, 140));
        mContent->addChild(tip);
        // The tip is centred, so its left edge is half its width to the left. With its centre at
        // 980 and a width of 400 the edge is 780, and star, prefix and question mark are placed
        // from there.
        const float tipLeft = tip->getPositionX() - tip->getContentSize().width / 2;
        auto* star = picture(STAR);
        star->setScale(0.5f);
        star->setAnchorPoint(engine::Vec2(1, 0.5f));
        // The star is anchored at its right edge and so ends where the tip begins. The prefix ends
        // 30 before the star; its position uses half the star's content width because that size
        // ignores the scale of 0.5.
        star->setPosition(engine::Vec2(tipLeft, 140));
        mContent->addChild(star);
        mContent->addChild(placed(text(LobbyRequest::mui(MUI::KEY_ranklist_tip_prefix), 30, LINK_COLOUR),
                                  engine::Vec2(tipLeft - 30 - star->getContentSize().width * 0.5f, 140),
                                  engine::Vec2(1, 0.5f)));
        auto* question = picture(QUESTION_MARK);
        question->setPosition(engine::Vec2(tipLeft + tip->getContentSize().width + 20, 140));
        mContent->addChild(question);
        auto* tipLink = button(TRANSPARENT, [this] { addChild(RankListRewardDescription::create()); });
        tipLink->setName(TIP_LINK_NAME);
        // Anchored at the lower right, the link reaches 270 to the left of the question mark's
        // centre and from y 120 to 158, over the line at 140.
        tipLink->setAnchorPoint(engine::Vec2(1, 0));
        tipLink->setScale(270, 38);
        tipLink->setPosition(engine::Vec2(question->getPositionX(), 120));
        mContent->addChild(tipLink);
    }
    // This layer supplies the cells and also receives the touches, so the table must not outlive
    // it.
    mTable = engine::ui::TableView::create(this, TABLE);
    mTable->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    mTable->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TOP_DOWN);
    mTable->setDelegate(this);
    mTable->setPosition(engine::Vec2(450, 318));
    mContent->addChild(mTable);
    // Drawn at once from what the subject already holds; later notifications come through update.
    refreshTableView();
    refreshMyRankLayer();
    return true;
}

// Can be called again and again: the old message is removed and the table hidden before either is
// shown anew.
void RankListLayer::refreshTableView() {
    mContent->removeChildByName(EMPTY_DESC_NODE_NAME);
    mTable->setVisible(false);
    if (ranks().getAllItem().empty()) {
        auto* empty = text(LobbyRequest::mui(MUI::KEY_ranklist_emptyList), 50, RANK_COLOUR);
        empty->setName(EMPTY_DESC_NODE_NAME);
        // The middle of the table's area: (450, 318) plus half of 1020 by 510 gives (960, 573).
        empty->setPosition(mTable->getPosition() + engine::Vec2(TABLE.width / 2, TABLE.height / 2));
        mContent->addChild(empty);
        return;
    }
    mTable->setVisible(true);
    mTable->reloadData();
}

// The player's row lies outside the table and does not scroll, so it is replaced as a whole. The
// old one is found by name; without its removal the rows would pile up.
void RankListLayer::refreshMyRankLayer() {
    mContent->removeChildByName(MY_RANK_NODE_NAME);
    engine::Node* mine = createItem(ranks().mMyItem, true);
    mine->setName(MY_RANK_NODE_NAME);
    mine->setPosition(engine::Vec2(450, 178));
    mContent->addChild(mine);
}

// Builds a row for the table and for the player's own place. isMine changes the background, the
// colour of the score and the wording for a missing rank.
engine::Node* RankListLayer::createItem(const Item& item, bool isMine) {
    auto* row = engine::Node::create();
    row->setContentSize(engine::Size(ROW_WIDTH, ROW_HEIGHT));
    if (isMine) {
        row->addChild(engine::LayerColor::create(engine::Color4B(189, 170, 122, 255), ROW_WIDTH, ROW_HEIGHT));
    } else {
        auto* background = panel(engine::Size(ROW_WIDTH, ROW_HEIGHT));
        background->setPosition(engine::Vec2(510, 62));
        row->addChild(background);
    }
    // The first three ranks get a medal picture, and the rest a number. Both carry the same node
    // name, so a search finds the rank in either form.
    if (item.rank >= 1 && item.rank <= 3) {
        std::string medal = MEDAL_PREFIX;
        medal += intToString(item.rank);
        medal += PNG;
        auto* sprite = picture(medal);
        sprite->setName(RANK_NODE_NAME);
        sprite->setPosition(engine::Vec2(70, 77));
        row->addChild(sprite);
    } else {
        // RANK_NEVER_PLAY is a marker, not a place, so the player's own row shows a text instead
        // of the number.
        const bool never = isMine && item.rank == Item::RANK_NEVER_PLAY;
        auto* rank = text(never ? LobbyRequest::mui(MUI::KEY_ranklist_noRank) : intToString(item.rank), 50,
                          RANK_COLOUR);
        rank->setName(RANK_NODE_NAME);
        rank->setPosition(engine::Vec2(70, 62));
        const float width = rank->getContentSize().width;
        // Long ranks shrink to fit: a text twice as wide as MAX_RANK_WIDTH is scaled by 0.5.
        // Shorter ones keep their size, as they would otherwise be enlarged.
        if (width > MAX_RANK_WIDTH) {
            rank->setScale(MAX_RANK_WIDTH / width);
        }
        row->addChild(rank);
    }
    auto* frame = picture(PORTRAIT_FRAME);
    frame->setPosition(engine::Vec2(200, 62));
    // Brings the frame to 100 by 100 whatever its picture measures; a picture without size is left
    // alone, since the division would fail.
    if (frame->getContentSize().width > 0 && frame->getContentSize().height > 0) {
        frame->setScale(100 / frame->getContentSize().width, 100 / frame->getContentSize().height);
    }
    row->addChild(frame);
    // The pet may be null, and then the row appears without it. It is added after the frame so
    // that it is drawn on top.
    if (auto* pet = game::GamePet::create(item.species, figuresOf(item.figureJson), item.petLevel)) {
        pet->setName(PET_NODE_NAME);
        pet->setPosition(engine::Vec2(198, 35));
        pet->setScale(0.4f);
        pet->setFacingRight(true);
        row->addChild(pet);
    }
    row->addChild(placed(text(item.petName, 40, RANK_COLOUR), engine::Vec2(270, 87), engine::Vec2(0, 0.5f)));
    std::string level = LEVEL_PREFIX;
    level += intToString(item.petLevel);
    row->addChild(placed(text(level, 35, RANK_COLOUR), engine::Vec2(640, 87), engine::Vec2(0, 0.5f)));
    auto* plate = engine::Scale9Sprite::create(TITLE_INSETS, gui(TITLE_PLATE));
    plate->setContentSize(engine::Size(460, 45));
    plate->setPosition(engine::Vec2(500, 37));
    float nameX = 20;
    // The title picture is optional; without it the title's name moves left from 70 to 20 to take
    // up the space.
    if (!item.titleId.empty() && AssetPath::isSafePart(item.titleId)) {
        std::string small = TITLE_PICTURE_PREFIX;
        small += item.titleId;
        small += SMALL_SUFFIX;
        auto* titlePicture = picture(small);
        titlePicture->setPosition(engine::Vec2(35, 22));
        plate->addChild(titlePicture);
        nameX = 70;
    }
    plate->addChild(placed(text(item.titleName, 30), engine::Vec2(nameX, 22), engine::Vec2(0, 0.5f)));
    row->addChild(plate);
    auto* star = picture(STAR);
    star->setPosition(engine::Vec2(820, 62));
    row->addChild(star);
    std::string score = SCORE_PREFIX;
    score += intToString(item.score);
    row->addChild(
        placed(text(score, 42, isMine ? engine::Color3B(245, 230, 193) : engine::Color3B(225, 116, 27)),
               engine::Vec2(870, 62), engine::Vec2(0, 0.5f)));
    return row;
}

engine::Size RankListLayer::tableCellSizeForIndex(engine::ui::TableView*, ssize_t) {
    return engine::Size(ROW_WIDTH, CELL_HEIGHT);
}

ssize_t RankListLayer::numberOfCellsInTableView(engine::ui::TableView*) {
    return static_cast<ssize_t>(ranks().getAllItem().size());
}

// Cells are reused as rows scroll out of view, and a new one is created only when none is free.
engine::ui::TableViewCell* RankListLayer::tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) {
    engine::ui::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = engine::ui::TableViewCell::create();
    }
    // A reused cell still holds the row it showed before, which would lie under the new one.
    cell->removeAllChildren();
    // The table counts from 0 and getItem is asked from 1: cell 0 fetches item 1. The list must
    // therefore answer for 1 up to the size reported by numberOfCellsInTableView.
    engine::Node* row = createItem(ranks().getItem(static_cast<int>(idx) + 1), false);
    row->setName(ITEM_LAYOUT_NODE_NAME);
    cell->addChild(row);
    return cell;
}

void RankListLayer::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell*) {}

// mContent is null before init and again once the awards are shown; notifications are ignored
// then. It stands for mTable as well, so the two are cleared together.
void RankListLayer::update(Subject* subject) {
    if (subject == &ranks() && mContent != nullptr) {
        refreshTableView();
        refreshMyRankLayer();
    }
}

// Spreads the awards evenly around the middle of the width, filled in pairs from the outside in.
// Three awards on a width of 1000 get 250, 500 and 750; two get 333.5 and 666.5.
std::vector<float> RankListLayer::awardPositions(int count, float width) {
    std::vector<float> positions(static_cast<size_t>(std::max(count, 0)));
    // Cut to whole units: 1000 / 3 gives a step of 333. The positions stay symmetrical because
    // they are measured from the middle.
    const float step = static_cast<float>(static_cast<int>(width / static_cast<float>(count + 1)));
    for (int j = 0; j < count - 1 - j; ++j) {
        // The distance between the two awards of pair j: for three awards and a step of 250 the
        // outer pair is 500 apart.
        const float d = static_cast<float>(count - 1 - 2 * j) * step;
        positions[j] = (width - d) * 0.5f;
        positions[count - 1 - j] = (width + d) * 0.5f;
    }
    // The loop handles pairs, so the middle one of an odd count is set here. For a single award
    // this is the only position.
    if (count % 2 == 1) {
        positions[count / 2] = width * 0.5f;
    }
    return positions;
}

// Children are placed around the node's origin, so the caller positions the award with a single
// point. The light is added first and stays behind the picture.
engine::Node* RankListLayer::createAward(const rapidjson::Value& award) {
    auto* node = engine::Node::create();
    node->setName(AWARD_NODE_NAME);
    node->addChild(picture(AWARD_LIGHT));
    const rapidjson::Value& detail = JsonReader::objectOr(award, AWARD_DETAIL);
    const AwardLook look = lookOf(JsonReader::stringOr(award, AWARD_TYPE), detail);
    if (!look.picture.empty()) {
        auto* shown = picture(look.picture);
        shown->setScale(look.scale);
        node->addChild(shown);
    }
    std::string line = LobbyRequest::mui(MUI::KEY_symbol_left_square_bracket);
    line += look.name;
    line += LobbyRequest::mui(MUI::KEY_symbol_right_square_bracket);
    if (look.counted) {
        line += SCORE_PREFIX;
        line += JsonReader::stringOr(detail, AWARD_NUMBER);
    }
    auto* label = text(line, 40);
    label->setPosition(engine::Vec2(0, -200));
    node->addChild(label);
    if (look.secondLine != nullptr) {
        auto* second = text(LobbyRequest::mui(look.secondLine), 40);
        second->setPosition(engine::Vec2(0, -270));
        node->addChild(second);
    }
    return node;
}

// Replaces the list with the awards. The new nodes are added to the layer itself, since mContent,
// which held the list, is removed at the end.
void RankListLayer::showAwardLayer() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    mTable->setVisible(false);
    game::RankListSubject& list = ranks();
    // Marks the award as seen, so the next RankListLayer opens with the list unless the flag is
    // set again.
    list.mHasAward = false;
    for (int i = 0; i < 2; ++i) {
        auto* cover = picture(COVER);
        cover->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
        if (cover->getContentSize().width > 0 && cover->getContentSize().height > 0) {
            cover->setScale(visible.width / cover->getContentSize().width,
                            visible.height / cover->getContentSize().height);
        }
        // Order -1 keeps the cover behind the awards, labels and button, which are added at the
        // default order.
        addChild(cover, -1);
    }
    engine::log(LOG_AWARDS, list.mAwardListJson.c_str());
    rapidjson::Document awards;
    JsonReader::parse(awards, list.mAwardListJson);
    // If the awards cannot be read, the screen still gets its texts and button, so the player can
    // go on.
    if (!awards.HasParseError() && awards.IsArray()) {
        const int count = static_cast<int>(awards.Size());
        const std::vector<float> xs = awardPositions(count, visible.width);
        for (int j = 0; j < count; ++j) {
            engine::Node* node = createAward(awards[static_cast<rapidjson::SizeType>(j)]);
            node->setPosition(engine::Vec2(xs[j], visible.height * 0.5f + 100));
            addChild(node);
        }
    }
    auto* label = picture(RECEIVE_LABEL);
    label->setPosition(engine::Vec2(visible.width / 2, 900));
    addChild(label);
    auto* sent = text(LobbyRequest::mui(MUI::KEY_ranklist_award_alreadySend), 40);
    sent->setPosition(engine::Vec2(visible.width / 2, 300));
    addChild(sent);
    auto* receive = button(RECEIVE_BUTTON, [this] {
        // Clears the covers and awards in one go before the description takes their place.
        removeAllChildren();
        addChild(RankListRewardDescription::create());
    });
    receive->setName(RECEIVE_BUTTON_NAME);
    receive->setPosition(engine::Vec2(visible.width / 2, 200));
    addChild(receive);
    mContent->removeFromParent();
    // Cleared before the sync below, whose notification would otherwise make update draw into
    // removed nodes.
    mContent = nullptr;
    mTable = nullptr;
    game::GameManager::getInstance()->getDataSync().syncRankList();
}

// --- RankListRewardDescription ---

RankListRewardDescription* RankListRewardDescription::create() {
    return engine::create<RankListRewardDescription>();
}

RankListRewardDescription::RankListRewardDescription() {
    game::GameManager::getInstance()->getRankAwardDesc().attach(this);
}

RankListRewardDescription::~RankListRewardDescription() {
    game::GameManager::getInstance()->getRankAwardDesc().detach(this);
}

bool RankListRewardDescription::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    addFrame(DIALOG_SIZE, TITLE);
    mScrollView = engine::ui::ScrollView::create();
    mScrollView->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    mScrollView->setContentSize(engine::Size(1020, 640));
    mScrollView->setPosition(engine::Vec2(450, 160));
    addChild(mScrollView);
    // Fills the view from the description already held, as no notification may follow. The scroll
    // view must exist by now, because setDescription uses it unchecked.
    update(&game::GameManager::getInstance()->getRankAwardDesc());
    return true;
}

void RankListRewardDescription::update(Subject* subject) {
    game::RankAwardDescSubject& desc = game::GameManager::getInstance()->getRankAwardDesc();
    if (subject != &desc) {
        return;
    }
    rapidjson::Document description;
    JsonReader::parse(description, desc.getDescJsonStr());
    // Text that is not a JSON object is ignored, so a description already on screen stays there.
    if (!description.HasParseError() && description.IsObject()) {
        setDescription(description);
    }
}

// Gathers award rows and explanations into one list of lines first, because the height of the
// whole has to be known before the first line can be placed.
void RankListRewardDescription::setDescription(const rapidjson::Value& description) {
    mScrollView->removeAllChildren();
    constexpr float lineStep = 68.0f;
    const float columns[] = {125, 400, 785};
    std::vector<std::vector<std::string>> lines;
    if (const rapidjson::Value* awards = JsonReader::findArray(description, AWARD_LIST)) {
        for (const auto& row : awards->GetArray()) {
            std::vector<std::string> cells;
            if (row.IsArray()) {
                for (const auto& cell : row.GetArray()) {
                    // A cell that is not text becomes an empty one rather than being dropped, so
                    // the cells after it keep their column.
                    cells.push_back(cell.IsString() ? cell.GetString() : std::string());
                }
            }
            // Brings a row to three cells, the number of entries in columns; a longer row would
            // read past that array below.
            cells.resize(3);
            lines.push_back(cells);
        }
    }
    // Lines before this index are award rows in three columns, those from it on are explanations
    // with one cell.
    const size_t sheetRows = lines.size();
    if (const rapidjson::Value* explanations = JsonReader::findArray(description, EXPLANATION_LIST)) {
        for (const auto& line : explanations->GetArray()) {
            lines.push_back({line.IsString() ? line.GetString() : std::string()});
        }
    }
    // One line more than needed leaves room at the bottom, and 640 is the height of the view: 5
    // lines would need 408 and get 640, 12 lines get 884.
    const float height = std::max(640.0f, static_cast<float>(lines.size() + 1) * lineStep);
    mScrollView->setInnerContainerSize(engine::Size(1020, height));
    // The bar lies behind the first award row, making it the heading; it is added before the
    // labels so that they are drawn over it. Without award rows the first line is an explanation
    // and gets no bar.
    if (sheetRows > 0) {
        auto* sheet = engine::Scale9Sprite::create(engine::Rect(30, 34, 1, 1), gui(SHEET_TITLE));
        sheet->setContentSize(engine::Size(1020, 68));
        sheet->setPosition(engine::Vec2(510, height - 34));
        mScrollView->addChild(sheet);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const float y = height - static_cast<float>(i) * lineStep - 34;
        for (size_t c = 0; c < lines[i].size(); ++c) {
            auto* label = text(lines[i][c], 30, DESCRIPTION_COLOUR);
            std::string name = LINE_PREFIX;
            name += intToString(static_cast<int>(i));
            // Named after its line, so the three cells of an award row share one name.
            label->setName(name);
            if (i < sheetRows) {
                label->setPosition(engine::Vec2(columns[c], y));
            } else {
                // Explanations start at the left edge and vary in length, whereas the cells above
                // are centred on their column.
                label->setAnchorPoint(engine::Vec2(0, 0.5f));
                label->setPosition(engine::Vec2(20, y));
            }
            mScrollView->addChild(label);
        }
    }
}

/*
 * Shows the news list in a scroll view and lets the player read a news and claim its award. The
 * dialog observes the shared NewsSubject from constructor to destructor; refreshNews() copies the
 * holder's items into mList and builds one row per item, so a row's index is valid for that copy
 * only. A tap goes through newsClickedCallback() to a message box, and for an open award on to
 * sendMessage_receiveAwardForNews() and onAwardReply(). Changed flags are written to the holder
 * first.
 */
#include "petfight/lobby/News.h"

#include "common/Date.h"
#include "common/JsonReader.h"
#include "common/StringUtils.h"
#include "petfight/data/GameManager.h"
#include "petfight/data/MUI.h"
#include "petfight/lobby/LobbyPrompts.h"
#include "petfight/lobby/LobbyRequest.h"
#include "petfight/net/Protocol.h"
#include "ui/Button.h"

#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/ui/Layout.h>
#include <engine/ui/ScrollView.h>

namespace {

using game::MUI;

const engine::Size DIALOG_SIZE(1150, 800);
const engine::Size VIEW(950, 590);
const engine::Color3B UNREAD_COLOUR(158, 70, 10);
const engine::Color3B READ_COLOUR(102, 102, 102);
const engine::Rect PANEL_INSETS(30, 30, 1, 1);

game::NewsSubject& holder() {
    return game::GameManager::getInstance()->getNews();
}

} // namespace

News* News::create() {
    return engine::create<News>();
}

News::News() {
    holder().attach(this);
}

News::~News() {
    game::NewsSubject& news = holder();
    // Detaching comes before notify(), or the holder would call update() on this half-destroyed
    // dialog. The changes of the whole visit are saved in one go, and only when something marked
    // the holder dirty.
    news.detach(this);
    if (news.isDirty()) {
        news.saveToDB();
        news.setDirty(false);
        news.notify();
    }
}

bool News::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The cover is a button, so the touches behind the dialog stop at it.
    auto* cover = button(COVER, nullptr);
    cover->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
    if (cover->getContentSize().width > 0 && cover->getContentSize().height > 0) {
        cover->setScale(visible.width / cover->getContentSize().width,
                        visible.height / cover->getContentSize().height);
    }
    addChild(cover, -1);
    // The close button removes the dialog a moment later, so its click handler has returned before
    // the dialog goes.
    addFrame(DIALOG_SIZE, TITLE, [this] { removeFromParentLater(); });
    mScrollView = engine::ui::ScrollView::create();
    mScrollView->setScrollBarEnabled(false);
    mScrollView->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    mScrollView->setContentSize(VIEW);
    mScrollView->setPosition(engine::Vec2(484, 200));
    addChild(mScrollView);
    auto* history = text(LobbyRequest::mui(MUI::KEY_news_7DayHistory), 30, engine::Color3B(120, 102, 102));
    history->setPosition(engine::Vec2(visible.width * 0.5f, 160));
    addChild(history);
    // The news already held are shown at once, then the sync is asked for; when the holder
    // notifies, update() builds the rows anew. The scroll view has to exist before this call,
    // since refreshNews() fills it.
    refreshNews();
    game::GameManager::getInstance()->getDataSync().syncNewsList();
    return true;
}

void News::refreshNews() {
    mList = holder().getAllItem();
    mScrollView->removeAllChildren();
    const float width = VIEW.width;
    const float height = VIEW.height;
    if (mList.empty()) {
        mScrollView->setInnerContainerSize(VIEW);
        auto* none = text(LobbyRequest::mui(MUI::KEY_news_noNews), 50, engine::Color3B(158, 70, 10));
        none->setName(NO_NEWS_NAME);
        none->setPosition(engine::Vec2(width / 2, height / 2));
        mScrollView->addChild(none);
        return;
    }
    // The inner height is never less than the view, so a short list starts at the top: 3 news need
    // 330 and get 590, 6 news get 660.
    const float inner = std::max(static_cast<float>(mList.size()) * ROW_STEP, height);
    mScrollView->setInnerContainerSize(engine::Size(width, inner));
    for (size_t i = 0; i < mList.size(); ++i) {
        const game::NewsSubject::Item& item = mList[i];
        auto* row = engine::ui::Layout::create();
        row->setBackGroundImageScale9Enabled(true);
        row->setBackGroundImage(gui(PANEL));
        row->setBackGroundImageCapInsets(PANEL_INSETS);
        row->setContentSize(engine::Size(width, ROW_HEIGHT));
        // Engine y grows upwards, so the first item gets the highest y. With 6 news inner is 660
        // and the rows stand at 560, 450 and so on down to 10. ROW_STEP less ROW_HEIGHT leaves 20
        // between two rows.
        row->setPosition(engine::Vec2(0, inner - static_cast<float>(i + 1) * ROW_STEP + 10));
        row->setTouchEnabled(true);
        const int index = static_cast<int>(i);
        row->addClickEventListener([this, index](engine::Ref*) { newsClickedCallback(index); });
        std::string name = ROW_PREFIX;
        name += intToString(index);
        row->setName(name);
        const engine::Color3B colour = item.isReadLocally ? READ_COLOUR : UNREAD_COLOUR;
        auto* title = text(item.title, 40, colour);
        title->setAnchorPoint(engine::Vec2(0, 0.5f));
        title->setPosition(engine::Vec2(20, ROW_HEIGHT * 0.5f));
        row->addChild(title);
        std::string date = tivoro::Date::cutYear(item.date);
        date += DATE_SEPARATOR;
        date += tivoro::Date::cutMonth(item.date);
        date += DATE_SEPARATOR;
        date += tivoro::Date::cutDay(item.date);
        auto* dateText = text(date, 30, colour);
        dateText->setAnchorPoint(engine::Vec2(1, 0.5f));
        dateText->setPosition(engine::Vec2(width - 20, ROW_HEIGHT * 0.5f));
        row->addChild(dateText);
        mScrollView->addChild(row);
    }
}

void News::newsClickedCallback(int index) {
    if (index < 0 || index >= static_cast<int>(mList.size())) {
        return;
    }
    // This is a copy, not a reference: modifyItem() may lead to update(), which replaces mList
    // while the item is still needed below.
    game::NewsSubject::Item item = mList[index];
    item.isReadLocally = true;
    holder().modifyItem(item);
    const bool claimable = item.type == game::NewsSubject::Item::TYPE_AWARD && !item.hasReceivedAward;
    // NEVER keeps the box up until its button is pressed. The box can outlast this dialog, so the
    // claim is wrapped in whileAlive().
    LobbyPrompts::messageBox(
        item.content, LobbyRequest::mui(claimable ? MUI::KEY_news_getAward : MUI::KEY_dialogBtn_confirm),
        claimable ? whileAlive([this, index] { sendMessage_receiveAwardForNews(index); })
                  : LobbyPrompts::Callback(),
        LobbyPrompts::NEVER);
    refreshNews();
}

void News::sendMessage_receiveAwardForNews(int index) {
    if (index < 0 || index >= static_cast<int>(mList.size())) {
        return;
    }
    if (!game::GameManager::getInstance()->getLoggedIn().mValue) {
        LobbyPrompts::networkUnstable();
        return;
    }
    LobbyPrompts::showRequestHud(LobbyRequest::mui(MUI::KEY_news_getAwardFail));
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    content.AddMember(rapidjson::StringRef(game::Protocol::OPERATION), rapidjson::StringRef(OPERATION),
                      allocator);
    content.AddMember(rapidjson::StringRef(DATE), rapidjson::Value(mList[index].date.c_str(), allocator),
                      allocator);
    // The reply finds its news by this date and not by the index, because a refresh in between may
    // move it: index 0 becomes 1 when another news is placed before it.
    const std::string date = mList[index].date;
    mHelper.sendMessage(
        game::GAME_NEWS, content,
        [this, date](const rapidjson::Value& reply) {
            for (size_t i = 0; i < mList.size(); ++i) {
                if (mList[i].date == date) {
                    onAwardReply(static_cast<int>(i), reply);
                    return;
                }
            }
        },
        nullptr, 0);
}

void News::onAwardReply(int index, const rapidjson::Value& content) {
    LobbyPrompts::hideProgressHud();
    if (!LobbyRequest::succeeded(content)) {
        LobbyPrompts::messageBox(LobbyRequest::mui(MUI::KEY_news_getAwardFail),
                                 LobbyRequest::mui(MUI::KEY_dialogBtn_confirm));
        return;
    }
    LobbyPrompts::toast(LobbyRequest::mui(MUI::KEY_news_getAwardSucc));
    // The flag goes to the holder and into mList as well. newsClickedCallback() decides from mList
    // whether an award is still open, so without the last line the list could offer it again until
    // the next refresh.
    game::NewsSubject::Item item = mList[index];
    item.hasReceivedAward = true;
    holder().modifyItem(item);
    mList[index] = item;
}

void News::update(Subject* subject) {
    if (subject == &holder()) {
        refreshNews();
    }
}

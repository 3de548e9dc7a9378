#pragma once

#include "common/Observer.h"
#include "petfight/data/NewsSubject.h"
#include "petfight/lobby/LobbyDialog.h"
#include "petfight/net/SendMessageHelper.h"

#include <vector>

namespace engine::ui {
class ScrollView;
}

// The news of the last days, newest kept by the holder's order; a tap marks a news read and shows it,
// and an award news not yet claimed offers its award. Read and award flags go to the holder at once and
// to the cache when the dialog goes.
class News : public LobbyDialog, public Observer {
public:
    static constexpr const char* TITLE = "news/news_label.png";
    static constexpr const char* OPERATION = "receiveAwardForNews";
    static constexpr const char* DATE = "date";
    static constexpr const char* DATE_SEPARATOR = "-";
    static constexpr const char* NO_NEWS_NAME = "NO_NEWS_NODE_NAME";
    static constexpr const char* ROW_PREFIX = "NEWS_ROW_";
    static constexpr float ROW_STEP = 110.0f;
    static constexpr float ROW_HEIGHT = 90.0f;

    static News* create();
    News();
    ~News() override;
    bool init() override;

    void refreshNews();
    void newsClickedCallback(int index);
    void sendMessage_receiveAwardForNews(int index);
    void update(Subject* subject) override;

    engine::ui::ScrollView* getScrollView() const { return mScrollView; }
    const std::vector<game::NewsSubject::Item>& getList() const { return mList; }

private:
    void onAwardReply(int index, const rapidjson::Value& content);

    engine::ui::ScrollView* mScrollView = nullptr;
    game::SendMessageHelper mHelper;
    std::vector<game::NewsSubject::Item> mList;
};

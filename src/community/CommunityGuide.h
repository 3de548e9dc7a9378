#pragma once

#include <engine/Layer.h>

#include <functional>
#include <string>

// The tour of the town on a first visit during the new-user guide: a few pages shown one after the other
// over the whole screen, each tap turning to the next; after the last one the finish callback runs
// (once) and the town's map is built. Frame thread only.
class CommunityGuide : public engine::Layer {
public:
    static constexpr const char* PAGE_FOLDER = "default/community/guide/guide_";
    static constexpr const char* PAGE_SUFFIX = ".png";
    static constexpr int PAGE_COUNT = 3;
    static constexpr const char* PAGE_NAME = "GUIDE_PAGE";

    static CommunityGuide* create();
    bool init() override;

    void setFinishCallback(std::function<void()> callback) { mFinishCallback = std::move(callback); }
    // Turns to the next page, or finishes after the last.
    void nextPage();
    int getPage() const { return mPage; }
    bool isFinished() const { return mFinished; }

private:
    void showPage();

    std::function<void()> mFinishCallback;
    int mPage = 0;
    bool mFinished = false;
};

/*
 * Downloads portraits from a local fake HTTP server and checks what is stored, what the callback
 * reports and how many requests were made. download() starts a transfer and steps frames until the
 * callback has run, and getPortrait then tells whether the stored photo is found. Two smaller
 * tests cover the cleaning of file names and the reading of the resource version id.
 */
#include "fakeserver/FakeHttpServer.h"
#include "petfight/data/PetFightDataEnv.h"

#include "petfight/data/GameManager.h"
#include "petfight/data/GameResManager.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace {

using game::GameResManager;
using stagetest::PetFightDataTest;

struct Result {
    bool ok = false;
    std::string path;
};

class PortraitDownloadTest : public PetFightDataTest {
protected:
    // Cancelling comes first, so that no download is still running when the base resets StageCore.
    void TearDown() override {
        GameResManager::cancelAllDownloads();
        PetFightDataTest::TearDown();
    }

    // Starts a download and runs frames until its callback ran (bounded by 10 s of wall time).
    std::optional<Result> download(const std::string& host, const std::string& name) {
        // Empty means the callback never ran within the bound, which is different from a Result
        // whose ok is false.
        std::optional<Result> result;
        GameResManager::downloadPortrait(host, name, [&result](bool ok, const std::string& path) {
            result = Result{ok, path};
        });
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!result && std::chrono::steady_clock::now() < end) {
            engine::Director::getInstance()->step(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return result;
    }

    std::string portraitDir() const { return writableRoot() + GameResManager::PORTRAIT_DIR; }

    fakeserver::FakeHttpServer mServer;
};

TEST_F(PortraitDownloadTest, PhotoIsStoredUnderItsLocalNameAndThenFoundWithoutAskingAgain) {
    ASSERT_FALSE(mServer.baseUrl().empty());
    mServer.setBody("/heads/lily.png", "photo bytes");
    // Before the download the lookup falls back to a built-in picture, which the second argument
    // chooses: false gives the girl, true the boy.
    EXPECT_EQ(GameResManager::getPortrait("heads/lily.png", false), "petfight/GUI/portrait/default_girl.png");

    const auto result = download(mServer.baseUrl(), "heads/lily.png");
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->ok);
    EXPECT_EQ(result->path, portraitDir() + "lily.png");
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(result->path), "photo bytes");
    // Exactly one file: the photo itself, with no temporary one left beside it.
    EXPECT_EQ(engine::FileUtils::getInstance()->listFiles(portraitDir()).size(), 1u);
    EXPECT_EQ(GameResManager::getPortrait("heads/lily.png", false), result->path);

    const auto again = download(mServer.baseUrl(), "heads/lily.png");
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(again->ok);
    // The second call succeeds from the stored file, so the server has still seen only one
    // request.
    EXPECT_EQ(mServer.requests().size(), 1u);
}

TEST_F(PortraitDownloadTest, FailedOrRefusedDownloadsLeaveNoFile) {
    mServer.setBody("/big.png", std::string(3 * 1024 * 1024, 'x'));
    struct Case {
        const char* id;
        std::string host;
        const char* name;
        size_t requests;
    };
    const Case cases[] = {
        {"not on the server", mServer.baseUrl(), "missing.png", 1},
        {"too big", mServer.baseUrl(), "big.png", 1},
        {"not http", "file:///etc/", "hostname", 0},
        // The server's host left out: nothing is guessed, not even the name as a host.
        {"no host", "", "ann.png", 0},
        {"no scheme", mServer.baseUrl().substr(std::string("http://").size()), "guessed.png", 0},
        {"only dots", mServer.baseUrl(), "../..", 0},
        {"nothing usable", mServer.baseUrl(), "/$$$", 0},
    };
    size_t requests = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto result = download(c.host, c.name);
        ASSERT_TRUE(result.has_value());
        EXPECT_FALSE(result->ok);
        EXPECT_EQ(result->path, "");
        // The server's list grows over all cases, so the expected count is a running sum: 1, 2,
        // and then 2 for the rest.
        requests += c.requests;
        EXPECT_EQ(mServer.requests().size(), requests);
        EXPECT_TRUE(engine::FileUtils::getInstance()->listFiles(portraitDir()).empty());
    }
    EXPECT_EQ(GameResManager::getPortrait("big.png", true), "petfight/GUI/portrait/default_boy.png");
}

TEST_F(PortraitDownloadTest, CancelledDownloadsNeverCallBack) {
    mServer.setBody("/late.png", "late");
    bool called = false;
    GameResManager::downloadPortrait(mServer.baseUrl(), "late.png",
                                     [&called](bool, const std::string&) { called = true; });
    // Cancelled before the first frame; the five frames that follow give a late callback the
    // chance to show itself.
    GameResManager::cancelAllDownloads();
    for (int frame = 0; frame < 5; ++frame) {
        engine::Director::getInstance()->step(0.016f);
    }
    EXPECT_FALSE(called);
}

TEST(GameResManagerTest, PortraitNamesKeepOnlySafeCharactersOfTheLastPart) {
    struct Case {
        const char* name;
        const char* fileName;
    };
    // Both kinds of slash separate parts and only the last part counts; then unusable characters
    // are dropped, so "a b;c.png" becomes "abc.png". A last part that is empty or only dots gives
    // an empty name.
    const Case cases[] = {
        {"lily.png", "lily.png"},
        {"heads/2026/lily_1-a.png", "lily_1-a.png"},
        {"..\\..\\evil.png", "evil.png"},
        {"a b;c.png", "abc.png"},
        {"../", ""},
        {"..", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameResManager::toPortraitFileName(c.name), c.fileName);
    }
}

TEST_F(PortraitDownloadTest, ResourceVersionIdIsReadFromTheDownloadedFolder) {
    EXPECT_EQ(GameResManager::getResourceVersionId(), 0);
    mFiles.text("writable/petfight/res/version.txt", "12");
    EXPECT_EQ(GameResManager::getResourceVersionId(), 12);
    // Text that is not a number counts as 0, the same as having no version file.
    mFiles.text("writable/petfight/res/version.txt", "broken");
    EXPECT_EQ(GameResManager::getResourceVersionId(), 0);
}

} // namespace

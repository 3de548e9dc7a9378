/*
 * Runs the key-value store against a real temporary folder and checks what is left once the store
 * has been destroyed and opened again. The fixture points FileUtils into that folder, and the
 * tests reach the store through store(), which fetches the singleton on each call, so no reference
 * is held across a restart(). Later tests damage the files between two instances, or block the
 * folder, then compare both the values and the captured log.
 */
#include <engine/FileUtils.h>
#include <engine/Log.h>
#include <engine/UserDefault.h>

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::FileUtils;
using engine::UserDefault;

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Singletons outlive a single test, so leftovers are dropped first. The path is set before
        // a test first calls store(), so the test's instance finds the temporary folder.
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
        FileUtils::getInstance()->setWritablePath(mDir.file("writable"));
    }
    void TearDown() override {
        // Runs before mDir is destroyed, so neither singleton outlasts the folder it was pointed
        // at.
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
    }

    static UserDefault& store() { return *UserDefault::getInstance(); }
    // Creates the new instance at once instead of at the next store() call, so log checks right
    // after it already cover the start.
    static void restart() {
        UserDefault::destroyInstance();
        UserDefault::getInstance();
    }
    std::string mainFile() const { return mDir.file("writable/") + UserDefault::FILE_NAME; }
    std::string backupFile() const { return mainFile() + UserDefault::BACKUP_SUFFIX; }

    stagetest::TempDir mDir;
};

TEST_F(UserDefaultTest, TypedValuesWithDefaultsSurviveARestart) {
    EXPECT_FALSE(store().getBoolForKey("GameSetting::IS_EFFECT_MUSIC_ON"));
    EXPECT_TRUE(store().getBoolForKey("GameSetting::IS_EFFECT_MUSIC_ON", true));
    EXPECT_EQ(store().getIntegerForKey("count", 7), 7);
    EXPECT_EQ(store().getStringForKey("game::CLIENT_VERSION_KEY"), "");

    store().setBoolForKey("GameSetting::IS_EFFECT_MUSIC_ON", false);
    store().setIntegerForKey("count", -3);
    store().setFloatForKey("ratio", 0.75f);
    // One third has no finite decimal or binary form, so the saved form needs enough digits to
    // give the double back.
    store().setDoubleForKey("precise", 1.0 / 3.0);
    store().setStringForKey("小花 🌸 <&>", "水 \"quoted\"");
    store().setIntegerForKey("count", 41);

    restart();
    // The default is the opposite of the stored false, so a lost entry would read as true.
    EXPECT_FALSE(store().getBoolForKey("GameSetting::IS_EFFECT_MUSIC_ON", true));
    EXPECT_EQ(store().getIntegerForKey("count"), 41);
    EXPECT_FLOAT_EQ(store().getFloatForKey("ratio"), 0.75f);
    EXPECT_DOUBLE_EQ(store().getDoubleForKey("precise"), 1.0 / 3.0);
    EXPECT_EQ(store().getStringForKey("小花 🌸 <&>"), "水 \"quoted\"");
    EXPECT_EQ(store().getStringForKey("count"), "41");
    EXPECT_EQ(store().getFilePath(), mainFile());
}

// Texts come back exactly as stored: blanks at the ends, whitespace-only texts, line ends of every kind,
// markup characters and an empty key or value.
TEST_F(UserDefaultTest, TextsComeBackCharacterForCharacterAfterARestart) {
    // An XML parser turns a raw "\r\n" or "\r" into "\n", and "]]>" may not stand unescaped in XML
    // text, so these entries fail if written out naively.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"padded", "  two blanks each side  "},
        {"blank", " "},
        {"tab", "\t"},
        {"line-ends", "a\r\nb\rc\n"},
        {"markup", "<dict>&amp;</dict> ]]>"},
        {" key with blanks ", "x"},
        {"", "empty key"},
        {"empty", ""},
    };
    for (const auto& [key, value] : entries) {
        store().setStringForKey(key, value);
    }
    restart();
    // The "missing" default tells an absent key from one stored with an empty text.
    for (const auto& [key, value] : entries) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store().getStringForKey(key, "missing"), value);
    }
}

TEST_F(UserDefaultTest, InterruptedOrBrokenWritesKeepTheLastGoodState) {
    // damage runs while no store is alive. A null logFragment means the next start must log
    // nothing.
    struct Case {
        const char* id;
        std::function<void(const std::string& main, const std::string& backup)> damage;
        bool keepsState;
        const char* logFragment;
    };
    auto writeText = [](const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    };
    // Keeps the leading part of the file, rounded down: 0.5 of 301 bytes leaves 150, and 0.0
    // leaves an empty file.
    auto truncateTo = [](const std::string& path, double fraction) {
        auto size = std::filesystem::file_size(path);
        std::filesystem::resize_file(path, static_cast<uintmax_t>(size * fraction));
    };
    const std::vector<Case> cases = {
        {"leftover-temps",
         [&](const std::string& main, const std::string& backup) {
             writeText(main + ".tmp-a1b2c3", "<?xml version=\"1.0\"?><plist><dict><key>level</key>");
             writeText(backup + ".tmp-d4e5f6", "<?xml version=\"1.0\"?><plist><dict><key>level</key>");
         },
         true, nullptr},
        {"truncated-main", [&](const std::string& main, const std::string&) { truncateTo(main, 0.5); }, true,
         "restored the backup"},
        {"emptied-main", [&](const std::string& main, const std::string&) { truncateTo(main, 0.0); }, true,
         "restored the backup"},
        {"main-gone", [&](const std::string& main, const std::string&) { std::filesystem::remove(main); },
         true, "restored the backup"},
        {"both-broken",
         [&](const std::string& main, const std::string& backup) {
             writeText(main, "garbage");
             truncateTo(backup, 0.3);
         },
         false, "starting empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The instance of the previous round is still alive here; restart() drops it along with
        // its values.
        std::filesystem::remove_all(mDir.file("writable"));
        restart();
        store().setIntegerForKey("level", 12);
        // The main file alone is damaged in some cases and "Mia" must still come back, so the
        // backup has to include this last write, not lag one save behind.
        store().setStringForKey("name", "Mia");
        UserDefault::destroyInstance();

        c.damage(mainFile(), backupFile());
        // Capturing starts after the damage and before the load, so the count covers just this
        // start.
        engine::LogCapture log;
        UserDefault::getInstance();
        // 0 and "" are what absent keys give, which is how a store that started empty shows.
        EXPECT_EQ(store().getIntegerForKey("level"), c.keepsState ? 12 : 0);
        EXPECT_EQ(store().getStringForKey("name"), c.keepsState ? "Mia" : "");
        if (c.logFragment != nullptr) {
            EXPECT_EQ(log.count(c.logFragment), 1u);
        } else {
            EXPECT_TRUE(log.lines().empty());
        }
        EXPECT_FALSE(std::filesystem::exists(mainFile() + ".tmp-a1b2c3"));
        EXPECT_FALSE(std::filesystem::exists(backupFile() + ".tmp-d4e5f6"));

        // A restored store is whole again on disk: the next start needs no repair.
        log.clear();
        store().setBoolForKey("seen", true);
        restart();
        EXPECT_TRUE(store().getBoolForKey("seen"));
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(UserDefaultTest, AFailedWriteIsLoggedAndRetriedOnFlush) {
    // A plain file named "blocker" makes the folder "blocker/sub" impossible to create, so the
    // save fails.
    std::ofstream(mDir.file("blocker")) << "a file where the folder should be";
    FileUtils::getInstance()->setWritablePath(mDir.file("blocker/sub"));
    engine::LogCapture log;
    store().setIntegerForKey("k", 5);
    // The failed save does not lose the value: it stays readable in memory, and flush() below
    // writes it without another set.
    EXPECT_EQ(store().getIntegerForKey("k"), 5);
    EXPECT_EQ(log.count("could not save"), 1u);

    std::filesystem::remove(mDir.file("blocker"));
    store().flush();
    EXPECT_TRUE(std::filesystem::exists(mDir.file("blocker/sub/") + UserDefault::FILE_NAME));
    restart();
    EXPECT_EQ(store().getIntegerForKey("k"), 5);
}

} // namespace

/*
 * Runs resource updates from a local fake HTTP server into a temporary writable folder, then tests
 * the unpacker by itself. The update tests build zips with minizip, serve them, and let update()
 * step frames until the final callback reports. They judge the outcome by the files in the
 * downloaded folder, the resource version id and the list of requests the server saw. The last two
 * tests call ZipUnpacker directly on files in the test's folder, without the server.
 */
#include "fakeserver/FakeHttpServer.h"
#include "petfight/data/PetFightDataEnv.h"
#include "petfight/data/ZipFixture.h"

#include "petfight/data/GameResManager.h"
#include "petfight/data/HttpFetch.h"
#include "petfight/data/PackageUpdater.h"
#include "petfight/data/ZipUnpacker.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/Log.h>

#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using game::GameResManager;
using Entries = stagetest::ZipEntries;

using stagetest::zipBytes;

// A zip of the entries whose entry at broken has one byte of its data changed after it was written:
// the entries before it unpack, it fails its checksum.
std::string zipWithBrokenEntry(const std::string& path, const Entries& entries, size_t broken) {
    // The entry is stored uncompressed, otherwise its text could not be found in the zip. The
    // content must be non-empty and must not occur earlier in the file, since the first match is
    // the one changed. Only the returned bytes are altered; the file at path stays whole.
    std::string bytes = zipBytes(path, entries, {broken});
    const size_t at = bytes.find(entries[broken].second);
    if (at != std::string::npos) {
        bytes[at] ^= 0x20;
    }
    return bytes;
}

// Every file and folder below a folder, by relative path, with the files' contents.
std::map<std::string, std::string> folderContents(const std::string& folder) {
    // Folder names get a trailing "/" and an empty content, so comparing two of these maps also
    // notices empty folders. A folder that does not exist gives an empty map, because the error
    // code keeps the iterator from throwing on opening.
    std::map<std::string, std::string> contents;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        const std::string relative = std::filesystem::relative(entry.path(), folder).string();
        contents[entry.is_directory() ? relative + "/" : relative] =
            entry.is_directory() ? std::string()
                                 : engine::FileUtils::getInstance()->getStringFromFile(entry.path());
    }
    return contents;
}

class PackageUpdateTest : public stagetest::PetFightDataTest {
protected:
    // Downloads are cancelled before the base resets StageCore. The fetch settings outlive a test,
    // so they go back to their defaults here; otherwise the one second bounds of the trickle test
    // would apply to the tests after it.
    void TearDown() override {
        GameResManager::cancelAllDownloads();
        game::HttpFetch::setSettings(game::HttpFetch::Settings());
        PetFightDataTest::TearDown();
    }

    // Serves a zip of the entries under /<name>.
    void serveZip(const std::string& name, const Entries& entries) {
        mServer.setBody("/" + name, zipBytes(mDir.file(name), entries));
    }
    GameResManager::PackageInfo package(const std::string& name, int id) {
        return {mServer.baseUrl() + name, id, 1.5f};
    }

    // Runs the update and the frames until it finished (bounded by 10 s of wall time).
    std::optional<bool> update(std::vector<GameResManager::PackageInfo> packages) {
        // Stays empty until the final callback runs, which lets a test tell an update that never
        // ended from one that reported failure.
        std::optional<bool> result;
        GameResManager::updateResources(
            std::move(packages), [this](float percent) { mPercents.push_back(percent); },
            [&result](bool ok) { result = ok; });
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!result && std::chrono::steady_clock::now() < end) {
            // Each step advances the engine by one 16 ms frame, while the sleep gives the transfer
            // some real time between frames. The bound counts wall time, not the stepped time.
            engine::Director::getInstance()->step(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return result;
    }

    std::string read(const std::string& path) const {
        return engine::FileUtils::getInstance()->getStringFromFile(path);
    }
    bool exists(const std::string& path) const { return engine::FileUtils::getInstance()->isFileExist(path); }

    fakeserver::FakeHttpServer mServer;
    // Progress values in the order they arrived, over all updates of a test: nothing clears it
    // between calls.
    std::vector<float> mPercents;
};

TEST_F(PackageUpdateTest, PackagesAreInstalledInIdOrderAndTheDownloadedCopyWins) {
    mFiles.text("assets/petfight/GUI/main/a.txt", "built in");
    serveZip("p2.zip", {{"GUI/main/a.txt", "from 2"}, {"config/", ""}, {"config/MUI.plist", "<plist/>"}});
    serveZip("p3.zip", {{"GUI/main/a.txt", "from 3"}});

    // The packages are given out of order and with id 3 twice. Sorting and dropping the duplicate
    // leaves two requests, p2 and then p3, so the text of p3 overwrites that of p2 while the
    // MUI.plist from p2 stays.
    const auto result = update({package("p3.zip", 3), package("p2.zip", 2), package("p3.zip", 3)});
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(*result);
    EXPECT_EQ(mServer.requests(), (std::vector<std::string>{"/p2.zip", "/p3.zip"}));
    EXPECT_EQ(read(downloaded("GUI/main/a.txt")), "from 3");
    EXPECT_TRUE(exists(downloaded("config/MUI.plist")));
    EXPECT_EQ(GameResManager::getResourceVersionId(), 3);
    EXPECT_EQ(GameResManager::getAbsPath_gui("main/a.txt"), downloaded("GUI/main/a.txt"));
    // The fetched zips are removed once they are installed.
    EXPECT_TRUE(engine::FileUtils::getInstance()->listFiles(writableRoot() + "petfight/download/").empty());
    ASSERT_FALSE(mPercents.empty());
    EXPECT_FLOAT_EQ(mPercents.back(), 100.0f);
    for (size_t i = 1; i < mPercents.size(); ++i) {
        EXPECT_LE(mPercents[i - 1], mPercents[i]);
    }

    // Installed packages are not fetched again.
    const auto again = update({package("p2.zip", 2), package("p3.zip", 3)});
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(*again);
    EXPECT_EQ(mServer.requests().size(), 2u);
}

// Each case puts the failing package between two good ones. The first good one must stay
// installed, and the one with id 99 must not be requested at all, which shows in the last request
// and in the version id.
TEST_F(PackageUpdateTest, AFailedPackageStopsTheUpdateWithTheEarlierOnesKept) {
    serveZip("good.zip", {{"GUI/ok.txt", "ok"}});
    serveZip("evil.zip", {{"GUI/fine.txt", "fine"}, {"../../outside.txt", "escaped"}});
    mServer.setBody("/broken.zip", "this is no zip");
    struct Case {
        const char* id;
        const char* name;
    };
    const Case cases[] = {
        {"unsafe entry", "evil.zip"}, {"not a zip", "broken.zip"}, {"not served", "none.zip"}};
    int nextId = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Ids must grow from case to case, as an id that is already installed is skipped: the
        // cases use 10 and 11, then 12 and 13, then 14 and 15.
        const int goodId = nextId++;
        const auto result =
            update({package("good.zip", goodId), package(c.name, nextId++), package("good.zip", 99)});
        ASSERT_TRUE(result.has_value());
        EXPECT_FALSE(*result);
        EXPECT_EQ(GameResManager::getResourceVersionId(), goodId);
        EXPECT_EQ(mServer.requests().back(), std::string("/") + c.name);
    }
    EXPECT_EQ(read(downloaded("GUI/ok.txt")), "ok");
    // This entry comes before the unsafe one and has a harmless name, yet nothing of a refused
    // package may reach the resources.
    EXPECT_FALSE(exists(downloaded("GUI/fine.txt")));
    // Two folders up from petfight/res/ is the writable root and one up is petfight/, so both are
    // checked for the escaped file.
    EXPECT_FALSE(exists(writableRoot() + "petfight/outside.txt"));
    EXPECT_FALSE(exists(writableRoot() + "outside.txt"));
    EXPECT_TRUE(engine::FileUtils::getInstance()->listFiles(writableRoot() + "petfight/download/").empty());
}

TEST_F(PackageUpdateTest, APackageThatBreaksWhileUnpackingLeavesTheResourcesAsTheyWere) {
    serveZip("p1.zip", {{"GUI/a.txt", "from 1"}, {"GUI/keep.txt", "kept"}});
    const auto first = update({package("p1.zip", 1)});
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(*first);
    // A snapshot of the whole resource folder, which is also where the version file lives, so a
    // version written too early would show as a difference.
    const auto before = folderContents(downloaded(""));
    ASSERT_EQ(before.at("GUI/a.txt"), "from 1");

    // The text has to be unlike that of the other entries, because zipWithBrokenEntry looks for it
    // in the bytes of the zip.
    const std::pair<std::string, std::string> broken = {"GUI/broken.txt",
                                                        "the bytes of an entry that fails its checksum"};
    const Entries entries = {{"GUI/a.txt", "from 2"}, {"sound/new.txt", "new"}, {"GUI/after.txt", "after"}};
    struct Case {
        const char* id;
        Entries entries;
        size_t broken;
    };
    // The number is the index of the broken entry. With 2, two good entries are unpacked before
    // the failure; with 3, all the good ones are, so even a nearly finished package must leave no
    // trace.
    const Case cases[] = {
        {"broken in the middle", {entries[0], entries[1], broken, entries[2]}, 2},
        {"broken last", {entries[0], entries[1], entries[2], broken}, 3},
    };
    const std::string staging = writableRoot() + game::PackageUpdater::STAGING_DIR;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Both cases can use id 2 because a failure leaves the version at 1, so the package is
        // still due. For the same reason the whole package below can be installed under that id.
        mServer.setBody("/p2.zip", zipWithBrokenEntry(mDir.file("p2.zip"), c.entries, c.broken));
        const auto result = update({package("p2.zip", 2)});
        ASSERT_TRUE(result.has_value());
        EXPECT_FALSE(*result);
        EXPECT_EQ(folderContents(downloaded("")), before);
        EXPECT_EQ(GameResManager::getResourceVersionId(), 1);
        EXPECT_FALSE(engine::FileUtils::getInstance()->isDirectoryExist(staging));
    }

    // The same package whole goes in over the old files, beside the ones it does not hold.
    serveZip("p2.zip", entries);
    const auto whole = update({package("p2.zip", 2)});
    ASSERT_TRUE(whole.has_value());
    EXPECT_TRUE(*whole);
    EXPECT_EQ(read(downloaded("GUI/a.txt")), "from 2");
    EXPECT_EQ(read(downloaded("GUI/keep.txt")), "kept");
    EXPECT_EQ(read(downloaded("sound/new.txt")), "new");
    EXPECT_EQ(read(downloaded("GUI/after.txt")), "after");
    EXPECT_EQ(GameResManager::getResourceVersionId(), 2);
    EXPECT_FALSE(engine::FileUtils::getInstance()->isDirectoryExist(staging));
}

TEST_F(PackageUpdateTest, AServerThatTricklesIsGivenUpByEitherBound) {
    // A megabyte promised, one byte every few hundredths of a second: neither bound alone lets it finish.
    mServer.setTrickle("/slow.zip", 1024 * 1024);
    // Each settings object sets one bound to a second and the other to zero, so the failure has to
    // come from the one that is set. Both end well within the 10 seconds that update() waits.
    game::HttpFetch::Settings tooSlow;
    tooSlow.lowSpeedBytesPerSecond = 1000;
    tooSlow.lowSpeedSeconds = 1;
    tooSlow.deadlineSeconds = 0;
    game::HttpFetch::Settings pastTheDeadline;
    pastTheDeadline.lowSpeedBytesPerSecond = 0;
    pastTheDeadline.deadlineSeconds = 1;
    struct Case {
        const char* id;
        game::HttpFetch::Settings settings;
    };
    const Case cases[] = {{"too slow", tooSlow}, {"past the deadline", pastTheDeadline}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        game::HttpFetch::setSettings(c.settings);
        // A new capture for each case, so that the message found was logged by this download and
        // not by the one before.
        engine::LogCapture log;
        const auto result = update({package("slow.zip", 5)});
        ASSERT_TRUE(result.has_value()) << "the download never ended";
        EXPECT_FALSE(*result);
        EXPECT_TRUE(log.contains("download failed"));
        EXPECT_EQ(GameResManager::getResourceVersionId(), 0);
        EXPECT_TRUE(
            engine::FileUtils::getInstance()->listFiles(writableRoot() + "petfight/download/").empty());
    }
}

// Bytes that deflate cannot shrink, from a fixed seed.
std::string noise(size_t size) {
    std::string bytes(size, '\0');
    uint32_t state = 12345;
    for (char& c : bytes) {
        // The multiplication wraps at 32 bits, which unsigned arithmetic defines. The top byte is
        // taken because the low bits of such a generator repeat after short periods. Each call
        // starts from the same seed, so a shorter noise is the beginning of a longer one.
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

TEST_F(PackageUpdateTest, UnpackingWritesEveryEntryByteForByte) {
    // Large entries span several read and write blocks; stored ones are read as they are.
    const std::string text(700 * 1024, 'x');
    const Entries entries = {
        {"empty/", ""},
        {"GUI/empty.txt", ""},
        {"GUI/stored-empty.txt", ""},
        {"GUI/a.plist", "<plist><dict/></plist>"},
        {"GUI/large.plist", text + "end"},
        {"sound/noise.ogg", noise(700 * 1024)},
        {"sound/stored-noise.ogg", noise(600 * 1024 + 7)},
        {"deep/er/still/file.txt", "down here"},
    };
    // Folders that no entry names but that must come into being for the files in them. The folder
    // "empty/" has an entry of its own and is added by the loop.
    std::map<std::string, std::string> expected = {
        {"GUI/", ""}, {"sound/", ""}, {"deep/", ""}, {"deep/er/", ""}, {"deep/er/still/", ""}};
    for (const auto& [name, content] : entries) {
        expected[name] = content;
    }
    const std::string zip = mDir.file("whole.zip");
    // Indexes 2 and 6 are GUI/stored-empty.txt and sound/stored-noise.ogg, so both an empty and a
    // large entry are read in stored form.
    ASSERT_FALSE(zipBytes(zip, entries, {2, 6}).empty());

    const std::string folder = mDir.file("out/");
    // The contents add up to about 2 MB, well below the limit of 4 MB, so size plays no part here.
    ASSERT_TRUE(game::ZipUnpacker::unpack(zip, folder, 4LL * 1024 * 1024));
    EXPECT_EQ(folderContents(folder), expected);

    const std::string resources = mDir.file("res/");
    const std::string staging = mDir.file("staging/");
    // Unpacking by way of a staging folder must give the same result and remove that folder
    // afterwards.
    ASSERT_TRUE(game::ZipUnpacker::unpackWhole(zip, resources, staging, 4LL * 1024 * 1024));
    EXPECT_EQ(folderContents(resources), expected);
    EXPECT_FALSE(exists(staging));

    // A byte changed inside the deflated data of the large entries: inflate or the checksum fails, and the
    // entry leaves no file behind, not even under its temporary name.
    std::string broken = read(zip);
    // The two noise entries make up nearly all of the roughly 1.3 MB file, so its middle, near
    // 665,000, falls inside sound/noise.ogg, whose data alone takes about 717,000 bytes.
    broken[broken.size() / 2] ^= 0x20;
    mFiles.text("broken.zip", broken);
    const std::string brokenFolder = mDir.file("broken/");
    EXPECT_FALSE(game::ZipUnpacker::unpack(mDir.file("broken.zip"), brokenFolder, 4LL * 1024 * 1024));
    // Entries unpacked before the failure may remain, but each must be complete: a temporary name
    // is not among the expected ones, and a partial file differs in content.
    for (const auto& [name, content] : folderContents(brokenFolder)) {
        ASSERT_EQ(expected.count(name), 1u) << name;
        EXPECT_EQ(expected.at(name), content) << name;
    }
}

TEST_F(PackageUpdateTest, UnpackingRefusesUnsafeNamesAndOversizedPackages) {
    struct Case {
        const char* name;
        bool safe;
    };
    // A trailing slash is accepted, as it marks a folder. Refused are parent steps anywhere in the
    // name, absolute paths, backslashes, drive letters, empty or single-dot parts, and the empty
    // name.
    const Case names[] = {
        {"GUI/a.png", true},    {"config/", true}, {"a", true},       {"../a", false},
        {"GUI/../../a", false}, {"/etc/a", false}, {"GUI\\a", false}, {"C:/a", false},
        {"GUI//a", false},      {"./a", false},    {"", false},
    };
    for (const Case& c : names) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game::ZipUnpacker::isSafeEntryName(c.name), c.safe);
    }

    const std::string zip = mDir.file("big.zip");
    zipBytes(zip, {{"a.txt", std::string(600, 'a')}, {"b.txt", std::string(600, 'b')}});
    const std::string folder = mDir.file("out/");
    // The limit counts unpacked bytes, here 600 + 600 = 1200, although the repeated letters
    // deflate to far less. With 1000 even a.txt, which would fit alone, is not written; a limit of
    // exactly 1200 is enough.
    EXPECT_FALSE(game::ZipUnpacker::unpack(zip, folder, 1000));
    EXPECT_FALSE(exists(folder + "a.txt"));
    EXPECT_TRUE(game::ZipUnpacker::unpack(zip, folder, 1200));
    EXPECT_EQ(read(folder + "b.txt"), std::string(600, 'b'));
}

} // namespace

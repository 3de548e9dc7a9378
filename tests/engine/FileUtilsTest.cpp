/*
 * Checks file lookup, reading, writing, directory handling and property lists against real files
 * in a temporary directory. The file object is a singleton that carries the asset root, the search
 * paths and the writable path, so the fixture destroys it around every test to stop settings
 * leaking from one to the next. Failures are expected to show as false, -1 or an empty result, in
 * some cases with a log line that the tests count.
 */
#include <engine/FileUtils.h>
#include <engine/Log.h>

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::FileUtils;

class FileUtilsTest : public ::testing::Test {
protected:
    // Destroying on the way in covers an instance made by code outside this fixture; destroying on
    // the way out gives later tests the default settings.
    void SetUp() override { FileUtils::destroyInstance(); }
    void TearDown() override { FileUtils::destroyInstance(); }

    // Looks the instance up on each call and keeps no pointer, so a test may destroy the singleton
    // midway and carry on with a new one.
    FileUtils& files() { return *FileUtils::getInstance(); }

    // Creates the parent folders first, because a write into a missing folder fails. A failed
    // ASSERT here marks the test as failed but returns from this helper alone, so the calling test
    // goes on.
    void put(const std::string& relative, const std::string& contents) {
        std::filesystem::path path(mDir.file(relative));
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(files().writeStringToFile(contents, path.string()));
    }

    stagetest::TempDir mDir;
};

TEST_F(FileUtilsTest, SearchPathsResolveUnderTheAssetRootInOrder) {
    put("assets/base/stage/a.png", "base-a");
    put("assets/base/stage/b.png", "base-b");
    put("assets/patch/stage/a.png", "patch-a");
    put("downloads/stage/c.png", "download-c");

    // The root serves relative names even before any search path is set, as the next check shows.
    files().setDefaultResourceRootPath(mDir.file("assets"));
    EXPECT_EQ(files().fullPathForFilename("base/stage/a.png"), mDir.file("assets/base/stage/a.png"));

    files().addSearchPath("base");
    // The true flag puts "patch" ahead of "base". The list keeps relative entries as given; they
    // are joined to the asset root during lookup, while the absolute downloads entry stands by
    // itself.
    files().addSearchPath("patch", true);
    files().addSearchPath(mDir.file("downloads"));
    EXPECT_EQ(files().getSearchPaths(), (std::vector<std::string>{"patch", "base", mDir.file("downloads")}));

    struct Case {
        const char* name;
        std::string expected;
    };
    // The first search path holding the name wins: a.png exists in patch and base and comes from
    // patch, b.png falls through to base, c.png to downloads. A missing or empty name gives an
    // empty string, and a folder name resolves like a file name.
    const std::vector<Case> cases = {
        {"stage/a.png", mDir.file("assets/patch/stage/a.png")},
        {"stage/b.png", mDir.file("assets/base/stage/b.png")},
        {"stage/c.png", mDir.file("downloads/stage/c.png")},
        {"stage/missing.png", ""},
        {"", ""},
        {"stage", mDir.file("assets/patch/stage")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files().fullPathForFilename(c.name), c.expected);
    }
    EXPECT_TRUE(files().isFileExist("stage/c.png"));
    // A folder resolves to a full path but does not count as a file.
    EXPECT_FALSE(files().isFileExist("stage"));
    EXPECT_TRUE(files().isDirectoryExist("stage"));
    EXPECT_EQ(files().getStringFromFile("stage/a.png"), "patch-a");
    // An absolute name skips the search paths, yet it must exist to be returned.
    EXPECT_EQ(files().fullPathForFilename(mDir.file("downloads/stage/c.png")),
              mDir.file("downloads/stage/c.png"));
    EXPECT_EQ(files().fullPathForFilename(mDir.file("nowhere.png")), "");

    // The root itself has no "stage" folder, just base and patch, so the name stops resolving once
    // the list is empty.
    files().setSearchPaths({});
    EXPECT_EQ(files().fullPathForFilename("stage/a.png"), "");
}

TEST_F(FileUtilsTest, WritesReplaceWholeFilesAndLeaveNoTemporaries) {
    const std::string target = mDir.file("save.json");
    EXPECT_TRUE(files().writeStringToFile("first", target));
    // The zero byte in the middle must survive: the size is 5, not the 3 that a read ending at the
    // zero would give.
    EXPECT_TRUE(files().writeDataToFile({'s', 'e', 'c', 0, 'd'}, target));
    EXPECT_EQ(files().getDataFromFile(target), (std::vector<uint8_t>{'s', 'e', 'c', 0, 'd'}));
    EXPECT_EQ(files().getFileSize(target), 5);
    // The target is the sole entry after two writes, so no helper file stayed behind.
    EXPECT_EQ(files().listFiles(mDir.path()), (std::vector<std::string>{target}));

    // Starts non-empty so that reading an empty file visibly clears it.
    std::string contents = "x";
    EXPECT_TRUE(files().writeStringToFile("", target));
    EXPECT_TRUE(files().readFile(target, contents));
    EXPECT_EQ(contents, "");
    EXPECT_FALSE(files().readFile(mDir.file("absent"), contents));
    // A missing file reports -1, which keeps it apart from an empty file.
    EXPECT_EQ(files().getFileSize(mDir.file("absent")), -1);

    engine::LogCapture log;
    // One write has no folder to go into and the other names a folder as its target. Each logs one
    // line and leaves nothing new in the directory.
    EXPECT_FALSE(files().writeStringToFile("lost", mDir.file("no/such/folder/f.txt")));
    EXPECT_FALSE(files().writeStringToFile("lost", mDir.path()));
    EXPECT_EQ(log.count("cannot write"), 2u);
    EXPECT_EQ(files().listFiles(mDir.path()), (std::vector<std::string>{target}));
}

TEST_F(FileUtilsTest, DirectoriesAreCreatedListedRenamedAndRemoved) {
    const std::string deep = mDir.file("a/b/c");
    EXPECT_TRUE(files().createDirectory(deep));
    // Creating a folder that already exists counts as success.
    EXPECT_TRUE(files().createDirectory(deep));
    EXPECT_TRUE(files().isDirectoryExist(deep));
    put("a/z.txt", "z");
    put("a/m.txt", "m");

    // Entries come back sorted by name, although z.txt was written before m.txt, and folders carry
    // a trailing slash.
    EXPECT_EQ(files().listFiles(mDir.file("a")),
              (std::vector<std::string>{mDir.file("a/b/"), mDir.file("a/m.txt"), mDir.file("a/z.txt")}));
    EXPECT_TRUE(files().renameFile(mDir.file("a"), "m.txt", "n.txt"));
    EXPECT_EQ(files().getStringFromFile(mDir.file("a/n.txt")), "m");
    // The file was renamed to n.txt just above, so the source no longer exists.
    EXPECT_FALSE(files().renameFile(mDir.file("a/m.txt"), mDir.file("a/o.txt")));

    // Folders are refused here; removeDirectory takes them, together with all they contain, since
    // "a" still holds z.txt and b/c at that point.
    EXPECT_FALSE(files().removeFile(mDir.file("a/b")));
    EXPECT_TRUE(files().removeFile(mDir.file("a/n.txt")));
    EXPECT_FALSE(files().removeFile(mDir.file("a/n.txt")));
    EXPECT_TRUE(files().removeDirectory(mDir.file("a")));
    EXPECT_FALSE(files().isDirectoryExist(mDir.file("a")));
    EXPECT_TRUE(files().listFiles(mDir.file("a")).empty());
    EXPECT_FALSE(files().createDirectory(""));
}

TEST_F(FileUtilsTest, WritablePathAlwaysEndsWithSlash) {
    EXPECT_EQ(files().getWritablePath().back(), '/');
    files().setWritablePath(mDir.file("w"));
    EXPECT_EQ(files().getWritablePath(), mDir.file("w/"));
    files().setWritablePath(mDir.path());
    EXPECT_EQ(files().getWritablePath(), mDir.path());
    // The next access builds a new instance, which has forgotten the path set above.
    FileUtils::destroyInstance();
    EXPECT_NE(files().getWritablePath(), mDir.path());
}

// The round trips compare whole containers, so both the values and their types have to survive:
// non-ASCII text, an integer, a real and a boolean.
TEST_F(FileUtilsTest, PropertyListFiles) {
    engine::ValueMap map{{"title", engine::Value("窝")}, {"level", engine::Value(3)}};
    ASSERT_TRUE(files().writeValueMapToFile(map, mDir.file("m.plist")));
    EXPECT_EQ(files().getValueMapFromFile(mDir.file("m.plist")), map);
    engine::ValueVector list{engine::Value(1.5), engine::Value(false)};
    ASSERT_TRUE(files().writeValueVectorToFile(list, mDir.file("v.plist")));
    EXPECT_EQ(files().getValueVectorFromFile(mDir.file("v.plist")), list);

    // The dict and plist elements are never closed, so parsing has to fail.
    put("broken.plist", "<plist><dict><key>a</key>");
    struct Case {
        const char* id;
        std::string file;
        bool asMap;
    };
    const std::vector<Case> cases = {
        {"missing-map", mDir.file("none.plist"), true},     {"broken-map", mDir.file("broken.plist"), true},
        {"array-as-map", mDir.file("v.plist"), true},       {"map-as-array", mDir.file("m.plist"), false},
        {"broken-array", mDir.file("broken.plist"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A new capture for each case keeps the count of one line from including earlier cases.
        engine::LogCapture log;
        if (c.asMap) {
            EXPECT_TRUE(files().getValueMapFromFile(c.file).empty());
        } else {
            EXPECT_TRUE(files().getValueVectorFromFile(c.file).empty());
        }
        // This is an ASSERT because the next line reads the first entry, which must exist.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(c.file), std::string::npos);
    }
}

// Dots are judged by whole path segments: "." and ".." are rejected, while "..hidden" and "b." are
// ordinary names. Relative paths, empty ones and doubled slashes fail too, but a trailing slash is
// accepted.
TEST(FileUtilsPathTest, NormalizedAbsolutePaths) {
    struct Case {
        const char* path;
        bool normalized;
    };
    const std::vector<Case> cases = {
        {"/data/app/shot.png", true}, {"/data/dir/", true}, {"/", true},
        {"data/shot.png", false},     {"", false},          {"/data/../etc/x", false},
        {"/data/./x", false},         {"/data//x", false},  {"/data/..", false},
        {"/data/..hidden", true},     {"/a/b.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileUtils::isNormalizedAbsolutePath(c.path), c.normalized);
    }
    // The length of 4 keeps the embedded zero byte in the string. Built from the literal alone it
    // would end at "/a" and pass the check.
    EXPECT_FALSE(FileUtils::isNormalizedAbsolutePath(std::string("/a\0b", 4)));
}

} // namespace

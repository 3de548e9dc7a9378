/*
 * Checks how keys turn into localised texts read from a plist under the current resource root. An
 * unknown key, a missing file and a broken file all give an empty text, so the result alone does
 * not tell them apart. Each test sets its own root after SetUp has dropped the FileUtils
 * singleton.
 */
#include "common/MUI.h"
#include "common/UserDefaultKey.h"

#include <engine/FileUtils.h>
#include <engine/Log.h>

#include "support/Fixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tivoro::MUI;

class MUITest : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::destroyInstance(); }
    void TearDown() override { engine::FileUtils::destroyInstance(); }
};

TEST_F(MUITest, TextsComeFromTheLocalisedPlist) {
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(stagetest::fixturePath("common"));
    struct Case {
        std::string key;
        std::string text;
    };
    const std::vector<Case> cases = {
        {MUI::CANCEL, "取消"},         {MUI::COMFIRM, "确定"},     {MUI::LEFT_SQUARE_GRACKET, "【"},
        {MUI::GUIDE_MENU_LOCKED, "5"}, {MUI::HOUSEDRESS_SAVE, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(MUI::getString_MUI(c.key), c.text);
    }
    EXPECT_EQ(MUI::getString_MUI("no such key"), "");
    // The value of the key is its own name, letter for letter. Lookups match on this text, so
    // changing it here without the plist would lose the entry.
    EXPECT_EQ(std::string(MUI::RIGHT_SQUARE_GRACKET), "RIGHT_SQUARE_GRACKET");
    EXPECT_EQ(std::string(tivoro::UserDefaultKey::RECYCLE_REMIND_KEY), "RECYCLE_REMIND_KEY");
}

TEST_F(MUITest, MissingOrBrokenFileGivesEmptyTexts) {
    stagetest::TempDir dir;
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(dir.path());
    engine::LogCapture log;
    EXPECT_EQ(MUI::getString_MUI(MUI::CANCEL), "");

    // The folder has to exist before the plist can be written into it.
    engine::FileUtils::getInstance()->createDirectory(dir.file("stage/config"));
    // The text breaks off after the key, with no value and no closing tags, so it cannot be read
    // as a plist.
    engine::FileUtils::getInstance()->writeStringToFile("<plist><dict><key>CANCEL</key>",
                                                        dir.file(MUI::FILE_NAME));
    EXPECT_EQ(MUI::getString_MUI(MUI::CANCEL), "");
    // The capture has been open since before the first lookup: one line is for the missing file
    // and one for the broken one.
    EXPECT_EQ(log.lines().size(), 2u);

    // The file is read on every call, so a fixed file takes effect at once.
    engine::FileUtils::getInstance()->writeStringToFile(
        "<plist><dict><key>CANCEL</key><string>Cancel</string></dict></plist>", dir.file(MUI::FILE_NAME));
    EXPECT_EQ(MUI::getString_MUI(MUI::CANCEL), "Cancel");
}

} // namespace

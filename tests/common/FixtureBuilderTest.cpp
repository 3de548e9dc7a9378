/*
 * Checks that FixtureBuilder writes usable files by reading them back through the engine's image
 * and plist loaders and the project's JSON and text lookups. A second test checks that a write
 * which cannot succeed is reported as an empty path, or as false for the whole tree. Each test
 * builds inside its own temporary directory.
 */
#include <engine/FileUtils.h>
#include <engine/Image.h>
#include <engine/Log.h>
#include <engine/RefPtr.h>

#include "common/JsonUtils.h"
#include "common/MUI.h"
#include "support/FixtureBuilder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using stagetest::FixtureBuilder;

class FixtureBuilderTest : public ::testing::Test {
protected:
    // The resource root lives in the FileUtils singleton. Dropping it on both sides keeps a root
    // from an earlier test out of this one, and this test's deleted directory out of the next.
    void SetUp() override { engine::FileUtils::destroyInstance(); }
    void TearDown() override { engine::FileUtils::destroyInstance(); }

    stagetest::TempDir mDir;
};

TEST_F(FixtureBuilderTest, StandardTreeHoldsPicturesOfKnownSizeAndAlpha) {
    FixtureBuilder builder(mDir.path());
    ASSERT_TRUE(builder.writeStandardTree());
    // The relative names used further down resolve against this root, so it has to be set before
    // the text, JSON and plist lookups.
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(builder.root());

    struct Case {
        const char* file;
        bool loads;
        int width;
        int height;
        engine::Image::Format format;
        int alphaAtOrigin;
        int alphaAtLastPixel;
    };
    using F = engine::Image::Format;
    // The jpeg_content row has a .png name but expects JPEG, so the format must come from the
    // content and not the extension. In rows that do not load, the columns after the flag are
    // placeholders, as the loop skips them.
    const std::vector<Case> cases = {
        {"stage/fixtures/opaque_red_64x32.png", true, 64, 32, F::PNG, 255, 255},
        {"stage/fixtures/half_alpha_16x16.png", true, 16, 16, F::PNG, 128, 128},
        {"stage/fixtures/left_clear_right_solid_20x10.png", true, 20, 10, F::PNG, 0, 255},
        {"stage/fixtures/photo_30x20.jpg", true, 30, 20, F::JPEG, 255, 255},
        {"stage/fixtures/jpeg_content_12x8.png", true, 12, 8, F::JPEG, 255, 255},
        {"stage/fixtures/broken.png", false, 0, 0, F::UNKNOWN, 0, 0},
        {"stage/fixtures/empty.png", false, 0, 0, F::UNKNOWN, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        engine::LogCapture log;
        engine::RefPtr<engine::Image> image(new engine::Image());
        // The new image starts with one reference and the RefPtr adds its own. Giving up the first
        // leaves the RefPtr as sole owner; without this the image would leak.
        image->release();
        EXPECT_EQ(image->initWithImageFile(builder.path(c.file)), c.loads);
        EXPECT_EQ(log.lines().size(), c.loads ? 0u : 1u);
        if (!c.loads) {
            continue;
        }
        EXPECT_EQ(image->getWidth(), c.width);
        EXPECT_EQ(image->getHeight(), c.height);
        EXPECT_EQ(image->getFileType(), c.format);
        // Pixels are four bytes with alpha last, so byte 3 belongs to the first pixel and the
        // final byte to the last one. The half-clear picture therefore reads 0 and then 255.
        EXPECT_EQ(image->getData()[3], c.alphaAtOrigin);
        EXPECT_EQ(image->getData()[image->getDataLen() - 1], c.alphaAtLastPixel);
    }

    EXPECT_EQ(tivoro::MUI::getString_MUI(tivoro::MUI::CANCEL), "取消");
    rapidjson::Document document;
    EXPECT_TRUE(tivoro::loadJsonFromFile(document, "stage/fixtures/sample.json"));
    EXPECT_EQ(document["level"].GetInt(), 3);
    engine::LogCapture log;
    EXPECT_TRUE(engine::FileUtils::getInstance()->getValueMapFromFile("stage/fixtures/broken.plist").empty());
    EXPECT_EQ(log.lines().size(), 1u);
    // The list ends with a null pointer, which is what stops this loop.
    for (const char* const* name = FixtureBuilder::STANDARD_FILES; *name != nullptr; ++name) {
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(*name)) << *name;
    }
}

TEST_F(FixtureBuilderTest, UnwritablePlacesGiveEmptyPaths) {
    FixtureBuilder builder(mDir.file("blocker"));
    // This makes x an ordinary file. Using blocker/x as a directory then fails for any user, with
    // no need to change permissions.
    ASSERT_FALSE(builder.text("x", "file in the way").empty());
    engine::LogCapture log;
    FixtureBuilder blocked(mDir.file("blocker/x"));
    EXPECT_EQ(blocked.text("a.json", "{}"), "");
    EXPECT_EQ(blocked.picture("a.png", 2, 2, engine::Color4B(1, 2, 3, 4)), "");
    // This uses the builder that can write, so the zero width alone has to cause the failure.
    EXPECT_EQ(builder.picture("zero.png", 0, 5, engine::Color4B(1, 2, 3, 4)), "");
    EXPECT_FALSE(blocked.writeStandardTree());
}

} // namespace

/*
 * Creates test assets on disk, all of them placed below one root folder. Both kinds of output,
 * pictures and texts, first pass through ensureFolder, which yields the full path or an empty
 * string, and that empty string is handed on as the failure result. The one-colour picture call
 * wraps its colour in a pixel function, and plist() serialises its map and hands it to text().
 * writeStandardTree() uses these calls to write the fixed set of sample files.
 */
#include "support/FixtureBuilder.h"

#include <engine/FileUtils.h>
#include <engine/Image.h>
#include <engine/Plist.h>
#include <engine/RefPtr.h>

#include <filesystem>
#include <vector>

namespace stagetest {
namespace {

// Broken on purpose: a PNG signature followed by nonsense.
constexpr char BROKEN_PICTURE[] = "\x89PNG\r\n\x1a\nnot really a picture";

} // namespace

// writeStandardTree() picks these names by index, so an entry inserted or moved here must be
// matched there. The closing nullptr lets callers loop without a count.
const char* const FixtureBuilder::STANDARD_FILES[] = {
    "stage/fixtures/opaque_red_64x32.png",
    "stage/fixtures/half_alpha_16x16.png",
    "stage/fixtures/left_clear_right_solid_20x10.png",
    "stage/fixtures/photo_30x20.jpg",
    "stage/fixtures/jpeg_content_12x8.png",
    "stage/fixtures/broken.png",
    "stage/fixtures/empty.png",
    "stage/config/MUI.plist",
    "stage/fixtures/broken.plist",
    "stage/fixtures/sample.json",
    "stage/fixtures/broken.json",
    nullptr,
};

// An empty root stays empty: a slash added to it would turn relative names into absolute paths.
FixtureBuilder::FixtureBuilder(std::string root) : mRoot(std::move(root)) {
    if (!mRoot.empty() && mRoot.back() != '/') {
        mRoot.push_back('/');
    }
}

std::string FixtureBuilder::ensureFolder(const std::string& relative) const {
    const std::string full = path(relative);
    const std::string folder = std::filesystem::path(full).parent_path().string();
    return engine::FileUtils::getInstance()->createDirectory(folder) ? full : std::string();
}

std::string FixtureBuilder::picture(const std::string& relative, int width, int height,
                                    engine::Color4B colour, Format format) const {
    return picture(
        relative, width, height, [colour](int, int) { return colour; }, format);
}

std::string FixtureBuilder::picture(const std::string& relative, int width, int height,
                                    const std::function<engine::Color4B(int x, int y)>& pixel,
                                    Format format) const {
    // The folder is made before the size is checked, so a picture refused for a zero or negative
    // size can still leave its folder behind.
    const std::string full = ensureFolder(relative);
    if (full.empty() || width <= 0 || height <= 0) {
        return {};
    }
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const engine::Color4B c = pixel(x, y);
            // Rows follow each other from the top, four bytes a pixel: in a picture 64 wide,
            // column 1 of row 2 starts at byte (2 * 64 + 1) * 4 = 516.
            uint8_t* at =
                &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            at[0] = c.r;
            at[1] = c.g;
            at[2] = c.b;
            at[3] = c.a;
        }
    }
    engine::RefPtr<engine::Image> image(new engine::Image());
    // Gives back the reference that came with new, so the RefPtr alone keeps the image alive.
    image->release();
    if (!image->initWithRawData(rgba.data(), rgba.size(), width, height, format == Format::PNG)) {
        return {};
    }
    const auto imageFormat = format == Format::PNG ? engine::Image::Format::PNG : engine::Image::Format::JPEG;
    return image->saveAs(full, imageFormat, format == Format::PNG) ? full : std::string();
}

std::string FixtureBuilder::text(const std::string& relative, const std::string& contents) const {
    const std::string full = ensureFolder(relative);
    return !full.empty() && engine::FileUtils::getInstance()->writeStringToFile(contents, full)
               ? full
               : std::string();
}

std::string FixtureBuilder::plist(const std::string& relative, const engine::ValueMap& root) const {
    return text(relative, engine::Plist::write(engine::Value(root)));
}

bool FixtureBuilder::writeStandardTree() const {
    using engine::Color4B;
    using engine::Value;
    // The list is evaluated in order and in full, so one failure does not stop the later files.
    // Entry 4 puts JPEG data under a .png name. Entry 5 passes its length explicitly, less the
    // terminating zero. Entry 6 has no bytes but still counts as written, because the check below
    // looks at the returned path and not at the contents.
    const std::vector<std::string> written = {
        picture(STANDARD_FILES[0], 64, 32, Color4B(255, 0, 0, 255)),
        picture(STANDARD_FILES[1], 16, 16, Color4B(0, 0, 255, 128)),
        picture(STANDARD_FILES[2], 20, 10,
                [](int x, int) { return x < 10 ? Color4B(0, 0, 0, 0) : Color4B(0, 255, 0, 255); }),
        picture(STANDARD_FILES[3], 30, 20, Color4B(200, 120, 40, 255), Format::JPEG),
        picture(STANDARD_FILES[4], 12, 8, Color4B(10, 20, 30, 255), Format::JPEG),
        text(STANDARD_FILES[5], std::string(BROKEN_PICTURE, sizeof(BROKEN_PICTURE) - 1)),
        text(STANDARD_FILES[6], ""),
        plist(STANDARD_FILES[7],
              {{"CANCEL", Value("取消")}, {"COMFIRM", Value("确定")}, {"OK", Value("OK")}}),
        text(STANDARD_FILES[8], "<plist><dict><key>unfinished</key>"),
        text(STANDARD_FILES[9],
             R"({"name": "小窝", "level": 3, "items": [{"id": "1001", "type": "chair"}]})"),
        text(STANDARD_FILES[10], R"({"name": )"),
    };
    for (const std::string& file : written) {
        if (file.empty()) {
            return false;
        }
    }
    return true;
}

} // namespace stagetest

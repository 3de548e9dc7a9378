/*
 * Compares a screen capture with a stored picture half its width and height. checkAgainstGolden
 * drives the other steps: it decodes the capture, shrinks it, then either stores the result as the
 * new golden or counts the pixels that differ from the decoded golden. The picture helpers walk
 * the raw bytes four to a pixel, so they depend on RGBA data. countColours stands apart from that
 * path and serves to spot blank pictures.
 */
#include "support/CaptureCheck.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace stagetest {

namespace {
// Decoded pictures always hold RGBA.
constexpr int CHANNELS = 4;
} // namespace

engine::RefPtr<engine::Image> CaptureCheck::decode(const std::string& path) {
    auto picture = engine::adoptRef(new engine::Image());
    return picture->initWithImageFile(path) ? picture : nullptr;
}

// Takes the top-left pixel of each 2 x 2 block without blending, so colours stay exact. Odd sizes
// round down: a width of 5 gives 2 columns, read from columns 0 and 2.
engine::RefPtr<engine::Image> CaptureCheck::halfSize(const engine::Image& picture) {
    const int width = picture.getWidth() / 2;
    const int height = picture.getHeight() / 2;
    const uint8_t* source = picture.getData();
    std::vector<uint8_t> half(static_cast<size_t>(width) * height * CHANNELS);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* from =
                source + (static_cast<size_t>(2 * y) * picture.getWidth() + 2 * x) * CHANNELS;
            std::copy(from, from + CHANNELS, half.data() + (static_cast<size_t>(y) * width + x) * CHANNELS);
        }
    }
    auto shrunk = engine::adoptRef(new engine::Image());
    return shrunk->initWithRawData(half.data(), half.size(), width, height, picture.hasAlpha()) ? shrunk
                                                                                                : nullptr;
}

size_t CaptureCheck::countDifferentPixels(const engine::Image& actual, const engine::Image& expected,
                                          int tolerance) {
    const size_t pixels = static_cast<size_t>(actual.getWidth()) * actual.getHeight();
    if (actual.getWidth() != expected.getWidth() || actual.getHeight() != expected.getHeight()) {
        return pixels;
    }
    size_t different = 0;
    for (size_t i = 0; i < pixels; ++i) {
        for (int c = 0; c < CHANNELS; ++c) {
            const size_t at = i * CHANNELS + c;
            // The bytes widen to int before the subtraction, so it can go negative. With tolerance
            // 2 a difference of 2 passes and 3 counts; the break counts a pixel once however many
            // channels differ.
            if (std::abs(actual.getData()[at] - expected.getData()[at]) > tolerance) {
                ++different;
                break;
            }
        }
    }
    return different;
}

// Alpha is ignored, so clear black and solid black are one colour. The scan ends once the limit is
// reached, so a limit of 2 is enough to tell a plain picture from a varied one.
size_t CaptureCheck::countColours(const engine::Image& picture, size_t limit) {
    const size_t pixels = static_cast<size_t>(picture.getWidth()) * picture.getHeight();
    std::set<uint32_t> colours;
    for (size_t i = 0; i < pixels && colours.size() < limit; ++i) {
        const uint8_t* pixel = picture.getData() + i * CHANNELS;
        colours.insert(static_cast<uint32_t>(pixel[0]) << 16 | static_cast<uint32_t>(pixel[1]) << 8 |
                       pixel[2]);
    }
    return colours.size();
}

std::string CaptureCheck::checkAgainstGolden(const std::string& capture, const std::string& golden,
                                             int tolerance, double share) {
    const engine::RefPtr<engine::Image> captured = decode(capture);
    if (!captured) {
        return "no capture " + capture;
    }
    const engine::RefPtr<engine::Image> half = halfSize(*captured);
    // Only the variable's presence counts, so even an empty value or "0" rewrites the golden and
    // skips the comparison.
    if (std::getenv("STAGE_UPDATE_GOLDEN") != nullptr) {
        return half->saveAs(golden, engine::Image::Format::PNG, true) ? std::string()
                                                                      : "cannot write " + golden;
    }
    const engine::RefPtr<engine::Image> expected = decode(golden);
    if (!expected) {
        return "no golden " + golden + ": regenerate it with STAGE_UPDATE_GOLDEN=1";
    }
    const size_t different = countDifferentPixels(*half, *expected, tolerance);
    const size_t pixels = static_cast<size_t>(half->getWidth()) * half->getHeight();
    // The limit itself still passes: with 1000 pixels and a share of 0.01, 10 may differ and 11
    // fail.
    if (static_cast<double>(different) <= share * static_cast<double>(pixels)) {
        return {};
    }
    std::string why = std::to_string(different);
    why += " of ";
    why += std::to_string(pixels);
    why += " pixels differ from ";
    why += golden;
    return why;
}

} // namespace stagetest

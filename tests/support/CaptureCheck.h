#pragma once

#include <engine/Image.h>
#include <engine/RefPtr.h>

#include <string>

namespace stagetest {

// Looks at screen captures: decodes them, shrinks them for checked-in goldens, compares two pictures
// within a per-pixel tolerance and tells a blank picture from one that shows something.
class CaptureCheck {
public:
    // Null when the file does not decode.
    static engine::RefPtr<engine::Image> decode(const std::string& path);
    // Every other pixel of every other row (RGBA): small enough to check in, fine enough to show a change.
    static engine::RefPtr<engine::Image> halfSize(const engine::Image& picture);
    // The pixels whose colour differs from the other picture's by more than the tolerance in a channel;
    // every pixel when the sizes differ.
    static size_t countDifferentPixels(const engine::Image& actual, const engine::Image& expected,
                                       int tolerance);
    // The colours the picture shows, counted up to the limit.
    static size_t countColours(const engine::Image& picture, size_t limit);
    // Shrinks the capture file and compares it with the golden picture: no more than the share of its
    // pixels may differ by more than the tolerance. With STAGE_UPDATE_GOLDEN set it writes the golden
    // instead. The text says what went wrong, empty when the capture matches.
    static std::string checkAgainstGolden(const std::string& capture, const std::string& golden,
                                          int tolerance, double share);
};

} // namespace stagetest

// libFuzzer target for the picture decoders: every input is a picture file's bytes, decoded as the
// engine decodes downloaded pictures and turned into a texture. Built twice, once for PNG and once for
// JPEG; each build passes the other format's inputs by, so that its corpus stays on its own decoder.
#include "FuzzSupport.h"

#include <engine/Image.h>
#include <engine/RefPtr.h>
#include <engine/Texture2D.h>

#include <cstddef>
#include <cstdint>

namespace {

#if defined(STAGE_FUZZ_PNG)
constexpr engine::Image::Format kFormat = engine::Image::Format::PNG;
#elif defined(STAGE_FUZZ_JPEG)
constexpr engine::Image::Format kFormat = engine::Image::Format::JPEG;
#else
#error "define STAGE_FUZZ_PNG or STAGE_FUZZ_JPEG"
#endif

void checkDecoded(const engine::Image& image) {
    const int width = image.getWidth();
    const int height = image.getHeight();
    if (width <= 0 || height <= 0 || width > engine::Image::MAX_DIMENSION ||
        height > engine::Image::MAX_DIMENSION) {
        stagefuzz::invariantBroken("a decoded picture has a size out of bounds");
    }
    if (image.getDataLen() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4 ||
        image.getFileType() != kFormat) {
        stagefuzz::invariantBroken("a decoded picture's pixels do not match its size or format");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (stagefuzz::quietLogs(), true);
    (void)ready;
    if (engine::Image::detectFormat(data, size) != kFormat) {
        return 0;
    }
    auto image = engine::adoptRef(new engine::Image());
    if (!image->initWithImageData(data, size)) {
        if (!image->isEmpty() || image->getWidth() != 0 || image->getHeight() != 0) {
            stagefuzz::invariantBroken("a refused picture left pixels behind");
        }
        return 0;
    }
    checkDecoded(*image);
    auto texture = engine::adoptRef(new engine::Texture2D());
    if (!texture->initWithImage(image.get())) {
        stagefuzz::invariantBroken("a decoded picture gave no texture");
    }
    // A corner pixel read back goes through the premultiplied surface.
    (void)texture->readPixel(image->getWidth() - 1, image->getHeight() - 1);
    return 0;
}

/*
 * Saves the running scene to a picture file and reports the result through a callback.
 * captureScreen settles the path at once and queues the work with the Director as an after-frame
 * callback. That callback renders the scene, then streams the frame's rows through a pixel
 * conversion into the codec, which picks JPEG or PNG from the path's suffix.
 */
#include <engine/Capture.h>

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/Log.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>

#include "render/ImageCodec.h"
#include "render/PixelConvert.h"

#include <cairo.h>

namespace engine {

namespace {

constexpr const char* kLogNoScene = "captureScreen: no running scene to capture into \"%s\"";
constexpr const char* kLogWriteFailed = "captureScreen: cannot write \"%s\"";

bool captureInto(const std::string& path) {
    Director* director = Director::getInstance();
    Scene* scene = director->getRunningScene();
    if (!scene) {
        log(kLogNoScene, path.c_str());
        return false;
    }
    Renderer* renderer = installRendering();
    renderer->render(scene, director->getFrameSize(), designToFrameTransform());
    Texture2D* frame = renderer->getFrame();
    if (!frame) {
        return false;
    }
    // Straight from the frame a row at a time: no second full-screen copy is made.
    cairo_surface_t* surface = frame->getSurface();
    // Cairo needs a flush before its pixel memory is read directly, or pending drawing could be
    // missed.
    cairo_surface_flush(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    // Rows are located by stride, since Cairo may pad a row beyond width * 4 bytes.
    const size_t stride = static_cast<size_t>(cairo_image_surface_get_stride(surface));
    const int width = frame->getPixelsWide();
    codec::RowSource rows = [&](int y, uint8_t* scratch) {
        pixels::unpremultiplyRow(reinterpret_cast<const uint32_t*>(data + stride * static_cast<size_t>(y)),
                                 scratch, static_cast<size_t>(width));
        return scratch;
    };
    // Alpha is dropped, so a PNG comes out as plain RGB.
    if (!codec::writeRows(path, width, frame->getPixelsHigh(), false, rows)) {
        log(kLogWriteFailed, path.c_str());
        return false;
    }
    return true;
}

} // namespace

void captureScreen(std::function<void(bool ok, const std::string& path)> afterCaptured,
                   const std::string& filename) {
    std::string path = filename;
    if (!path.empty() && !FileUtils::isAbsolutePath(path)) {
        // A relative name lands in the writable folder; an empty one stays empty and is reported
        // as a failure by the callback.
        path = FileUtils::getInstance()->getWritablePath() + path;
    }
    installRendering();
    Director::getInstance()->addAfterFrameCallback([afterCaptured = std::move(afterCaptured), path]() {
        bool ok = !path.empty() && captureInto(path);
        if (afterCaptured) {
            afterCaptured(ok, path);
        }
    });
}

} // namespace engine

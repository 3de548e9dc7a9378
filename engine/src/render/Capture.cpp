#include <engine/Capture.h>

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/Image.h>
#include <engine/Log.h>
#include <engine/RefPtr.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>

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
    RefPtr<Image> image(frame->newImage());
    image->release();
    if (!image->saveToFile(path, true)) {
        log(kLogWriteFailed, path.c_str());
        return false;
    }
    return true;
}

} // namespace

void captureScreen(std::function<void(bool ok, const std::string& path)> afterCaptured, const std::string& filename) {
    std::string path = filename;
    if (!path.empty() && !FileUtils::isAbsolutePath(path)) {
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

/*
 * Keeps one process-wide pointer to the most recently constructed application, stores context
 * attributes apart from any instance, and turns the launch hook's answer into an exit code.
 */
#include <engine/Application.h>
#include <engine/Log.h>

namespace engine {
namespace {

Application* gApplication = nullptr;
GLContextAttrs gContextAttrs;

} // namespace

Application::Application() {
    if (gApplication != nullptr) {
        log("[Application] a second delegate replaces the first");
    }
    gApplication = this;
}

Application::~Application() {
    // An instance that was replaced and dies later must leave its successor's pointer alone.
    if (gApplication == this) {
        gApplication = nullptr;
    }
}

Application* Application::getInstance() {
    return gApplication;
}

int Application::run() {
    initGLContextAttrs();
    mLaunched = applicationDidFinishLaunching();
    return mLaunched ? 0 : 1;
}

void Application::setGLContextAttrs(const GLContextAttrs& attrs) {
    gContextAttrs = attrs;
}

GLContextAttrs Application::getGLContextAttrs() {
    return gContextAttrs;
}

} // namespace engine

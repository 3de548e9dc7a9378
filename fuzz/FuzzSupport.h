#pragma once

// What the fuzz targets share: silent logs, a scratch folder for loaders that read files, and a check
// that stops the run the way a sanitizer does.
#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Node.h>
#include <engine/Scene.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace stagefuzz {

// Logs are dropped: every rejected input logs a line, which would drown the fuzzer's own output.
inline void quietLogs() {
    engine::setLogSink([](const std::string&) {});
}

// A fresh folder for the run (in memory where possible), ending in "/". It is left behind on exit:
// libFuzzer ends a run through exit().
inline const std::string& scratchFolder() {
    static const std::string folder = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/stage-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("stage fuzz: mkdtemp");
            std::abort();
        }
        return pattern + "/";
    }();
    return folder;
}

inline std::string writeScratchFile(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = scratchFolder() + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

inline std::string writeScratchFile(const std::string& name, const std::string& text) {
    return writeScratchFile(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// A running scene on a small frame, made once: nodes built from an input are shown on it for a few
// frames, so that their updates and their drawing run as in the game.
class Stage {
public:
    static constexpr float FRAME_SIDE = 16;
    static constexpr float FRAME_TIME = 1.0f / 30;

    static Stage& get() {
        static Stage stage;
        return stage;
    }

    // Adds the node to the scene, runs and draws the frames, and takes it off again.
    void show(engine::Node* node, int frames) {
        mScene->addChild(node);
        engine::Director* director = engine::Director::getInstance();
        for (int i = 0; i < frames; ++i) {
            director->requestRender();
            director->step(FRAME_TIME);
        }
        mScene->removeChild(node);
    }

private:
    Stage() {
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(FRAME_SIDE, FRAME_SIDE);
        director->setDesignResolutionSize(FRAME_SIDE, FRAME_SIDE, engine::ResolutionPolicy::EXACT_FIT);
        mScene = engine::Scene::create();
        director->runWithScene(mScene);
        director->step(0);
    }

    engine::Scene* mScene = nullptr;
};

// A broken invariant: reported like a crash, with the reason first.
[[noreturn]] inline void invariantBroken(const char* what) {
    std::fprintf(stderr, "stage fuzz: invariant broken: %s\n", what);
    std::abort();
}

} // namespace stagefuzz

// stage-host [--assets DIR]... [SCRIPT]: the desktop host. Starts the core through its application
// delegate, plays a script of host traffic (or the bundled demo session) and prints every text the
// core sends to the host on standard output, one per line; logs go to standard error. Assets are looked
// up in the folders given, then in the demo asset pack of the build.
#include "HostScript.h"

#include "bridge/catalog/StageCore.h"
#include "bridge/channel/StageMessageManager.h"

#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/FileUtils.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {
constexpr const char* PETFIGHT_ASSET_FOLDER = "stage/";
constexpr const char* USAGE = "usage: stage-host [--assets DIR]... [SCRIPT]\n";
constexpr const char* DEMO_SCRIPT = "demo.script";
// The view of a portrait phone, in pixels.
constexpr int FRAME_WIDTH = 1080;
constexpr int FRAME_HEIGHT = 1920;
// 2026-01-01 00:00:00 UTC: scripts play against a fixed clock so their output repeats.
constexpr int64_t START_EPOCH_MILLIS = 1767225600000LL;

// Where the host app would receive the core's texts: standard output, one per line.
class StdoutSender : public StageMessageManager::PlatformMessageHandler {
public:
    bool stageSendMessageToPlatform(const std::string& text) override {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        return true;
    }
};

struct Options {
    std::vector<std::string> assets;
    std::string script;
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--assets" && i + 1 < argc) {
            options.assets.emplace_back(argv[++i]);
        } else if (!argument.empty() && argument[0] != '-' && options.script.empty()) {
            options.script = argument;
        } else {
            return false;
        }
    }
    return true;
}

void shutDown() {
    StageCore::reset();
}
} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    auto* files = engine::FileUtils::getInstance();
    for (const std::string& dir : options.assets) {
        files->addSearchPath(dir);
    }
    files->addSearchPath(STAGE_DEMO_ASSET_DIR);
    // The pet-fight game's built-in folder lies in the pack's "stage/" folder, as every asset of the pack.
    files->addSearchPath(std::string(STAGE_DEMO_ASSET_DIR) + PETFIGHT_ASSET_FOLDER);
    std::string scriptPath = options.script;
    if (scriptPath.empty()) {
        scriptPath = files->fullPathForFilename(DEMO_SCRIPT);
        if (scriptPath.empty()) {
            std::fprintf(stderr, "stage-host: no script given and no %s among the assets\n", DEMO_SCRIPT);
            shutDown();
            return 2;
        }
    }
    std::ifstream script(scriptPath);
    if (!script) {
        std::fprintf(stderr, "stage-host: cannot read %s\n", scriptPath.c_str());
        shutDown();
        return 2;
    }

    engine::ManualClock clock(START_EPOCH_MILLIS);
    engine::ScopedClock scopedClock(clock);
    StdoutSender sender;
    // The host app installs its sender before the engine view starts.
    StageMessageManager::getInstance()->setPlatformMessageHandler(&sender);
    // The desktop window turns with the design, as the phone is turned for a landscape game: captures
    // of a landscape design come out landscape.
    engine::Director::getInstance()->setFrameFollowsDesignOrientation(true);
    // The same start as the shared library's.
    if (!StageCore::start(FRAME_WIDTH, FRAME_HEIGHT)) {
        std::fputs("stage-host: the core did not launch\n", stderr);
        shutDown();
        return 1;
    }
    HostScript player(*StageCore::getDelegate(), clock);
    player.frame();
    const int failures = player.play(script);
    shutDown();
    return failures == 0 ? 0 : 1;
}

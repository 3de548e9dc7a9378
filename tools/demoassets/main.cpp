// stage-demo-assets FOLDER: writes the demo asset pack under FOLDER/stage/ and the list of the files it
// wrote as FOLDER/demo-assets.list. The same files come out on every run.
#include "AssetRegistry.h"
#include "DemoAssetPack.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    std::string root = argv[1];
    if (root.empty() || root.back() != '/') {
        root += '/';
    }
    std::vector<std::string> errors;
    const demoassets::AreaAssets assets = demoassets::allAssets(&errors);
    const std::vector<std::string> written =
        errors.empty() ? demoassets::DemoAssetPack::write(root, assets, errors) : std::vector<std::string>();
    std::string manifest;
    for (const std::string& file : written) {
        manifest += file + "\n";
    }
    const bool listed = errors.empty() && engine::FileUtils::getInstance()->writeStringToFile(
                                              manifest, root + demoassets::DemoAssetPack::MANIFEST);
    engine::Director::destroyInstance();
    engine::FileUtils::destroyInstance();
    for (const std::string& error : errors) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
    }
    if (!listed) {
        std::fprintf(stderr, "%s: the demo asset pack under %s is incomplete\n", argv[0], root.c_str());
        return 1;
    }
    return 0;
}

/*
 * Gives each test two temporary folders to fill, one of them set as the default resource root, and
 * destroys the shared file utilities and the figure resource manager before and after use, so
 * nothing cached under one root reaches the next test.
 */
#include "ActorsAssetRoot.h"

#include "actors/FigureItem.h"
#include "actors/FigureResourceManager.h"

#include <engine/FileUtils.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace actorstest {

namespace {

void writeUnder(const std::string& root, const std::string& relative, const std::string& contents) {
    const std::filesystem::path path = std::filesystem::path(root) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << contents;
    // A failed open ends up here too, because it leaves the stream in a failed state.
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void resetShared() {
    engine::FileUtils::destroyInstance();
    FigureResourceManager::destroyInstance();
}

} // namespace

ActorsAssetRoot::ActorsAssetRoot() {
    resetShared();
    // Has to follow the reset, which discards the instance that holds the root path.
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(mAssets.path());
}

ActorsAssetRoot::~ActorsAssetRoot() {
    resetShared();
}

void ActorsAssetRoot::writeAsset(const std::string& relative, const std::string& contents) const {
    writeUnder(mAssets.path(), relative, contents);
}

void ActorsAssetRoot::writeDownload(const std::string& relative, const std::string& contents) const {
    writeUnder(mDownloads.path(), relative, contents);
}

} // namespace actorstest

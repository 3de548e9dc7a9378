#include "actors/FigureResourceManager.h"

#include "common/AssetPath.h"

#include <engine/FileUtils.h>

#include <memory>

namespace {

std::unique_ptr<FigureResourceManager>& instanceSlot() {
    static std::unique_ptr<FigureResourceManager> instance;
    return instance;
}

} // namespace

FigureResourceManager* FigureResourceManager::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new FigureResourceManager());
    }
    return slot.get();
}

void FigureResourceManager::destroyInstance() {
    instanceSlot().reset();
}

FigureResourceManager::FigureResourceManager() : mResourceDir(std::string(ASSET_PREFIX) + FIGURE_FOLDER) {}

std::string FigureResourceManager::constructPath(const std::string& rel) const {
    // An absolute name (a folder built on the downloaded directory) is tested unchanged; either kind is
    // refused when a segment climbs out with "..".
    const bool safe = engine::FileUtils::isAbsolutePath(rel) ? AssetPath::checkFolder(rel)
                                                             : AssetPath::checkRelativePath(rel);
    if (!safe) {
        return "";
    }
    const std::string candidates[] = {
        rel,
        rel + VARIANT_SUFFIX,
        std::string(ASSET_PREFIX) + FIGURE_FOLDER + rel,
        mResourceDir + rel,
        mResourceDir + rel + VARIANT_SUFFIX,
    };
    auto* files = engine::FileUtils::getInstance();
    for (const std::string& candidate : candidates) {
        // Maps resolve item folders ("house/" + id + "/" + type + "/") too; those count when the folder
        // exists.
        const bool isFolder = candidate.back() == '/';
        if (isFolder ? files->isDirectoryExist(candidate) : files->isFileExist(candidate)) {
            return candidate;
        }
    }
    return "";
}

bool FigureResourceManager::setFigureResourceDir(const std::string& directory) {
    if (!AssetPath::checkFolder(directory)) {
        return false;
    }
    mResourceDir = directory;
    return true;
}

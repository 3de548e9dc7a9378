/*
 * Writes the entries in order into a new zip with minizip and returns the bytes of the finished
 * file, or an empty string when the file cannot be created.
 */
#include "petfight/data/ZipFixture.h"

#include <engine/FileUtils.h>

#include <minizip/zip.h>

#include <algorithm>

namespace stagetest {

std::string zipBytes(const std::string& path, const ZipEntries& entries, const std::vector<size_t>& stored) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (zip == nullptr) {
        return {};
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& [name, content] = entries[i];
        const bool kept = std::find(stored.begin(), stored.end(), i) != stored.end();
        zip_fileinfo info{};
        zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                              kept ? 0 : Z_DEFLATED, kept ? 0 : Z_DEFAULT_COMPRESSION, 0);
        zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(zip);
    }
    // Closing writes the zip's central directory, so it must come before the file is read back.
    zipClose(zip, nullptr);
    return engine::FileUtils::getInstance()->getStringFromFile(path);
}

} // namespace stagetest

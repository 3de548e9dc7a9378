#include "petfight/data/ZipUnpacker.h"

#include <engine/Log.h>

#include <minizip/unzip.h>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace game {
namespace {

constexpr size_t MAX_NAME = 1024;
constexpr size_t CHUNK = 64 * 1024;

// Closes the archive on scope exit.
struct Archive {
    explicit Archive(const std::string& path) : handle(unzOpen64(path.c_str())) {}
    ~Archive() {
        if (handle != nullptr) {
            unzClose(handle);
        }
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    unzFile handle;
};

bool currentName(unzFile archive, std::string& name, unz_file_info64& info) {
    char buffer[MAX_NAME + 1] = {};
    if (unzGetCurrentFileInfo64(archive, &info, buffer, MAX_NAME, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename > MAX_NAME) {
        return false;
    }
    name.assign(buffer, info.size_filename);
    return true;
}

bool refuse(const std::string& zipPath, const char* reason) {
    engine::log(ZipUnpacker::LOG_REFUSED, zipPath.c_str(), reason);
    return false;
}

bool extractCurrent(unzFile archive, const std::string& target, long long& total, long long maxTotalBytes) {
    if (unzOpenCurrentFile(archive) != UNZ_OK) {
        return false;
    }
    const std::string temp = target + ".temp";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    bool ok = file != nullptr;
    std::vector<char> chunk(CHUNK);
    while (ok) {
        const int read = unzReadCurrentFile(archive, chunk.data(), static_cast<unsigned>(chunk.size()));
        if (read < 0) {
            ok = false;
            break;
        }
        if (read == 0) {
            break;
        }
        total += read;
        ok = total <= maxTotalBytes && std::fwrite(chunk.data(), 1, static_cast<size_t>(read), file) ==
                                           static_cast<size_t>(read);
    }
    if (unzCloseCurrentFile(archive) != UNZ_OK) {
        ok = false;
    }
    if (file != nullptr && std::fclose(file) != 0) {
        ok = false;
    }
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
    }
    if (!ok) {
        std::remove(temp.c_str());
    }
    return ok;
}

// Moves every file below from to the same place below to. The list is taken before the first move, so
// the walk never sees a folder it is changing.
bool moveFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::vector<std::filesystem::directory_entry> entries;
    for (std::filesystem::recursive_directory_iterator it(from, error), end; !error && it != end;
         it.increment(error)) {
        entries.push_back(*it);
    }
    for (const auto& entry : entries) {
        if (error) {
            break;
        }
        const std::filesystem::path target = to / std::filesystem::relative(entry.path(), from, error);
        if (error) {
            break;
        }
        if (entry.is_directory(error)) {
            std::filesystem::create_directories(target, error);
        } else if (!error) {
            std::filesystem::rename(entry.path(), target, error);
        }
    }
    return !error;
}

} // namespace

bool ZipUnpacker::isSafeEntryName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find(':') != std::string::npos || name.find('\0') != std::string::npos) {
        return false;
    }
    size_t start = 0;
    while (start < name.size()) {
        const size_t end = name.find('/', start);
        const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        if (end == std::string::npos || end + 1 == name.size()) {
            break;
        }
        start = end + 1;
    }
    return true;
}

bool ZipUnpacker::unpack(const std::string& zipPath, const std::string& folder, long long maxTotalBytes) {
    Archive archive(zipPath);
    if (archive.handle == nullptr) {
        return refuse(zipPath, "not a zip file");
    }
    // First pass: names and declared sizes, before anything is written.
    long long declared = 0;
    std::string name;
    unz_file_info64 info{};
    for (int rc = unzGoToFirstFile(archive.handle); rc == UNZ_OK; rc = unzGoToNextFile(archive.handle)) {
        if (!currentName(archive.handle, name, info) || !isSafeEntryName(name)) {
            return refuse(zipPath, "unsafe entry name");
        }
        declared += static_cast<long long>(info.uncompressed_size);
        if (declared > maxTotalBytes) {
            return refuse(zipPath, "too large");
        }
    }
    long long total = 0;
    std::error_code error;
    for (int rc = unzGoToFirstFile(archive.handle); rc == UNZ_OK; rc = unzGoToNextFile(archive.handle)) {
        if (!currentName(archive.handle, name, info)) {
            return refuse(zipPath, "unreadable entry");
        }
        const std::filesystem::path target = std::filesystem::path(folder) / name;
        if (name.back() == '/') {
            std::filesystem::create_directories(target, error);
            continue;
        }
        std::filesystem::create_directories(target.parent_path(), error);
        if (!extractCurrent(archive.handle, target.string(), total, maxTotalBytes)) {
            return refuse(zipPath, "cannot unpack an entry");
        }
    }
    return true;
}

bool ZipUnpacker::unpackWhole(const std::string& zipPath, const std::string& folder,
                              const std::string& stagingFolder, long long maxTotalBytes) {
    std::error_code error;
    std::filesystem::remove_all(stagingFolder, error);
    std::filesystem::create_directories(stagingFolder, error);
    bool ok = !error && unpack(zipPath, stagingFolder, maxTotalBytes);
    // A move that fails part-way (a full disk, a folder where the package has a file) is reported as a
    // failed package; the files moved before it stay.
    if (ok && !moveFiles(stagingFolder, folder)) {
        ok = refuse(zipPath, "cannot move into the resources");
    }
    std::filesystem::remove_all(stagingFolder, error);
    return ok;
}

} // namespace game

#include "petfight/data/ZipUnpacker.h"

#include "petfight/data/ArchiveFile.h"

#include <engine/Log.h>

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace game {
namespace {

constexpr size_t MAX_NAME = 1024;
// Entry data are read from the archive, and unpacked bytes written, in blocks of this size.
constexpr size_t BLOCK = 256 * 1024;
// The compression method of an entry kept as it is; the only other one read is Z_DEFLATED.
constexpr int STORED = 0;

// The read and write blocks of one unpacking, allocated once and never cleared: every byte used is
// written first.
struct Blocks {
    // Where the out block starts past the in block's end. Copies from one block to the other (zlib's for
    // stored runs) are several times slower when both sit at the same offset within a memory page.
    static constexpr size_t SKEW = 2 * 1024;

    std::unique_ptr<unsigned char[]> memory{new unsigned char[2 * BLOCK + SKEW]};
    unsigned char* in = memory.get();
    unsigned char* out = memory.get() + BLOCK + SKEW;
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

// Writes one entry's unpacked bytes to a file, up to the size the directory declares, checking them
// against its CRC and counting them into the total.
class EntryOutput {
public:
    EntryOutput(std::FILE* file, const unz_file_info64& info, long long& total, long long maxTotalBytes)
        : mFile(file), mInfo(info), mTotal(total), mMaxTotalBytes(maxTotalBytes), mCrc(crc32(0, nullptr, 0)) {
    }

    // How many bytes are still to come, at most one block.
    size_t wanted() const {
        return static_cast<size_t>(std::min<ZPOS64_T>(mInfo.uncompressed_size - mWritten, BLOCK));
    }
    bool write(const unsigned char* bytes, size_t count) {
        mWritten += count;
        mTotal += static_cast<long long>(count);
        if (mTotal > mMaxTotalBytes) {
            return false;
        }
        mCrc = crc32(mCrc, bytes, static_cast<uInt>(count));
        return std::fwrite(bytes, 1, count, mFile) == count;
    }
    bool isComplete() const { return mWritten == mInfo.uncompressed_size && mCrc == mInfo.crc; }

private:
    std::FILE* mFile;
    const unz_file_info64& mInfo;
    long long& mTotal;
    long long mMaxTotalBytes;
    uLong mCrc;
    ZPOS64_T mWritten = 0;
};

// Reads the entry's stored or deflated bytes from offset on and writes them unpacked, stopping at the
// declared size as the archive's own reader does.
bool unpackData(const ArchiveFile& archive, ZPOS64_T offset, int method, const unz_file_info64& info,
                Blocks& blocks, EntryOutput& output) {
    ZPOS64_T left = info.compressed_size;
    auto readBlock = [&](size_t count) {
        const bool read = archive.readAt(offset, blocks.in, count);
        offset += count;
        left -= count;
        return read;
    };
    if (method == STORED) {
        while (output.wanted() > 0 && left > 0) {
            const size_t count = static_cast<size_t>(std::min<ZPOS64_T>(left, output.wanted()));
            if (!readBlock(count) || !output.write(blocks.in, count)) {
                return false;
            }
        }
        return output.isComplete();
    }
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        return false;
    }
    bool ok = true;
    while (ok && output.wanted() > 0) {
        if (stream.avail_in == 0 && left > 0) {
            const size_t count = static_cast<size_t>(std::min<ZPOS64_T>(left, BLOCK));
            ok = readBlock(count);
            stream.next_in = blocks.in;
            stream.avail_in = static_cast<uInt>(count);
        }
        const size_t wanted = output.wanted();
        stream.next_out = blocks.out;
        stream.avail_out = static_cast<uInt>(wanted);
        // With the whole entry at hand, zlib inflates in one step without keeping a window; otherwise it
        // falls back to going on as usual.
        const bool wholeEntry = left == 0 && wanted == info.uncompressed_size;
        const int rc = ok ? inflate(&stream, wholeEntry ? Z_FINISH : Z_NO_FLUSH) : Z_DATA_ERROR;
        // A one-step call that could not finish still made progress, and is then carried on.
        const size_t produced = wanted - stream.avail_out;
        ok = (rc == Z_OK || rc == Z_STREAM_END || (rc == Z_BUF_ERROR && produced > 0)) &&
             output.write(blocks.out, produced);
        if (rc == Z_STREAM_END) {
            break;
        }
    }
    inflateEnd(&stream);
    return ok && output.isComplete();
}

// An entry as the first pass finds it: its name and directory record, and for a file where its data
// start, from its own header. A file whose header cannot be read, or whose data are compressed another
// way, is refused when the second pass reaches it.
struct Entry {
    std::string name;
    unz_file_info64 info{};
    bool located = false;
    int method = STORED;
    ZPOS64_T dataOffset = 0;
};

// Opened raw, minizip checks the current entry's local header and finds where its data start.
void locateCurrent(unzFile archive, Entry& entry) {
    int level = 0;
    if (unzOpenCurrentFile2(archive, &entry.method, &level, 1) != UNZ_OK) {
        return;
    }
    entry.dataOffset = unzGetCurrentFileZStreamPos64(archive);
    entry.located =
        unzCloseCurrentFile(archive) == UNZ_OK && (entry.method == STORED || entry.method == Z_DEFLATED);
}

bool extractEntry(const ArchiveFile& archive, const Entry& entry, const std::string& target, Blocks& blocks,
                  long long& total, long long maxTotalBytes) {
    if (!entry.located) {
        return false;
    }
    const std::string temp = target + ".temp";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    bool ok = file != nullptr;
    if (ok) {
        // Whole blocks go straight to the file.
        std::setvbuf(file, nullptr, _IONBF, 0);
        EntryOutput output(file, entry.info, total, maxTotalBytes);
        ok = unpackData(archive, entry.dataOffset, entry.method, entry.info, blocks, output);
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
        // Every path walked starts with from, so the relative part is found by the names alone.
        const std::filesystem::path target = to / entry.path().lexically_relative(from);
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
        const std::string part =
            name.substr(start, end == std::string::npos ? std::string::npos : end - start);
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
    ArchiveFile archive(zipPath);
    if (archive.handle() == nullptr) {
        return refuse(zipPath, "not a zip file");
    }
    // First pass: names and declared sizes, before anything is written; what it finds serves the second.
    std::vector<Entry> entries;
    long long declared = 0;
    for (int rc = unzGoToFirstFile(archive.handle()); rc == UNZ_OK; rc = unzGoToNextFile(archive.handle())) {
        Entry& entry = entries.emplace_back();
        if (!currentName(archive.handle(), entry.name, entry.info) || !isSafeEntryName(entry.name)) {
            return refuse(zipPath, "unsafe entry name");
        }
        declared += static_cast<long long>(entry.info.uncompressed_size);
        if (declared > maxTotalBytes) {
            return refuse(zipPath, "too large");
        }
        if (entry.name.back() != '/') {
            locateCurrent(archive.handle(), entry);
        }
    }
    long long total = 0;
    std::error_code error;
    Blocks blocks;
    for (const Entry& entry : entries) {
        const std::filesystem::path target = std::filesystem::path(folder) / entry.name;
        if (entry.name.back() == '/') {
            std::filesystem::create_directories(target, error);
            continue;
        }
        std::filesystem::create_directories(target.parent_path(), error);
        if (!extractEntry(archive, entry, target.string(), blocks, total, maxTotalBytes)) {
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

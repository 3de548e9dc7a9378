// Unpacking: ZipUnpacker::unpackWhole of a resource package against the floor for the same work: the
// archive read into memory in one go, its directory parsed in place, each entry inflated by zlib straight
// from it and checked against its CRC, and the same file writes (a staging folder, temporary names
// renamed, then every file moved in).
#include "MemoryDir.h"
#include "petfight/data/ZipUnpacker.h"

#include <benchmark/benchmark.h>
#include <minizip/zip.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr long long MAX_BYTES = 256LL * 1024 * 1024;
constexpr size_t OUT_CHUNK = 256 * 1024;
constexpr int FOLDERS = 4;
constexpr int FILES_PER_FOLDER = 15;

// Deterministic bytes: plist-like text that deflate shrinks a few times, and noise it cannot shrink
// (as pictures are).
std::string textContent(int seed, size_t size) {
    std::string text;
    uint32_t state = static_cast<uint32_t>(seed) * 2654435761u + 1;
    while (text.size() < size) {
        state = state * 1664525u + 1013904223u;
        text += "<key>frame_" + std::to_string(state % 977) + "</key><string>{{" +
                std::to_string(state % 512) + "," + std::to_string((state >> 9) % 512) +
                "},{64,64}}</string>\n";
    }
    text.resize(size);
    return text;
}

std::string noiseContent(int seed, size_t size) {
    std::string bytes(size, '\0');
    uint32_t state = static_cast<uint32_t>(seed) * 747796405u + 2891336453u;
    for (char& c : bytes) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

// About 5 MB unpacked in 60 files under four folders, every fifth file stored rather than deflated.
void writePackage(const std::string& path) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    int index = 0;
    for (int folder = 0; folder < FOLDERS; ++folder) {
        const std::string prefix = "GUI/part" + std::to_string(folder) + "/";
        zip_fileinfo info{};
        zipOpenNewFileInZip64(zip, prefix.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0);
        zipCloseFileInZip(zip);
        for (int file = 0; file < FILES_PER_FOLDER; ++file, ++index) {
            const bool picture = index % 2 == 0;
            const size_t size = 8 * 1024 + static_cast<size_t>(index % 7) * 24 * 1024;
            const std::string content = picture ? noiseContent(index, size) : textContent(index, size);
            const std::string name = prefix + "file" + std::to_string(file) + (picture ? ".png" : ".plist");
            const bool stored = index % 5 == 0;
            zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                  stored ? 0 : Z_DEFLATED, stored ? 0 : Z_DEFAULT_COMPRESSION, 0);
            zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
            zipCloseFileInZip(zip);
        }
    }
    zipClose(zip, nullptr);
}

// One entry as the archive's central directory describes it, with where its data start.
struct Entry {
    std::string name;
    int method = 0;
    uint64_t offset = 0;
    uint64_t compressedSize = 0;
    uint32_t crc = 0;
};

uint32_t littleEndian(const unsigned char* at, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = value << 8 | at[i];
    }
    return value;
}

// The archive read into memory in one go, without clearing the buffer first.
struct ArchiveBytes {
    std::unique_ptr<unsigned char[]> data;
    size_t size = 0;
};

ArchiveBytes readArchive(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::fseek(file, 0, SEEK_END);
    ArchiveBytes archive{nullptr, static_cast<size_t>(std::ftell(file))};
    archive.data.reset(new unsigned char[archive.size]);
    std::fseek(file, 0, SEEK_SET);
    benchmark::DoNotOptimize(std::fread(archive.data.get(), 1, archive.size, file));
    std::fclose(file);
    return archive;
}

// The central directory read straight from memory (the package has no comment and no 64-bit fields).
std::vector<Entry> listEntries(const ArchiveBytes& archive) {
    constexpr size_t END_RECORD = 22;
    constexpr size_t CENTRAL_HEADER = 46;
    constexpr size_t LOCAL_HEADER = 30;
    const unsigned char* end = archive.data.get() + archive.size - END_RECORD;
    std::vector<Entry> entries(littleEndian(end + 10, 2));
    const unsigned char* at = archive.data.get() + littleEndian(end + 16, 4);
    for (Entry& entry : entries) {
        const uint32_t nameLength = littleEndian(at + 28, 2);
        entry.name.assign(reinterpret_cast<const char*>(at + CENTRAL_HEADER), nameLength);
        entry.method = static_cast<int>(littleEndian(at + 10, 2));
        entry.crc = littleEndian(at + 16, 4);
        entry.compressedSize = littleEndian(at + 20, 4);
        const unsigned char* local = archive.data.get() + littleEndian(at + 42, 4);
        entry.offset = static_cast<uint64_t>(local - archive.data.get()) + LOCAL_HEADER +
                       littleEndian(local + 26, 2) + littleEndian(local + 28, 2);
        at += CENTRAL_HEADER + nameLength + littleEndian(at + 30, 2) + littleEndian(at + 32, 2);
    }
    return entries;
}

// Inflates (or copies) one entry into the file; false when its bytes do not match its CRC.
bool writeEntry(const ArchiveBytes& archive, const Entry& entry, unsigned char* out, std::FILE* file) {
    const unsigned char* data = archive.data.get() + entry.offset;
    uLong crc = crc32(0, nullptr, 0);
    if (entry.method == 0) {
        crc = crc32(crc, data, static_cast<uInt>(entry.compressedSize));
        std::fwrite(data, 1, entry.compressedSize, file);
        return crc == entry.crc;
    }
    z_stream stream{};
    inflateInit2(&stream, -MAX_WBITS);
    stream.next_in = const_cast<unsigned char*>(data);
    stream.avail_in = static_cast<uInt>(entry.compressedSize);
    int rc = Z_OK;
    while (rc == Z_OK || (rc == Z_BUF_ERROR && stream.avail_out == 0)) {
        stream.next_out = out;
        stream.avail_out = static_cast<uInt>(OUT_CHUNK);
        // The whole entry is at hand: one step, without a window, while the output fits.
        rc = inflate(&stream, Z_FINISH);
        const size_t produced = OUT_CHUNK - stream.avail_out;
        crc = crc32(crc, out, static_cast<uInt>(produced));
        std::fwrite(out, 1, produced, file);
    }
    inflateEnd(&stream);
    return rc == Z_STREAM_END && crc == entry.crc;
}

bool rawUnpackWhole(const std::string& zipPath, const fs::path& folder, const fs::path& staging) {
    bool ok = true;
    std::error_code error;
    fs::remove_all(staging, error);
    fs::create_directories(staging, error);
    const ArchiveBytes archive = readArchive(zipPath);
    const std::vector<Entry> entries = listEntries(archive);
    const std::unique_ptr<unsigned char[]> out(new unsigned char[OUT_CHUNK]);
    for (const Entry& entry : entries) {
        const fs::path target = staging / entry.name;
        if (entry.name.back() == '/') {
            fs::create_directories(target, error);
            continue;
        }
        fs::create_directories(target.parent_path(), error);
        const std::string temp = target.string() + ".temp";
        std::FILE* file = std::fopen(temp.c_str(), "wb");
        // Unbuffered, as whole blocks are written.
        std::setvbuf(file, nullptr, _IONBF, 0);
        ok = writeEntry(archive, entry, out.get(), file) && ok;
        std::fclose(file);
        std::rename(temp.c_str(), target.c_str());
    }
    for (const Entry& entry : entries) {
        const fs::path target = folder / entry.name;
        if (entry.name.back() == '/') {
            fs::create_directories(target, error);
        } else {
            fs::create_directories(target.parent_path(), error);
            fs::rename(staging / entry.name, target, error);
        }
    }
    fs::remove_all(staging, error);
    return ok;
}

void UnpackPackage(benchmark::State& state) {
    const stagetest::TempDir dir = benchfiles::memoryDir();
    const std::string zip = dir.file("package.zip");
    writePackage(zip);
    fs::create_directories(dir.file("res"));
    for (auto _ : state) {
        if (!game::ZipUnpacker::unpackWhole(zip, dir.file("res/"), dir.file("staging/"), MAX_BYTES)) {
            state.SkipWithError("the package did not unpack");
        }
    }
}

void RawInflatePackage(benchmark::State& state) {
    const stagetest::TempDir dir = benchfiles::memoryDir();
    const std::string zip = dir.file("package.zip");
    writePackage(zip);
    fs::create_directories(dir.file("res"));
    for (auto _ : state) {
        if (!rawUnpackWhole(zip, dir.file("res"), dir.file("staging"))) {
            state.SkipWithError("the package did not unpack");
        }
    }
}

} // namespace

BENCHMARK(UnpackPackage)->Unit(benchmark::kMillisecond);
BENCHMARK(RawInflatePackage)->Unit(benchmark::kMillisecond);

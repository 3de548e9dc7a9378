#pragma once

#include <minizip/unzip.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace game {

// A zip archive opened for reading by ZipUnpacker. Minizip's many small reads and seeks cost no system
// call each: the end of the file, where the directory lies, is read once at opening, and the entry
// headers elsewhere through one small window. Entry data are read from the file directly, in blocks of
// any size.
class ArchiveFile {
public:
    explicit ArchiveFile(const std::string& path);
    ~ArchiveFile();
    ArchiveFile(const ArchiveFile&) = delete;
    ArchiveFile& operator=(const ArchiveFile&) = delete;

    // The minizip handle; null when the file cannot be read or holds no zip directory.
    unzFile handle() const { return mHandle; }
    // Reads count bytes from offset on; false when the file ends before them or cannot be read.
    bool readAt(uint64_t offset, unsigned char* to, size_t count) const;

private:
    // Enough for the directory of a few hundred entries.
    static constexpr size_t TAIL = 64 * 1024;
    // Enough for an entry's header with its name and extra field.
    static constexpr size_t WINDOW = 4 * 1024;

    // Minizip's file operations, on this object as the opaque pointer and the one stream.
    static voidpf openStream(voidpf opaque, const void* path, int mode);
    static uLong readStream(voidpf opaque, voidpf stream, void* to, uLong count);
    static uLong writeStream(voidpf opaque, voidpf stream, const void* from, uLong count);
    static ZPOS64_T tellStream(voidpf opaque, voidpf stream);
    static long seekStream(voidpf opaque, voidpf stream, ZPOS64_T offset, int origin);
    static int closeStream(voidpf opaque, voidpf stream);
    static int streamError(voidpf opaque, voidpf stream);
    size_t read(unsigned char* to, size_t count);

    int mFile = -1;
    uint64_t mSize = 0;
    uint64_t mPosition = 0;
    bool mFailed = false;
    // The file's last bytes, from mTailStart to the end.
    std::unique_ptr<unsigned char[]> mTail;
    uint64_t mTailStart = 0;
    std::unique_ptr<unsigned char[]> mWindow{new unsigned char[WINDOW]};
    uint64_t mWindowStart = 0;
    size_t mWindowLength = 0;
    unzFile mHandle = nullptr;
};

} // namespace game

/*
 * Serves minizip from memory where it can: a copy of the file's tail, then a small sliding window
 * for everything before it. The constructor opens the descriptor, loads the tail and hands minizip
 * a table of callbacks that all work on this object. Those callbacks share one position,
 * mPosition, while readAt takes its own offset and leaves that position alone.
 */
#include "petfight/data/ArchiveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace game {

ArchiveFile::ArchiveFile(const std::string& path) {
    mFile = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    // An early return leaves mHandle null, and the destructor still closes a descriptor that was
    // opened.
    if (mFile < 0 || ::fstat(mFile, &status) != 0 || !S_ISREG(status.st_mode)) {
        return;
    }
    mSize = static_cast<uint64_t>(status.st_size);
    // A file of 100000 bytes gives a tail of 65536 starting at 34464; one shorter than TAIL is
    // held whole, from 0.
    const size_t tailLength = static_cast<size_t>(std::min<uint64_t>(mSize, TAIL));
    mTailStart = mSize - tailLength;
    mTail.reset(new unsigned char[tailLength]);
    if (!readAt(mTailStart, mTail.get(), tailLength)) {
        return;
    }
    zlib_filefunc64_def functions{openStream, readStream,  writeStream, tellStream,
                                  seekStream, closeStream, streamError, this};
    // Minizip seeks and reads through the callbacks during this call, so the size and the tail
    // must be in place before it.
    mHandle = unzOpen2_64(path.c_str(), &functions);
}

ArchiveFile::~ArchiveFile() {
    if (mHandle != nullptr) {
        // This must come while the object is intact, as minizip calls back into it; closeStream
        // leaves the descriptor for the code below.
        unzClose(mHandle);
    }
    if (mFile >= 0) {
        ::close(mFile);
    }
}

bool ArchiveFile::readAt(uint64_t offset, unsigned char* to, size_t count) const {
    // Comparing with the bytes left, rather than adding offset and count, cannot overflow.
    if (offset > mSize || count > mSize - offset) {
        return false;
    }
    while (count > 0) {
        // pread may deliver fewer bytes than asked, hence the loop. A call interrupted by a signal
        // is repeated; 0 means the file now ends earlier than its size at opening.
        const ssize_t read = ::pread(mFile, to, count, static_cast<off_t>(offset));
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read <= 0) {
            return false;
        }
        to += read;
        offset += static_cast<uint64_t>(read);
        count -= static_cast<size_t>(read);
    }
    return true;
}

size_t ArchiveFile::read(unsigned char* to, size_t count) {
    // Most reads are a few bytes of the directory.
    if (mPosition >= mTailStart && count <= mSize - mPosition) {
        const unsigned char* from = mTail.get() + (mPosition - mTailStart);
        if (count == 1) {
            *to = *from;
        } else {
            std::memcpy(to, from, count);
        }
        mPosition += count;
        return count;
    }
    size_t done = 0;
    // One request may cross from the window into the tail, so each pass copies what its source
    // holds. At the end of the file the count returned is short.
    while (done < count && mPosition < mSize) {
        const unsigned char* from = nullptr;
        uint64_t available = 0;
        if (mPosition >= mTailStart) {
            from = mTail.get() + (mPosition - mTailStart);
            available = mSize - mPosition;
        } else {
            if (mPosition < mWindowStart || mPosition >= mWindowStart + mWindowLength) {
                // The window stops where the tail begins: with the tail at 34464, a miss at 33000
                // loads 1464 bytes, not 4096.
                const size_t length = static_cast<size_t>(std::min<uint64_t>(WINDOW, mTailStart - mPosition));
                if (!readAt(mPosition, mWindow.get(), length)) {
                    mFailed = true;
                    break;
                }
                mWindowStart = mPosition;
                mWindowLength = length;
            }
            from = mWindow.get() + (mPosition - mWindowStart);
            available = mWindowStart + mWindowLength - mPosition;
        }
        const size_t length = static_cast<size_t>(std::min<uint64_t>(count - done, available));
        std::memcpy(to + done, from, length);
        done += length;
        mPosition += length;
    }
    return done;
}

voidpf ArchiveFile::openStream(voidpf opaque, const void* path, int mode) {
    // The object itself serves as the stream, so the path is not needed again; a mode that
    // includes writing is refused.
    return (mode & ZLIB_FILEFUNC_MODE_WRITE) != 0 ? nullptr : opaque;
}

uLong ArchiveFile::readStream(voidpf opaque, voidpf stream, void* to, uLong count) {
    return static_cast<ArchiveFile*>(opaque)->read(static_cast<unsigned char*>(to), count);
}

uLong ArchiveFile::writeStream(voidpf opaque, voidpf stream, const void* from, uLong count) {
    return 0;
}

ZPOS64_T ArchiveFile::tellStream(voidpf opaque, voidpf stream) {
    return static_cast<ArchiveFile*>(opaque)->mPosition;
}

long ArchiveFile::seekStream(voidpf opaque, voidpf stream, ZPOS64_T offset, int origin) {
    auto* archive = static_cast<ArchiveFile*>(opaque);
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET:
        archive->mPosition = offset;
        return 0;
    case ZLIB_FILEFUNC_SEEK_CUR:
        archive->mPosition += offset;
        return 0;
    case ZLIB_FILEFUNC_SEEK_END:
        archive->mPosition = archive->mSize + offset;
        return 0;
    default:
        return -1;
    }
}

int ArchiveFile::closeStream(voidpf opaque, voidpf stream) {
    return 0;
}

int ArchiveFile::streamError(voidpf opaque, voidpf stream) {
    return static_cast<ArchiveFile*>(opaque)->mFailed ? 1 : 0;
}

} // namespace game

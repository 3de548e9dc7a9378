#pragma once

// A fresh temporary folder for benchmarks that write files: in memory where the machine has a memory file
// system, since the disk's own stalls would swamp what is measured (they are the same on either side).
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>

namespace benchfiles {

inline constexpr const char* MEMORY_FOLDER = "/dev/shm";

inline stagetest::TempDir memoryDir() {
    std::error_code error;
    if (std::filesystem::is_directory(MEMORY_FOLDER, error)) {
        setenv("TMPDIR", MEMORY_FOLDER, 1);
    }
    return stagetest::TempDir();
}

} // namespace benchfiles

/*
 * Makes a uniquely named folder and later deletes its tree, ignoring removal errors so that the
 * destructor does not throw.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace stagetest {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "stage-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, leaving the real name in pattern.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    mPath = pattern + "/";
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

} // namespace stagetest

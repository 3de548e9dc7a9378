#pragma once

#include <string>

namespace stagetest {

// A fresh folder under the system temporary folder, removed with everything in it on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder's path, ending in "/".
    const std::string& path() const { return mPath; }
    std::string file(const std::string& name) const { return mPath + name; }

private:
    std::string mPath;
};

} // namespace stagetest

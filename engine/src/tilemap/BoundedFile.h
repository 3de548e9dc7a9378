#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Reads a whole asset found through the search paths. False with a reason in error when it is missing,
// empty, unreadable or larger than maxSize bytes; fullPath receives the resolved path.
bool readBoundedFile(const std::string& name, int64_t maxSize, std::string& text, std::string& fullPath,
                     std::string& error);

} // namespace engine

#pragma once

#include <string>
#include <utility>
#include <vector>

namespace stagetest {

// Entries of a zip: name and content; a name ending with "/" is a folder.
using ZipEntries = std::vector<std::pair<std::string, std::string>>;

// The bytes of a zip file holding the entries, written with minizip at path. The entries at the stored
// indexes are kept uncompressed, so their bytes can be found in the file.
std::string zipBytes(const std::string& path, const ZipEntries& entries,
                     const std::vector<size_t>& stored = {});

} // namespace stagetest

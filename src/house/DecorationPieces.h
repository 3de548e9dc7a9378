#pragma once

#include <string>
#include <vector>

// The pictures of a decoration made of numbered pieces, as the wallpaper and the roof's handrail are: the
// folder's "config.json" names piece k (1 .. count) under the key "k", and the piece's picture is folder +
// name, or folder + name + ".tivoro". A name that is no single file name counts as missing.
class DecorationPieces {
public:
    // The picture of each piece by index 0 .. count - 1, "" for a missing one; empty when the folder has no
    // readable config.
    static std::vector<std::string> find(const std::string& folder, int count);
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::tmx {

// Decoders for a layer's <data> text. Each returns false with a reason in error; a decoded gid list
// must hold exactly `expected` entries.
bool decodeBase64(const std::string& text, std::vector<uint8_t>& out, std::string& error);
// Inflates a zlib or gzip stream into exactly `expected` bytes; a longer or shorter stream fails.
bool inflateExact(const std::vector<uint8_t>& in, bool gzip, size_t expected, std::vector<uint8_t>& out,
                  std::string& error);
bool gidsFromBytes(const std::vector<uint8_t>& bytes, size_t expected, std::vector<uint32_t>& gids,
                   std::string& error);
bool gidsFromCsv(const std::string& text, size_t expected, std::vector<uint32_t>& gids, std::string& error);
// The whole <data> payload by its encoding ("csv", "base64", "" for XML children handled by the caller)
// and compression ("", "zlib", "gzip").
bool decodeLayerData(const std::string& text, const std::string& encoding, const std::string& compression,
                     size_t expected, std::vector<uint32_t>& gids, std::string& error);

} // namespace engine::tmx

#pragma once

#include <cstddef>
#include <cstdint>

// Source-over compositing of premultiplied ARGB32 rows, byte for byte what Cairo's image compositor gives
// for an unscaled picture at a whole-pixel offset: d = s + d * (255 - alpha(s)) / 255 per channel,
// rounded to nearest and saturated.
namespace engine::pixels {

void blendRowOver(const uint32_t* src, uint32_t* dst, size_t count);

} // namespace engine::pixels

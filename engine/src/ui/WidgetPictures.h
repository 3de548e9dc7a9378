#pragma once

#include <limits>
#include <string>

namespace engine {
class Scale9Sprite;
class Texture2D;
} // namespace engine

namespace engine::ui {

// The z orders of what widgets show themselves (faces, backgrounds, titles): below every child.
constexpr int BACKGROUND_Z = std::numeric_limits<int>::min();
constexpr int RENDERER_Z = BACKGROUND_Z + 1;
constexpr int TITLE_Z = BACKGROUND_Z + 2;

// The picture file through the texture cache; null (with one log line) when it cannot be loaded.
Texture2D* loadTextureFile(const std::string& file);

// Shows a picture file (or, with fromFrameCache, a frame of the sprite frame cache) on a widget's
// picture node; an empty name or a picture that cannot be loaded leaves it empty, of size 0 x 0.
void loadPicture(Scale9Sprite* renderer, const std::string& file, bool fromFrameCache);

} // namespace engine::ui

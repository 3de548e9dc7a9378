#pragma once

#include <functional>
#include <string>

namespace engine {

// Renders the running scene at the frame size once the next frame has stepped, writes it to the path
// (PNG, or JPEG for a ".jpg"/".jpeg" suffix; a relative path goes under the writable path) and calls
// back on the frame thread with whether the file was written and the path written to.
void captureScreen(std::function<void(bool ok, const std::string& path)> afterCaptured,
                   const std::string& filename);

} // namespace engine

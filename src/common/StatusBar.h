#pragma once

#include <utility>

namespace tivoro {

// Whether the host's status bar lies inside the view; false at start, set by "login". Frame thread only.
extern bool isStatusbarIncludedInView;

// Pixels by which scenes move their top widgets down: 50 while the status bar lies inside the view, else 0.
int getPixelNumY_statusbarIncludedInView();

// (status-bar offset as above, navigation-bar height 160) in pixels. Callers pass the visible width and
// height; they do not change the result.
std::pair<int, int> calcNavigationBarParam(int visibleWidth, int visibleHeight);

} // namespace tivoro

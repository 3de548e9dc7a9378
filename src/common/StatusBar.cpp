/*
 * The offset is worked out from the flag on each call, so a changed flag takes effect at the next
 * call.
 */
#include "common/StatusBar.h"

namespace tivoro {
namespace {

constexpr int STATUS_BAR_HEIGHT = 50;
constexpr int NAVIGATION_BAR_HEIGHT = 160;

} // namespace

bool isStatusbarIncludedInView = false;

int getPixelNumY_statusbarIncludedInView() {
    return isStatusbarIncludedInView ? STATUS_BAR_HEIGHT : 0;
}

std::pair<int, int> calcNavigationBarParam(int, int) {
    return {getPixelNumY_statusbarIncludedInView(), NAVIGATION_BAR_HEIGHT};
}

} // namespace tivoro

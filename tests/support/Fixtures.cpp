/*
 * Builds fixture paths on the root that STAGE_FIXTURE_DIR fixes at compile time.
 */
#include "support/Fixtures.h"

namespace stagetest {

std::string fixtureRoot() {
    return STAGE_FIXTURE_DIR "/";
}

std::string fixturePath(const std::string& relative) {
    return fixtureRoot() + relative;
}

} // namespace stagetest

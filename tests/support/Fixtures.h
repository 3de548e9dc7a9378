#pragma once

#include <string>

namespace stagetest {

// The committed fixture asset tree (tests/fixtures/), ending in "/".
std::string fixtureRoot();
// A path under the fixture tree, e.g. fixturePath("common") as an asset root holding "stage/...".
std::string fixturePath(const std::string& relative);

} // namespace stagetest

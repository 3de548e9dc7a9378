#pragma once

#include "support/FixtureBuilder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace stagetest {

// A clean pet-fight data world per test: a writable folder for the key-value store, the cache and the
// downloaded resources, and an asset root on the search path for the built-in resources.
class PetFightDataTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes under the downloaded resource folder / the built-in resource folder.
    std::string downloaded(const std::string& relative) const {
        return writableRoot() + "petfight/res/" + relative;
    }
    std::string builtIn(const std::string& relative) const { return assetRoot() + "petfight/" + relative; }
    std::string writableRoot() const { return mDir.path() + "writable/"; }
    std::string assetRoot() const { return mDir.path() + "assets/"; }

    TempDir mDir;
    FixtureBuilder mFiles{mDir.path()};
};

} // namespace stagetest

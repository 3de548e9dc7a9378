#pragma once

#include "support/FixtureBuilder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace battletest {

// A temporary asset root for the battle rules' files (prop and status configurations, armatures), with
// the engine's shared state and the battle resource hooks reset around each test.
class BattleAssetRoot : public ::testing::Test {
protected:
    BattleAssetRoot();
    ~BattleAssetRoot() override;

    // Writes a prop's or a status's configuration file.
    void writeProp(const std::string& id, const std::string& json) const;
    void writeStatus(const std::string& id, const std::string& json) const;

    stagetest::TempDir mDir;
    stagetest::FixtureBuilder mFiles;
};

} // namespace battletest

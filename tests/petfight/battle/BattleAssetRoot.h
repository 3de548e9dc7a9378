#pragma once

#include "support/FixtureBuilder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace battletest {

// A temporary asset root holding the built-in pet-fight resources (prop and status configurations,
// armatures) and a temporary writable folder for downloaded ones, with the engine's shared state reset
// around each test.
class BattleAssetRoot : public ::testing::Test {
protected:
    BattleAssetRoot();
    ~BattleAssetRoot() override;

    // Writes a prop's or a status's built-in configuration file.
    void writeProp(const std::string& id, const std::string& json) const;
    void writeStatus(const std::string& id, const std::string& json) const;

    // The assets, with the built-in pet-fight resources below BUILT_IN.
    stagetest::TempDir mDir;
    stagetest::FixtureBuilder mFiles;
    stagetest::TempDir mWritable;
    // Downloaded pet-fight resources: DOWNLOADED below the writable folder.
    stagetest::FixtureBuilder mDownloads;

    static constexpr const char* BUILT_IN = "petfight/";
    static constexpr const char* DOWNLOADED = "petfight/res/";
};

} // namespace battletest

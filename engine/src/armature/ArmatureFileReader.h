#pragma once

#include <engine/RefPtr.h>
#include <engine/armature/ArmatureData.h>

#include <string>
#include <vector>

namespace engine::armature {

// Parses an armature file (the JSON structure in engine/docs/armature-format.md). False with the
// reason in error, and nothing in armatures, when any part of it is malformed or out of bounds.
bool readArmatureFile(const std::string& text, std::vector<RefPtr<ArmatureData>>& armatures,
                      std::string& error);

// Bounds on what a file may hold.
constexpr size_t MAX_ARMATURES = 64;
constexpr size_t MAX_BONES = 1024;
// Displays of all bones of an armature together.
constexpr size_t MAX_ARMATURE_DISPLAYS = 4096;
constexpr size_t MAX_MOVEMENTS = 1024;
constexpr size_t MAX_DISPLAYS = 256;
constexpr int MAX_DURATION = 100000;

} // namespace engine::armature

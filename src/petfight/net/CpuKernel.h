#pragma once

#include <vector>

namespace game {

// The instruction sets that the connection's byte loops (ByteMap, SecretMask) have kernels for. Every
// vector kernel gives exactly the plain loop's result.
enum class CpuKernel { Scalar, Avx2 };

// True when the kernel is built for this target and the processor (and system) can run it.
bool isKernelAvailable(CpuKernel kernel);
// The quickest available kernel, chosen once.
CpuKernel fastestKernel();
// Every available kernel, slowest first.
std::vector<CpuKernel> availableKernels();

} // namespace game

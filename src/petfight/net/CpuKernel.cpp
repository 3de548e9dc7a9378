/*
 * Probes the compiled-in kernels in a fixed order, slowest first, and takes the last one that
 * passes as the fastest.
 */
#include "petfight/net/CpuKernel.h"

namespace game {
namespace {

// The order matters: fastestKernel relies on the quickest available kernel coming last.
constexpr CpuKernel ALL_KERNELS[] = {CpuKernel::Scalar, CpuKernel::Avx2};

} // namespace

bool isKernelAvailable(CpuKernel kernel) {
    switch (kernel) {
    case CpuKernel::Scalar:
        return true;
#if defined(__x86_64__) || defined(__i386__)
    // This also checks that the system saves the vector registers.
    case CpuKernel::Avx2:
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2");
#else
    case CpuKernel::Avx2:
        return false;
#endif
    }
    return false;
}

// Scalar is available on every target, so the list is never empty and back() is valid.
CpuKernel fastestKernel() {
    static const CpuKernel kernel = availableKernels().back();
    return kernel;
}

std::vector<CpuKernel> availableKernels() {
    std::vector<CpuKernel> kernels;
    for (CpuKernel kernel : ALL_KERNELS) {
        if (isKernelAvailable(kernel)) {
            kernels.push_back(kernel);
        }
    }
    return kernels;
}

} // namespace game

// The peak resident memory of one benchmark, measured in its own process's terms: the peak is reset
// when the benchmark starts, so a benchmark does not inherit the peak of one that ran before it.
#pragma once

#include <fstream>
#include <malloc.h>
#include <string>

namespace bench {

/// Hands freed heap back to the system and restarts the kernel's count of the peak resident memory
/// (Linux: writing 5 to /proc/self/clear_refs).
inline void resetPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// The peak resident memory since the last reset, in MiB (VmHWM); 0 when it cannot be read.
inline double peakMemoryMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0; // kB
        }
    }
    return 0;
}

} // namespace bench

/*
 * Scans a process's status file under Linux's /proc for its current and peak resident size, both
 * left at 0 when the file cannot be read.
 */
#include "desktop/memory.h"

#include <fstream>
#include <string>

namespace quarvel {

ResidentMemory residentMemory(pid_t process) {
    // The kernel counts in 1024 bytes: 250,000 becomes 256 MB.
    constexpr double megabytesPerUnit = 1024 / 1e6;
    ResidentMemory memory;
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string word; status >> word;) {
        if (word == "VmRSS:")
            status >> memory.now;
        else if (word == "VmHWM:")
            status >> memory.peak;
    }
    return {memory.now * megabytesPerUnit, memory.peak * megabytesPerUnit};
}

} // namespace quarvel

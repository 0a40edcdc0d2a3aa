// How much memory a process holds.
#pragma once

#include <sys/types.h>

namespace quarvel {

/// In MB of a million bytes, shared libraries included.
struct ResidentMemory {
    double now = 0;
    double peak = 0;
};

ResidentMemory residentMemory(pid_t process);

} // namespace quarvel

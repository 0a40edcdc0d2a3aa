// Makes every fsync take FSYNC_DELAY_MS milliseconds longer, as on a worn memory card. Preloaded into a
// program, or linked into one, it stands in for the system's own.
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>

extern "C" int fsync(int descriptor) {
    const int result = static_cast<int>(syscall(SYS_fsync, descriptor));
    if (const char* delay = std::getenv("FSYNC_DELAY_MS"))
        usleep(static_cast<useconds_t>(std::atoi(delay)) * 1000);
    return result;
}

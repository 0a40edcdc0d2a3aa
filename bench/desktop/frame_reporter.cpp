// Preloaded into the unchanged game, it writes one byte to standard output for every frame shown.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

struct SDL_Window;

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    if (write(STDOUT_FILENO, "f", 1) != 1)
        std::abort();
}

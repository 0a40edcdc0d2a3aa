/*
 * Opens the SDL window with its OpenGL ES 2 context and answers what the main loop asks of it:
 * sizes, the scale from window coordinates to pixels, and the pace of frames. open() sets the
 * hints before SDL starts and the context's attributes before the window is made, because SDL
 * reads them at those points. The window stays hidden until show(). A failure to start can be told
 * in a message box, which needs no window of the game's.
 */
#include "hosts/desktop/window.h"

#include "hosts/native/options.h"
#include "hosts/native/program.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace quarvel {
namespace {

/// For the title bar, which the desktop's usable area leaves no room for.
constexpr int decorationHeight = 48;
constexpr int smallestSide = 100;

PixelSize screenSize() {
    // Filled in beforehand, so that a failed query leaves a usable size.
    SDL_Rect screen{0, 0, fullScreenWindow.width, fullScreenWindow.height};
    SDL_GetDisplayBounds(0, &screen);
    return {screen.w, screen.h};
}

PixelSize shrunkToDesktop(PixelSize size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return size;
    // The smallest of three heights: the wanted one, what fits below the title bar, and what the
    // desktop's width allows. For 600 by 1000 on a desktop of 1920 by 848 they are 1000, 800 and
    // 3200, so the window becomes 480 by 800. The half added below rounds the width to the nearest
    // pixel.
    const int height =
        std::min({size.height, desktop.h - decorationHeight, desktop.w * size.height / size.width});
    return {(height * size.width + size.height / 2) / size.height, height};
}

void chooseBehaviour() {
    // Left to itself, SDL falls back on a driver that shows nothing. Wayland cannot work without that
    // folder, and complains when it is tried. The variable SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_APP_NAME, "Quarvel");
    // SDL would otherwise catch SIGINT and SIGTERM itself, which a thread of the game waits for.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

/// Tells a session without a display from a display that does not answer.
std::string unreachableDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* display = SDL_getenv(variable); display && *display)
            return std::string("cannot reach the display ") + display + " to open a window on";
    }
    return "there is no display to open a window on (quarvel-drive needs none)";
}

void chooseContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

} // namespace

rules::Result<std::unique_ptr<Window>> Window::open(std::optional<PixelSize> size, bool fillsScreen) {
    // Made first, so that whichever step fails, the destructor clears up what has been done so
    // far.
    std::unique_ptr<Window> result(new Window);
    chooseBehaviour();
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return rules::Error{unreachableDisplay()};

    result->layoutSize_ = size.value_or(fillsScreen ? screenSize() : portraitWindow);
    // Only the default portrait window is shrunk to fit; a size the user asked for is taken as it
    // is. layoutSize_ keeps the unshrunk size either way.
    const PixelSize opened = size || fillsScreen ? result->layoutSize_ : shrunkToDesktop(portraitWindow);
    chooseContext();
    result->window_ = SDL_CreateWindow(
        "Quarvel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opened.width, opened.height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (result->window_)
        result->context_ = SDL_GL_CreateContext(result->window_);
    // This catches a failed window too, as no context is tried without one.
    if (!result->context_)
        return rules::Error{std::string("cannot open a window with OpenGL ES 2: ") + SDL_GetError()};

    SDL_SetWindowMinimumSize(result->window_, smallestSide, smallestSide);
    SDL_GL_SetSwapInterval(1);
    // Keys are wanted as they are, with no input method in between.
    SDL_StopTextInput();
    return result;
}

std::string messageText(std::string sentence) {
    // toupper() is undefined for negative values, which a plain char can have in UTF-8 text.
    if (!sentence.empty())
        sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    // Puts each clause on its own line: "no file; no game" becomes "No file;" and "no game" below
    // it. The replacement no longer matches, so the search can go on from the same place.
    for (std::size_t cut = sentence.find("; "); cut != std::string::npos; cut = sentence.find("; ", cut))
        sentence.replace(cut, 2, ";\n");
    return sentence;
}

void Window::showMessage(const std::string& sentence) {
    chooseBehaviour();
    // Else SDL would run the desktop's dialog programs, which say on the console that there is no display.
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quarvel", messageText(sentence).c_str(), nullptr) !=
        0)
        printToConsole(std::string("quarvel: cannot show that in a box: ") + SDL_GetError());
    SDL_Quit();
}

Window::~Window() {
    // In reverse order of creation: the context belongs to the window, and both need SDL running.
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_Quit();
}

PixelSize Window::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

Vec2 Window::toPixels(int x, int y) const {
    PixelSize points;
    // On a high-density screen a window 800 points wide may have 1600 pixels, and (100, 50) then
    // becomes (200, 100). The ratio of the widths serves for both axes.
    SDL_GetWindowSize(window_, &points.width, &points.height);
    return Vec2{static_cast<float>(x), static_cast<float>(y)} *
           (pixelSize().toSize().width / points.toSize().width);
}

Duration Window::framePeriod() const {
    constexpr int usualRate = 60;
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
    // An unknown rate is 0, and the lower limit of 60 also keeps that from being a divisor. At 144
    // Hz the period is about 6.9 ms.
    return Duration(1s) / std::max(mode.refresh_rate, +usualRate);
}

void Window::setIcon(Bitmap icon) {
    // The surface only borrows the bitmap's pixels, at four bytes each. SDL makes its own copy for
    // the window, so both may go when this returns.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void Window::show() {
    SDL_ShowWindow(window_);
}

void Window::enterFullScreen() {
    // This mode keeps the desktop's resolution and fits the window to it, so the drawable size
    // changes.
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::present() {
    // With the swap interval of 1 set in open(), this may wait for the screen.
    SDL_GL_SwapWindow(window_);
}

} // namespace quarvel

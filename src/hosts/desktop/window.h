// The game's window and its OpenGL ES context.
#pragma once

#include "engine/picture.h"
#include "engine/timeline.h"
#include "render/viewport.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace quarvel {

/// A line of the console as a box shows it: a sentence begun with a capital, each of its parts ("; ") on a
/// line of its own, so that what is wrong and what to do are read apart and a long path does not stretch the
/// box.
std::string messageText(std::string sentence);

/// Starts SDL, and ends it again.
class Window {
public:
    /// Without a `size` it is a portrait window that fits the screen, or with `fillsScreen` as large as the
    /// screen. The window is hidden until show().
    static rules::Result<std::unique_ptr<Window>> open(std::optional<PixelSize> size, bool fillsScreen);
    /// Shows `sentence` in a box of its own (see `messageText`), with no window needed, until the player
    /// closes it. Where no display answers, it shows nothing; where the box cannot be made, the console says
    /// why.
    static void showMessage(const std::string& sentence);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The size that the game is laid out for, whatever the window is resized to.
    PixelSize layoutSize() const { return layoutSize_; }
    /// In real pixels, which a high-DPI screen has more of than the window has points.
    PixelSize pixelSize() const;
    /// From a mouse event's coordinates.
    Vec2 toPixels(int x, int y) const;
    /// The time between two refreshes of the screen.
    Duration framePeriod() const;

    void setIcon(Bitmap icon);
    void show();
    void enterFullScreen();
    /// Shows what has been drawn.
    void present();

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    PixelSize layoutSize_;
};

} // namespace quarvel

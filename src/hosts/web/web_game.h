// The game as the page's scripts drive it. Times are in milliseconds and places in the canvas's pixels.
#pragma once

#include "engine/bitmap_typesetter.h"
#include "hosts/hosted/hosted_game.h"
#include "hosts/web/canvas.h"
#include "hosts/web/page_portal.h"
#include "hosts/web/page_services.h"

#include <memory>

namespace quarvel {

class WebGame {
public:
    /// `page` has the fields `context`, `files`, `speaker`, `portal` and `website`. Null, with the reason on
    /// the console, when the font cannot be read.
    static std::unique_ptr<WebGame> open(const emscripten::val& page);

    void start() { game_.start(); }
    void suspend() { game_.suspend(); }
    void resume() { game_.resume(); }

    void advance(double elapsed) { game_.advance(Duration(elapsed)); }
    /// How long there is nothing to draw or to advance: infinite until the next event, if need be.
    double sleepTime();

    void touch(TouchPhase phase, float x, float y);
    /// A positive distance scrolls further down.
    void wheel(float x, float y, float distance);

    /// Draws a frame if anything in sight has changed.
    void draw();
    void invalidate() { game_.stage().invalidate(); }
    /// For when the WebGL context has been lost.
    void dropRenderer() { canvas_.dropRenderer(); }

private:
    WebGame(const emscripten::val& page, BitmapTypesetter typesetter);

    bool wantsFrame() { return game_.stage().needsFrame() && !canvas_.isLost(); }
    Viewport viewport() { return Viewport::fit(game_.stage().screen().visible, canvas_.size()); }

    PageSystem system_;
    PageCalendar calendar_;
    PageFiles files_;
    PageAudio audio_;
    PagePortal portal_;
    BitmapTypesetter typesetter_;
    Canvas canvas_;
    HostedGame game_;
};

} // namespace quarvel

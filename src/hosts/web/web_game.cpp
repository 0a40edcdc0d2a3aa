/*
 * Joins the page to the hosted game. Opening reads the bitmap font first and builds the services,
 * canvas and game only if that succeeds. Places and distances from the page are turned into stage
 * units by a viewport worked out afresh from the canvas's current size. Drawing and sleeping share
 * one test for whether a frame is due.
 */
#include "hosts/web/web_game.h"

#include "hosts/scenes/scene_tables.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace quarvel {
namespace {

/// A page can have any shape. One that no screen has gets the nearest that the scenes are laid out for.
PixelSize layoutFor(PixelSize page) {
    constexpr float narrowestPortrait = 9.0f / 21;
    constexpr float widestPortrait = 3.0f / 4;
    constexpr float narrowestLandscape = 4.0f / 3;
    constexpr float widestLandscape = 19.5f / 9;

    const Size size = page.toSize();
    const float shape = size.width / size.height;
    // A 2000 by 500 page has shape 4, which is clamped to 19.5 / 9 and gives 1083 by 500. A square
    // page counts as portrait: 1000 by 1000 gives 750 by 1000.
    const float nearest = shape > 1 ? std::clamp(shape, narrowestLandscape, widestLandscape)
                                    : std::clamp(shape, narrowestPortrait, widestPortrait);
    const auto pixels = [](float length) { return std::max(static_cast<int>(std::lround(length)), 1); };
    return {pixels(std::min(size.width, size.height * nearest)),
            pixels(std::min(size.height, size.width / nearest))};
}

} // namespace

std::unique_ptr<WebGame> WebGame::open(const emscripten::val& page) {
    const auto contents = PageFiles(page["files"]).read(Folder::resource, config::bitmapFont);
    auto font = BitmapTypesetter::parse(contents.valueOr(""), config::bitmapFont);
    if (!font) {
        PageSystem().print("File error: " + font.error());
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<WebGame>(new WebGame(page, *std::move(font)));
}

// Members are built in the order of their declaration, so the canvas finds the files and console
// that it keeps references to, and the game comes last. Keep that order in the class.
WebGame::WebGame(const emscripten::val& page, BitmapTypesetter typesetter)
    : files_(page["files"]), audio_(page["speaker"]), portal_(page["portal"]),
      typesetter_(std::move(typesetter)), canvas_(page["context"], files_, system_),
      game_({.build = {.platform = TargetPlatform::html5, .website = page["website"].as<std::string>()},
             .scenes = playerScenes(),
             .files = files_,
             .typesetter = typesetter_},
            {.screen = layoutFor(canvas_.size()),
             .grabber = canvas_,
             .system = system_,
             .audio = audio_,
             .calendar = calendar_,
             .portal = &portal_}) {}

double WebGame::sleepTime() {
    if (wantsFrame())
        return 0;
    // Suspended or with no idle time to report, the game gives infinity, and the page may sleep
    // until an event.
    const auto idle = game_.isSuspended() ? std::nullopt : game_.stage().idleTime();
    return idle ? idle->count() : std::numeric_limits<double>::infinity();
}

void WebGame::touch(TouchPhase phase, float x, float y) {
    const Viewport picture = viewport();
    const Vec2 position = picture.toStage({x, y});
    // Only the start of a touch is dropped on the bars. A drag out of the picture still reports
    // its moves and its end.
    const bool beginsOnBar = phase == TouchPhase::began && !picture.view.contains(position);
    if (!beginsOnBar)
        game_.touch(phase, position);
}

void WebGame::wheel(float x, float y, float distance) {
    const Viewport picture = viewport();
    // A distance is scaled but not shifted: 30 pixels at 2 pixels per unit are 15 units.
    game_.wheel(picture.toStage({x, y}), distance / picture.pixelsPerUnit());
}

void WebGame::draw() {
    // This also keeps Canvas::render from being called while the context is lost.
    if (!wantsFrame())
        return;
    Stage& stage = game_.stage();
    stage.setPixelsPerUnit(viewport().pixelsPerUnit());
    canvas_.render(stage.frame());
}

} // namespace quarvel

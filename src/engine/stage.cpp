/*
 * Passes the host's time and input on to the timeline, the touch router and the key listeners, and
 * paints the display tree into a draw list. Objects taken out of the tree wait in removed_ until
 * the timeline has advanced, or until the stage is cleared or ends.
 */
#include "engine/stage.h"

#include "engine/painter.h"

#include <utility>

namespace quarvel {

Stage::Stage(const ScreenMetrics& screen, float pixelsPerUnit, Typesetter& typesetter, FrameGrabber& grabber)
    : screen_(screen), pixelsPerUnit_(pixelsPerUnit), typesetter_(typesetter), grabber_(grabber) {}

Stage::~Stage() {
    // Done here so that the objects die while the stage's timeline, pictures and other members
    // still exist.
    tree_.clear();
    destroyRemoved();
}

void Stage::setBackground(Color color) {
    background_ = color;
    invalidate();
}

void Stage::clear() {
    root_.clear();
    destroyRemoved();
}

PicturePtr Stage::picture(std::string_view file) {
    auto known = pictures_.find(file);
    if (known == pictures_.end())
        known = pictures_.emplace(file, PicturePtr()).first;
    // The map holds weak pointers, so a picture goes with its last user and is made anew when next
    // asked for.
    PicturePtr picture = known->second.lock();
    if (!picture)
        known->second = picture = std::make_shared<Picture>(known->first);
    return picture;
}

Bitmap Stage::capture(const Rect& area, Color background) {
    DrawList list{.background = background};
    Painter painter(list, area, pixelsPerUnit_);
    // The root alone, so the system layer is left out.
    root_.paint(painter);
    const auto pixels = [&](float length) {
        // A sliver still gets a pixel: 0.2 units at 2 pixels a unit would round to 0.
        return std::max(1, static_cast<int>(std::lround(length * pixelsPerUnit_)));
    };
    return grabber_.grab(list, pixels(area.width()), pixels(area.height()));
}

void Stage::setPixelsPerUnit(float pixelsPerUnit) {
    pixelsPerUnit_ = pixelsPerUnit;
    invalidate();
}

void Stage::advance(Duration elapsed) {
    timeline_.advance(elapsed);
    destroyRemoved();
}

void Stage::touch(TouchPhase phase, Vec2 position) {
    touches_.touch(phase, position, timeline_.now());
}

void Stage::wheel(Vec2 position, float distance) {
    touches_.wheel(position, distance);
}

void Stage::key(const Key& key) {
    keys_.emit(key);
}

void Stage::interruptTouch() {
    touches_.interrupt(timeline_.now());
}

const DrawList& Stage::frame() {
    frame_.background = background_;
    Painter painter(frame_, screen_.visible, pixelsPerUnit_);
    needsFrame_ = false; // First, since a text that is coming to rest asks for one more frame as it is drawn.
    tree_.paint(painter);
    return frame_;
}

// A destructor may remove further objects.
void Stage::destroyRemoved() {
    // The list is emptied before its objects die, so whatever their destructors add lands in a
    // fresh one and gets another round.
    while (!removed_.empty())
        std::exchange(removed_, {}).clear();
}

} // namespace quarvel

/*
 * Shows a whole picture or one numbered frame of a sheet, and plays runs of frames. The sheet
 * pointer decides which: while it is set, drawing cuts the current frame out of the sheet's
 * picture, otherwise it uses the picture whole. Playing a sequence is a chain of timed frame
 * changes, which reach the drawing through the same setter as a change made by hand.
 */
#include "engine/image.h"

#include "engine/painter.h"
#include "engine/stage.h"

#include <cassert>

namespace quarvel {
namespace {

/// Stops half a texel short of the frame's edges, where filtering would mix its neighbours in.
Rect uvOf(const ImageSheet& sheet, int number) {
    const FrameRect& frame = sheet.frame(number);
    // With a sheet 100 wide, a frame at x 10 and 20 wide runs from 10.5 / 100 = 0.105 to 29.5 /
    // 100 = 0.295.
    const auto u = [&](int x, float inset) {
        return (static_cast<float>(x) + inset) / static_cast<float>(sheet.width);
    };
    const auto v = [&](int y, float inset) {
        return (static_cast<float>(y) + inset) / static_cast<float>(sheet.height);
    };
    return {u(frame.x, 0.5f), v(frame.y, 0.5f), u(frame.x + frame.width, -0.5f),
            v(frame.y + frame.height, -0.5f)};
}

} // namespace

Image::Image(Stage& stage, std::string_view file, Size size) : Image(stage, stage.picture(file), size) {}

Image::Image(Stage& stage, const ImageSheet& sheet, int frame, Size size) : DisplayObject(stage, size) {
    setFrame(sheet, frame);
}

Image::Image(Stage& stage, PicturePtr picture, Size size)
    : DisplayObject(stage, size), picture_(std::move(picture)) {}

void Image::setFile(std::string_view file) {
    change(picture_, stage().picture(file));
    sheet_ = nullptr;
    change(frame_, 0);
}

void Image::setFrame(const ImageSheet& sheet, int frame) {
    // Setting a whole file clears the sheet pointer, so coming back to the same sheet fetches its
    // picture again.
    if (sheet_ != &sheet)
        change(picture_, stage().picture(sheet.file));
    sheet_ = &sheet;
    setFrame(frame);
}

void Image::setFrame(int frame) {
    assert(sheet_ && frame >= 1 && frame <= sheet_->frameCount());
    change(frame_, frame);
}

void Image::draw(Painter& painter) const {
    painter.quad(picture_.get(), localBounds(), sheet_ ? uvOf(*sheet_, frame_) : Painter::wholePicture,
                 tint_);
}

Sprite::Sprite(Stage& stage, const ImageSheet& sheet, const Sequence& sequence, Size size)
    : Image(stage, sheet, sequence.firstFrame, size), sequence_(sequence) {}

Animation Sprite::play() {
    const int span = sequence_.lastFrame - sequence_.firstFrame;
    // The turning frame is counted once: frames 3 to 6 take 4 steps, or 7 when they bounce.
    const int steps = (sequence_.bounces ? 2 * span : span) + 1;
    // Without this, a run still going would set frames in between those of the new one.
    playing_.cancel();
    playing_ = sequence();
    for (int step = 0; step < steps; ++step) {
        // For frames 3 to 6 the distance from the last one goes 3, 2, 1, 0 and, when bouncing, on
        // to 1, 2, 3, which gives 3, 4, 5, 6, 5, 4, 3.
        const int frame = sequence_.lastFrame - std::abs(span - step);
        playing_.call([this, frame] { setFrame(frame); }).wait(sequence_.duration / steps);
    }
    return playing_;
}

} // namespace quarvel

// Pictures on the stage: whole files, frames of a sheet, and sprites that play frames.
#pragma once

#include "engine/display_object.h"
#include "engine/image_sheet.h"

#include <string_view>

namespace quarvel {

/// Keeps the size it was given, whatever picture or frame it shows.
class Image : public DisplayObject {
public:
    /// `file` is named from the resource folder.
    Image(Stage& stage, std::string_view file, Size size);
    Image(Stage& stage, const ImageSheet& sheet, int frame, Size size);
    Image(Stage& stage, PicturePtr picture, Size size);

    void setFile(std::string_view file);
    void setFrame(const ImageSheet& sheet, int frame);
    /// Another frame of the same sheet.
    void setFrame(int frame);
    void setTint(Color tint) { change(tint_, tint); }

    /// Empty for a picture made while running.
    const std::string& file() const { return picture_->file; }
    const ImageSheet* sheet() const { return sheet_; }
    /// From 1; 0 for a whole picture.
    int frame() const { return frame_; }

protected:
    void draw(Painter& painter) const override;

private:
    PicturePtr picture_;
    const ImageSheet* sheet_ = nullptr;
    int frame_ = 0;
    Color tint_;
};

/// A run of a sheet's frames, played once.
struct Sequence {
    int firstFrame = 1;
    int lastFrame = 1;
    /// Of the whole play, the way back included.
    Duration duration{};
    /// Whether it plays forward and then back to the first frame.
    bool bounces = false;
};

class Sprite : public Image {
public:
    Sprite(Stage& stage, const ImageSheet& sheet, const Sequence& sequence, Size size);

    /// Plays from the first frame. Steps added to the result follow the last frame.
    Animation play();

private:
    Sequence sequence_;
    Animation playing_;
};

} // namespace quarvel

// An atlas picture cut into numbered frames.
#pragma once

#include <span>
#include <string_view>

namespace quarvel {

/// Where a frame lies in its atlas, in pixels from the top left.
struct FrameRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const FrameRect&, const FrameRect&) = default;
};

/// Sheets are constant data; display objects keep a pointer to theirs.
struct ImageSheet {
    std::string_view file; ///< From the resource folder, such as "assets/img/starsSheet.png".
    int width = 0;
    int height = 0;
    std::span<const FrameRect> frames;

    constexpr int frameCount() const { return static_cast<int>(frames.size()); }

    /// Frames are numbered from 1.
    constexpr const FrameRect& frame(int number) const {
        return frames[static_cast<std::size_t>(number - 1)];
    }
};

} // namespace quarvel

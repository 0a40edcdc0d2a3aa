/*
 * Frames the board with one thin picture, used upright at both sides and turned on its side across
 * the top.
 */
#include "no_incluir/plane/frame_strips.h"

#include "engine/image.h"

namespace quarvel {

void addFrameStrips(Group& layer, const PlayLayout& layout) {
    constexpr std::string_view file = "assets/img/verticalBorde.png";
    constexpr Size strip{3, 1024};
    constexpr float gap = 5;
    const float top = layout.boardTop() - gap;
    const float reach = layout.grid.width() / 2 + gap;

    const Rect sight{layout.visible.left, top, layout.visible.right, layout.bottomBar.top};
    auto& sides = layer.add<Container>(sight.size());
    sides.setPosition(sight.center());
    // Positions here count from the container's centre, so minus half its height is its top edge.
    for (const float x : {-reach, reach})
        sides.add<Image>(file, strip).place(anchor::top, {x, -sight.height() / 2});

    // The extra strip width covers both corners: a grid 300 wide gives a reach of 155 and a length
    // of 313.
    Image& lintel = layer.add<Image>(file, Size{strip.width, 2 * reach + strip.width});
    lintel.setPosition({layout.centerX(), top});
    lintel.setRotation(-90);
}

} // namespace quarvel

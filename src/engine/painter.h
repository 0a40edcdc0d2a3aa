// What display objects draw with: it carries the state inherited from their groups into the draw list.
#pragma once

#include "engine/draw_list.h"

#include <span>

namespace quarvel {

class Painter {
public:
    struct State {
        /// From the coordinates of the object being drawn to the stage's.
        Transform transform;
        float alpha = 1;
        float exposure = 0;
        float brightness = 0;
        bool isGrayscale = false;
        BlendMode blend = BlendMode::normal;
        /// In stage coordinates.
        Rect clip;
        const Picture* mask = nullptr;
        Transform stageToMask;
    };

    /// Puts the painter's state back when it goes out of scope.
    class Saved {
    public:
        explicit Saved(Painter& painter) : painter_(painter), state_(painter.state) {}
        Saved(const Saved&) = delete;
        Saved& operator=(const Saved&) = delete;
        ~Saved() { painter_.state = state_; }

    private:
        Painter& painter_;
        State state_;
    };

    struct Corner {
        Vec2 position;
        Color color;
    };

    static constexpr Rect wholePicture{0, 0, 1, 1};

    /// Starts `list` afresh, keeping its memory.
    Painter(DrawList& list, const Rect& view, float pixelsPerUnit);

    /// Draws the part `uv` of a picture (or plain colour) over `rect`, unless that is out of sight.
    void quad(const Picture* picture, const Rect& rect, const Rect& uv = wholePicture,
              Color color = colors::white);
    /// Three corners for each triangle.
    void triangles(std::span<const Corner> corners);

    void beginLayer();
    void endLayer();

    /// Whether any of `rect`, in the present coordinates, lies inside the clip.
    bool isInSight(const Rect& rect) const { return state.transform.apply(rect).overlaps(state.clip); }

    /// Screen pixels for one unit of the stage.
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// The part of the stage being drawn; its top left is the corner of a screen pixel.
    const Rect& view() const { return list_.view; }

    State state;

private:
    /// A vertex with everything but its place.
    Vertex shaded(Color color) const;
    Vertex placed(Vertex vertex, Vec2 position, Vec2 uv) const;
    void extendBatch(const Picture* picture, std::size_t vertexCount);

    DrawList& list_;
    float pixelsPerUnit_;
};

} // namespace quarvel

/*
 * Wraps the OpenGL state that drawing needs: one vertex buffer, one framebuffer and up to eight
 * shader programs. A caller sets a target, clears it, hands over vertices and then draws batches
 * that refer to them by number. The viewport given with the target is remembered, and clearing,
 * clipping, projection and reading back all work from it. Colours are premultiplied by alpha
 * throughout, which the blend functions rely on.
 */
#include "render/gpu.h"

#include "render/shaders.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>

namespace quarvel {
namespace {

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

// The attribute's number is also its location, which buildProgram binds for every program. OpenGL
// ties the offset to the buffer bound at this moment, so the vertex buffer must be bound first.
void describeAttribute(Attribute attribute, int floatCount, std::size_t offset) {
    const auto location = static_cast<GLuint>(attribute);
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset into its buffer as a pointer.
    const auto* start = reinterpret_cast<const void*>(offset);
    glVertexAttribPointer(location, floatCount, GL_FLOAT, GL_FALSE, sizeof(Vertex), start);
}

// A premultiplied source of 0.5 with alpha 0.5 over 0.8 gives 0.5 + 0.8 * 0.5 = 0.9 in normal
// mode. Additive leaves the target's alpha alone, so light added to a layer does not make it more
// solid. Cut-out adds nothing and only fades what is there by the source's alpha.
void setBlending(const Batch& batch) {
    if (batch.isOpaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    switch (batch.blend) {
    case BlendMode::normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::additive: return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    case BlendMode::cutOut: return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    }
}

} // namespace

Gpu::Gpu() {
    glGenFramebuffers(1, &framebuffer_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describeAttribute(Attribute::position, 2, offsetof(Vertex, position));
    describeAttribute(Attribute::uv, 2, offsetof(Vertex, uv));
    describeAttribute(Attribute::maskUv, 2, offsetof(Vertex, maskUv));
    describeAttribute(Attribute::color, 4, offsetof(Vertex, color));
    // The shader reads both effects as one vec2, brightness in x and grayscale in y, so they must
    // be neighbours in memory.
    static_assert(offsetof(Vertex, grayscale) == offsetof(Vertex, brightness) + sizeof(float));
    describeAttribute(Attribute::effects, 2, offsetof(Vertex, brightness));
    // OpenGL starts with dithering on, which may alter the colours written.
    glDisable(GL_DITHER);
}

Gpu::~Gpu() {
    // Programs that were never built have the name 0, which OpenGL ignores here.
    for (const Program& program : programs_)
        glDeleteProgram(program.name);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteFramebuffers(1, &framebuffer_);
}

void Gpu::setTarget(const Texture* target, const Viewport& viewport) {
    // Framebuffer 0 is the window. All textures share the one other framebuffer and are attached
    // to it in turn.
    glBindFramebuffer(GL_FRAMEBUFFER, target ? framebuffer_ : 0);
    if (target)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->name(), 0);
    const Rect& area = viewport.area;
    // OpenGL counts rows from the bottom: on a surface 600 high, an area that ends at 550 starts
    // at row 50.
    glViewport(rounded(area.left), viewport.surface.height - rounded(area.bottom), rounded(area.width()),
               rounded(area.height()));
    viewport_ = viewport;
}

void Gpu::clear(Color color) {
    // Clearing obeys the scissor but not the viewport. A clip left by an earlier draw would keep
    // the black from reaching the bars.
    glDisable(GL_SCISSOR_TEST);
    if (viewport_.area.size() != viewport_.surface.toSize()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    scissor(viewport_.view);
    glClearColor(color.red * color.alpha, color.green * color.alpha, color.blue * color.alpha, color.alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::setVertices(std::span<const Vertex> vertices) {
    // The data is copied, so the span may end after the call. The buffer object stays the same,
    // which keeps the attribute offsets from the constructor valid.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_STREAM_DRAW);
}

void Gpu::draw(const Batch& batch) {
    useProgram(batch);
    setBlending(batch);
    scissor(batch.clip);
    // The mask sampler reads unit 1. Unit 0 is made active again because the other texture calls
    // here expect it.
    if (batch.mask) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, batch.mask->name());
        glActiveTexture(GL_TEXTURE0);
    }
    if (batch.texture)
        glBindTexture(GL_TEXTURE_2D, batch.texture->name());
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex),
                 static_cast<GLsizei>(batch.vertexCount));
}

void Gpu::copy(const Texture& source, const Rect& uv, const Texture& target) {
    const Rect whole = Rect::fromCorner({}, target.size().toSize());
    // Mesa's software rasteriser stalls whenever it is given a texture that has been drawn on, which would
    // be once for every tile of a board. So the drawing is done on another, and copied.
    const Texture scratch(target.size());
    // Area and view are equal, so one unit is one pixel of the scratch texture.
    setTarget(&scratch, {target.size(), whole, whole});
    // Upside down, so that the rows keep their order.
    const auto quad = quadVertices(whole, {uv.left, uv.bottom, uv.right, uv.top});
    setVertices(quad);
    // Marked opaque so that blending is off and alpha is written as it is, whatever the scratch
    // texture held.
    draw({.texture = &source, .isOpaque = true, .clip = whole, .vertexCount = quad.size()});
    // The scratch texture is still the framebuffer's attachment, so the copy reads from it.
    glBindTexture(GL_TEXTURE_2D, target.name());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, target.size().width, target.size().height);
}

Bitmap Gpu::read() const {
    Bitmap bitmap = Bitmap::blank(viewport_.surface.width, viewport_.surface.height);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // The picture's top arrives in the last row, so rows trade places from the outside in. With an
    // odd height the middle row stays.
    const auto row = [&](int y) { return bitmap.pixels.begin() + std::ptrdiff_t{4} * bitmap.width * y; };
    for (int y = 0; y < bitmap.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
    return bitmap;
}

void Gpu::useProgram(const Batch& batch) {
    const ShaderFeatures features{batch.texture != nullptr, batch.mask != nullptr, batch.hasEffects};
    // Each combination has its own slot: texture and effects without a mask give 4 + 1 = 5.
    Program& program = programs_[4U * features.hasTexture + 2U * features.hasMask + features.hasEffects];
    if (program.name == 0) {
        program.name = buildProgram(features);
        program.projection = glGetUniformLocation(program.name, "projection");
    }
    glUseProgram(program.name);
    const Rect& view = viewport_.view;
    // A view from 0 to 100 across gets a scale of 0.02 and an offset of -1, so its sides land on
    // -1 and 1. The negative y scale puts the view's top at 1. This is set for each draw, as every
    // program has its own uniform and the view changes with the target.
    const Vec2 scale{2 / view.width(), -2 / view.height()};
    glUniform4f(program.projection, scale.x, scale.y, -view.center().x * scale.x, -view.center().y * scale.y);
}

void Gpu::scissor(const Rect& clip) const {
    const Vec2 from = viewport_.toPixels(clip.topLeft());
    const Vec2 to = viewport_.toPixels({clip.right, clip.bottom});
    glEnable(GL_SCISSOR_TEST);
    // Edges are rounded, not lengths, so adjoining clips meet exactly: 10.4 to 20.6 covers 10 to
    // 21, and the next begins at 21. A negative size would be an OpenGL error, and zero draws
    // nothing.
    glScissor(rounded(from.x), viewport_.surface.height - rounded(to.y),
              std::max(rounded(to.x) - rounded(from.x), 0), std::max(rounded(to.y) - rounded(from.y), 0));
}

std::array<Vertex, 6> quadVertices(const Rect& rect, const Rect& uv, Color color) {
    const Vertex topLeft{.position = {rect.left, rect.top}, .uv = {uv.left, uv.top}, .color = color};
    const Vertex topRight{.position = {rect.right, rect.top}, .uv = {uv.right, uv.top}, .color = color};
    const Vertex bottomLeft{.position = {rect.left, rect.bottom}, .uv = {uv.left, uv.bottom}, .color = color};
    const Vertex bottomRight{
        .position = {rect.right, rect.bottom}, .uv = {uv.right, uv.bottom}, .color = color};
    // FramePlan reads the first three vertices as the quad's corner and its two sides, so this
    // order must stay.
    return {topLeft, topRight, bottomLeft, topRight, bottomRight, bottomLeft};
}

} // namespace quarvel

/*
 * Builds the shader programs from one vertex and one fragment source, with a define switched on
 * for each feature so that a plain batch does not pay for the others.
 */
#include "render/shaders.h"

#include <GLES2/gl2.h>

#include <array>
#include <string>

namespace quarvel {
namespace {

// The projection holds the scale in xy and the offset in zw.
constexpr const char* vertexSource = R"(
uniform vec4 projection;
attribute vec2 position, uv, maskUv, effects;
attribute vec4 color;
varying vec2 vUv, vMaskUv, vEffects;
varying vec4 vColor;

void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    vUv = uv;
    vMaskUv = maskUv;
    vEffects = effects;
    vColor = color;
})";

// Brightness is multiplied by alpha to stay premultiplied: 0.2 at an alpha of 0.5 adds 0.1. The
// clamp follows the vertex colour, which can itself exceed alpha. Only the mask's red channel
// counts, and beyond its edges everything is hidden.
constexpr const char* fragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture, mask;
varying vec2 vUv, vMaskUv, vEffects;
varying vec4 vColor;

void main() {
    vec4 pixel = vec4(1.0);
#ifdef TEXTURE
    pixel = texture2D(picture, vUv);
#endif
#ifdef EFFECTS
    float grey = dot(pixel.rgb, vec3(0.299, 0.587, 0.114));
    pixel.rgb = mix(pixel.rgb, vec3(grey), vEffects.y) + vEffects.x * pixel.a;
#endif
    pixel *= vColor;
#ifdef EFFECTS
    // A premultiplied colour above its alpha would glow at soft edges and while it fades.
    pixel.rgb = clamp(pixel.rgb, 0.0, pixel.a);
#endif
#ifdef MASK
    vec2 inside = step(0.0, vMaskUv) * step(vMaskUv, vec2(1.0));
    pixel *= texture2D(mask, vMaskUv).r * inside.x * inside.y;
#endif
    gl_FragColor = pixel;
})";

/// In the order of Attribute.
constexpr std::array attributeNames{"position", "uv", "maskUv", "color", "effects"};

void attachShader(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
}

} // namespace

unsigned buildProgram(ShaderFeatures features) {
    std::string defines;
    if (features.hasTexture)
        defines += "#define TEXTURE\n";
    if (features.hasMask)
        defines += "#define MASK\n";
    if (features.hasEffects)
        defines += "#define EFFECTS\n";

    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, defines + fragmentSource);
    // Locations take effect when linking, so they are bound before it. Being the same in every
    // program, they let all share one vertex layout.
    for (GLuint location = 0; location < attributeNames.size(); ++location)
        glBindAttribLocation(program, location, attributeNames[location]);
    glLinkProgram(program);
    glUseProgram(program);
    // Sets the program in use, hence the call before. Without a mask the location is -1, which
    // OpenGL ignores. The picture sampler keeps its initial unit, 0.
    glUniform1i(glGetUniformLocation(program, "mask"), 1);
    return program;
}

} // namespace quarvel

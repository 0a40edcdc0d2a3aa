// The shader programs. Each holds only what its batch needs, since a software rasteriser pays for every
// instruction at every pixel.
#pragma once

namespace quarvel {

struct ShaderFeatures {
    bool hasTexture = false;
    bool hasMask = false;
    bool hasEffects = false;
};

/// Where the programs expect the fields of a Vertex. `effects` is brightness and grayscale.
enum class Attribute : unsigned { position, uv, maskUv, color, effects };

/// Links a program and makes it the current one. It reads the picture from texture unit 0 and the mask
/// from unit 1; its uniform "projection" is the scale (xy) and offset (zw) from stage to clip coordinates.
unsigned buildProgram(ShaderFeatures features);

} // namespace quarvel

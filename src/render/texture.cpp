/*
 * Creates an OpenGL texture on construction and deletes it on destruction, so a context must be
 * current for both.
 */
#include "render/texture.h"

#include <GLES2/gl2.h>

namespace quarvel {

Texture::Texture(PixelSize size, const void* pixels) : size_(size) {
    glGenTextures(1, &name_);
    // The texture stays bound to the active unit afterwards, in place of whatever was bound there.
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

Texture::~Texture() {
    glDeleteTextures(1, &name_);
}

std::size_t Texture::byteCount() const {
    // Widened before multiplying, so the product is not limited to an int.
    return std::size_t{4} * static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height);
}

} // namespace quarvel

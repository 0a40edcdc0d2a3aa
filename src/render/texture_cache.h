// Keeps the textures of the pictures in use.
#pragma once

#include "render/picture_textures.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quarvel {

class Files;

/// Reads and decodes a picture of the resource folder. Needs no OpenGL, so any thread may call it.
rules::Result<Bitmap> readImage(const Files& files, std::string_view name);

/// A picture made while running loses its textures when it expires. One from a file keeps them, used or
/// not, until room is needed, so that a sparkle that comes and goes is decoded only once.
class TextureCache {
public:
    /// Is given one line for each picture that cannot be read.
    using Reporter = std::function<void(std::string_view)>;

    TextureCache(const Files& files, Reporter report) : files_(files), report_(std::move(report)) {}

    /// Null for a picture that cannot be read. Valid until endFrame().
    PictureTextures* find(const Picture& picture);

    /// Takes the pixels of a file that were read ahead, and keeps them until it is first drawn.
    void supply(std::string file, Bitmap bitmap) { supplied_.emplace(std::move(file), std::move(bitmap)); }

    /// Drops what has expired, and what was drawn longest ago while too much is held.
    void endFrame();

private:
    struct Entry {
        std::weak_ptr<const Picture> picture;
        /// Keeps a file's Picture, so that the stage hands out the same one again.
        PicturePtr keeper;
        int revision = 0;
        std::uint64_t lastFrame = 0;
        std::optional<PictureTextures> textures;

        std::size_t byteCount() const { return textures ? textures->byteCount() : 0; }
    };

    void load(Entry& entry, const Picture& picture);

    const Files& files_;
    Reporter report_;
    std::unordered_map<const Picture*, Entry> entries_;
    std::map<std::string, Bitmap> supplied_;
    std::uint64_t frame_ = 0;
};

} // namespace quarvel

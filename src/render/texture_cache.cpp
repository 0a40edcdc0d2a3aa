/*
 * Looks up a picture's textures by the address of its object, and loads them when the entry is
 * new, expired or of another revision. Pixels that were supplied ahead are used before the file is
 * read. Each find() stamps its entry with the current frame; endFrame() goes by these stamps to
 * evict entries, then starts the next frame.
 */
#include "render/texture_cache.h"

#include "platform/files.h"

#include <algorithm>

namespace quarvel {
namespace {

/// Room for the background and the pictures of two or three screens.
constexpr std::size_t budgetBytes = 40U << 20U;

} // namespace

rules::Result<Bitmap> readImage(const Files& files, std::string_view name) {
    const auto bytes = files.read(Folder::resource, name);
    if (!bytes)
        return rules::Error{bytes.error()};
    return decodeImage(*bytes);
}

PictureTextures* TextureCache::find(const Picture& picture) {
    Entry& entry = entries_[&picture];
    // A new picture may lie at the address of one that has expired.
    if (entry.picture.expired() || entry.revision != picture.revision)
        load(entry, picture);
    entry.lastFrame = frame_;
    return entry.textures ? &*entry.textures : nullptr;
}

void TextureCache::load(Entry& entry, const Picture& picture) {
    entry.picture = picture.weak_from_this();
    // Recorded before loading is tried, so a file that cannot be read is reported once and not at
    // every find(), as long as its entry stays.
    entry.revision = picture.revision;
    entry.textures.reset();
    if (picture.file.empty()) {
        entry.textures.emplace(picture.bitmap, picture.hasGutters);
        return;
    }
    entry.keeper = picture.shared_from_this();
    // Extracting takes the supplied pixels out of the map, so a load after an eviction reads the
    // file again.
    if (const auto supplied = supplied_.extract(picture.file))
        entry.textures.emplace(supplied.mapped(), picture.hasGutters);
    else if (const auto bitmap = readImage(files_, picture.file))
        entry.textures.emplace(*bitmap, picture.hasGutters);
    else
        report_("Cannot draw " + picture.file + ": " + bitmap.error());
}

void TextureCache::endFrame() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.picture.expired(); });

    std::size_t held = 0;
    for (const auto& [picture, entry] : entries_)
        held += entry.byteCount();
    while (held > budgetBytes) {
        const auto oldest =
            std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
                return a.second.lastFrame < b.second.lastFrame;
            });
        // Everything left was used in this frame, so it stays even above the budget.
        if (oldest->second.lastFrame == frame_)
            break;
        held -= oldest->second.byteCount();
        entries_.erase(oldest);
    }
    ++frame_;
}

} // namespace quarvel

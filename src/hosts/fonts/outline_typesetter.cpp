#include "hosts/fonts/outline_typesetter.h"

#include "engine/utf8.h"
#include "hosts/fonts/font_face.h"

#include <array>
#include <cstdlib>
#include <map>
#include <optional>
#include <tuple>

namespace quarvel {
namespace {

namespace fs = std::filesystem;

enum FaceId : std::uint32_t {
    nunito,
    nunitoBlack,
    fredoka,
    roboto,
    japanese,
    korean,
    chinese,
    emoji,
    faceCount
};

struct FaceSource {
    /// Without its extension, this is the font's name.
    std::string_view file;
    unsigned index = 0;
    /// How far the middle of its capitals or ideographs lies above the baseline, in ems.
    float opticalMiddle = lineMetrics::opticalMiddle;
};

constexpr std::string_view cjkFile = "NotoSansCJK-Bold.ttc";
constexpr float ideographMiddle = 0.38f;

/// In the order of FaceId.
constexpr std::array<FaceSource, faceCount> faceSources{{
    {"Nunito-ExtraBold.ttf"},
    {"Nunito-Black.ttf"},
    {"FredokaOne-Regular.ttf"},
    {"Roboto-Medium.ttf"},
    {cjkFile, 0, ideographMiddle},
    {cjkFile, 1, ideographMiddle},
    {cjkFile, 2, ideographMiddle},
    {"NotoColorEmoji.ttf"},
}};
constexpr std::array shippedFaces{nunito, nunitoBlack, fredoka};

/// A glyph's id is its face's, followed by this many bits for its number in the face.
constexpr unsigned glyphBits = 16;
/// Each glyph is rasterised for this many places of the pen within a pixel; large ones for one.
constexpr float subpixelSteps = 4;
constexpr float maxSizeForSubpixels = 48;
/// When this many atlas pages have been filled, the glyphs that no text holds any more are let go.
constexpr int pagesPerCache = 12;

/// Combining accents, joiners and variation selectors must be shaped with the character they follow.
bool clingsToPrevious(char32_t character) {
    return (character >= 0x300 && character <= 0x36F) || character == 0x200D ||
           (character >= 0xFE00 && character <= 0xFE0F);
}

fs::path findBelow(const std::vector<fs::path>& folders, std::string_view file) {
    for (const fs::path& folder : folders) {
        std::error_code error;
        fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
        for (; !error && entry != fs::end(entry); entry.increment(error)) {
            if (entry->path().filename() == file)
                return entry->path();
        }
    }
    return {};
}

class OutlineTypesetter : public Typesetter {
public:
    explicit OutlineTypesetter(std::vector<fs::path> folders) : folders_(std::move(folders)) {}

    bool load(FaceId id, const fs::path& file) {
        return faces_[id].emplace(FontFace::open(file, faceSources[id].index)) != nullptr;
    }

    void setLanguage(std::string_view code) override {
        regionalFace_ = code == "ja" ? japanese : code == "ko" ? korean : chinese;
    }

    std::vector<Glyph> shape(std::string_view text, std::string_view font) override {
        const FaceId wanted = faceNamed(font);
        std::vector<Glyph> glyphs;
        FaceId runFace = wanted;
        std::size_t runBegin = 0;
        for (std::size_t offset = 0; offset < text.size();) {
            const auto [code, length] = characterAt(text, offset);
            if (const FaceId id = clingsToPrevious(code) ? runFace : faceFor(code, wanted); id != runFace) {
                appendRun(glyphs, runFace, text, runBegin, offset);
                runFace = id;
                runBegin = offset;
            }
            offset += length;
        }
        appendRun(glyphs, runFace, text, runBegin, text.size());
        return glyphs;
    }

    GlyphImage image(std::uint32_t glyph, float pixelSize, float subpixel) override {
        const float steps = pixelSize > maxSizeForSubpixels ? 1 : subpixelSteps;
        const ImageKey key{glyph, pixelSize, std::floor(subpixel * steps) / steps};
        if (const auto known = images_.find(key); known != images_.end())
            return known->second;
        if (atlas_.pagesStarted() > pagesPerCache) {
            images_.clear();
            atlas_ = {};
        }
        FontFace& owner = *face(static_cast<FaceId>(glyph >> glyphBits));
        const std::uint32_t number = glyph & ((1U << glyphBits) - 1);
        return images_[key] = atlas_.add(owner.render(number, pixelSize, std::get<2>(key)));
    }

private:
    /// Glyph, pixel size and subpixel.
    using ImageKey = std::tuple<std::uint32_t, float, float>;

    /// Null for a face that is not installed.
    FontFace* face(FaceId id) {
        if (!faces_[id])
            load(id, findBelow(folders_, faceSources[id].file));
        return faces_[id]->get();
    }

    FaceId faceNamed(std::string_view font) {
        for (const FaceId id : {nunitoBlack, fredoka, roboto}) {
            const std::string_view file = faceSources[id].file;
            if (file.substr(0, file.rfind('.')) == font && face(id))
                return id;
        }
        return nunito;
    }

    /// The Chinese, Japanese and Korean faces also hold the check mark and other symbols.
    FaceId faceFor(char32_t character, FaceId wanted) {
        for (const FaceId id : {wanted, nunito, regionalFace_, emoji}) {
            if (const FontFace* candidate = face(id); candidate && candidate->has(character))
                return id;
        }
        return wanted;
    }

    void appendRun(std::vector<Glyph>& glyphs, FaceId id, std::string_view text, std::size_t begin,
                   std::size_t end) {
        if (begin == end)
            return;
        for (Glyph glyph : face(id)->shape(text, begin, end)) {
            glyph.id |= id << glyphBits;
            glyph.offset.y += faceSources[id].opticalMiddle - lineMetrics::opticalMiddle;
            glyphs.push_back(glyph);
        }
    }

    std::vector<fs::path> folders_;
    /// Nothing until a face has been looked for.
    std::array<std::optional<std::unique_ptr<FontFace>>, faceCount> faces_;
    FaceId regionalFace_ = chinese;
    GlyphAtlas atlas_;
    std::map<ImageKey, GlyphImage> images_;
};

} // namespace

std::vector<fs::path> systemFontFolders() {
    std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME"))
        folders.push_back(fs::path(home) / ".local/share/fonts");
    return folders;
}

rules::Result<std::unique_ptr<Typesetter>> makeOutlineTypesetter(const fs::path& fontsFolder,
                                                                 std::vector<fs::path> systemFolders) {
    systemFolders.insert(systemFolders.begin(), fontsFolder);
    auto typesetter = std::make_unique<OutlineTypesetter>(std::move(systemFolders));
    for (const FaceId id : shippedFaces) {
        const fs::path file = fontsFolder / faceSources[id].file;
        if (!typesetter->load(id, file))
            return rules::Error{"the font " + file.string() + " is missing or damaged"};
    }
    return std::unique_ptr<Typesetter>(std::move(typesetter));
}

} // namespace quarvel

/*
 * Parses the text description of a bitmap font into glyph images and kerning measured in ems, then
 * shapes text with them and scales the images to a pixel size. Record splits one line into fields
 * and keeps its first fault; Reader carries the size, baseline and pages from line to line and
 * fills the typesetter. The order of lines therefore matters: size, page dimensions and pages must
 * come before the characters that use them. parse() gives up at the first faulty line.
 */
#include "engine/bitmap_typesetter.h"

#include "engine/utf8.h"
#include "rules/text.h"

#include <string>

namespace quarvel {
namespace {

/// No length in a font, in pixels, is greater.
constexpr int maxLength = 16384;
constexpr int maxPage = 255;
constexpr int maxCharacter = 0x10FFFF;

/// Takes the text before the first of `ends` off the front of `rest`, and that character with it.
std::string_view takeUntil(std::string_view& rest, std::string_view ends) {
    // Without any of `ends` the whole rest is taken, and the minimum keeps the prefix within it.
    // From "2,1" a comma takes "2" and leaves "1".
    const std::string_view taken = rest.substr(0, rest.find_first_of(ends));
    rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
    return taken;
}

/// One line of the file: `tag key=value key="a value"`. It remembers the first field that was at fault.
class Record {
public:
    explicit Record(std::string_view line) : tag_(takeUntil(line, blanks)) {
        // An equals sign ahead means there is something other than blanks to find, and each pass
        // uses one up, so the loop ends. In `face="My Font" size=32` the quote makes the first
        // value run to the closing quote, blank included; the next pass skips the blank before
        // `size`.
        while (line.find('=') != std::string_view::npos) {
            line.remove_prefix(line.find_first_not_of(blanks));
            const std::string_view key = takeUntil(line, "=");
            const bool isQuoted = line.starts_with('"');
            line.remove_prefix(isQuoted ? 1 : 0);
            fields_[key] = takeUntil(line, isQuoted ? "\"" : blanks);
        }
    }

    std::string_view tag() const { return tag_; }
    std::string_view faultyKey() const { return faultyKey_; }

    void require(bool isSound, std::string_view key) {
        if (!isSound && faultyKey_.empty())
            faultyKey_ = key;
    }

    // A missing key gives empty text. The views point into the file's contents, which must outlive
    // the record.
    std::string_view text(std::string_view key) { return fields_[key]; }

    // A faulty value is noted and replaced by `least`, so the caller can read on and parse()
    // reports it afterwards. With a range of 0 to 255, 300 gives 0.
    int number(std::string_view key, int least, int most) {
        const std::optional<int> value = rules::parseInt(text(key));
        const bool isSound = value && *value >= least && *value <= most;
        require(isSound, key);
        return isSound ? *value : least;
    }

    float length(std::string_view key, int least = -maxLength) {
        return static_cast<float>(number(key, least, maxLength));
    }
    // The -1 that a font may use for its missing glyph is let through; the cast turns it into a
    // value above every Unicode character.
    char32_t character(std::string_view key) { return static_cast<char32_t>(number(key, -1, maxCharacter)); }

private:
    static constexpr std::string_view blanks = " \t\r";

    std::string_view tag_;
    std::map<std::string_view, std::string_view> fields_;
    std::string_view faultyKey_;
};

} // namespace

class BitmapTypesetter::Reader {
public:
    Reader(BitmapTypesetter& font, std::string_view file)
        : font_(font), folder_(file.substr(0, file.rfind('/') + 1)) {}

    // Lines with other tags, and empty ones, are skipped.
    void read(Record& record) {
        if (record.tag() == "info")
            readInfo(record);
        else if (record.tag() == "common")
            readCommon(record);
        else if (record.tag() == "page")
            readPage(record);
        else if (record.tag() == "char")
            readCharacter(record);
        else if (record.tag() == "kerning")
            readKerning(record);
    }

private:
    // Some generators write the size as a negative number.
    void readInfo(Record& record) {
        em_ = std::abs(record.length("size"));
        record.require(em_ > 0, "size");
        std::string_view spacing = record.text("spacing");
        const int across = rules::parseInt(takeUntil(spacing, ",")).value_or(0);
        const int down = rules::parseInt(spacing).value_or(0);
        // Neighbours each take a third of the smaller gap, so their margins never meet: a spacing
        // of "3,6" gives 1 pixel each and leaves one between. Missing or negative spacing gives no
        // margin.
        margin_ = static_cast<float>(std::clamp(std::min(across, down), 0, maxLength)) / 3;
    }

    void readCommon(Record& record) {
        baseline_ = record.length("base");
        pageSize_ = {record.length("scaleW", 1), record.length("scaleH", 1)};
    }

    void readPage(Record& record) {
        const std::string_view name = record.text("file");
        // Only a bare file name is accepted, so a page is always looked for in the font's own
        // folder.
        record.require(!name.empty() && name.find_first_of("/\\") == std::string_view::npos, "file");
        const auto page = std::make_shared<Picture>(folder_ + std::string(name));
        // The margin must be known by now, so the info line has to come before the pages.
        page->hasGutters = margin_ > 0;
        pages_[record.number("id", 0, maxPage)] = page;
    }

    void readCharacter(Record& record) {
        record.require(em_ > 0, "size");
        // Looking up an unknown page makes an empty entry, which the next check reports.
        const PicturePtr& page = pages_[record.number("page", 0, maxPage)];
        record.require(page != nullptr, "page");
        const Rect area = Rect::fromCorner({record.length("x", 0), record.length("y", 0)},
                                           {record.length("width", 0), record.length("height", 0)});
        record.require(area.right <= pageSize_.width, "width");
        record.require(area.bottom <= pageSize_.height, "height");
        // The file measures down from the top of the line, the glyph from the baseline: an offset
        // of 5 with a baseline at 26 puts the top 21 above the pen.
        const Vec2 corner{record.length("xoffset"), record.length("yoffset") - baseline_};
        // All checks must have passed before anything is divided by the size or stored.
        if (record.faultyKey().empty())
            font_.characters_[record.character("id")] = {imageOf(page, area, corner),
                                                         record.length("xadvance") / em_};
    }

    /// The top left of the page's `area` is drawn `corner` from the pen.
    GlyphImage imageOf(const PicturePtr& page, const Rect& area, Vec2 corner) const {
        // A space has an advance but nothing to draw.
        if (area.isEmpty())
            return {};
        // The margin is cut off at the page's edge. For an area at (0, 10) and a margin of 1, the
        // drawn part starts at (0, 9), and the shift of (0, -1) below keeps the glyph itself in
        // place.
        const Rect drawn = area.grown(margin_).intersection(Rect::fromCorner({}, pageSize_));
        return {.picture = page,
                .uv = {drawn.left / pageSize_.width, drawn.top / pageSize_.height,
                       drawn.right / pageSize_.width, drawn.bottom / pageSize_.height},
                .rect = Rect::fromCorner((corner + drawn.topLeft() - area.topLeft()) / em_,
                                         drawn.size() * (1 / em_))};
    }

    void readKerning(Record& record) {
        record.require(em_ > 0, "size");
        // A fault does not stop this method, so the division needs a guard of its own.
        if (em_ > 0)
            font_.kerning_[{record.character("first"), record.character("second")}] =
                record.length("amount") / em_;
    }

    BitmapTypesetter& font_;
    std::string folder_;
    // Pixels to the em; zero until an info line has been read.
    float em_ = 0;
    float baseline_ = 0;
    /// The part of the gap between glyphs that is drawn with each, lest a small glyph lose its soft edge.
    float margin_ = 0;
    /// Until the file says otherwise, no glyph fits.
    Size pageSize_{-1, -1};
    std::map<int, PicturePtr> pages_;
};

rules::Result<BitmapTypesetter> BitmapTypesetter::parse(std::string_view contents, std::string_view file) {
    BitmapTypesetter font;
    Reader reader(font, file);
    for (int line = 1; !contents.empty(); ++line) {
        // Each line is cut off the front, and empty ones count too, so the number in the message
        // is the line's place in the file.
        Record record(takeUntil(contents, "\n"));
        reader.read(record);
        if (!record.faultyKey().empty())
            return rules::Error{std::string(file) + ", line " + std::to_string(line) + ": bad or missing \"" +
                                std::string(record.faultyKey()) + '"'};
    }
    if (font.characters_.empty())
        return rules::Error{std::string(file) + " holds no characters"};
    return font;
}

// Characters that the font lacks are left out and take no room, so kerning applies between the
// glyphs on either side of them. A no-break space is drawn as a space.
std::vector<Glyph> BitmapTypesetter::shape(std::string_view text, std::string_view /*font*/) {
    constexpr char32_t noBreakSpace = 0xA0;
    std::vector<Glyph> glyphs;
    for (std::size_t offset = 0; offset < text.size();) {
        const auto [code, length] = characterAt(text, offset);
        if (const auto found = characters_.find(code == noBreakSpace ? U' ' : code);
            found != characters_.end()) {
            const auto pair = glyphs.empty() ? kerning_.end() : kerning_.find({glyphs.back().id, code});
            // Kerning changes the advance of the glyph before: an amount of -2 at size 32 brings
            // the next one 0.0625 em closer.
            if (pair != kerning_.end())
                glyphs.back().advance += pair->second;
            glyphs.push_back({.id = found->first, .textOffset = offset, .advance = found->second.advance});
        }
        offset += length;
    }
    return glyphs;
}

GlyphImage BitmapTypesetter::image(std::uint32_t glyph, float pixelSize, float subpixel) {
    // Works on a copy, so the stored image stays in ems. `glyph` must be an id from shape(); the
    // subpixel shift is in pixels and so is added after scaling.
    GlyphImage image = characters_.at(glyph).image;
    image.rect =
        Rect::fromCorner(image.rect.topLeft() * pixelSize + Vec2{subpixel, 0}, image.rect.size() * pixelSize);
    return image;
}

} // namespace quarvel

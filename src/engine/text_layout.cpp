/*
 * Breaks a text into lines and places its glyphs in a block. layOutText() cuts the text at
 * newlines and shapes each piece as a Paragraph, which appendLines() asks for one line end after
 * another. The glyphs are first aligned about x = 0, and moved into the block once its width is
 * known. Glyph indices and text offsets are separate counts, joined by textOffset().
 */
#include "engine/text_layout.h"

#include "engine/line_breaks.h"
#include "engine/typesetter.h"
#include "engine/utf8.h"

namespace quarvel {
namespace {

/// Lets a text be wrapped to its own measured width, whatever the rounding.
constexpr float widthTolerance = 0.01f;

/// The shaped text between two "\n". Places in it are indices of glyphs.
class Paragraph {
public:
    // The two differ by the blanks at a break: "ab cd" broken before the c has its end at 2 and
    // the next line at 3.
    struct LineEnd {
        std::size_t end = 0;
        /// Where the following line starts.
        std::size_t next = 0;
        bool breaksWord = false;
    };

    Paragraph(std::string_view text, const TextStyle& style, Typesetter& typesetter)
        : text_(text), glyphs_(typesetter.shape(text, style.font)) {
        // Advances of 0.5 and 0.6 at size 10 make the pens 0, 5 and 11, so the second glyph is 11
        // - 5 = 6 wide.
        for (const Glyph& glyph : glyphs_)
            pens_.push_back(pens_.back() + glyph.advance * style.size);
    }

    std::size_t size() const { return glyphs_.size(); }
    const Glyph& glyph(std::size_t index) const { return glyphs_[index]; }
    float width(std::size_t begin, std::size_t end) const { return pens_[end] - pens_[begin]; }
    // The index after the last glyph is valid too and gives the text's length, as the end of a
    // line needs.
    std::size_t textOffset(std::size_t index) const {
        return index < size() ? glyphs_[index].textOffset : text_.size();
    }

    /// The longest line from `begin` that fits; it takes at least one character.
    LineEnd endOfLine(std::size_t begin, float wrapWidth) const {
        if (wrapWidth <= 0)
            return {size(), size()};
        std::size_t lastBreak = begin;
        std::size_t lastCharacter = begin;
        // Starts at the second glyph, so that a line takes its first one however narrow the room
        // is. Otherwise appendLines() would make no headway.
        for (std::size_t index = begin + 1; index < size(); ++index) {
            // Glyphs with the same text offset belong to one character, and no line may end
            // between them.
            if (textOffset(index) != textOffset(index - 1))
                lastCharacter = index;
            if (lastCharacter == index && mayBreakBetween(character(index - 1), character(index)))
                lastBreak = index;
            // A blank never overflows a line, since blanks at its end are trimmed anyway.
            if (isBlank(character(index)) || width(begin, index + 1) <= wrapWidth + widthTolerance)
                continue;
            if (lastBreak > begin)
                return {withoutTrailingBlanks(begin, lastBreak), lastBreak};
            // The word is wider than the line, so it is cut before the character that overflows.
            // If there is only one character so far, neither return applies and the loop goes on
            // to take in all its glyphs.
            if (lastCharacter > begin)
                return {lastCharacter, lastCharacter, true};
        }
        return {withoutTrailingBlanks(begin, size()), size()};
    }

private:
    char32_t character(std::size_t index) const { return characterAt(text_, textOffset(index)).code; }

    std::size_t withoutTrailingBlanks(std::size_t begin, std::size_t end) const {
        while (end > begin && isBlank(character(end - 1)))
            --end;
        return end;
    }

    std::string_view text_;
    std::vector<Glyph> glyphs_;
    /// Before each glyph, and after the last.
    std::vector<float> pens_{0};
};

/// How much of a line's spare width lies to its left.
float leftShare(Align align) {
    return align == Align::left ? 0 : align == Align::center ? 0.5f : 1;
}

/// Aligns the lines about x = 0, since the block's width is not known yet.
void appendLines(TextLayout& layout, const Paragraph& paragraph, std::size_t textOffset,
                 const TextStyle& style) {
    std::size_t begin = 0;
    // Runs once even without glyphs, so an empty paragraph still takes up a line.
    do {
        const auto [end, next, breaksWord] = paragraph.endOfLine(begin, style.wrapWidth);
        const float width = paragraph.width(begin, end);
        // Counts the lines of earlier paragraphs too, and is in units of the font size until the
        // next statement multiplies it.
        const float top = static_cast<float>(layout.lines.size()) * lineMetrics::height;
        const Vec2 start{-width * leftShare(style.align), (top + lineMetrics::ascent) * style.size};
        for (std::size_t index = begin; index < end; ++index) {
            const Glyph& glyph = paragraph.glyph(index);
            const Vec2 pen = start + Vec2{paragraph.width(begin, index), 0} + glyph.offset * style.size;
            layout.glyphs.push_back({glyph.id, pen});
        }
        layout.lines.push_back(
            {textOffset + paragraph.textOffset(begin), textOffset + paragraph.textOffset(end), width});
        layout.widestLine = std::max(layout.widestLine, width);
        layout.hasBrokenWord = layout.hasBrokenWord || breaksWord;
        begin = next;
    } while (begin < paragraph.size());
}

} // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, Typesetter& typesetter) {
    TextLayout layout;
    // With <= an empty text gets one line, and a text that ends in a newline gets an empty last
    // one.
    for (std::size_t begin = 0; begin <= text.size();) {
        // With no newline left, find() returns npos and min() makes it the text's length; `begin`
        // then steps past that and ends the loop.
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        appendLines(layout, Paragraph(text.substr(begin, end - begin), style, typesetter), begin, style);
        begin = end + 1;
    }
    // A wrapped text keeps the full wrap width even if its lines are shorter, so they are aligned
    // within that.
    layout.size = {style.wrapWidth > 0 ? style.wrapWidth : layout.widestLine,
                   static_cast<float>(layout.lines.size()) * lineMetrics::height * style.size};
    for (TextLayout::PlacedGlyph& glyph : layout.glyphs)
        glyph.pen.x += layout.size.width * leftShare(style.align);
    return layout;
}

} // namespace quarvel

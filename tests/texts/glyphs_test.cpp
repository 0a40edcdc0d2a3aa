// The texts are read from the tables' source files, so that a new key cannot escape these checks.
#include "app/texts/localized.h"
#include "hosts/fonts/outline_typesetter.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <gtest/gtest.h>
#include <stb/stb_truetype.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace quarvel {
namespace {

using Characters = std::set<int>;

// A file that cannot be opened gives an empty string, which missingFromFont() relies on.
std::string contentsOf(const std::filesystem::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

/// Takes one UTF-8 character or \u escape off the front of a source text.
int takeCharacter(std::string_view& source) {
    if (source.starts_with("\\u")) {
        const int character = std::stoi(std::string(source.substr(2, 4)), nullptr, 16);
        source.remove_prefix(6);
        return character;
    }
    const auto lead = static_cast<unsigned char>(source.front());
    // The leading ones of the first byte tell the length in bytes, with none for ASCII. For "ä",
    // bytes C3 A4, there are two: the mask 0x1f leaves 3, and 3 << 6 | 0x24 is 228, or 0xe4.
    const int leadingOnes = std::countl_one(lead);
    int character = lead & (0x7f >> leadingOnes);
    for (int i = 1; i < leadingOnes; ++i)
        character = character << 6 | (source[i] & 0x3f);
    // ASCII has no leading ones but still takes up one byte; without the minimum of 1 the caller's
    // loop would never end.
    source.remove_prefix(std::max(leadingOnes, 1));
    return character;
}

/// By language code, the characters of all string literals that follow a designator such as `.de =`.
std::map<std::string, Characters> charactersOfTables() {
    std::map<std::string, Characters> found;
    for (const auto& file : std::filesystem::directory_iterator("src/app/texts")) {
        const std::string contents = contentsOf(file);
        // Starts empty for each file, so literals ahead of the first designator count for no
        // language. A code then holds until the next designator.
        std::string code;
        bool inLiteral = false;
        for (std::string_view rest = contents; !rest.empty();) {
            // Looks for five characters such as ".de =", and only outside literals, so that a text
            // cannot switch the language.
            if (!inLiteral && rest.size() > 5 && rest[0] == '.' && rest.substr(3, 2) == " =")
                code = rest.substr(1, 2);
            const int character = takeCharacter(rest);
            if (character == '"')
                inLiteral = !inLiteral;
            else if (inLiteral)
                found[code].insert(character);
        }
    }
    return found;
}

std::filesystem::path systemFont(std::string_view name) {
    for (const auto& folder : systemFontFolders()) {
        // With an error code given, a folder that does not exist is passed over instead of
        // throwing.
        std::error_code noSuchFolder;
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder, noSuchFolder)) {
            if (file.path().filename() == name)
                return file.path();
        }
    }
    // A font not found comes back as its bare name, so that missingFromFont() fails with that name
    // in its message.
    return name;
}

Characters missingFromFont(Characters wanted, const std::filesystem::path& file) {
    // stb_truetype keeps a pointer into these bytes and copies nothing, so they must live as long
    // as `font`.
    const std::string contents = contentsOf(file);
    const auto* bytes = reinterpret_cast<const unsigned char*>(contents.data());
    stbtt_fontinfo font;
    // Emptiness is tested first because finding the offset already reads the bytes. Index 0 is the
    // first font of a .ttc collection, and glyph 0 below means that the font lacks the character.
    if (contents.empty() || !stbtt_InitFont(&font, bytes, stbtt_GetFontOffsetForIndex(bytes, 0)))
        ADD_FAILURE() << "Cannot read the font " << file;
    else
        std::erase_if(wanted, [&](int character) { return stbtt_FindGlyphIndex(&font, character) != 0; });
    return wanted;
}

Characters missingFromBitmapFont(Characters wanted) {
    constexpr std::string_view glyphLine = "char id=";
    std::ifstream file("bitmapFont/Nunito.fnt");
    for (std::string line; std::getline(file, line);) {
        // In a line like "char id=228 x=5", stoi() stops at the blank and gives 228. If the file
        // is not there, every character stays missing and the test fails.
        if (line.starts_with(glyphLine))
            wanted.erase(std::stoi(line.substr(glyphLine.size())));
    }
    return wanted;
}

TEST(Glyphs, EveryTextCanBeDrawnByItsFonts) {
    auto tables = charactersOfTables();
    // An empty set would pass every check below, so the scan must first prove that it finds
    // characters of two and three bytes under the right codes.
    ASSERT_TRUE(tables["de"].contains(U'ä') && tables["fr"].contains(0xa0) && tables["ja"].contains(U'語'));

    const auto* nunito = "node_modules/@expo-google-fonts/nunito/800ExtraBold/Nunito_800ExtraBold.ttf";
    const auto roboto = systemFont("Roboto-Medium.ttf");
    const auto cjk = systemFont("NotoSansCJK-Bold.ttc");
    const Characters none;
    for (const Language language : languages) {
        const std::string code(langCode[language]);
        SCOPED_TRACE(code);
        if (hasBitmapGlyphs(language)) {
            // A fallback font would show in the middle of a word, so these must do without.
            EXPECT_EQ(missingFromFont(tables[code], nunito), none);
            EXPECT_EQ(missingFromFont(tables[code], roboto), none);
            EXPECT_EQ(missingFromBitmapFont(tables[code]), none);
        } else {
            EXPECT_EQ(missingFromFont(tables[code], cjk), none);
        }
    }
}

} // namespace
} // namespace quarvel

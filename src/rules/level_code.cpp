/*
 * Translates between a level string and its tiles. Reading splits the string into sections, checks
 * their symbols and lengths, and only then walks the cells, drawing a symbol from the second or
 * third section at each mark. Writing makes one pass over the tiles and fills the three sections
 * side by side.
 */
#include "rules/level_code.h"

#include "rules/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace quarvel::rules {
namespace {

constexpr std::size_t sectionCount = 3;

bool isTileSymbol(char symbol) {
    return isDigitSymbol(symbol) || isGoalSymbol(symbol);
}

bool isCellSymbol(char symbol) {
    return isTileSymbol(symbol) || symbol == lockedMark || symbol == clearedMark;
}

std::optional<Error> checkSymbols(std::string_view section, std::string_view name, bool (*isAllowed)(char)) {
    const auto bad = std::find_if_not(section.begin(), section.end(), isAllowed);
    if (bad == section.end())
        return std::nullopt;
    const bool isPrintable = *bad >= ' ' && *bad <= '~';
    // A tab is shown as 0x09. The cast keeps a char above 0x7f from being formatted as a negative
    // number where char is signed.
    const std::string shown =
        isPrintable ? fmt::format("'{}'", *bad) : fmt::format("0x{:02x}", static_cast<unsigned char>(*bad));
    return Error{
        fmt::format("unknown character {} at place {} of the {}", shown, bad - section.begin() + 1, name)};
}

std::optional<Error> checkLength(std::string_view section, std::string_view name, std::string_view cells,
                                 char mark) {
    // The cells "3?5?" with the hidden digits "7" have 2 marks for 1 digit and are refused.
    const auto marks = static_cast<std::size_t>(std::count(cells.begin(), cells.end(), mark));
    if (marks == section.size())
        return std::nullopt;
    return Error{fmt::format("{} {} for {} '{}' cells", section.size(), name, marks, mark)};
}

std::optional<Error> checkSections(std::string_view cells, std::string_view hidden, std::string_view former) {
    // All five checks are run before the loop starts; the order of the list decides which error is
    // returned, wrong symbols before wrong lengths.
    for (const auto& error :
         {checkSymbols(cells, "cells", isCellSymbol), checkSymbols(hidden, "hidden digits", isDigitSymbol),
          checkSymbols(former, "former values", isTileSymbol),
          checkLength(hidden, "hidden digits", cells, lockedMark),
          checkLength(former, "former values", cells, clearedMark)}) {
        if (error)
            return error;
    }
    // The former values match the '0' cells in number by now, so equal sizes mean that every cell
    // is cleared or that there are none.
    if (cells.size() == former.size())
        return Error{"the level has no tile to play"};
    return std::nullopt;
}

} // namespace

Result<std::vector<Tile>> readLevelCode(std::string_view levelCode) {
    std::vector<std::string> sections = split(levelCode, {&sectionMark, 1});
    if (sections.size() > sectionCount)
        return Error{fmt::format("{} sections, where a level has at most {}", sections.size(), sectionCount)};
    // Sections left out become empty ones, so the code below can index all three.
    sections.resize(sectionCount);
    if (auto error = checkSections(sections[0], sections[1], sections[2]))
        return *error;

    std::vector<Tile> tiles;
    // The length checks guarantee one symbol for each mark, so neither iterator runs past its end.
    // "4?0|7|2" gives a live 4, a locked 7 and a cleared 2.
    auto hidden = sections[1].begin();
    auto former = sections[2].begin();
    for (const char cell : sections[0]) {
        if (cell == lockedMark)
            tiles.push_back({*hidden++, TileState::locked});
        else if (cell == clearedMark)
            tiles.push_back({*former++, TileState::cleared});
        else
            tiles.push_back({cell, TileState::live});
    }
    return tiles;
}

std::string writeLevelCode(std::span<const Tile> tiles) {
    std::string code;
    std::string hidden;
    std::string former;
    for (const Tile& tile : tiles) {
        if (tile.isLocked()) {
            code += lockedMark;
            hidden += tile.symbol;
        } else if (tile.isCleared()) {
            code += clearedMark;
            former += tile.symbol;
        } else {
            code += tile.symbol;
        }
    }
    // The second section is written, even if empty, whenever a third follows, as former values are
    // known by their place: a live 4 and a cleared 2 give "40||2".
    if (!hidden.empty() || !former.empty())
        code += sectionMark + hidden;
    if (!former.empty())
        code += sectionMark + former;
    return code;
}

} // namespace quarvel::rules

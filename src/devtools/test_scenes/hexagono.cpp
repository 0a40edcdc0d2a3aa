/*
 * Lays out five interlocking columns of numbered hexagons and prints whether three neighbouring
 * cells in the index grid carry the same number. The search works on the numbers alone, so it
 * needs nothing that is drawn.
 */
#include "devtools/test_scenes/hexagono.h"

#include "app/application.h"
#include "app/config.h"
#include "engine/shapes.h"
#include "engine/text.h"

#include <fmt/core.h>
#include <optional>

namespace quarvel {
namespace {

constexpr float maxHexagonWidth = 120;
/// The five columns interlock, so the block is four hexagons wide.
constexpr float hexagonsAcross = 4;
constexpr Color grey{0.5f, 0.5f, 0.5f};
constexpr TextStyle numberStyle{.font = config::fontApp, .size = 20};

/// Column plus cell, both counted from 1, but for three ones at the foot of the first column.
HexagonNumbers sampleNumbers() {
    HexagonNumbers numbers;
    for (const int cellCount : {6, 5, 6, 5, 6}) {
        std::vector<int>& cells = numbers.emplace_back();
        const auto column = static_cast<int>(numbers.size());
        // The first column reads 2, 3, 4, 1, 1, 1 and the second 3, 4, 5, 6, 7. As the numbers are
        // sums, they also repeat along the step {1, -1}.
        for (int cell = 1; cell <= cellCount; ++cell)
            cells.push_back(column == 1 && cell >= 4 ? 1 : column + cell);
    }
    return numbers;
}

std::optional<int> numberAt(const HexagonNumbers& numbers, int column, int cell) {
    // The column is checked first, since the last test indexes with it. It has no lower bound
    // because no step leads to the left, while {1, -1} can lead above the first cell.
    if (column >= std::ssize(numbers) || cell < 0 || cell >= std::ssize(numbers[column]))
        return std::nullopt;
    return numbers[column][cell];
}

// The start must be a real cell: outside the grid all three lookups would be empty and so compare
// equal. Opposite directions are not needed, as the caller tries every cell as a start.
bool startsThreeInARow(const HexagonNumbers& numbers, int column, int cell) {
    struct Direction {
        int columns, cells;
    };
    for (const Direction step : {Direction{0, 1}, {1, 0}, {1, -1}, {1, 1}}) {
        const auto after = [&](int steps) {
            return numberAt(numbers, column + steps * step.columns, cell + steps * step.cells);
        };
        if (after(1) == after(0) && after(2) == after(0))
            return true;
    }
    return false;
}

} // namespace

// In the sample numbers the search ends at the 4 in the first column, which {1, -1} joins to a 4
// in the second and another in the third.
bool hasThreeInARow(const HexagonNumbers& numbers) {
    for (int column = 0; column < std::ssize(numbers); ++column) {
        for (int cell = 0; cell < std::ssize(numbers[column]); ++cell) {
            if (startsThreeInARow(numbers, column, cell))
                return true;
        }
    }
    return false;
}

Hexagono::Hexagono(Application& app) : Scene(app.stage) {
    const float width = std::min(maxHexagonWidth, app.screen.safe.width() / hexagonsAcross);
    const float height = width / 2 * std::numbers::sqrt3_v<float>;
    // The middle column lies 2 * 0.75 = 1.5 widths from the first, and six cells spread their
    // centres from -2.5 to 2.5 heights. The columns of five start half a height lower, which
    // centres them too.
    const Vec2 firstCell = app.screen.center() - Vec2{1.5f * width, 2.5f * height};
    const HexagonNumbers numbers = sampleNumbers();
    for (std::size_t column = 0; column < numbers.size(); ++column) {
        Vec2 center =
            firstCell + Vec2{0.75f * width * static_cast<float>(column), column % 2 ? height / 2 : 0};
        for (const int myNumber : numbers[column]) {
            addCell(center, {width, height}, myNumber);
            center.y += height;
        }
    }
    // The inscribed circle touches the flat top and bottom, so its diameter is the height.
    app.print(fmt::format("diámetro de la circunsferencia inscrita = {}", height));
    app.print(hasThreeInARow(numbers) ? "Hay al menos tres tiles consecutivos con el mismo 'myNumber'."
                                      : "No hay tres tiles consecutivos con el mismo 'myNumber'.");
}

void Hexagono::addCell(Vec2 center, Size size, int myNumber) {
    const float radius = size.width / 2;
    const float half = size.height / 2;
    const std::vector<Vec2> corners{{-radius, 0}, {-radius / 2, -half}, {radius / 2, -half},
                                    {radius, 0},  {radius / 2, half},   {-radius / 2, half}};
    add<Polygon>(corners, grey).setPosition(center);
    add<Text>(std::to_string(myNumber), numberStyle).setPosition(center);
}

} // namespace quarvel

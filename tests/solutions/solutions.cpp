/*
 * Reads a mode's whole level file on each call and turns every line of text into a line of steps.
 */
#include "solutions/solutions.h"

#include "rules/text.h"

#include <fstream>
#include <string>

namespace quarvel::solutions {
namespace {

// "12-15" becomes the pair of 12 and 15. A word without two numbers throws, from at() or value().
Step parseStep(const std::string& word) {
    if (word == "+")
        return std::nullopt;
    const std::vector<std::string> indices = rules::split(word, "-");
    return rules::Pair{rules::parseInt(indices.at(0)).value(), rules::parseInt(indices.at(1)).value()};
}

} // namespace

std::vector<Line> winningLines(rules::Mode mode) {
    std::ifstream file("tests/solutions/levels" + std::to_string(rules::modeNumber(mode)) + ".txt");
    std::vector<Line> lines;
    // A file that cannot be opened ends the loop at once and gives no lines.
    for (std::string text; std::getline(file, text);) {
        Line& line = lines.emplace_back();
        for (const std::string& word : rules::split(text, " "))
            line.push_back(parseStep(word));
    }
    return lines;
}

Line winningLine(rules::Mode mode, int id) {
    const std::vector<Line> lines = winningLines(mode);
    // Ids count from 1, so id 1 is lines[0].
    return id >= 1 && id <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(id - 1)] : Line{};
}

} // namespace quarvel::solutions

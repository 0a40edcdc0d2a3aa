/*
 * Computes the value of an expression while reading it, without building a tree. Precedence comes
 * from the call chain: sum() asks product() for its terms, product() asks factor(), and brackets
 * lead back to sum(). All of them consume the same view of the remaining text, so each must leave
 * it just behind what it has read. Any error is thrown with the whole expression quoted.
 */
#include "expression.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace quarvel::baker {
namespace {

// The seed counts in thousandths, so 1 and 1.0004 give the same fraction. The added constant keeps
// seed 0 from staying 0 through every round, since 0 times anything is 0. Unsigned overflow wraps
// by definition, and dividing by 2 to the 32nd keeps the result below 1.
double fractionFor(double seed) {
    auto bits = static_cast<std::uint32_t>(std::llround(seed * 1000)) + 0x9e3779b9U;
    for (int round = 0; round < 3; ++round)
        bits = (bits ^ (bits >> 16)) * 0x45d9f3bU;
    return bits / 4294967296.0;
}

class Parser {
public:
    Parser(std::string_view text, const Variables& variables)
        : whole_(text), rest_(text), variables_(variables) {}

    // sum() stops at the first thing it cannot use, so text left over, such as the 3 in "2 3", is
    // an error here.
    double parse() {
        const double value = sum();
        if (!rest_.empty())
            fail("unexpected text");
        return value;
    }

private:
    [[noreturn]] void fail(std::string_view reason) const {
        throw std::runtime_error(fmt::format("{} in '{}'", reason, whole_));
    }

    // Blanks go even when the symbol does not match. factor() relies on this: after its failed
    // tries the text starts right at a name or a number, and from_chars skips no blanks itself.
    bool accept(char symbol) {
        while (rest_.starts_with(' '))
            rest_.remove_prefix(1);
        if (!rest_.starts_with(symbol))
            return false;
        rest_.remove_prefix(1);
        return true;
    }

    // Looping instead of recursing makes equal operators group from the left: 7 - 2 - 1 is 4, not
    // 6.
    double sum() {
        for (double value = product();;) {
            if (accept('+'))
                value += product();
            else if (accept('-'))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        for (double value = factor();;) {
            if (accept('*'))
                value *= factor();
            else if (accept('/'))
                value /= factor();
            else if (accept('%'))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    // The sign binds tighter than the operators, so -7 % 4 is fmod(-7, 4), which is -3.
    double factor() {
        if (accept('-'))
            return -factor();
        if (accept('('))
            return bracketed();
        if (!rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_.front())))
            return named();
        return takeNumber(rest_);
    }

    double bracketed() {
        const double value = sum();
        if (!accept(')'))
            fail("missing ')'");
        return value;
    }

    // A name is letters and digits only, so a dot ends it. Dotted variables work as a whole
    // placeholder, through valueOf() in template.cpp, but not inside arithmetic.
    double named() {
        std::size_t length = 0;
        while (length < rest_.size() && std::isalnum(static_cast<unsigned char>(rest_[length])))
            ++length;
        const std::string_view name = rest_.substr(0, length);
        rest_.remove_prefix(length);
        if (accept('('))
            return call(name, bracketed());
        const auto variable = variables_.find(name);
        if (variable == variables_.end())
            fail(fmt::format("unknown variable '{}'", name));
        // Reads from a copy of the view, so the expression's own position stays put. Only the
        // leading number counts: "12px" is 12.
        std::string_view value = variable->second;
        return takeNumber(value);
    }

    double call(std::string_view function, double argument) const {
        constexpr double degree = std::numbers::pi / 180;
        if (function == "sin")
            return std::sin(argument * degree);
        if (function == "cos")
            return std::cos(argument * degree);
        if (function == "floor")
            return std::floor(argument);
        if (function == "random")
            return fractionFor(argument);
        fail(fmt::format("unknown function '{}'", function));
    }

    // Advances the text it is given, and only on success. from_chars ignores the locale, so the
    // decimal point is a dot on every machine.
    double takeNumber(std::string_view& text) const {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{})
            fail("expected a number");
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        return value;
    }

    std::string_view whole_;
    std::string_view rest_;
    // Borrowed, like the two views: a parser must not outlive the evaluate() call that makes it.
    const Variables& variables_;
};

} // namespace

double evaluate(std::string_view expression, const Variables& variables) {
    return Parser(expression, variables).parse();
}

} // namespace quarvel::baker

/*
 * Expands art sources by scanning for marked stretches of text and replacing them, with rewrite()
 * as the one scanner behind every step. expand() drops comments first, so that tags inside them
 * have no effect, then collects the defaults, then fills placeholders and resolves includes. Each
 * include expands another source in the same way. Variables travel inwards by copy, so a source
 * cannot change those of the one that includes it.
 */
#include "template.h"

#include "expression.h"

#include <fmt/core.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quarvel::baker {
namespace {

constexpr auto nowhere = std::string_view::npos;
// The outermost source has depth 0, so 16 nested levels pass and the 17th throws. This is what
// stops a source that includes itself.
constexpr int deepestInclude = 16;

// A variable's text is inserted as it stands, so it may be a colour or a path. Only what is found
// neither by its whole name nor through its group is evaluated as arithmetic.
std::string valueOf(std::string_view placeholder, const Variables& variables) {
    if (const auto found = variables.find(placeholder); found != variables.end())
        return found->second;
    // {{hue.dark}} with hue = "ruby" stands for {{ruby.dark}}.
    if (const auto dot = placeholder.find('.'); dot != nowhere) {
        if (const auto group = variables.find(placeholder.substr(0, dot)); group != variables.end()) {
            const auto member = variables.find(group->second + std::string(placeholder.substr(dot)));
            if (member != variables.end())
                return member->second;
        }
    }
    // Four decimals hide rounding noise: 0.1 + 0.2 gives 0.3. Adding 0.0 turns a negative zero
    // into a plain one, so -0.00001 prints as 0 and not -0. The format keeps six significant
    // digits: 1234.5678 gives 1234.57.
    return fmt::format("{:g}", std::round(evaluate(placeholder, variables) * 1e4) / 1e4 + 0.0);
}

/// Hands each stretch between the two marks to `replace`, and the text around them to `keep`.
template <class Keep, class Replace>
std::string rewrite(std::string_view text, std::string_view open, std::string_view close, Keep keep,
                    Replace replace) {
    // One pass from left to right: a replacement is not scanned again, so marks inside an inserted
    // value stay as they are. A stretch ends at the first closing mark, so stretches cannot nest.
    std::string result;
    for (auto start = text.find(open); start != nowhere; start = text.find(open)) {
        const auto end = text.find(close, start);
        if (end == nowhere)
            throw std::runtime_error(fmt::format("'{}' without '{}'", open, close));
        result += keep(text.substr(0, start));
        result += replace(text.substr(start + open.size(), end - start - open.size()));
        text.remove_prefix(end + close.size());
    }
    return result += keep(text);
}

std::string_view unchanged(std::string_view text) {
    return text;
}

Variables attributesOf(std::string_view tag, const Variables& variables) {
    Variables attributes;
    for (auto equals = tag.find("=\""); equals != nowhere; equals = tag.find("=\"")) {
        const auto name = tag.find_first_not_of(" \t\r\n");
        const auto end = tag.find('"', equals + 2);
        if (end == nowhere)
            throw std::runtime_error("unclosed attribute in an include");
        // Values are resolved with the variables of the source that holds the tag, not with the
        // tag's other attributes.
        attributes[std::string(tag.substr(name, equals - name))] =
            substitute(tag.substr(equals + 2, end - equals - 2), variables);
        tag.remove_prefix(end + 1);
    }
    return attributes;
}

/// Defaults stand in <default name="value"/> tags and yield to values that are already set.
std::string takeDefaults(std::string_view text, Variables& variables) {
    return rewrite(text, "<default ", "/>", unchanged, [&](std::string_view tag) {
        // merge() moves over only names not yet present. So a value handed in wins over a default,
        // the first of two defaults stands, and a default may use those before it.
        variables.merge(attributesOf(tag, variables));
        return "";
    });
}

std::string expand(const std::filesystem::path& folder, const std::string& source, Variables variables,
                   int depth);

std::string include(const std::filesystem::path& folder, std::string_view tag, const Variables& outer,
                    int depth) {
    Variables inner = attributesOf(tag, outer);
    // Taken out of the map, so that these two attributes steer the include and are not handed on
    // as variables.
    const auto source = inner.extract("src");
    const auto repeat = inner.extract("repeat");
    if (!source)
        throw std::runtime_error("include without src");
    // insert() skips names already there, so attributes win over inherited variables. They were
    // computed from the outer values: with r = 8, r="{{r / 2}}" hands 4 to the included source.
    inner.insert(outer.begin(), outer.end());
    if (!repeat)
        return expand(folder, source.mapped(), inner, depth);
    std::string copies;
    // The count may be arithmetic. A repeat of 3 gives copies with i = 0, 1 and 2, and 0 gives
    // none. The tag's own attributes were resolved before this loop, so an i in them is that of an
    // enclosing repeat.
    for (int i = 0; i < evaluate(repeat.mapped(), outer); ++i) {
        inner["i"] = std::to_string(i);
        copies += expand(folder, source.mapped(), inner, depth);
    }
    return copies;
}

std::string expand(const std::filesystem::path& folder, const std::string& source, Variables variables,
                   int depth) {
    try {
        if (depth > deepestInclude)
            throw std::runtime_error("includes itself");
        const auto dropped = [](std::string_view) { return ""; };
        const std::string text =
            takeDefaults(rewrite(readText(folder / source), "<!--", "-->", unchanged, dropped), variables);
        // Only the text between includes is substituted here; what include() returns is already
        // complete.
        return rewrite(
            text, "<include ", "/>", [&](std::string_view plain) { return substitute(plain, variables); },
            [&](std::string_view tag) { return include(folder, tag, variables, depth + 1); });
    } catch (const std::runtime_error& error) {
        // Each level puts its name in front, so the message reads as a path: "a.svg: b.svg: cannot
        // read ...".
        throw std::runtime_error(fmt::format("{}: {}", source, error.what()));
    }
}

} // namespace

std::string substitute(std::string_view text, const Variables& variables) {
    return rewrite(text, "{{", "}}", unchanged,
                   [&](std::string_view name) { return valueOf(name, variables); });
}

std::string expandSource(const std::filesystem::path& artFolder, const std::string& source,
                         const Variables& variables) {
    return expand(artFolder, source, variables, 0);
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(stream), {}};
}

} // namespace quarvel::baker

/*
 * Multiplies JSON recipes out into a list of pictures with their drawings. The shared variables
 * are read first, because each recipe starts from a copy of them. A recipe then runs once for each
 * row of its "each" and passes its fields down to its parts; each recipe without parts adds one
 * drawing. Drawings gather in a map keyed by output file, so several recipes can fill one atlas
 * and the result comes out in file order.
 */
#include "recipes.h"

#include "app/sheets.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <set>
#include <stdexcept>

namespace quarvel::baker {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Pictures = std::map<std::string, Picture>;

constexpr std::string_view pictureFolder = "assets/img/";

// Strings have their placeholders filled in; other values keep their JSON spelling, so 12 becomes
// "12" and true becomes "true".
std::string textOf(const Json& value, const Variables& variables) {
    return value.is_string() ? substitute(value.get<std::string>(), variables) : value.dump();
}

// stoi reads the leading whole number, so "12.7" gives 12. Text without one throws, and
// forEachJsonFile() adds the file's name.
int numberOf(const Json& value, const Variables& variables) {
    return std::stoi(textOf(value, variables));
}

/// Nested objects give dotted names; a value may use the variables that precede it.
void define(Variables& variables, const Json& object, const std::string& prefix = "") {
    // ordered_json keeps the order of the file, which is what lets a value use the ones before it.
    // {"ruby": {"dark": "#600"}} sets ruby.dark to "#600", and a name set again takes the new
    // value.
    for (const auto& item : object.items()) {
        if (item.value().is_object())
            define(variables, item.value(), prefix + item.key() + ".");
        else
            variables[prefix + item.key()] = textOf(item.value(), variables);
    }
}

/// The rows of an "each": a list of objects as it stands, or {"name": [first, last]} counted out.
Json rowsOf(const Json& each) {
    if (each.is_array())
        return each;
    if (each.size() != 1)
        throw std::runtime_error("a range has one variable");
    // Both ends count: {"n": [1, 3]} gives rows with n = 1, 2 and 3. A first value above the last
    // gives no rows.
    Json rows = Json::array();
    for (int value = each.front().at(0); value <= each.front().at(1); ++value)
        rows.push_back({{each.begin().key(), value}});
    return rows;
}

// Compares the file name without folder and extension: "coins" finds assets/img/coins.png.
const ImageSheet& sheetNamed(const std::string& name) {
    for (const ImageSheet* sheet : allSheets) {
        if (fs::path(sheet->file).stem() == name)
            return *sheet;
    }
    throw std::runtime_error("no sheet has the atlas " + name);
}

void addDrawing(Pictures& pictures, const Picture& blank, FrameRect area, const Json& recipe,
                Variables variables) {
    // The first drawing for a file creates the picture and fixes its size; later ones find it and
    // only add to it.
    Picture& picture = pictures.try_emplace(blank.file, blank).first->second;
    // Catches an atlas frame drawn twice. Plain pictures are always drawn at 0, 0, so a second
    // recipe for the same file fails here too.
    for (const Drawing& earlier : picture.drawings) {
        if (earlier.area.x == area.x && earlier.area.y == area.y)
            throw std::runtime_error(fmt::format("{} is drawn twice at {}, {}", blank.file, area.x, area.y));
    }
    // try_emplace lets a recipe's own w or h stand. Both must be set before the source's name is
    // resolved, since that may use them.
    variables.try_emplace("w", std::to_string(area.width));
    variables.try_emplace("h", std::to_string(area.height));
    picture.drawings.push_back({textOf(recipe.at("svg"), variables), variables, area});
}

void addOutput(Pictures& pictures, const Json& recipe, const Variables& variables) {
    if (recipe.contains("sheet")) {
        const ImageSheet& sheet = sheetNamed(textOf(recipe.at("sheet"), variables));
        const int frame = numberOf(recipe.at("frame"), variables);
        // Frames count from 1.
        if (frame < 1 || frame > sheet.frameCount())
            throw std::runtime_error(fmt::format("{} has no frame {}", sheet.file, frame));
        addDrawing(pictures, {std::string(sheet.file), sheet.width, sheet.height}, sheet.frame(frame), recipe,
                   variables);
        return;
    }
    std::string file = textOf(recipe.at("file"), variables);
    // "/docs/a.png" becomes docs/a.png, from the project's root; "menu/a.png" becomes
    // assets/img/menu/a.png.
    file = file.starts_with('/') ? file.substr(1) : std::string(pictureFolder) + file;
    const int width = numberOf(recipe.at("size").at(0), variables);
    const int height = numberOf(recipe.at("size").at(1), variables);
    addDrawing(pictures, {file, width, height}, {0, 0, width, height}, recipe, variables);
}

/// A recipe with "parts" hands its own fields and variables down to each of them.
void addRecipe(Pictures& pictures, const Json& recipe, Json fields, const Variables& outer) {
    // The recipe's own fields replace inherited ones of the same name whole. "each", "vars" and
    // "parts" are still read from the recipe itself below: taken from the merged fields, inherited
    // "parts" would recurse without end.
    fields.update(recipe);
    // Without "each" there is one empty row, so the body runs once. Three rows with two plain
    // parts make six drawings.
    for (const Json& row : rowsOf(recipe.value("each", Json::array({Json::object()})))) {
        // A fresh copy keeps one row's variables out of the next. The row is defined before
        // "vars", so that "vars" can be computed from it.
        Variables variables = outer;
        define(variables, row);
        define(variables, recipe.value("vars", Json::object()));
        if (!recipe.contains("parts")) {
            addOutput(pictures, fields, variables);
            continue;
        }
        for (const Json& part : recipe.at("parts"))
            addRecipe(pictures, part, fields, variables);
    }
}

template <class Use>
void forEachJsonFile(const fs::path& folder, Use use) {
    // A directory is listed in no particular order. Sorting makes it fixed which shared file may
    // use, or override, the names of another.
    const std::set<fs::path> files(fs::directory_iterator(folder), {});
    for (const fs::path& file : files) {
        try {
            if (file.extension() == ".json")
                use(Json::parse(readText(file)));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
        }
    }
}

} // namespace

std::vector<Picture> readRecipes(const fs::path& artFolder) {
    Variables shared;
    forEachJsonFile(artFolder / "shared", [&](const Json& names) { define(shared, names); });

    Pictures byFile;
    forEachJsonFile(artFolder / "recipes", [&](const Json& recipes) {
        for (const Json& recipe : recipes)
            addRecipe(byFile, recipe, Json::object(), shared);
    });

    std::vector<Picture> pictures;
    for (auto& entry : byFile)
        pictures.push_back(std::move(entry.second));
    return pictures;
}

} // namespace quarvel::baker

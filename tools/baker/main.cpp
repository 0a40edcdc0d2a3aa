// The picture baker. It runs in the project's root, normally through scripts/bake.
#include "canvas.h"
#include "recipes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

using namespace quarvel::baker;

// A relative path, so it is found only from the project's root.
constexpr const char* artFolder = "art";
constexpr const char* usage =
    "usage: baker list [WORD...]  names the pictures whose file or source contains a word\n"
    "       baker bake FILE...    bakes those pictures";

// A plain, case-sensitive substring search. The sources compared are the final names, with
// placeholders already filled in.
bool matches(const Picture& picture, const std::string& word) {
    const auto hasWord = [&](const std::string& text) { return text.find(word) != std::string::npos; };
    return hasWord(picture.file) ||
           std::any_of(picture.drawings.begin(), picture.drawings.end(),
                       [&](const Drawing& drawing) { return hasWord(drawing.source); });
}

// One matching word is enough, and no words at all lists every picture.
void list(const std::vector<Picture>& pictures, const std::vector<std::string>& words) {
    for (const Picture& picture : pictures) {
        const auto isMatch = [&](const std::string& word) { return matches(picture, word); };
        if (words.empty() || std::any_of(words.begin(), words.end(), isMatch))
            fmt::print("{}\n", picture.file);
    }
}

// Needs the exact file name that list() prints. The file is written only after every drawing has
// succeeded, so a failure in one leaves an earlier bake of this picture untouched.
void bake(const std::vector<Picture>& pictures, const std::string& file) {
    const auto picture = std::find_if(pictures.begin(), pictures.end(),
                                      [&](const Picture& each) { return each.file == file; });
    if (picture == pictures.end())
        throw std::runtime_error("no recipe makes " + file);
    Canvas canvas(picture->width, picture->height);
    for (const Drawing& drawing : picture->drawings) {
        // Adds the picture and its source to a message in which expand() has already named the
        // chain of includes.
        try {
            canvas.draw(expandSource(artFolder, drawing.source, drawing.variables), drawing.area);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{} from {}: {}", file, drawing.source, error.what()));
        }
    }
    canvas.save(file);
}

void run(std::string_view command, const std::vector<std::string>& arguments) {
    // Checked before the recipes are read, so that a mistyped command shows the usage even when a
    // recipe is faulty.
    if (command != "list" && command != "bake")
        throw std::runtime_error(usage);
    const std::vector<Picture> pictures = readRecipes(artFolder);
    if (command == "list")
        return list(pictures, arguments);
    // The first failure ends the run; pictures baked before it stay on disk.
    for (const std::string& file : arguments)
        bake(pictures, file);
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc < 2)
            throw std::runtime_error(usage);
        // With only a command given, both pointers are equal and the list is empty.
        run(argv[1], {argv + 2, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

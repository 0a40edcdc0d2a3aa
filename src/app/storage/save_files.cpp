#include "app/storage/save_files.h"

#include "platform/platform.h"
#include "platform/portal.h"
#include "platform/system.h"
#include "rules/saved_board.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace quarvel {
namespace {

constexpr Folder defaultLocation = Folder::applicationSupport;

std::string numberedFile(std::string_view stem, int number) {
    return fmt::format("{}{}.json", stem, number);
}

/// The portal's key for a file: its name without folders and without ".json".
std::string_view portalKey(std::string_view name) {
    constexpr std::string_view ending = ".json";
    if (name.ends_with(ending))
        name.remove_suffix(ending.size());
    return name.substr(name.rfind('/') + 1);
}

bool isJsonTable(std::string_view text) {
    return nlohmann::json::parse(text, nullptr, false).is_structured();
}

} // namespace

std::string boardFile(rules::Mode mode) {
    return numberedFile("board", rules::modeNumber(mode));
}

std::string highScoreFile(rules::Mode mode) {
    return numberedFile("highScore", rules::modeNumber(mode));
}

std::string damagedCopyOf(std::string_view name) {
    return std::string(name) + ".bad";
}

bool SaveFiles::saveTable(std::string_view name, std::string_view json) {
    if (platform_.build.isWeb())
        portal_.saveData(portalKey(name), json);
    else if (!writeFile(defaultLocation, name, json))
        return false;
    std::erase(damaged_, name);
    return true;
}

std::optional<std::string> SaveFiles::loadTable(std::string_view name) {
    rules::Result<std::string> text = read(name);
    if (text && isJsonTable(*text))
        return *std::move(text);

    if (isStored(name))
        keepDamaged(name, text ? "it is no JSON table" : text.error());
    else if (!text)
        platform_.system.print("File error: " + text.error());
    return std::nullopt;
}

void SaveFiles::keepDamaged(std::string_view name, std::string_view reason) {
    if (std::find(damaged_.begin(), damaged_.end(), name) != damaged_.end())
        return;
    damaged_.emplace_back(name);

    const std::string copyName = damagedCopyOf(name);
    const rules::Result<std::string> text = read(name);
    // A file that cannot be read, or copied on a full disk, can still be moved out of the next save's way.
    const bool isKept =
        (text && saveTable(copyName, *text)) || !platform_.files.rename(defaultLocation, name, copyName);
    platform_.system.print(fmt::format("File error: cannot use {} ({}); {} as {}", name, reason,
                                       isKept ? "kept" : "could not keep it", copyName));
}

void SaveFiles::clearBoard(rules::Mode mode) {
    saveTable(boardFile(mode), rules::noSavedBoard);
}

void SaveFiles::copySeedFiles() {
    const auto seed = [this](const std::string& name) { copyFile("assets/json/" + name, name); };
    for (int slot = 1; slot <= rules::modeSlots; ++slot) {
        seed(numberedFile("board", slot));
        seed(numberedFile("highScore", slot));
    }
    seed(std::string(dailyFile));
}

std::optional<std::string> SaveFiles::readFile(Folder folder, std::string_view name) {
    rules::Result<std::string> contents = platform_.files.read(folder, name);
    if (contents)
        return *std::move(contents);
    platform_.system.print("File error: " + contents.error());
    return std::nullopt;
}

bool SaveFiles::writeFile(Folder folder, std::string_view name, std::string_view contents) {
    const std::optional<rules::Error> error = platform_.files.write(folder, name, contents);
    if (error)
        platform_.system.print("File error: " + error->message);
    return !error;
}

bool SaveFiles::copyFile(std::string_view resource, std::string_view target) {
    const std::optional<std::string> contents = readFile(Folder::resource, resource);
    return contents && writeFile(defaultLocation, target, *contents);
}

bool SaveFiles::isStored(std::string_view name) {
    if (platform_.build.isWeb())
        return !portal_.getData(portalKey(name)).empty();
    return platform_.files.exists(defaultLocation, name);
}

rules::Result<std::string> SaveFiles::read(std::string_view name) {
    if (platform_.build.isWeb())
        return portal_.getData(portalKey(name));
    return platform_.files.read(defaultLocation, name);
}

} // namespace quarvel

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

bool contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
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

std::vector<std::string> recordFiles() {
    std::vector<std::string> names{std::string(preferencesFile), std::string(dailyFile)};
    for (int slot = 1; slot <= rules::modeSlots; ++slot) {
        names.push_back(numberedFile("board", slot));
        names.push_back(numberedFile("highScore", slot));
    }
    return names;
}

std::string damagedCopyOf(std::string_view name) {
    return std::string(name) + ".bad";
}

bool isEmptyTable(std::string_view json) {
    const nlohmann::json table = nlohmann::json::parse(json, nullptr, false);
    return table.is_structured() && table.empty();
}

SaveFiles::Batch::~Batch() {
    if (--saves_.openBatches_ == 0)
        saves_.handOver();
}

bool SaveFiles::saveTable(std::string_view name, std::string_view json) {
    // The records belong together: one saved beside defaults that stand for a record that could not be read
    // would no longer fit it once it can be read again.
    if (!unread_.empty()) {
        if (!contains(refused_, name)) {
            refused_.emplace_back(name);
            platform_.system.print(fmt::format(
                "File error: {} is not saved in this run, as {} could not be read", name, unread_[0]));
            tellFailure();
        }
        return false;
    }
    std::erase(damaged_, name);
    // The portal's storage is written at once, one entry at a time, and every time: it costs no disk, and the
    // browser may have cleared it since.
    if (platform_.build.isWeb()) {
        portal_.saveData(portalKey(name), json);
        return true;
    }
    isSaving_ = true;
    if (const auto known = known_.find(name); known == known_.end() || known->second != json) {
        known_.insert_or_assign(std::string(name), std::string(json));
        const auto batched = std::find_if(batched_.begin(), batched_.end(),
                                          [&](const Record& record) { return record.name == name; });
        if (batched != batched_.end())
            batched->contents = json;
        else
            batched_.push_back({std::string(name), std::string(json)});
    }
    if (openBatches_ == 0)
        handOver();
    return true;
}

void SaveFiles::awaitSaves() {
    handOver();
    if (!platform_.build.isWeb())
        report(platform_.files.awaitSaves());
}

void SaveFiles::tellEndedSaves() {
    if (!platform_.build.isWeb())
        report(platform_.files.takeFailure());
}

// A save moment that changed nothing still hands over its empty set: the disk puts in place with it the
// records of a set that failed, which this run no longer writes, as their texts are known.
void SaveFiles::handOver() {
    if (std::exchange(isSaving_, false))
        report(platform_.files.saveSet(std::exchange(batched_, {})));
}

void SaveFiles::forget(std::string_view name) {
    if (const auto known = known_.find(name); known != known_.end())
        known_.erase(known);
}

void SaveFiles::report(const std::optional<rules::Error>& error) {
    if (!error)
        return;
    platform_.system.print(fmt::format(
        "File error: {}; the game keeps its last whole save and tries again at the next", error->message));
    tellFailure();
}

void SaveFiles::tellFailure() {
    if (!std::exchange(hasFailed_, true))
        failed.emit();
}

std::optional<std::string> SaveFiles::loadTable(std::string_view name) {
    // The text that this run read or saved last is the record's, or will be once the disk has it: a read of
    // the disk would wait for that.
    if (const auto known = known_.find(name); known != known_.end())
        return known->second;
    rules::Result<std::string> text = read(name);
    if (text && isJsonTable(*text)) {
        if (!platform_.build.isWeb())
            known_.insert_or_assign(std::string(name), *text);
        return *std::move(text);
    }

    if (!text && isStored(name))
        leaveUnread(name, text.error());
    else if (!text)
        platform_.system.print("File error: " + text.error());
    else if (isStored(name))
        keepDamaged(name, "it is no JSON table");
    return std::nullopt;
}

bool SaveFiles::isUnread(std::string_view name) const {
    return contains(unread_, name);
}

// What cannot be read now may be read at the next start: a file without the permission to read it, or on a
// disk that fails for a while, is no damage, and saving in its place would put the player's record beyond
// reach.
void SaveFiles::leaveUnread(std::string_view name, std::string_view reason) {
    if (isUnread(name))
        return;
    unread_.emplace_back(name);
    platform_.system.print(fmt::format("File error: cannot read {} ({}); it is left as it is, and the game "
                                       "goes on without it and saves nothing until it starts again",
                                       name, reason));
}

void SaveFiles::keepDamaged(std::string_view name, std::string_view reason) {
    if (contains(damaged_, name))
        return;
    damaged_.emplace_back(name);
    forget(name);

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
    const auto seed = [this](const std::string& name) {
        copyFile({Folder::resource, "assets/json/" + name}, {defaultLocation, name}, Overwrite::yes);
    };
    for (int slot = 1; slot <= rules::modeSlots; ++slot) {
        seed(numberedFile("board", slot));
        seed(numberedFile("highScore", slot));
    }
    seed(std::string(dailyFile));
}

bool SaveFiles::doesFileExist(const FilePlace& file) {
    const rules::Result<std::string> contents = platform_.files.read(file.folder, file.name);
    if (!contents) {
        platform_.system.print("File error: " + contents.error());
        platform_.system.print(fmt::format("fname = {}", file.name));
        return false;
    }
    platform_.system.print(fmt::format("File found: {}", file.name));
    return true;
}

bool SaveFiles::writeFile(Folder folder, std::string_view name, std::string_view contents) {
    // After the saves before it, and in the place of what they said the record holds.
    if (folder == defaultLocation) {
        handOver();
        forget(name);
    }
    const std::optional<rules::Error> error = platform_.files.write(folder, name, contents);
    if (error)
        platform_.system.print("File error: " + error->message);
    return !error;
}

CopyResult SaveFiles::copyFile(const FilePlace& source, const FilePlace& target, Overwrite overwrite) {
    if (!doesFileExist(source))
        return CopyResult::noSource;
    // A target that is there but cannot be read is spared as well.
    if (overwrite == Overwrite::no && platform_.files.exists(target.folder, target.name))
        return CopyResult::targetExists;

    const rules::Result<std::string> contents = platform_.files.read(source.folder, source.name);
    if (!contents) {
        platform_.system.print("Read error!");
        return CopyResult::failed;
    }
    return writeFile(target.folder, target.name, *contents) ? CopyResult::copied : CopyResult::failed;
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

#include "hosts/native/save_set.h"

#include "hosts/native/native_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace quarvel {
namespace {

namespace fs = std::filesystem;

rules::Error failure(const fs::path& path, std::string_view step) {
    return {path.string() + ": " + std::string(step) + " (" + std::strerror(errno) + ")"};
}

/// Nothing when the note is not there or does not list drafts of this folder alone.
std::optional<std::vector<std::string>> readNote(const fs::path& note) {
    std::ifstream file(note, std::ios::binary);
    std::stringstream text;
    if (!(text << file.rdbuf()))
        return std::nullopt;
    std::vector<std::string> drafts;
    for (std::string line; std::getline(text, line);) {
        if (!isDraft(line) || line.find('/') != std::string::npos)
            return std::nullopt;
        drafts.push_back(line);
    }
    return drafts;
}

std::optional<rules::Error> moveDrafts(const fs::path& folder, const std::vector<std::string>& drafts) {
    std::error_code ignored;
    for (const std::string& draft : drafts) {
        // A start that finishes the set may find some of them moved already.
        const fs::path from = folder / draft;
        if (fs::exists(from, ignored) &&
            std::rename(from.c_str(), (folder / placeOfDraft(draft)).c_str()) != 0)
            return failure(from, "cannot put it in place");
    }
    const fs::path note = folder / saveSetNote;
    // The note goes only once the renames are on the disk, and is gone from it before the next set begins.
    if (!syncFolder(folder) || std::remove(note.c_str()) != 0 || !syncFolder(folder))
        return failure(note, "cannot end the save");
    return std::nullopt;
}

/// Of a set that was marked complete and is not yet all in place.
std::optional<rules::Error> finishMarkedSet(const fs::path& folder) {
    const fs::path note = folder / saveSetNote;
    std::error_code ignored;
    if (!fs::exists(note, ignored))
        return std::nullopt;
    // A note is whole once it has its name, so one that makes no sense was never a save's, and no record has
    // been moved for it.
    const auto drafts = readNote(note);
    if (!drafts) {
        // Saves would fail while it stood.
        if (std::remove(note.c_str()) != 0)
            return failure(note, "cannot remove it");
        return std::nullopt;
    }
    return moveDrafts(folder, *drafts);
}

} // namespace

rules::Result<SaveSet> SaveSet::writeDrafts(fs::path folder, std::span<const Record> records) {
    SaveSet set;
    set.folder_ = std::move(folder);
    for (const Record& record : records) {
        const fs::path draft = draftFor(set.folder_ / record.name);
        set.drafts_.push_back(draft.filename());
        if (!writeToDisk(draft, record.contents)) {
            auto error = failure(draft, "cannot write it");
            set.discard();
            return error;
        }
    }
    return set;
}

std::optional<rules::Error> SaveSet::markComplete() const {
    std::string text;
    for (const std::string& draft : drafts_)
        text += draft + '\n';
    const fs::path note = folder_ / saveSetNote;
    const fs::path draft = draftFor(note);
    if (writeToDisk(draft, text) && std::rename(draft.c_str(), note.c_str()) == 0 && syncFolder(folder_))
        return std::nullopt;
    auto error = failure(note, "cannot mark the save complete");
    // A note that has its name stands, whether or not the folder has told the disk so.
    std::error_code ignored;
    if (!fs::exists(note, ignored))
        discard();
    return error;
}

std::optional<rules::Error> SaveSet::moveIntoPlace() const {
    return moveDrafts(folder_, drafts_);
}

void SaveSet::discard() const {
    for (const std::string& draft : drafts_)
        std::remove((folder_ / draft).c_str());
    std::remove(draftFor(folder_ / saveSetNote).c_str());
}

std::optional<rules::Error> saveRecords(const fs::path& folder, std::span<const Record> records) {
    if (auto error = finishMarkedSet(folder))
        return error;
    const auto set = SaveSet::writeDrafts(folder, records);
    if (!set)
        return rules::Error{set.error()};
    if (auto error = set->markComplete())
        return error;
    return set->moveIntoPlace();
}

std::optional<rules::Error> finishMarkedSave(const fs::path& folder) {
    if (auto error = finishMarkedSet(folder))
        return rules::Error{"cannot finish the last save: " + error->message};
    return std::nullopt;
}

} // namespace quarvel

// The player's records as JSON texts: files on a device, entries of the portal's storage on the web.
#pragma once

#include "engine/signal.h"
#include "platform/files.h"
#include "rules/mode.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

class Portal;
struct Platform;

/// The preference record of a device.
inline constexpr std::string_view preferencesFile = "app.json";
inline constexpr std::string_view dailyFile = "dailyJson.json";
std::string boardFile(rules::Mode mode);
std::string highScoreFile(rules::Mode mode);
/// Every record that a device keeps in its application-support folder.
std::vector<std::string> recordFiles();
/// The name under which a damaged record is kept.
std::string damagedCopyOf(std::string_view name);

/// Whether the text is a JSON table with nothing in it, as a new player's records are.
bool isEmptyTable(std::string_view json);

struct FilePlace {
    Folder folder;
    std::string_view name;
};

enum class Overwrite { no, yes };
enum class CopyResult { noSource, targetExists, failed, copied };

/// Every failure is reported on the console, and none costs what was saved before.
class SaveFiles {
public:
    /// The records saved while one is open go to the disk as one set when the outermost closes, so that a
    /// kill finds either all of them or none. One is open around every call from the host into the game.
    class [[nodiscard]] Batch {
    public:
        explicit Batch(SaveFiles& saves) : saves_(saves) { ++saves_.openBatches_; }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        SaveFiles& saves_;
    };

    SaveFiles(const Platform& platform, Portal& portal) : platform_(platform), portal_(portal) {}

    /// Every record is saved through here. While one that is there could not be read, none is saved in this
    /// run, so that the player finds them all again as they were once it can be read. On a disk, a text that
    /// the record holds already is not written again, and one saved outside a batch is handed over at once;
    /// the disk may take a while (see `awaitSaves`). The portal's storage is written at once, every time.
    bool saveTable(std::string_view name, std::string_view json);
    Batch batch() { return Batch(*this); }
    /// Hands over what the open batches hold and waits until all that was handed over is on the disk, as a
    /// suspension or an exit must.
    void awaitSaves();
    /// Tells a set that failed on the disk after it was handed over, at once rather than at the next save
    /// moment, which may not come before the player closes the game.
    void tellEndedSaves();
    /// Nothing when the record is missing, cannot be read or is no JSON table; the last is kept as damaged. A
    /// file read or saved before in this run comes without a read, so that it need not wait for the disk.
    std::optional<std::string> loadTable(std::string_view name);
    /// Whether the record is there but could not be read in this run.
    bool isUnread(std::string_view name) const;
    /// Keeps a copy of a record that makes no sense as "<name>.bad", before the game goes on without it.
    void keepDamaged(std::string_view name, std::string_view reason);

    /// Leaves the mode without a running board.
    void clearBoard(rules::Mode mode);
    /// Puts a new player's boards, high scores and daily record in the place of whatever is there.
    void copySeedFiles();

    // Plain files, on every build.

    /// Whether the file can be read; the console is told either way.
    bool doesFileExist(const FilePlace& file);
    bool writeFile(Folder folder, std::string_view name, std::string_view contents);
    CopyResult copyFile(const FilePlace& source, const FilePlace& target, Overwrite overwrite);

    /// The first time in a run that a record could not be saved: written and failed, or refused as another
    /// could not be read. The console says each time, but a desktop player sees no console, and plays on.
    Signal<> failed;

private:
    void tellFailure();
    /// Hands what the batches hold to the disk as one set.
    void handOver();
    void report(const std::optional<rules::Error>& error);
    /// Once something else may have been written in the record's place.
    void forget(std::string_view name);
    bool isStored(std::string_view name);
    rules::Result<std::string> read(std::string_view name);
    /// Keeps a record that is there but cannot be read from being saved over in this run.
    void leaveUnread(std::string_view name, std::string_view reason);

    const Platform& platform_;
    Portal& portal_;
    bool hasFailed_ = false;
    /// Kept already, and not saved since.
    std::vector<std::string> damaged_;
    /// There, but unreadable in this run.
    std::vector<std::string> unread_;
    /// Not saved because of them, and said so once.
    std::vector<std::string> refused_;

    int openBatches_ = 0;
    /// Whether a record was saved in the open batches, changed or not.
    bool isSaving_ = false;
    /// Saved in the open batches, in order.
    std::vector<Record> batched_;
    /// The text of each file as it was last read or handed over.
    std::map<std::string, std::string, std::less<>> known_;
};

} // namespace quarvel

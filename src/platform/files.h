// The four folders the game keeps files in.
#pragma once

#include "rules/result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

enum class Folder {
    resource, ///< Shipped with the game; only a developer's machine lets it be written.
    documents,
    applicationSupport,
    temporary,
};

/// A file of the application-support folder and the text it is to hold.
struct Record {
    std::string name;
    std::string contents;
};

/// Names are relative to their folder and use "/". Contents are bytes.
class Files {
public:
    virtual ~Files() = default;

    /// Whether there is anything of that name, readable or not.
    virtual bool exists(Folder folder, std::string_view name) const = 0;

    virtual rules::Result<std::string> read(Folder folder, std::string_view name) const = 0;

    /// Replaces the file in one step, so a write that fails or is cut short leaves the old file.
    /// Returns the reason when it failed.
    [[nodiscard]] virtual std::optional<rules::Error> write(Folder folder, std::string_view name,
                                                            std::string_view contents) = 0;

    /// Replaces any file that has the new name. Returns the reason when it failed.
    [[nodiscard]] virtual std::optional<rules::Error> rename(Folder folder, std::string_view name,
                                                             std::string_view newName) = 0;

    /// Puts records of the application-support folder in place as one: however the program ends, either all
    /// of them hold their new texts or none does. It may do so after it returns, in the order the sets came;
    /// a set that has not begun by the time the next comes is joined to it, and the records of one that
    /// failed are put in place with the next, even an empty one, as a save moment that changed nothing hands
    /// over. Returns the reason when it failed, or when one before it did and has not been told.
    [[nodiscard]] virtual std::optional<rules::Error> saveSet(std::vector<Record> records) = 0;

    /// Returns once every set handed over is in place or has failed, with the reason of a failure not told.
    [[nodiscard]] virtual std::optional<rules::Error> awaitSaves() = 0;
    /// The reason of a failure not told, of a set that ended after saveSet() had returned; it does not wait.
    [[nodiscard]] virtual std::optional<rules::Error> takeFailure() { return std::nullopt; }

    /// Where the file lies, for libraries and programs that open it themselves.
    virtual std::string pathFor(Folder folder, std::string_view name) const = 0;
};

} // namespace quarvel

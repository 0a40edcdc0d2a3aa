// The four folders the game keeps files in.
#pragma once

#include "rules/result.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarvel {

enum class Folder {
    resource, ///< Shipped with the game; only a developer's machine lets it be written.
    documents,
    applicationSupport,
    temporary,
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

    /// Where the file lies, for libraries and programs that open it themselves.
    virtual std::string pathFor(Folder folder, std::string_view name) const = 0;
};

} // namespace quarvel

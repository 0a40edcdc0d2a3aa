// A database file with one table of level strings for each mode.
#pragma once

#include "rules/mode.h"
#include "rules/result.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

struct LevelRow {
    int id = 0;
    std::string levelCode;

    bool operator==(const LevelRow&) const = default;
};

/// Open for as long as it exists. Errors carry the database's own reason.
class LevelDatabase {
public:
    virtual ~LevelDatabase() = default;

    /// A missing row is an error.
    virtual rules::Result<std::string> readLevel(rules::Mode table, int id) = 0;
    /// In id order.
    virtual rules::Result<std::vector<LevelRow>> readTable(rules::Mode table) = 0;
    /// 0 for an empty table.
    virtual rules::Result<int> largestId(rules::Mode table) = 0;

    /// Returns the reason when it failed.
    [[nodiscard]] virtual std::optional<rules::Error> insert(rules::Mode table, const LevelRow& row) = 0;
};

enum class DatabaseAccess { readOnly, writable };

class LevelDatabases {
public:
    virtual ~LevelDatabases() = default;

    /// Never makes a file that is missing.
    virtual rules::Result<std::unique_ptr<LevelDatabase>> open(const std::string& path,
                                                               DatabaseAccess access) = 0;
};

} // namespace quarvel

// Level databases as SQLite files.
#pragma once

#include "platform/level_database.h"

namespace quarvel {

class SqliteDatabases final : public LevelDatabases {
public:
    rules::Result<std::unique_ptr<LevelDatabase>> open(const std::string& path,
                                                       DatabaseAccess access) override;
};

} // namespace quarvel

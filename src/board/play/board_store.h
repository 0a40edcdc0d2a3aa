// Keeps the running board of each mode between visits and between runs.
#pragma once

#include "board/play/running_level.h"
#include "board/play_description.h"

namespace quarvel {

class BoardStore {
public:
    BoardStore(Application& app, const RecordFormat& format) : app_(app), format_(format) {}

    /// A malformed record counts as none, and its copy is kept.
    std::optional<rules::SavedBoard> load(rules::Mode mode) const;
    /// Writes nothing for a level that has ended, and drops a daily board whose day has passed.
    void save(const RunningLevel& level) const;

private:
    Application& app_;
    const RecordFormat& format_;
};

} // namespace quarvel

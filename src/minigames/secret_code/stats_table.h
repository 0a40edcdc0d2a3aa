// The four figures of the code game's statistics, each under its label.
#pragma once

#include "engine/group.h"
#include "rules/code_stats.h"

namespace quarvel {

class Application;

/// Placed by the middle of its top line.
class StatsTable : public Group {
public:
    StatsTable(Application& app, const rules::ShownCodeStats& stats, float width);

private:
    void addLine(Vec2 center, float length, float rotation = 0);
};

} // namespace quarvel

// The scene `deSQLaJSON` ("from SQL to JSON"): writes a level table as the level file of the web builds.
#pragma once

#include "engine/scene.h"

namespace quarvel {

class Application;

/// Does all its work when it is made, and tells only the console about it. The table is
/// `LaunchOptions::exportedTable`. Whatever goes wrong, the old file stays.
class LevelExporter : public Scene {
public:
    explicit LevelExporter(Application& app);
};

} // namespace quarvel

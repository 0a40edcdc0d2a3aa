// All that a run needs from the disk, opened before there is a window, so that a lack ends it cleanly.
#pragma once

#include "app/scene_entry.h"
#include "engine/typesetter.h"
#include "hosts/native/data_folder_lock.h"
#include "hosts/native/native_files.h"
#include "hosts/native/options.h"
#include "hosts/sqlite/sqlite_databases.h"

#include <memory>
#include <vector>

namespace quarvel {

struct RunResources {
    NativeFiles files;
    /// A web build's is the bitmap font, as in the browser.
    std::unique_ptr<Typesetter> typesetter;
    std::vector<SceneEntry> scenes;
    SqliteDatabases databases;
    /// Held for the whole run.
    DataFolderLock lock;

    /// Also makes the data folder, and refuses a first scene that is not among `scenes`, a folder that
    /// another game holds, and saves that this run could not keep (checkSaves()). A start that is refused
    /// leaves the folder as it was, but for a save that the last game had marked complete, which it puts in
    /// place first (NativeFiles::finishLastSave()).
    static rules::Result<RunResources> open(const Options& options, std::vector<SceneEntry> scenes);
};

} // namespace quarvel

#include "hosts/native/run_resources.h"

#include "engine/bitmap_typesetter.h"
#include "hosts/fonts/outline_typesetter.h"
#include "hosts/native/installation.h"
#include "hosts/native/save_check.h"
#include "hosts/native/save_set.h"

namespace quarvel {
namespace {

/// How long a game that is just closing may take to let go of the folder.
constexpr std::chrono::milliseconds closingTime{2000};

std::optional<rules::Error> checkFirstScene(const std::string& name, const std::vector<SceneEntry>& scenes) {
    if (name.empty())
        return std::nullopt;
    std::string known;
    for (const SceneEntry& scene : scenes) {
        if (scene.name == name)
            return std::nullopt;
        known += (known.empty() ? "" : ", ") + std::string(scene.name);
    }
    return rules::Error{"there is no scene '" + name + "'; there are: " + known};
}

rules::Result<std::unique_ptr<Typesetter>> openBitmapFont(const Files& files) {
    const auto contents = files.read(Folder::resource, config::bitmapFont);
    if (!contents)
        return rules::Error{contents.error()};
    auto font = BitmapTypesetter::parse(*contents, config::bitmapFont);
    if (!font)
        return rules::Error{font.error()};
    return {std::make_unique<BitmapTypesetter>(std::move(*font))};
}

/// Only the game that holds the lock may change what is in the folder: a draft that looks abandoned may be
/// one that a game in another process namespace is writing. A start that is refused leaves the folder as it
/// was, but for a save that the last game had marked complete, which is put in place before anything is read.
rules::Result<DataFolderLock> takeDataFolder(const NativeFiles& files) {
    if (auto error = files.createFolder(Folder::applicationSupport))
        return *error;
    auto lock = DataFolderLock::take(
        std::filesystem::path(files.pathFor(Folder::applicationSupport, "")).parent_path(), closingTime);
    if (!lock)
        return lock;
    if (auto error = checkFolders(files))
        return *error;
    // The last game may have been ended after it had marked a save complete and before it was all in place.
    // A note that cannot be read may be such a save's, which must not be dropped.
    if (auto error = checkReadable(files, saveSetNote))
        return *error;
    if (auto error = files.finishLastSave())
        return *error;
    if (auto error = checkSaves(files))
        return *error;
    if (auto error = files.createFolders())
        return *error;
    files.removeAbandonedDrafts();
    return lock;
}

} // namespace

rules::Result<RunResources> RunResources::open(const Options& options, std::vector<SceneEntry> scenes) {
    if (auto error = checkFirstScene(options.launch.firstScene, scenes))
        return *error;
    const auto installation = findInstallation(options.assets);
    if (!installation)
        return rules::Error{installation.error()};
    const auto data = options.data.empty() ? defaultDataFolder() : options.data;
    if (!data)
        return rules::Error{data.error()};

    const NativeFiles files(installation->resources, *data);
    auto typesetter =
        options.build.isWeb() ? openBitmapFont(files) : makeOutlineTypesetter(installation->fonts);
    if (!typesetter)
        return rules::Error{typesetter.error()};
    auto lock = takeDataFolder(files);
    if (!lock)
        return rules::Error{lock.error()};
    return RunResources{.files = files,
                        .typesetter = std::move(*typesetter),
                        .scenes = std::move(scenes),
                        .lock = std::move(*lock)};
}

} // namespace quarvel

#include "hosts/native/run_resources.h"

#include "engine/bitmap_typesetter.h"
#include "hosts/fonts/outline_typesetter.h"
#include "hosts/native/installation.h"

namespace quarvel {
namespace {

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
    if (auto error = files.createFolders())
        return *error;
    files.removeAbandonedDrafts();
    return RunResources{files, std::move(*typesetter), std::move(scenes)};
}

} // namespace quarvel

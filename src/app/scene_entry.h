// A line of the table that tells the application which scenes there are.
#pragma once

#include "engine/scene.h"

#include <concepts>
#include <string_view>

namespace quarvel {

class Application;

struct SceneEntry {
    std::string_view name;
    Scene& (*addTo)(Group& layer, Application& app);
};

/// For a scene that is constructed from the application, or from the stage alone.
template <std::derived_from<Scene> T>
constexpr SceneEntry sceneEntry(std::string_view name) {
    return {name, [](Group& layer, Application& app) -> Scene& {
                if constexpr (std::constructible_from<T, Application&>)
                    return layer.add<T>(app);
                else
                    return layer.add<T>();
            }};
}

} // namespace quarvel

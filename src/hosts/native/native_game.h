// The game as a program with a command line and a disk runs it.
#pragma once

#include "hosts/hosted/hosted_game.h"
#include "hosts/native/run_resources.h"

namespace quarvel {

class NativeGame : public HostedGame {
public:
    /// The resources and the devices must outlive it.
    NativeGame(const Options& options, RunResources& resources, const Devices& devices)
        : NativeGame(options, resources, devices, resources.files) {}
    /// With `files` in the place of the resources' own, such as a writer that saves beside the frames.
    NativeGame(const Options& options, RunResources& resources, const Devices& devices, Files& files)
        : HostedGame({.build = options.build,
                      .launch = options.launch,
                      .scenes = resources.scenes,
                      .files = files,
                      .typesetter = *resources.typesetter,
                      .databases = &resources.databases,
                      .videos = options.videos},
                     devices) {}
};

} // namespace quarvel

// Sound effects, played on numbered channels.
#pragma once

#include <string_view>

namespace quarvel {

/// A loaded sound. Playing or disposing of `none` does nothing.
enum class SoundHandle { none = 0 };

/// Channels are numbered from 1; volumes run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    /// Loads a file of the resource folder; `none` when it cannot be read.
    virtual SoundHandle load(std::string_view file) = 0;
    virtual void dispose(SoundHandle sound) = 0;

    /// Plays on any free channel that is not reserved.
    virtual void play(SoundHandle sound) = 0;

    /// Keeps channels 1 to `count` away from play().
    virtual void reserveChannels(int count) = 0;
    /// Sets the volume of every channel.
    virtual void setVolume(float volume) = 0;
    virtual void setChannelVolume(int channel, float volume) = 0;

    virtual void pause() = 0;
    virtual void resume() = 0;
};

} // namespace quarvel

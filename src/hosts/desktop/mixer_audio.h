// Sound through SDL2_mixer.
#pragma once

#include "hosts/desktop/dozing_mixer.h"
#include "platform/audio.h"

#include <map>
#include <memory>
#include <optional>

struct Mix_Chunk;

namespace quarvel {

class Files;
class System;

/// Without an audio device it stays silent, and every sound is `none`.
class MixerAudio final : public Audio {
public:
    MixerAudio(const Files& files, System& console);
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    SoundHandle load(std::string_view file) override;
    void dispose(SoundHandle sound) override;
    void play(SoundHandle sound) override;
    void reserveChannels(int count) override;
    void setVolume(float volume) override;
    void setChannelVolume(int channel, float volume) override;
    void pause() override;
    void resume() override;

private:
    // Frees a chunk as soon as its entry leaves the map. That calls the mixer, so entries are
    // erased inside withMixer() or once mixer_ is gone.
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };

    /// Does nothing without a device.
    void withMixer(const std::function<void()>& calls);

    const Files& files_;
    System& console_;
    // Filled only if the device could be opened, which makes it the test for whether there is
    // sound at all.
    std::optional<DozingMixer> mixer_;
    // Raised before each use, so the first sound loaded gets 1.
    int lastHandle_ = 0;
    std::map<SoundHandle, std::unique_ptr<Mix_Chunk, ChunkDeleter>> sounds_;
};

} // namespace quarvel

/*
 * Plays the game's sounds as SDL2_mixer chunks, which are kept in a map under the handles given
 * out by load(). mixer_ is filled only once the device is open, and later calls reach the mixer
 * through withMixer(), which wakes its thread first and skips the call if there is no device. The
 * destructor alone works on the chunks directly, after mixer_ has gone.
 */
#include "hosts/desktop/mixer_audio.h"

#include "platform/files.h"
#include "platform/system.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace quarvel {
namespace {

constexpr int sampleRate = 44100;
/// 23 ms: short enough for a tap to sound at once.
constexpr int bufferSamples = 1024;
constexpr int channelCount = 32;
constexpr int allChannels = -1;
constexpr int anyFreeChannel = -1;

// Volumes outside 0 to 1 are clamped, and 0.5 becomes 64 of SDL2_mixer's 128 steps.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// Without a sound card ALSA fills the console with complaints of its own, so it is shut meanwhile.
bool openDeviceQuietly() {
    // The copy keeps the real stderr, so that it can be put back after the attempt. A descriptor
    // of -1 only makes the calls on it fail.
    const int console = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (console >= 0)
        dup2(nowhere, STDERR_FILENO);
    const bool isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                        Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0;
    dup2(console, STDERR_FILENO);
    close(console);
    close(nowhere);
    return isOpen;
}

} // namespace

MixerAudio::MixerAudio(const Files& files, System& console) : files_(files), console_(console) {
    if (!openDeviceQuietly()) {
        console_.print(std::string("Playing without sound: ") + SDL_GetError());
        return;
    }
    Mix_AllocateChannels(channelCount);
    mixer_.emplace();
}

MixerAudio::~MixerAudio() {
    if (mixer_) {
        // The order matters: resetting mixer_ wakes the audio thread and removes its hook, so the
        // chunks can then be freed without withMixer(). They must go before the device closes,
        // which is too early to leave to the map's own destructor.
        mixer_.reset();
        sounds_.clear();
        Mix_CloseAudio();
    }
    Mix_Quit();
}

SoundHandle MixerAudio::load(std::string_view file) {
    if (!mixer_)
        return SoundHandle::none;
    Mix_Chunk* chunk = nullptr;
    withMixer([&] { chunk = Mix_LoadWAV(files_.pathFor(Folder::resource, file).c_str()); });
    if (!chunk) {
        console_.print("Cannot play " + std::string(file) + ": " + SDL_GetError());
        return SoundHandle::none;
    }
    // Handles are not used again, so one that was disposed of cannot start a later sound.
    const auto sound = static_cast<SoundHandle>(++lastHandle_);
    sounds_[sound].reset(chunk);
    return sound;
}

void MixerAudio::dispose(SoundHandle sound) {
    // Erasing the entry frees its chunk, which is a call to the mixer too.
    withMixer([&] { sounds_.erase(sound); });
}

void MixerAudio::play(SoundHandle sound) {
    // An unknown handle is ignored. If no channel is free, the sound is dropped.
    if (const auto found = sounds_.find(sound); found != sounds_.end())
        withMixer([&] { Mix_PlayChannel(anyFreeChannel, found->second.get(), 0); });
}

void MixerAudio::reserveChannels(int count) {
    withMixer([&] { Mix_ReserveChannels(count); });
}

void MixerAudio::setVolume(float volume) {
    withMixer([&] { Mix_Volume(allChannels, mixerVolume(volume)); });
}

void MixerAudio::setChannelVolume(int channel, float volume) {
    // The caller counts channels from 1 and the mixer from 0. A 0 let through would become -1,
    // which sets every channel.
    if (channel >= 1)
        withMixer([&] { Mix_Volume(channel - 1, mixerVolume(volume)); });
}

void MixerAudio::pause() {
    withMixer([] { Mix_Pause(allChannels); });
}

void MixerAudio::resume() {
    withMixer([] { Mix_Resume(allChannels); });
}

void MixerAudio::withMixer(const std::function<void()>& calls) {
    if (mixer_)
        mixer_->wakeFor(calls);
}

void MixerAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

} // namespace quarvel

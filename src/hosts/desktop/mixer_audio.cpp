#include "hosts/desktop/mixer_audio.h"

#include "platform/files.h"
#include "platform/system.h"

#include <SDL.h>
#include <SDL_mixer.h>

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

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

MixerAudio::MixerAudio(const Files& files, System& console) : files_(files), console_(console) {
    isOpen_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
              Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0;
    if (isOpen_)
        Mix_AllocateChannels(channelCount);
    else
        console_.print(std::string("Playing without sound: ") + SDL_GetError());
}

MixerAudio::~MixerAudio() {
    sounds_.clear();
    if (isOpen_)
        Mix_CloseAudio();
    Mix_Quit();
}

SoundHandle MixerAudio::load(std::string_view file) {
    if (!isOpen_)
        return SoundHandle::none;
    Mix_Chunk* chunk = Mix_LoadWAV(files_.pathFor(Folder::resource, file).c_str());
    if (!chunk) {
        console_.print("Cannot play " + std::string(file) + ": " + SDL_GetError());
        return SoundHandle::none;
    }
    const auto sound = static_cast<SoundHandle>(++lastHandle_);
    sounds_[sound].reset(chunk);
    return sound;
}

void MixerAudio::play(SoundHandle sound) {
    if (const auto found = sounds_.find(sound); found != sounds_.end())
        Mix_PlayChannel(anyFreeChannel, found->second.get(), 0);
}

void MixerAudio::reserveChannels(int count) {
    if (isOpen_)
        Mix_ReserveChannels(count);
}

void MixerAudio::setVolume(float volume) {
    if (isOpen_)
        Mix_Volume(allChannels, mixerVolume(volume));
}

void MixerAudio::setChannelVolume(int channel, float volume) {
    if (isOpen_ && channel >= 1)
        Mix_Volume(channel - 1, mixerVolume(volume));
}

void MixerAudio::pause() {
    if (isOpen_)
        Mix_Pause(allChannels);
}

void MixerAudio::resume() {
    if (isOpen_)
        Mix_Resume(allChannels);
}

void MixerAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

} // namespace quarvel

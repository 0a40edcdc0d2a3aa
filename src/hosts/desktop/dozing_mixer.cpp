#include "hosts/desktop/dozing_mixer.h"

#include <SDL_mixer.h>

namespace quarvel {
namespace {

/// About half a second: enough to push the end of the last sound through the system's buffers.
constexpr int buffersBeforeSleep = 24;
constexpr int everyChannel = -1;

} // namespace

DozingMixer::DozingMixer() {
    Mix_SetPostMix([](void* self, Uint8*, int) { static_cast<DozingMixer*>(self)->afterBuffer(); }, this);
}

DozingMixer::~DozingMixer() {
    wakeFor([] { Mix_SetPostMix(nullptr, nullptr); });
}

void DozingMixer::wakeFor(const std::function<void()>& calls) {
    setWanted(true);
    calls();
    setWanted(false);
}

void DozingMixer::setWanted(bool isWanted) {
    const std::lock_guard lock(mutex_);
    isWanted_ = isWanted;
    silentBuffers_ = 0;
    woken_.notify_one();
}

void DozingMixer::afterBuffer() {
    // Paused channels count as playing.
    const bool isSounding = Mix_Playing(everyChannel) > Mix_Paused(everyChannel);
    std::unique_lock lock(mutex_);
    silentBuffers_ = isSounding || isWanted_ ? 0 : silentBuffers_ + 1;
    woken_.wait(lock, [this] { return silentBuffers_ < buffersBeforeSleep; });
}

} // namespace quarvel

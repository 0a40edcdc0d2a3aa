// Lets SDL2_mixer's thread sleep while nothing plays.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

namespace quarvel {

/// SDL mixes silence some forty times a second even for a paused device, and opening a closed one would
/// delay the next sound. So the device stays open and its thread is held, which to a sound server is only
/// an underrun in silence. Lives between Mix_OpenAudio and Mix_CloseAudio.
class DozingMixer {
public:
    DozingMixer();
    DozingMixer(const DozingMixer&) = delete;
    DozingMixer& operator=(const DozingMixer&) = delete;
    ~DozingMixer();

    /// The thread sleeps with the mixer's lock held, so every call of a Mix_ function goes through here.
    void wakeFor(const std::function<void()>& calls);

private:
    void setWanted(bool isWanted);
    /// On the mixer's thread.
    void afterBuffer();

    std::mutex mutex_;
    std::condition_variable woken_;
    bool isWanted_ = false;
    int silentBuffers_ = 0;
};

} // namespace quarvel

// The clock, the loudspeaker and the process as a run without a window has them.
#pragma once

#include "engine/timeline.h"
#include "platform/audio.h"
#include "platform/calendar.h"
#include "platform/system.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace quarvel {

/// Moves only when told to, in a time zone that is UTC.
class VirtualCalendar final : public Calendar {
public:
    explicit VirtualCalendar(std::chrono::seconds start) : time_(start) {}

    // Drops the fraction that time_ keeps: at 1,999,999 microseconds this is still 1.
    std::chrono::seconds now() const override { return std::chrono::floor<std::chrono::seconds>(time_); }
    rules::Date today() const override;

    void set(std::chrono::seconds time) { time_ = time; }
    void advance(std::chrono::microseconds elapsed) { time_ += elapsed; }

private:
    // Finer than now() so that short steps add up: 60 steps of 16,667 microseconds make 1,000,020,
    // which is 1 second, while each step cut to seconds would add 0.
    std::chrono::microseconds time_;
};

class Files;

/// Notes what would be heard.
class RecordingAudio final : public Audio {
public:
    // Keeps a reference, so `files` must outlive this object.
    explicit RecordingAudio(const Files& files) : files_(files) {}

    SoundHandle load(std::string_view file) override;
    // Names already in played_ stay there.
    void dispose(SoundHandle sound) override { loaded_.erase(sound); }
    void play(SoundHandle sound) override;
    void reserveChannels(int /*count*/) override {}
    void setVolume(float volume) override { volume_ = volume; }
    void setChannelVolume(int /*channel*/, float /*volume*/) override {}
    void pause() override { isPaused_ = true; }
    void resume() override { isPaused_ = false; }

    /// The files played since the last call.
    std::vector<std::string> takePlayed();
    float volume() const { return volume_; }
    bool isPaused() const { return isPaused_; }

private:
    const Files& files_;
    // Raised before use, so the first handle is 1 and a disposed number is not given out again.
    int lastHandle_ = 0;
    // A file loaded twice has two entries, so disposing of one handle leaves the other playable.
    std::map<SoundHandle, std::string> loaded_;
    std::vector<std::string> played_;
    float volume_ = 1;
    bool isPaused_ = false;
};

// Turns requests to the process into flags that the caller reads back.
class VirtualSystem final : public System {
public:
    using Console = std::function<void(std::string_view)>;

    // `console` must hold a function: print() calls it unchecked, and an empty one throws
    // std::bad_function_call.
    VirtualSystem(std::string language, Console console)
        : language_(std::move(language)), console_(std::move(console)) {}

    void print(std::string_view line) override { console_(line); }
    std::string language() const override { return language_; }
    // Stays set until forgetExitRequest().
    void requestExit() override { isExitRequested_ = true; }
    void enterFullScreen() override { isFullScreen_ = true; }

    bool isExitRequested() const { return isExitRequested_; }
    void forgetExitRequest() { isExitRequested_ = false; }
    bool isFullScreen() const { return isFullScreen_; }

private:
    std::string language_;
    Console console_;
    bool isExitRequested_ = false;
    bool isFullScreen_ = false;
};

} // namespace quarvel

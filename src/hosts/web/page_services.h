// The platform's services in a browser. Each passes its calls on to an object of the page's scripts.
#pragma once

#include "platform/audio.h"
#include "platform/calendar.h"
#include "platform/files.h"
#include "platform/system.h"

#include <emscripten/val.h>

#include <utility>

namespace quarvel {

class PageSystem final : public System {
public:
    void print(std::string_view line) override;
    std::string language() const override;
    /// A page can neither close itself nor fill the screen unasked; no web build asks for either.
    void requestExit() override {}
    void enterFullScreen() override {}
};

class PageCalendar final : public Calendar {
public:
    std::chrono::seconds now() const override;
    rules::Date today() const override;
};

/// Has the resource folder only: what a web build keeps, it keeps through the portal.
class PageFiles final : public Files {
public:
    /// `pack` is a Map from names to bytes.
    explicit PageFiles(emscripten::val pack) : pack_(std::move(pack)) {}

    bool exists(Folder folder, std::string_view name) const override;
    rules::Result<std::string> read(Folder folder, std::string_view name) const override;
    std::optional<rules::Error> write(Folder folder, std::string_view name,
                                      std::string_view contents) override;
    std::optional<rules::Error> rename(Folder folder, std::string_view name,
                                       std::string_view newName) override;
    /// The portal's storage keeps the records; a page has none of its own.
    std::optional<rules::Error> saveSet(std::vector<Record> records) override;
    std::optional<rules::Error> awaitSaves() override { return std::nullopt; }
    std::string pathFor(Folder /*folder*/, std::string_view name) const override { return std::string(name); }

private:
    emscripten::val pack_;
};

class PageAudio final : public Audio {
public:
    /// `speaker` is a Speaker of page/speaker.js.
    explicit PageAudio(emscripten::val speaker) : speaker_(std::move(speaker)) {}

    SoundHandle load(std::string_view file) override;
    void dispose(SoundHandle sound) override { speaker_.call<void>("dispose", static_cast<int>(sound)); }
    void play(SoundHandle sound) override { speaker_.call<void>("play", static_cast<int>(sound)); }
    void setVolume(float volume) override { speaker_.call<void>("setVolume", volume); }
    void pause() override { speaker_.call<void>("setSilenced", true); }
    void resume() override { speaker_.call<void>("setSilenced", false); }

    /// Web Audio has no channels to run out of, and the game plays nothing on the one it reserves.
    void reserveChannels(int /*count*/) override {}
    void setChannelVolume(int /*channel*/, float /*volume*/) override {}

private:
    emscripten::val speaker_;
};

} // namespace quarvel

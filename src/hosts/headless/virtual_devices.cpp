/*
 * Works out the date from the set time and keeps a list of played files, which takePlayed() hands
 * over and empties.
 */
#include "hosts/headless/virtual_devices.h"

#include "platform/files.h"

#include <utility>

namespace quarvel {

rules::Date VirtualCalendar::today() const {
    constexpr rules::Date epoch{1970, 1, 1};
    // floor rounds down before 1970 too: -1 second is day -1, 31 December 1969.
    return epoch.plusDays(static_cast<int>(std::chrono::floor<std::chrono::days>(time_).count()));
}

SoundHandle RecordingAudio::load(std::string_view file) {
    if (!files_.exists(Folder::resource, file))
        return SoundHandle::none;
    const auto sound = static_cast<SoundHandle>(++lastHandle_);
    loaded_[sound] = file;
    return sound;
}

void RecordingAudio::play(SoundHandle sound) {
    // A handle that was disposed of or never given out is ignored.
    if (const auto found = loaded_.find(sound); found != loaded_.end())
        played_.push_back(found->second);
}

std::vector<std::string> RecordingAudio::takePlayed() {
    return std::exchange(played_, {});
}

} // namespace quarvel

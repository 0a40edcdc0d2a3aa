// The game's sound effects and the rule for their volume.
#pragma once

#include "platform/audio.h"

#include <array>
#include <cstddef>

namespace quarvel {

struct SceneVariables;

enum class Sound {
    switchSound,
    showHint,
    noMatch,
    tapCell,
    tapTile,
    tileMatching,
    tileMatching2,
    swapSound,
    lineUp,
    secretCodeUp,
    secretCodeDown,
    gameOver,
    itemUnlocked,
    winClassic,
    winDaily1,
    winDaily2,
    bum,
    tapBttn1,
    tapBttn2,
    closePopup,
    // The 2048 scene loads and disposes of these two itself.
    negative,
    levelUp,
};

class AudioModule {
public:
    AudioModule(Audio& audio, SceneVariables& variables) : audio_(audio), variables_(variables) {}

    /// Reserves the music channel and loads the sounds that last for the whole run.
    void loadSharedSounds();
    void load(Sound sound);
    void dispose(Sound sound);

    /// A sound that is not loaded is silent.
    void play(Sound sound) { audio_.play(handle(sound)); }

    /// The effect of a sound switch.
    void setSoundOn(bool isOn);
    /// Sets the volumes as `soundIndex` and `musicIndex` say.
    void applyVolumes();
    /// For the length of a portal's ad.
    void setMusicMuted(bool isMuted);

private:
    SoundHandle& handle(Sound sound) { return handles_[static_cast<std::size_t>(sound)]; }

    Audio& audio_;
    SceneVariables& variables_;
    std::array<SoundHandle, static_cast<std::size_t>(Sound::levelUp) + 1> handles_{};
};

} // namespace quarvel

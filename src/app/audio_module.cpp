/*
 * Ties each sound to an mp3 file and a slot for its handle, so that loading, playing and disposing
 * all go through the same slot. Volumes are worked out from the two switches in the scene
 * variables, which are the only record of what the player chose.
 */
#include "app/audio_module.h"

#include "app/scene_variables.h"

#include <string>
#include <utility>

namespace quarvel {
namespace {

constexpr int musicChannel = 1;
constexpr float soundVolume = 1;
constexpr float musicVolume = 1;

const char* fileName(Sound sound) {
    switch (sound) {
    case Sound::switchSound: return "switch";
    case Sound::showHint: return "showHint";
    case Sound::noMatch: return "noMatch";
    case Sound::tapCell: return "tapCell";
    case Sound::tapTile: return "tapTile";
    case Sound::tileMatching: return "tileRemove";
    case Sound::tileMatching2: return "tilesCombo";
    case Sound::swapSound: return "magicShine";
    case Sound::lineUp: return "lineUp";
    case Sound::secretCodeUp: return "secretCodeUp";
    case Sound::secretCodeDown: return "secretCodeDown";
    case Sound::gameOver: return "gameOver";
    case Sound::itemUnlocked: return "itemUnlocked";
    case Sound::winClassic: return "winClassic";
    case Sound::winDaily1: return "winDaily1";
    case Sound::winDaily2: return "winDaily2";
    case Sound::bum: return "bum";
    case Sound::tapBttn1: return "tapDrunelBttn";
    case Sound::tapBttn2: return "tapBttn1";
    case Sound::closePopup: return "closePopup";
    case Sound::negative: return "negative-sound-effect";
    case Sound::levelUp: return "drunelReward";
    }
    // Reached only by a value outside the enumeration. With no `default` in the switch, a compiler
    // can warn about an enumerator without a file.
    return "";
}

} // namespace

void AudioModule::loadSharedSounds() {
    audio_.reserveChannels(musicChannel);
    // Covers values 0 to 19, up to `closePopup`. The order of the enumeration matters: a sound
    // placed after `negative` is not loaded here.
    for (int sound = 0; sound < static_cast<int>(Sound::negative); ++sound)
        load(static_cast<Sound>(sound));
}

void AudioModule::load(Sound sound) {
    // A second load without a `dispose` between them keeps the handle it finds.
    if (handle(sound) == SoundHandle::none)
        handle(sound) = audio_.load(std::string("assets/sounds/") + fileName(sound) + ".mp3");
}

void AudioModule::dispose(Sound sound) {
    // Emptying the slot lets a later `load` fetch the file again.
    audio_.dispose(std::exchange(handle(sound), SoundHandle::none));
}

void AudioModule::setSoundOn(bool isOn) {
    variables_.soundIndex = isOn;
    applyVolumes();
}

void AudioModule::applyVolumes() {
    audio_.setVolume(variables_.soundIndex ? soundVolume : 0);
    audio_.setChannelVolume(musicChannel, variables_.musicIndex ? musicVolume : 0);
}

void AudioModule::setMusicMuted(bool isMuted) {
    // While the music is switched off its channel stays at 0, so the end of an ad must not raise
    // it.
    if (variables_.musicIndex)
        audio_.setChannelVolume(musicChannel, isMuted ? 0 : musicVolume);
}

} // namespace quarvel

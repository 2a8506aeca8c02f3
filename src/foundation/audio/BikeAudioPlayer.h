#pragma once

#include "foundation/MapConstants.h"
#include "foundation/Payload.h"
#include "foundation/Singleton.h"
#include "foundation/audio/AudioItem.h"

namespace Platform {
class AudioClip;
class AudioSource;
} // namespace Platform

namespace Tessaro {

/// The game's one audio player, kept across scenes: music with fades, the pedal loop, an overlay loop for drifts and
/// boosts, and one-shot effects. It obeys the music and effect settings.
class BikeAudioPlayer : public Singleton<BikeAudioPlayer> {
public:
    // Set by the template.
    /// The names of the challenge races' music clips, by theme.
    std::vector<std::string> _challengeBgm;
    bool _enablePedalSound = false;

    /// Which "DRIFT_" clip a drift plays.
    int DebugDriftAudioSource = 0;

    void InitMainMenu();
    void SetInGameMode(MapConstants::THEME theme, MapConstants::MAP_TYPE mapType);
    std::shared_ptr<AudioClip> GetInGameBGMClip(MapConstants::THEME theme, MapConstants::MAP_TYPE mapType) const;
    /// Fades the music in or out, as the music setting says.
    void PlayAndStopBGM();

    /// Sets the pedal loop's volume.
    void SetSpeed(float speed, float maxSpeed);
    void PlayOverlay(AudioItem item);
    void StopOverlay();
    void PlayOneShot(AudioItem item);
    /// Plays a payload that is an AudioItem once, and ignores any other.
    void PlayAudio(const Payload& payload);

    void SetBgmVolume(float volume);
    void SetEffectVolume(float volume);

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    AudioSource& PedalSource();
    AudioSource& OverlaySource();
    AudioSource& EffectSource();
    AudioSource& BgmSource();
    AudioSource& MakeSource(bool loops, std::shared_ptr<AudioClip> clip, float volume);

    void SwitchMusic(std::shared_ptr<AudioClip> clip);
    void FadeInBGM();
    void FadeOutBGM();
    Routine StartFadeAudio(Ref<AudioSource> source, float fromVolume, float toVolume, float duration);
    void Retire(AudioSource& source);

    float _fadeDurtaion = 2;
    float _pedalSoundLimitVolume = 0.5f;
    float _bgmVolume = 0.5f;
    float _effectVolume = 0.5f;

    Ref<AudioSource> _pedalSource;
    Ref<AudioSource> _overlaySource;
    Ref<AudioSource> _effectSource;
    Ref<AudioSource> _bgmSource;
    /// The music that should be playing.
    std::shared_ptr<AudioClip> _bgmClip;
    Subscription _fadeIn;
};

/// Plays an effect when there is a player; what buttons call for their click.
void PlaySound(AudioItem item);

} // namespace Tessaro

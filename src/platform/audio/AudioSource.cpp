/*
 * Plays sounds through the mixer by remembering voice ids: one for the source's own clip, and a
 * map from each one-shot to its scale. The ids may outlive their voices, since the mixer ignores
 * those that have ended.
 */
#include "platform/audio/AudioSource.h"

#include "platform/math/Math.h"

#include <utility>

namespace Platform {

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip != _clip) Use<AudioMixer>().Stop(_voice);
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // Comparisons with NaN are false, so clamping cannot be relied on to catch it; it counts as
    // silence.
    _volume = std::isnan(volume) ? 0 : Clamp01(volume);
    AudioMixer& mixer = Use<AudioMixer>();
    mixer.SetVolume(_voice, _volume);
    // A one-shot of scale 0.8 drops to 0.4 when the volume becomes 0.5.
    for (const auto& [voice, scale] : _oneShots)
        mixer.SetVolume(voice, _volume * scale);
}

void AudioSource::Play() {
    if (!_clip || !IsActive()) return;
    Use<AudioMixer>().Stop(_voice);
    _voice = Use<AudioMixer>().Start(_clip, _volume, Loop);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float scale) {
    if (!clip || !IsActive()) return;
    AudioMixer& mixer = Use<AudioMixer>();
    // Clears out ended one-shots before adding another, so that the map does not grow with every
    // sound played.
    std::erase_if(_oneShots, [&](const auto& shot) { return !mixer.IsPlaying(shot.first); });
    _oneShots.emplace(mixer.Start(clip, _volume * scale, false), scale);
}

void AudioSource::Stop() {
    AudioMixer& mixer = Use<AudioMixer>();
    mixer.Stop(_voice);
    for (const auto& [voice, scale] : std::exchange(_oneShots, {}))
        mixer.Stop(voice);
}

bool AudioSource::IsPlaying() const {
    const AudioMixer& mixer = Use<AudioMixer>();
    return mixer.IsPlaying(_voice) ||
           std::ranges::any_of(_oneShots, [&](const auto& shot) { return mixer.IsPlaying(shot.first); });
}

} // namespace Platform

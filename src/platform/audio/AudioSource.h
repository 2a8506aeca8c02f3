#pragma once

#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"

namespace Platform {

/// Plays one clip of its own and any number of one-shots over it. It falls silent when it becomes inactive.
class AudioSource : public Component {
public:
    /// Takes effect with the next Play.
    bool Loop = false;

    const AudioClipPtr& Clip() const { return _clip; }
    /// Another clip stops the one that is playing.
    void SetClip(AudioClipPtr clip);
    float Volume() const { return _volume; }
    /// Clamped to 0..1. One-shots follow it too.
    void SetVolume(float volume);

    /// From the start. Does nothing without a clip or while inactive.
    void Play();
    /// Mixes `clip`, if there is one, over whatever plays, at `scale` times this source's volume.
    void PlayOneShot(const AudioClipPtr& clip, float scale = 1);
    /// Ends the one-shots too.
    void Stop();
    /// The clip or a one-shot.
    bool IsPlaying() const;

private:
    void OnDeactivate() override { Stop(); }

    AudioClipPtr _clip;
    float _volume = 1;
    VoiceId _voice = 0;
    /// The scale of each.
    std::map<VoiceId, float> _oneShots;
};

} // namespace Platform

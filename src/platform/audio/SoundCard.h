#pragma once

#include "platform/audio/AudioMixer.h"

namespace Platform {

/// The mixer's way out, on OpenAL. Operations on a voice that it does not play do nothing.
class SoundCard {
public:
    /// Null when there is nothing to play on.
    static std::unique_ptr<SoundCard> Open(AudioOutput output);

    struct Connection;
    explicit SoundCard(std::unique_ptr<Connection> connection);
    ~SoundCard();

    void Play(VoiceId voice, const AudioClipPtr& clip, float volume, bool loop);
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    void SetMuted(bool muted);
    /// Frees the voices that have played out, and the card's copy of clips that were unloaded.
    void ReleaseFinished();
    std::vector<float> Render(int frames);

private:
    struct Playback {
        unsigned source;
        AudioClipPtr clip;
    };

    unsigned BufferOf(const AudioClipPtr& clip);

    std::unique_ptr<Connection> _connection;
    std::map<VoiceId, Playback> _playbacks;
    std::map<AudioClipPtr, unsigned> _buffers;
};

} // namespace Platform

// Sound. An AudioSource on a node plays AudioClips as voices of the AudioMixer, which hands them to the sound card.
// Volumes run from 0 to 1 and nothing is placed in space. Whether a voice plays is reckoned from real time, never asked
// of the card, so the game behaves alike with and without one. In the background the game is silent.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/System.h"
#include "platform/reactive/Signal.h"

#include <map>

namespace Platform {

class SoundCard;

enum class AudioOutput {
    /// The machine's sound card; silence when it has none.
    Device,
    None,
    /// Into memory, through AudioMixer::Render.
    Loopback
};

/// 0 names no voice.
using VoiceId = std::uint64_t;

class AudioMixer : public System {
public:
    static constexpr int LoopbackRate = 44100;

    /// Emitted with the clip's name whenever a voice starts.
    Signal<std::string> Started;

    explicit AudioMixer(AudioOutput output = AudioOutput::None);
    ~AudioMixer() override;

    bool IsAudible() const { return _card != nullptr; }

    VoiceId Start(AudioClipPtr clip, float volume, bool loop);
    /// These three are harmless for a voice that has ended.
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    bool IsPlaying(VoiceId voice) const { return _voices.contains(voice); }
    /// Whether any voice plays the clip.
    bool IsPlaying(const AudioClip& clip) const;

    /// The next `seconds` of a loopback output, left and right interleaved.
    std::vector<float> Render(double seconds);

    void OnPrepareDraw() override;
    void Settle() override;

private:
    struct Voice {
        AudioClipPtr clip;
        float volume;
        bool loop;
        double startTime;
        /// False while the clip is still being decoded.
        bool onCard = false;
    };

    void EndFinishedVoices();
    void SendDecodedVoices();

    std::unique_ptr<SoundCard> _card;
    std::map<VoiceId, Voice> _voices;
    VoiceId _lastId = 0;
};

} // namespace Platform

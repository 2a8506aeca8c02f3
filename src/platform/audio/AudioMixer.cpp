/*
 * Keeps the list of playing voices and passes them to the card when there is one. Start lists a
 * voice at once, even if its clip is still decoding; OnPrepareDraw later drops the voices whose
 * time is up and sends those that have become ready. IsPlaying looks at the list alone.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/audio/SoundCard.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"

#include <algorithm>

namespace Platform {
namespace {

/// A shorter clip decodes within a frame, and an effect must not come late.
constexpr double WorthWaitingSeconds = 5;

} // namespace

AudioMixer::AudioMixer(AudioOutput output) : _card(SoundCard::Open(output)) {}

// Defined here because destroying the card needs the complete SoundCard type, which the header
// merely declares.
AudioMixer::~AudioMixer() = default;

VoiceId AudioMixer::Start(AudioClipPtr clip, float volume, bool loop) {
    const VoiceId id = ++_lastId;
    clip->Load();
    _voices.emplace(id, Voice{clip, volume, loop, Use<Clock>().RealTime()});
    if (_card) SendDecodedVoices();
    Started.Emit(clip->Name());
    return id;
}

void AudioMixer::Stop(VoiceId voice) {
    _voices.erase(voice);
    if (_card) _card->Stop(voice);
}

void AudioMixer::SetVolume(VoiceId voice, float volume) {
    // The lookup below would throw for a voice that is no longer listed.
    if (!IsPlaying(voice)) return;
    _voices.at(voice).volume = volume;
    if (_card) _card->SetVolume(voice, volume);
}

bool AudioMixer::IsPlaying(const AudioClip& clip) const {
    return std::ranges::any_of(_voices, [&](const auto& voice) { return voice.second.clip.get() == &clip; });
}

std::vector<float> AudioMixer::Render(double seconds) {
    if (!_card) throw std::logic_error("The mixer has no loopback output");
    Settle();
    return _card->Render(int(seconds * LoopbackRate));
}

void AudioMixer::OnPrepareDraw() {
    EndFinishedVoices();
    if (!_card) return;
    SendDecodedVoices();
    _card->SetMuted(Use<Application>().InBackground.Value());
    _card->ReleaseFinished();
}

// Waits for the clips still decoding, so that a long one is not missing from what Render returns.
void AudioMixer::Settle() {
    if (!_card) return;
    for (const auto& [id, voice] : _voices)
        if (!voice.onCard) voice.clip->Samples();
    SendDecodedVoices();
}

// The card is not told: a voice sent late may still be sounding, and ReleaseFinished frees it once
// it has played out. A clip of 2.5 seconds started at 10 leaves the list at 12.5.
void AudioMixer::EndFinishedVoices() {
    std::erase_if(_voices, [now = Use<Clock>().RealTime()](const auto& entry) {
        const Voice& voice = entry.second;
        return !voice.loop && now >= voice.startTime + voice.clip->Seconds();
    });
}

void AudioMixer::SendDecodedVoices() {
    for (auto& [id, voice] : _voices) {
        if (voice.onCard) continue;
        // Covers a clip that was unloaded while its voice was still waiting.
        voice.clip->Load();
        // A 3-second clip goes to the card even when undecoded, and the card waits for its
        // samples; a 60-second one is passed over until a later call.
        if (!voice.clip->IsDecoded() && voice.clip->Seconds() > WorthWaitingSeconds) continue;
        _card->Play(id, voice.clip, voice.volume, voice.loop);
        voice.onCard = true;
    }
}

} // namespace Platform

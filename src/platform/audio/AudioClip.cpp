/*
 * Keeps a sound as its compressed file and decodes it to 16-bit samples on demand. FromOgg opens
 * the file just to read its format and length. Load sets up a shared future that Decode fills,
 * Samples waits on it, and after an Unload the next Load decodes afresh.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioMixer.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace Platform {
namespace {

using Decoder = std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>;

Decoder OpenDecoder(const std::string& file) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    return {stb_vorbis_open_memory(bytes, int(file.size()), nullptr, nullptr), stb_vorbis_close};
}

} // namespace

AudioClipPtr AudioClip::FromOgg(std::string name, std::string file) {
    const Decoder decoder = OpenDecoder(file);
    if (!decoder) return nullptr;
    const stb_vorbis_info format = stb_vorbis_get_info(decoder.get());
    const std::size_t frames = stb_vorbis_stream_length_in_samples(decoder.get());
    return std::make_shared<AudioClip>(std::move(name), std::move(file), format.channels, format.sample_rate, frames);
}

AudioClip::AudioClip(std::string name, std::string file, int channels, int sampleRate, std::size_t frames)
    : _name(std::move(name)), _file(std::move(file)), _channels(channels), _sampleRate(sampleRate), _frames(frames) {}

void AudioClip::Load() {
    if (IsLoaded()) return;
    const AudioMixer* mixer = TryUse<AudioMixer>();
    // With an audible mixer the work starts on another thread; otherwise it is deferred to the
    // first call of Samples and costs nothing if none comes.
    const auto when = mixer && mixer->IsAudible() ? std::launch::async : std::launch::deferred;
    _samples = std::async(when, [this] { return Decode(); });
}

bool AudioClip::IsDecoded() const {
    // A deferred future does not report itself ready, so a clip loaded without a card counts as
    // undecoded until Samples has run.
    return IsLoaded() && _samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const std::vector<std::int16_t>& AudioClip::Samples() {
    Load();
    return _samples.get();
}

std::vector<std::int16_t> AudioClip::Decode() const {
    // 100 frames of 2 channels make 200 values. They start at zero, so a file that cannot be
    // opened yields silence of the right length.
    std::vector<std::int16_t> samples(_frames * _channels);
    if (const Decoder decoder = OpenDecoder(_file))
        stb_vorbis_get_samples_short_interleaved(decoder.get(), _channels, samples.data(), int(samples.size()));
    return samples;
}

} // namespace Platform

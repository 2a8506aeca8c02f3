/*
 * Plays voices through OpenAL, on the machine's device or into memory. Open creates the device and
 * context and makes the context current, which the later AL calls depend on. Play gives each voice
 * its own source, while voices of one clip share a buffer that BufferOf fills on first use.
 * ReleaseFinished deletes stopped sources first, then the buffers that nothing needs.
 */
#include "platform/audio/SoundCard.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

namespace Platform {
namespace {

/// A machine without a sound card is no error, but ALSA and OpenAL each complain of it on the standard error stream,
/// so that is shut for the moment.
ALCdevice* OpenDeviceQuietly() {
    const int errorStream = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    // Without a saved copy the error stream could not be put back, so the device is opened with it
    // untouched.
    if (errorStream < 0) return alcOpenDevice(nullptr);
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    // Puts the saved stream back over /dev/null before anything else can write to it here; the
    // spare descriptor is then closed.
    dup2(errorStream, STDERR_FILENO);
    close(errorStream);
    return device;
}

} // namespace

// Members are destroyed in reverse order, so the context goes before the device it was created on.
struct SoundCard::Connection {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

std::unique_ptr<SoundCard> SoundCard::Open(AudioOutput output) {
    // Pairs of attribute and value, closed by a 0. Stereo floats match the two values per frame
    // that Render makes room for.
    constexpr std::array LoopbackFormat{ALC_FORMAT_CHANNELS_SOFT,
                                        ALC_STEREO_SOFT,
                                        ALC_FORMAT_TYPE_SOFT,
                                        ALC_FLOAT_SOFT,
                                        ALC_FREQUENCY,
                                        AudioMixer::LoopbackRate,
                                        0};
    if (output == AudioOutput::None) return nullptr;
    const bool loopback = output == AudioOutput::Loopback;

    auto connection = std::make_unique<Connection>();
    connection->device.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenDeviceQuietly());
    if (!connection->device) return nullptr;
    // A loopback device has to be told its format; a real one gets null and uses its own defaults.
    connection->context.reset(alcCreateContext(connection->device.get(), loopback ? LoopbackFormat.data() : nullptr));
    // Returning early frees whatever was opened, since the connection owns it.
    if (!connection->context || !alcMakeContextCurrent(connection->context.get())) return nullptr;
    return std::make_unique<SoundCard>(std::move(connection));
}

SoundCard::SoundCard(std::unique_ptr<Connection> connection) : _connection(std::move(connection)) {}

// Sources go before buffers, because OpenAL refuses to delete a buffer that a source still uses.
// The context stays current until both are gone, and is let go before the connection destroys it.
SoundCard::~SoundCard() {
    for (const auto& [voice, playback] : _playbacks)
        alDeleteSources(1, &playback.source);
    for (const auto& [clip, buffer] : _buffers)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

unsigned SoundCard::BufferOf(const AudioClipPtr& clip) {
    // Inserts an entry just when the clip has none, so the samples are uploaded once however many
    // voices play them. That first time may wait for decoding.
    const auto [entry, isNew] = _buffers.try_emplace(clip);
    if (isNew) {
        const std::vector<std::int16_t>& samples = clip->Samples();
        alGenBuffers(1, &entry->second);
        // OpenAL copies the samples, so the clip can be unloaded while its buffer goes on playing.
        alBufferData(entry->second, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     ALsizei(samples.size() * sizeof(samples[0])), clip->SampleRate());
    }
    return entry->second;
}

void SoundCard::Play(VoiceId voice, const AudioClipPtr& clip, float volume, bool loop) {
    ALuint source = 0;
    // On failure the source stays 0, which is no valid source, so the check below catches it.
    alGenSources(1, &source);
    // With every source of the card busy, one more sound would not be missed.
    if (!alIsSource(source)) return;

    alSourcei(source, AL_BUFFER, ALint(BufferOf(clip)));
    alSourcei(source, AL_LOOPING, loop);
    // Sends stereo channels straight to their outputs, without virtual placement.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(source, AL_GAIN, volume);
    alSourcePlay(source);
    _playbacks.emplace(voice, Playback{source, clip});
}

void SoundCard::Stop(VoiceId voice) {
    if (const auto entry = _playbacks.extract(voice)) alDeleteSources(1, &entry.mapped().source);
}

void SoundCard::SetVolume(VoiceId voice, float volume) {
    if (_playbacks.contains(voice)) alSourcef(_playbacks.at(voice).source, AL_GAIN, volume);
}

void SoundCard::SetMuted(bool muted) {
    // Uses the listener's gain, so that each voice keeps its own volume and plays on unheard.
    alListenerf(AL_GAIN, muted ? 0 : 1);
}

void SoundCard::ReleaseFinished() {
    std::erase_if(_playbacks, [](const auto& entry) {
        // Starts as stopped, so a source whose state cannot be read is released too.
        ALint state = AL_STOPPED;
        alGetSourcei(entry.second.source, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) alDeleteSources(1, &entry.second.source);
        return state == AL_STOPPED;
    });
    // Comes after the stopped playbacks are erased, as they would still count as users of their
    // clip. A loaded clip keeps its buffer for the next Play.
    std::erase_if(_buffers, [this](const auto& entry) {
        const auto playsIt = [&](const auto& playback) { return playback.second.clip == entry.first; };
        const bool unwanted = !entry.first->IsLoaded() && std::ranges::none_of(_playbacks, playsIt);
        if (unwanted) alDeleteBuffers(1, &entry.second);
        return unwanted;
    });
}

std::vector<float> SoundCard::Render(int frames) {
    std::vector<float> samples(2 * std::size_t(frames));
    alcRenderSamplesSOFT(_connection->device.get(), samples.data(), frames);
    return samples;
}

} // namespace Platform

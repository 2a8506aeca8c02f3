#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A sound, kept as its Ogg Vorbis file until it is loaded. Playing a clip loads it.
class AudioClip {
public:
    /// Null when `file` is not Ogg Vorbis.
    static AudioClipPtr FromOgg(std::string name, std::string file);

    AudioClip(std::string name, std::string file, int channels, int sampleRate, std::size_t frames);

    const std::string& Name() const { return _name; }
    double Seconds() const { return double(_frames) / _sampleRate; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }

    /// Starts decoding in the background, provided the mixer has somewhere to play.
    void Load();
    /// Frees the decoded sound; the clip can be loaded again.
    void Unload() { _samples = {}; }
    bool IsLoaded() const { return _samples.valid(); }
    /// Loaded, and Samples will not have to wait.
    bool IsDecoded() const;
    /// The channels interleaved. Loads the clip and waits for it.
    const std::vector<std::int16_t>& Samples();

private:
    std::vector<std::int16_t> Decode() const;

    std::string _name;
    std::string _file;
    int _channels;
    int _sampleRate;
    std::size_t _frames;
    /// Last, so that a decoding under way is waited for before the file goes.
    std::shared_future<std::vector<std::int16_t>> _samples;
};

} // namespace Platform

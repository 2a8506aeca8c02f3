#pragma once

#include "tools/content/Text.h"

namespace Tessaro::Content {

inline constexpr int SampleRate = 44100;

constexpr std::size_t FramesIn(double seconds) {
    return std::size_t(seconds * SampleRate + 0.5);
}

/// Sound in memory, the channels interleaved; full scale is 1.
struct Samples {
    int channels = 1;
    std::vector<float> values;

    float Peak() const;
    /// The root mean square.
    float Loudness() const;
    void Scale(float factor);
    /// Writes an Ogg Vorbis file; `quality` is the encoder's, 0 to 10.
    void Encode(const Path& file, int quality) const;
};

/// The MIDI number of "C4" (60), "F#3" or "Bb5". Throws on anything else.
int NoteNumber(std::string_view name);

/// The lines of a source, without comments and blank lines. A comment starts with "# ".
std::vector<std::string> SourceLines(const std::string& text);

/// The "name=value" words of a line.
class Settings {
public:
    explicit Settings(const std::string& line);

    std::string Text(const std::string& name, const std::string& fallback = "") const;
    float Number(const std::string& name, float fallback) const;

private:
    Variables _values;
};

} // namespace Tessaro::Content

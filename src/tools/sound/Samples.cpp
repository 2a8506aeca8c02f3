/*
 * Measures, scales and encodes sound held in memory, and holds the small parsing helpers that the
 * readers of sound sources share. Both Scale and Encode work on the interleaved values directly,
 * so neither treats the channels differently. Encode goes through a temporary file of 16-bit
 * samples, which an external encoder turns into the clip.
 */
#include "tools/sound/Samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Tessaro::Content {

float Samples::Peak() const {
    float peak = 0;
    for (const float value : values)
        peak = std::max(peak, std::abs(value));
    return peak;
}

// Takes all channels together. With no values the quotient is not a number, which Scale rejects
// once a gain has been worked out from it.
float Samples::Loudness() const {
    double sum = 0;
    for (const float value : values)
        sum += value * value;
    return float(std::sqrt(sum / double(values.size())));
}

void Samples::Scale(float factor) {
    // A gain of target / Loudness() is infinite for silence, so it is caught here before it spoils
    // every value.
    if (!std::isfinite(factor)) throw std::runtime_error("the sound is silent");
    for (float& value : values)
        value *= factor;
}

void Samples::Encode(const Path& file, int quality) const {
    std::vector<std::int16_t> pcm(values.size());
    std::ranges::transform(values, pcm.begin(), [](float value) {
        // Without the clamp, a value beyond full scale would not fit the 16-bit type. 1 becomes
        // 32767 and -1 becomes -32767.
        return std::int16_t(std::clamp(value, -1.0f, 1.0f) * std::numeric_limits<std::int16_t>::max());
    });

    const Path raw = Path(file).replace_extension(".pcm");
    WriteFile(raw, {reinterpret_cast<const char*>(pcm.data()), pcm.size() * sizeof(pcm[0])});
    // The fixed serial number makes the same source give the same bytes.
    RunProgram({"oggenc", "--quiet", "--serial=1", "--raw", "--raw-chan=" + std::to_string(channels),
                "--raw-rate=" + std::to_string(SampleRate), "--quality=" + std::to_string(quality), "-o", file, raw});
    std::filesystem::remove(raw);
}

int NoteNumber(std::string_view name) {
    // A letter's position is its semitone above C, and the length is the octave: C is 0, E 4, F 5,
    // B 11.
    constexpr std::string_view Semitones = "C D EF G A B";
    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    const bool wellFormed = (name.size() == 2 || sharp || flat) && std::isdigit(name.back());
    if (!wellFormed || Semitones.find(name[0]) == std::string_view::npos)
        throw std::runtime_error("\"" + std::string(name) + "\" is not a note");
    // "F#3" is 5 + 1 + 12 * 4 = 54, and "Bb5" is 11 - 1 + 12 * 6 = 82.
    return int(Semitones.find(name[0])) + sharp - flat + int(Semitones.size()) * (name.back() - '0' + 1);
}

std::vector<std::string> SourceLines(const std::string& text) {
    std::vector<std::string> lines = Split(text, '\n');
    std::erase_if(lines, [](const std::string& line) { return line.empty() || line.starts_with("# "); });
    return lines;
}

Settings::Settings(const std::string& line) {
    // Words that do not split into two halves are passed over, so a whole line can be given,
    // keyword and all. A repeated name keeps its last value.
    for (const std::string& word : Words(line))
        if (const auto halves = Split(word, '='); halves.size() == 2) _values[halves[0]] = halves[1];
}

std::string Settings::Text(const std::string& name, const std::string& fallback) const {
    return _values.contains(name) ? _values.at(name) : fallback;
}

float Settings::Number(const std::string& name, float fallback) const {
    return _values.contains(name) ? std::stof(_values.at(name)) : fallback;
}

} // namespace Tessaro::Content

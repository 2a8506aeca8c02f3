/*
 * Turns text recipes into sampled sounds. SynthesiseEffects splits the lines at their headings; a
 * line below a heading goes to AddLayer, which picks the wave and the start times, and AddStrike
 * mixes each strike into the sound with its pitch, filter and envelope. Finish then applies the
 * heading's echo, loop and peak. Layers are summed without regard to level, as the last step
 * scales the whole. One random generator with the default seed serves all noise, so the same
 * recipes give the same sounds.
 */
#include "tools/sound/Effects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <stdexcept>

namespace Tessaro::Content {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
/// Every layer ends over this many seconds, so that none clicks.
constexpr double Release = 0.006;

// Text that begins with a digit is a frequency, anything else a note: number 81 gives 440 * 2^(12
// / 12) = 880.
double Hertz(const std::string& text) {
    constexpr int ConcertA = 69;
    return std::isdigit(text.at(0)) ? std::stod(text) : 440 * std::exp2((NoteNumber(text) - ConcertA) / 12.0);
}

/// A frequency that glides through the stops of "440>C6>200".
class Glide {
public:
    explicit Glide(const std::string& text) {
        if (text.empty()) return;
        for (const std::string& stop : Split(text, '>'))
            _stops.push_back(Hertz(stop));
    }

    explicit operator bool() const { return !_stops.empty(); }

    // Moves by equal ratios, as pitch is heard, and gives each stretch between stops the same
    // time. For "400>800>200" a progress of 0.25 is place 0.5 and gives 400 * 2^0.5 = 566; 0.75
    // gives 800 * 0.25^0.5 = 400. Needs at least one stop; a single one holds its pitch.
    double At(double progress) const {
        const double place = progress * double(_stops.size() - 1);
        const auto index = std::size_t(place);
        const double next = _stops[std::min(index + 1, _stops.size() - 1)];
        return _stops[index] * std::pow(next / _stops[index], place - double(index));
    }

private:
    std::vector<double> _stops;
};

/// A slow swing around 1, from "rate,depth".
class Wobble {
public:
    // std::stod stops at the comma, so it reads the rate alone. A lone "0" serves as both numbers
    // and holds the factor at 1.
    explicit Wobble(const std::string& text) : _rate(std::stod(text)), _depth(std::stod(Split(text, ',').back())) {}

    double At(double time) const { return 1 + _depth * std::sin(Turn * _rate * time); }

private:
    double _rate;
    double _depth;
};

/// A state-variable filter, which stays stable while its frequency sweeps.
struct Filter {
    double low = 0;
    double band = 0;
    double lowState = 0;
    double bandState = 0;

    // Each call hands its two states on to the next, so samples must come in order and each strike
    // needs its own filter. The frequency has to stay below half the sample rate, where the
    // tangent runs off.
    void Feed(double input, double hertz, double resonance) {
        const double gain = std::tan(std::numbers::pi * hertz / SampleRate);
        const double rawBand = (bandState + gain * (input - lowState)) / (1 + gain * (gain + 1 / resonance));
        low = lowState + gain * rawBand;
        band = rawBand / resonance;
        bandState = 2 * rawBand - bandState;
        lowState = 2 * low - lowState;
    }
};

/// From the phase, in turns, and the seconds since the layer began.
using Wave = std::function<double(double, double)>;

/// Sums harmonics, which unlike a drawn ramp or step does not alias at these pitches.
Wave Harmonics(int step, int last) {
    return [=](double phase, double) {
        double sum = 0;
        for (int harmonic = 1; harmonic <= last; harmonic += step)
            sum += std::sin(Turn * phase * harmonic) / harmonic;
        return sum;
    };
}

/// One sine bent by another, less and less: whole ratios ring, odd ones clang.
Wave Struck(double ratio, double brightness) {
    return [=](double phase, double time) {
        return std::sin(Turn * phase + brightness * std::exp(-6 * time) * std::sin(Turn * phase * ratio));
    };
}

Wave WaveNamed(const std::string& name, std::minstd_rand& random) {
    if (name == "sine") return Harmonics(1, 1);
    if (name == "square") return Harmonics(2, 7);
    if (name == "saw") return Harmonics(1, 14);
    if (name == "bell") return Struck(3, 1.3);
    if (name == "metal") return Struck(1.41, 4);
    if (name == "noise") return [&](double, double) { return 4.0 * double(random()) / std::minstd_rand::max() - 2; };
    throw std::runtime_error("there is no wave called " + name);
}

void AddStrike(Samples& sound, const Wave& wave, const Settings& layer, const Glide& pitch, double start) {
    const double length = layer.Number("length", 0.2f);
    const double gain = layer.Number("gain", 1);
    const double attack = layer.Number("attack", 0.002f);
    const double fade = layer.Number("fade", 2);
    const double resonance = layer.Number("q", 1);
    const Glide low(layer.Text("low"));
    const Glide band(layer.Text("band"));
    const Wobble vibrato(layer.Text("vibrato", "0"));
    const Wobble tremolo(layer.Text("tremolo", "0"));

    const std::size_t first = FramesIn(start);
    sound.values.resize(std::max(sound.values.size(), first + FramesIn(length)));
    Filter filter;
    double phase = 0;
    for (std::size_t frame = 0; frame < FramesIn(length); ++frame) {
        const double time = double(frame) / SampleRate;
        const double progress = time / length;
        // Summed sample by sample, since pitch times time would jump as the pitch glides.
        phase += pitch.At(progress) * vibrato.At(time) / SampleRate;
        double value = wave(phase, time);
        if (low || band) {
            filter.Feed(value, (low ? low : band).At(progress), resonance);
            value = low ? filter.low : filter.band;
        }
        // With length 0.2 and fade 2, halfway through the ramps stand at 1 and the fade gives
        // 0.5^2 = 0.25. The attack is a divisor and must be above 0.
        const double envelope =
            std::min({time / attack, (length - time) / Release, 1.0}) * std::pow(1 - progress, fade);
        sound.values[first + frame] += float(value * gain * envelope * tremolo.At(time));
    }
}

void AddLayer(Samples& sound, const std::string& line, std::minstd_rand& random) {
    const Settings layer(line);
    const Wave wave = WaveNamed(Words(line).front(), random);
    double start = layer.Number("at", 0);
    for (int round = 0; round < int(layer.Number("times", 1)); ++round) {
        for (const std::string& pitch : Split(layer.Text("pitch", "440"), ',')) {
            AddStrike(sound, wave, layer, Glide(pitch), start);
            // Runs on across pitches and rounds: two pitches, two rounds and 0.1 give strikes at
            // 0, 0.1, 0.2 and 0.3, while 0 sounds them together as a chord.
            start += layer.Number("every", 0);
        }
    }
}

void AddEcho(Samples& sound, double delay) {
    constexpr float Feedback = 0.28f;
    constexpr int AudibleEchoes = 4;
    const std::size_t frames = FramesIn(delay);
    sound.values.resize(sound.values.size() + AudibleEchoes * frames);
    // Reads values that already hold echoes, so going forward makes them repeat at 0.28, 0.078,
    // 0.022 and 0.006.
    for (std::size_t frame = frames; frame < sound.values.size(); ++frame)
        sound.values[frame] += Feedback * sound.values[frame - frames];
}

/// Cuts the sound to `seconds` and blends what is left over into its start.
void CloseLoop(Samples& sound, double seconds) {
    const std::size_t frames = FramesIn(seconds);
    // The inner maximum keeps the unsigned difference from wrapping when the sound is shorter than
    // the loop; the last resize then pads it with silence.
    const std::size_t overhang = std::min(frames, std::max(sound.values.size(), frames) - frames);
    for (std::size_t frame = 0; frame < overhang; ++frame) {
        // At frame 0 the start is silent and the overhang full, so the first sample carries on
        // from the last one of the loop. The squares of the two weights add up to 1, which keeps
        // the loudness even.
        const double angle = Turn / 4 * double(frame) / double(overhang);
        sound.values[frame] =
            float(sound.values[frame] * std::sin(angle) + sound.values[frames + frame] * std::cos(angle));
    }
    sound.values.resize(frames);
}

// The echo comes before the loop so that its tail wraps into the start; both change the peak, so
// scaling is last.
void Finish(Samples& sound, const Settings& effect) {
    if (const float delay = effect.Number("echo", 0); delay > 0) AddEcho(sound, delay);
    if (const float seconds = effect.Number("loop", 0); seconds > 0) CloseLoop(sound, seconds);
    sound.Scale(effect.Number("peak", 0.7f) / sound.Peak());
}

} // namespace

std::map<std::string, Samples> SynthesiseEffects(const std::string& recipes) {
    const auto lines = SourceLines(recipes);
    const auto isHeading = [](const std::string& line) { return line.starts_with("effect "); };

    std::map<std::string, Samples> effects;
    std::minstd_rand random;
    for (auto line = lines.begin(); line != lines.end();) {
        if (!isHeading(*line)) throw std::runtime_error("expected an effect: " + *line);
        const std::string& heading = *line;
        // A name used twice goes on adding to the sound already finished under it.
        Samples& sound = effects[Words(heading).at(1)];
        while (++line != lines.end() && !isHeading(*line))
            AddLayer(sound, *line, random);
        Finish(sound, Settings(heading));
    }
    return effects;
}

} // namespace Tessaro::Content

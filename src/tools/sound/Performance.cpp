#include "tools/sound/Performance.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Tessaro::Content {
namespace {

constexpr int TicksPerStep = 24;
/// A note lets go this early, so that the same key can be struck again.
constexpr int GapTicks = 3;
/// Played after the last bar, for the notes and the room to die away.
constexpr int TailSteps = Score::StepsPerBar;
constexpr float MusicLoudness = 0.13f;
constexpr float MusicCeiling = 0.75f;

enum Status { NoteOff = 0x80, NoteOn = 0x90, Control = 0xB0, Program = 0xC0, Meta = 0xFF };
enum Controller { Volume = 7, Pan = 10, Reverb = 91 };
enum MetaEvent { EndOfTrack = 0x2F, Tempo = 0x51 };

std::string Bytes(std::initializer_list<int> values) {
    return {values.begin(), values.end()};
}

std::string BigEndian(std::size_t value, int bytes) {
    std::string result;
    while (bytes-- > 0)
        result += char(value >> 8 * bytes);
    return result;
}

/// Seven bits a byte; all but the last have their top bit set.
std::string VariableLength(int value) {
    std::string result(1, char(value & 0x7F));
    while ((value >>= 7) > 0)
        result.insert(result.begin(), char((value & 0x7F) | 0x80));
    return result;
}

std::multimap<int, std::string> EventsByTick(const Score& score) {
    constexpr int MicrosecondsPerMinute = 60'000'000;
    constexpr int Centre = 64;
    std::multimap<int, std::string> events;
    events.emplace(0, Bytes({Meta, Tempo, 3}) + BigEndian(MicrosecondsPerMinute / score.tempo, 3));
    for (const Score::Voice& voice : score.voices) {
        events.emplace(0, Bytes({Program | voice.channel, voice.program}));
        events.emplace(0, Bytes({Control | voice.channel, Volume, voice.volume}));
        events.emplace(0, Bytes({Control | voice.channel, Pan, Centre + voice.pan}));
        events.emplace(0, Bytes({Control | voice.channel, Reverb, voice.reverb}));
    }
    for (const Score::Note& note : score.notes) {
        events.emplace(note.step * TicksPerStep, Bytes({NoteOn | note.channel, note.number, note.velocity}));
        events.emplace((note.step + note.steps) * TicksPerStep - GapTicks,
                       Bytes({NoteOff | note.channel, note.number, 0}));
    }
    events.emplace((score.steps + TailSteps) * TicksPerStep, Bytes({Meta, EndOfTrack, 0}));
    return events;
}

std::string MidiFile(const Score& score) {
    std::string track;
    int now = 0;
    for (const auto& [tick, event] : EventsByTick(score)) {
        track += VariableLength(tick - now) + event;
        now = tick;
    }
    const std::string header = BigEndian(0, 2) + BigEndian(1, 2) + BigEndian(TicksPerStep * Score::StepsPerBeat, 2);
    return "MThd" + BigEndian(header.size(), 4) + header + "MTrk" + BigEndian(track.size(), 4) + track;
}

Samples Synthesise(const Score& score, const Path& soundFont, const Path& scratch) {
    const Path midi = Path(scratch).replace_extension(".mid");
    const Path raw = Path(scratch).replace_extension(".raw");
    WriteFile(midi, MidiFile(score));
    // Loading samples on demand spares unpacking the whole font, which takes longer than playing the piece.
    RunProgram({"fluidsynth", "-niq", "--chorus=0", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0",
                "-o", "synth.default-soundfont=", "-r", std::to_string(SampleRate), "-T", "raw", "-O", "float", "-F",
                raw, soundFont, midi});
    const std::string bytes = ReadFile(raw);
    std::filesystem::remove(midi);
    std::filesystem::remove(raw);

    Samples sound{.channels = 2, .values = std::vector<float>(bytes.size() / sizeof(float))};
    std::memcpy(sound.values.data(), bytes.data(), sound.values.size() * sizeof(float));
    return sound;
}

/// What still rings after the last bar sounds over the first, as it would if the band played on.
void WrapTail(Samples& sound, double seconds) {
    const std::size_t length = FramesIn(seconds) * sound.channels;
    for (std::size_t index = length; index < sound.values.size(); ++index)
        sound.values[index % length] += sound.values[index];
    sound.values.resize(length);
}

} // namespace

Samples Perform(const Score& score, const Path& soundFont, const Path& scratch) {
    Samples sound = Synthesise(score, soundFont, scratch);
    WrapTail(sound, score.Seconds());
    sound.Scale(MusicLoudness / sound.Loudness());
    for (float& value : sound.values)
        value = MusicCeiling * std::tanh(value / MusicCeiling);
    return sound;
}

} // namespace Tessaro::Content

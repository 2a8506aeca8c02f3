#pragma once

#include <string>
#include <vector>

namespace Tessaro::Content {

/// A piece of music in four-four time, counted in steps of a sixteenth note.
struct Score {
    static constexpr int StepsPerBeat = 4;
    static constexpr int StepsPerBar = 16;
    static constexpr int DrumChannel = 9;

    /// A General MIDI instrument.
    struct Voice {
        int channel = 0;
        int program = 0;
        int volume = 0;
        /// -64 (left) to 63.
        int pan = 0;
        int reverb = 0;
        /// For a tune, the semitones it is moved by; for an accompaniment, the lowest note it plays.
        int range = 0;
    };

    struct Note {
        int channel = 0;
        int step = 0;
        int steps = 0;
        int number = 0;
        int velocity = 0;
    };

    /// Beats a minute.
    int tempo = 0;
    int steps = 0;
    std::vector<Voice> voices;
    std::vector<Note> notes;

    /// Reads the notation that docs/content.md describes. Throws on a bar of the wrong length and on unknown names.
    static Score Parse(const std::string& text);

    double Seconds() const { return 60.0 * steps / StepsPerBeat / tempo; }
};

} // namespace Tessaro::Content

/*
 * Turns the text of a score into timed notes. ScoreReader takes the text line by line: voice lines
 * fill the tables of tunes and backings, section lines collect parts as plain text, and a play
 * line turns the named sections into notes. Notation inside a part is therefore checked only when
 * its section is played. A name must be defined before the line that uses it, and the running
 * length of the score places each new section after the last.
 */
#include "tools/sound/Score.h"

#include "tools/sound/Samples.h"

#include <stdexcept>

namespace Tessaro::Content {
namespace {

constexpr int Octave = 12;
// Velocities. Melodic notes are Accented on a beat and Plain off it; a drum is Accented for "x"
// and Soft for any other sign that strikes.
constexpr int Accented = 108;
constexpr int Plain = 92;
constexpr int Soft = 62;

// Keys of the General MIDI percussion map, where the note number picks the instrument instead of a
// pitch.
const std::map<std::string, int> Drums{{"kick", 36},   {"rim", 37},   {"snare", 38}, {"clap", 39},  {"hat", 42},
                                       {"lowtom", 43}, {"open", 46},  {"tom", 47},   {"crash", 49}, {"ride", 51},
                                       {"tamb", 54},   {"conga", 63}, {"tumba", 64}, {"shaker", 70}};

/// Semitones above the root: the root itself, the third, the fifth and any seventh.
const std::map<std::string, std::vector<int>> ChordKinds{{"", {0, 4, 7}},       {"m", {0, 3, 7}},
                                                         {"sus", {0, 5, 7}},    {"7", {0, 4, 7, 10}},
                                                         {"m7", {0, 3, 7, 10}}, {"M7", {0, 4, 7, 11}}};

// Looks a name up so that a misspelling gives a message with the name in it. The reference points
// into the table.
template <typename Value>
const Value& Named(const std::map<std::string, Value>& table, const std::string& name) {
    if (!table.contains(name)) throw std::runtime_error("\"" + name + "\" is not defined");
    return table.at(name);
}

struct Chord {
    int root;
    std::vector<int> intervals;

    // Splits the root from the kind: "F#m7" gives "F#" and "m7". The root is read in octave 9,
    // here 126, so that it lies above the usual lowest notes and the remainder in Notes does not
    // turn negative.
    explicit Chord(const std::string& name) {
        const std::size_t rootLetters = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
        root = NoteNumber(name.substr(0, rootLetters) + "9");
        intervals = Named(ChordKinds, name.substr(rootLetters));
    }

    /// The notes of a pattern's sign, from `lowest` up: "x" is the whole chord, a digit one of its degrees.
    std::vector<int> Notes(char sign, int lowest) const {
        // Moves a chord note by whole octaves into the twelve semitones that start at `lowest`.
        // For A (129) and a lowest note of 48, (129 - 48) % 12 = 9, which gives 57.
        const auto nearestAbove = [&](int interval) { return lowest + (root + interval - lowest) % Octave; };
        if (sign == '8') return {nearestAbove(0) + Octave};
        // A degree is counted up from the placed root, so it can lie beyond the first octave: the
        // fifth of A from 48 is 57 + 7 = 64. In a chord of three notes "7" gives the octave, as
        // "8" does.
        if (const auto degree = std::string_view("1357").find(sign); degree != std::string_view::npos)
            return {nearestAbove(0) + (degree < intervals.size() ? intervals[degree] : Octave)};
        if (sign != 'x') throw std::runtime_error(std::string("unknown sign in a pattern: ") + sign);

        std::vector<int> notes;
        // Each note is placed by itself, which keeps the chord close together but may invert it: A
        // major from 48 gives 57, 49 and 52.
        for (const int interval : intervals)
            notes.push_back(nearestAbove(interval));
        return notes;
    }
};

/// What each voice or drum plays, by its name; "chords" has the harmony.
using Section = std::map<std::string, std::string>;

// Holds the state of one reading. Read moves the score out at the end, so a reader serves for one
// text.
class ScoreReader {
public:
    Score Read(const std::string& text) {
        for (const std::string& line : SourceLines(text)) {
            try {
                ReadLine(line);
            } catch (const std::exception& error) {
                // Errors from any depth, number parsing included, get the line being read in
                // front. For a play line that is the play line itself, not the line where the part
                // was written.
                throw std::runtime_error(line + ": " + error.what());
            }
        }
        // Checked after the last line, so the tempo may stand anywhere. Score::Seconds divides by
        // the tempo, and a loop of no steps would have no length to wrap its tail around.
        if (_score.tempo <= 0 || _score.steps == 0) throw std::runtime_error("a score needs a tempo and a play line");
        return std::move(_score);
    }

private:
    void ReadLine(const std::string& line) {
        const auto words = Words(line);
        const std::string& keyword = words.front();
        if (keyword == "tempo") {
            _score.tempo = std::stoi(words.at(1));
        } else if (keyword == "tune" || keyword == "backing" || keyword == "drums") {
            AddVoice(keyword, words.at(1), Settings(line));
        } else if (keyword == "section") {
            _section = words.at(1);
            // With more than two words the last one names a section to copy. The lines that follow
            // then replace single parts of the copy and leave the section it came from alone.
            _sections[_section] = words.size() > 2 ? Named(_sections, words.back()) : Section{};
        } else if (keyword == "play") {
            for (std::size_t index = 1; index < words.size(); ++index)
                Play(Named(_sections, words[index]));
        } else if (keyword == "|") {
            // The line is appended with its leading "|", which PlayTune needs to tell the new bar
            // from the one before.
            _sections[_section][_part] += " " + line;
        } else {
            // Any other first word is taken for the name of a part. Whether a voice or drum of
            // that name exists comes out in Play.
            _part = keyword;
            _sections[_section][_part] = Trimmed(line.substr(keyword.size()));
        }
    }

    void AddVoice(const std::string& kind, const std::string& name, const Settings& settings) {
        // The count of melodic voices so far is the next channel, so it must be taken before the
        // voice is stored below.
        const int channel = kind == "drums" ? Score::DrumChannel : int(_tunes.size() + _backings.size());
        // The range depends on the kind: "octave=-1" moves a tune by -12 semitones, while
        // "from=C3" makes 48 the lowest note of a backing.
        const Score::Voice voice{.channel = channel,
                                 .program = int(settings.Number("program", 0)),
                                 .volume = int(settings.Number("volume", 100)),
                                 .pan = int(settings.Number("pan", 0)),
                                 .reverb = int(settings.Number("reverb", 35)),
                                 .range = kind == "backing" ? NoteNumber(settings.Text("from"))
                                                            : Octave * int(settings.Number("octave", 0))};
        _score.voices.push_back(voice);
        // Drums need no entry by name, as their parts are looked up in the table of drums and
        // share one channel.
        if (kind != "drums") (kind == "tune" ? _tunes : _backings)[name] = voice;
    }

    void Play(const Section& section) {
        const auto bars = Words(Named(section, "chords"));
        // Each word of the chords is one bar, so the harmony alone sets the length of a section:
        // four words make 64 steps. The other parts have to fit it.
        const int steps = int(bars.size()) * Score::StepsPerBar;
        for (const auto& [name, written] : section) {
            // "off" silences a part, which is of use in a section copied from another.
            if (name == "chords" || written == "off") continue;
            // "as lead" plays the text of the part "lead" with this voice. The reference is
            // followed once; that text is not itself looked at for "as".
            const std::string& part = written.starts_with("as ") ? Named(section, Words(written).back()) : written;
            if (_tunes.contains(name))
                PlayTune(_tunes[name], part, steps);
            else if (_backings.contains(name))
                PlayBacking(_backings[name], Pattern(part, steps), bars);
            else
                PlayDrum(Named(Drums, name), Pattern(part, steps));
        }
        // Moved on only after all parts are placed, since each of them counts its steps from the
        // start of the section.
        _score.steps += steps;
    }

    // A length stays in force until the next one is given, even across a bar line, and starts at 2
    // steps. "E4:4 G4 -:8" fills a bar: 4 + 4 + 8 = 16, with "-" as a rest.
    void PlayTune(const Score::Voice& voice, const std::string& part, int sectionSteps) {
        int step = 0;
        int length = 2;
        for (const std::string& bar : Split(part, '|')) {
            const int barEnd = step + Score::StepsPerBar;
            for (const std::string& word : Words(bar)) {
                const auto halves = Split(word, ':');
                if (halves.size() > 1) length = std::stoi(halves[1]);
                if (halves[0] != "-") AddNote(voice.channel, step, length, NoteNumber(halves[0]) + voice.range);
                step += length;
            }
            // Checking every bar finds the mistake where it was made, and means that no note of a
            // tune can be held over a bar line.
            if (step != barEnd) throw std::runtime_error("this bar has the wrong length: " + bar);
        }
        if (step != sectionSteps) throw std::runtime_error("this tune is not as long as its chords: " + part);
    }

    void PlayBacking(const Score::Voice& voice, const std::string& pattern, const std::vector<std::string>& bars) {
        for (std::size_t step = 0; step < pattern.size(); ++step) {
            // "." is a rest, and "=" was already counted into the note that it holds.
            if (pattern[step] == '.' || pattern[step] == '=') continue;
            const auto chords = Split(bars[step / Score::StepsPerBar], ',');
            // Chords joined by commas share their bar evenly. With two, step 8 gives 8 * 2 / 16 =
            // 1, the second chord; with three, the changes fall on steps 6 and 11.
            const Chord chord(chords[step % Score::StepsPerBar * chords.size() / Score::StepsPerBar]);
            // "x===" lasts 4 steps. A note held to the end of the pattern finds no other sign, so
            // its end is cut to the pattern's size. A note held into the next bar keeps the chord
            // it began with.
            const auto end = std::min(pattern.find_first_not_of('=', step + 1), pattern.size());
            for (const int number : chord.Notes(pattern[step], voice.range))
                AddNote(voice.channel, int(step), int(end - step), number);
        }
    }

    // Each strike lasts one step, and every sign but "." strikes.
    void PlayDrum(int number, const std::string& pattern) {
        for (std::size_t step = 0; step < pattern.size(); ++step)
            if (pattern[step] != '.')
                _score.notes.push_back(
                    {Score::DrumChannel, _score.steps + int(step), 1, number, pattern[step] == 'x' ? Accented : Soft});
    }

    // `step` counts from the start of the section. Sections are whole bars long, so the beat falls
    // the same way in the whole score.
    void AddNote(int channel, int step, int steps, int number) {
        const bool onBeat = step % Score::StepsPerBeat == 0;
        _score.notes.push_back({channel, _score.steps + step, steps, number, onBeat ? Accented : Plain});
    }

    /// One sign a step: "x...*4 o." is four rounds of the first word and one of the second, over and over.
    static std::string Pattern(const std::string& part, int steps) {
        std::string round;
        for (const std::string& word : Words(part)) {
            const auto halves = Split(word, '*');
            for (int count = halves.size() > 1 ? std::stoi(halves[1]) : 1; count > 0; --count)
                round += halves[0];
        }
        // The test for an empty round comes first, as it would otherwise be a division by zero. A
        // round need not fit a bar: 24 signs go twice into a section of three bars.
        if (round.empty() || steps % round.size() != 0)
            throw std::runtime_error("this pattern does not divide its section: " + part);

        std::string pattern;
        while (int(pattern.size()) < steps)
            pattern += round;
        return pattern;
    }

    // Its steps are also the place where the next section starts.
    Score _score;
    std::map<std::string, Score::Voice> _tunes;
    std::map<std::string, Score::Voice> _backings;
    std::map<std::string, Section> _sections;
    // Where the lines of a part go; "|" adds to the part named last.
    std::string _section;
    std::string _part;
};

} // namespace

Score Score::Parse(const std::string& text) {
    return ScoreReader().Read(text);
}

} // namespace Tessaro::Content

/*
 * Turns the text of a track into baked figures and a row of road blocks. Parse hands the lines to
 * one Parser in turn, and the first word of a line decides whether it adds blocks or fills in JSON
 * figures. Line order matters for the road: blocks are appended as they are read, and a curve
 * looks at the block before it. The helpers throw without knowing where they are, and Parse adds
 * the line to the message.
 */
#include "tools/tracks/TrackSource.h"

#include "platform/core/Format.h"
#include "race/course/BlockController.h"
#include "tools/content/Text.h"

#include <charconv>

namespace Tessaro::Tools {

namespace {

using Art::BlockKind;
using Words = std::vector<std::string>;

float Number(std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // from_chars stops at the first character it cannot use, so "12m" would pass as 12 without the
    // test of the end.
    if (error != std::errc() || end != word.end()) throw std::invalid_argument(Format("\"{0}\" is no number", word));
    return number;
}

/// "3" is a number; "3-5" and "3:5" are lists.
Json Figure(const std::string& word, char separator) {
    Json numbers = Json::array();
    for (const std::string& part : Content::Split(word, separator)) {
        numbers.push_back(Number(part));
    }
    return numbers.size() == 1 ? numbers[0] : numbers;
}

/// Reads "coins gap 30-70 run 5-9". `names` must all be there, in this order.
Json NamedFigures(const Words& words, const Words& names) {
    // The keyword comes first, then a name and a value for each figure, so two names need five
    // words. "coins gap 30-70 run 5-9" becomes {"gap": [30, 70], "run": [5, 9]}.
    if (words.size() != 1 + 2 * names.size()) throw std::invalid_argument("a figure is missing or left over");
    Json figures;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (words[1 + 2 * i] != names[i]) throw std::invalid_argument(Format("expected \"{0}\"", names[i]));
        figures[names[i]] = Figure(words[2 + 2 * i], '-');
    }
    return figures;
}

class Parser {
public:
    explicit Parser(const Catalogue& catalogue) : _catalogue(catalogue) {}

    TrackSource track;

    void ReadLine(const std::string& line) {
        const Words words = Content::Words(line);
        if (words.empty() || words[0].starts_with('#')) return;
        const std::string& keyword = words[0];
        // A missing word makes at() throw, which Parse reports like any other error of the line.
        if (keyword == "straight") return AddStraight(Number(words.at(1)));
        // The rest of the line is passed on whole, since bends are parted by commas before they
        // are split into words.
        if (keyword == "curve") return AddCurve(line.substr(keyword.size()));
        if (keyword == "guide") return track.blocks.push_back(Named(keyword));
        ReadFigures(keyword, words);
    }

private:
    void ReadFigures(const std::string& keyword, const Words& words) {
        Json& figures = track.figures;
        if (keyword == "bike") {
            figures["bike"] = words.at(1);
            figures["level"] = static_cast<int>(Number(words.at(3)));
        } else if (keyword == "checkpoints") {
            figures["checkPointDistance"] = Number(words.at(1));
        } else if (keyword == "health") {
            for (const std::string& key : std::span(words).subspan(1)) {
                // The first push turns the new entry into an array, and further health lines add
                // to it. A line with no keys creates no entry, so Parse still finds health
                // missing.
                figures["health"].push_back(Figure(key, ':'));
            }
        } else if (keyword == "coins" || keyword == "obstacles") {
            figures[keyword] = NamedFigures(words, {"gap", "run"});
        } else if (keyword == "rivals") {
            figures[keyword] = NamedFigures(words, {"chance", "speed", "most", "abreast"});
        } else {
            throw std::invalid_argument(Format("unknown word \"{0}\"", keyword));
        }
    }

    void AddStraight(float length) {
        Lay(length, [](const BlockKind& kind) {
            const bool isPlain = kind.shape.angle == 0 && !kind.hasTutorialTrigger;
            // Zero makes Lay pass a block over. Blocks of the signal length are kept out because
            // AddCurve takes a last block of that length for a signal.
            return isPlain && kind.shape.length != BlockController::SignalLength ? kind.shape.length : 0;
        });
    }

    /// `bends` is "right 45 open, left 90 tight".
    void AddCurve(const std::string& bends) {
        // A curve ends with a signal block, so a second curve line right after it is refused too;
        // bends that follow each other belong on one line.
        if (track.blocks.empty() || track.blocks.back().shape.length == BlockController::SignalLength) {
            throw std::invalid_argument("a curve must follow a straight");
        }
        // This refers into the catalogue, not into track.blocks, so it stays valid while the bends
        // add blocks.
        const BlockKind& signal = Named(Format("straight{0}", BlockController::SignalLength));
        track.blocks.push_back(signal);
        for (const std::string& bend : Content::Split(bends, ',')) {
            const Words words = Content::Words(bend);
            if (words.size() != 3 || (words[0] != "left" && words[0] != "right")) {
                throw std::invalid_argument("a bend reads \"left 45 open\"");
            }
            // Lay wants positive sizes. For a left bend the sign turns an angle of -45 into 45,
            // and blocks that bend right become negative and drop out.
            const int direction = words[0] == "left" ? -1 : 1;
            Lay(Number(words[1]),
                [&](const BlockKind& kind) { return kind.bend == words[2] ? kind.shape.angle * direction : 0; });
        }
        track.blocks.push_back(signal);
    }

    /// Lays blocks whose sizes add up to `amount`, the largest first. Blocks without a positive size are not used.
    void Lay(float amount, const std::function<int(const BlockKind&)>& sizeOf) {
        Catalogue choices;
        std::ranges::copy_if(_catalogue, std::back_inserter(choices),
                             [&](const BlockKind& kind) { return sizeOf(kind) > 0; });
        std::ranges::sort(choices, std::greater(), sizeOf);

        const int total = static_cast<int>(amount);
        // canLay[n] tells whether blocks can add up to exactly n. The vector has at least one
        // element, even for a negative amount, so that index 0 can be set below.
        std::vector<bool> canLay(std::max(total, 0) + 1);
        const auto fits = [&](int left) {
            // Finds the largest block whose remainder can still be laid. The size is compared
            // first, which keeps the index from going below zero.
            return std::ranges::find_if(
                choices, [&](const BlockKind& kind) { return sizeOf(kind) <= left && canLay[left - sizeOf(kind)]; });
        };
        canLay[0] = true;
        // Filled upward, as each entry depends on smaller ones. With sizes 40 and 30 and a total
        // of 60, 40 would leave 20, which cannot be laid, so 30 and 30 are chosen.
        for (int part = 1; part <= total; ++part) {
            canLay[part] = fits(part) != choices.end();
        }
        // The cast cuts 45.5 to 45, so comparing with the amount refuses fractions.
        if (total <= 0 || total != amount || !canLay[total])
            throw std::invalid_argument(Format("no blocks add up to {0}", amount));

        // The total has passed the check, so fits finds a block each time, and what is left
        // shrinks by the block just added until it is 0.
        for (int left = total; left > 0; left -= sizeOf(track.blocks.back())) {
            track.blocks.push_back(*fits(left));
        }
    }

    const BlockKind& Named(const std::string& name) const {
        const auto kind = std::ranges::find(_catalogue, name, &BlockKind::name);
        if (kind == _catalogue.end()) throw std::invalid_argument("there is no block " + name);
        return *kind;
    }

    const Catalogue& _catalogue;
};

} // namespace

TrackSource TrackSource::Parse(std::string_view text, const Catalogue& catalogue) {
    Parser parser(catalogue);
    int number = 0;
    for (const std::string& line : Content::Split(text, '\n')) {
        try {
            ++number;
            parser.ReadLine(line);
        } catch (const std::exception& error) {
            throw std::invalid_argument(Format("line {0} ({1}): {2}", number, line, error.what()));
        }
    }
    // Checked after the last line, since these two may stand anywhere in the text. The other
    // figures may be absent.
    for (const char* needed : {"bike", "health"}) {
        if (!parser.track.figures.contains(needed)) throw std::invalid_argument(Format("there is no {0} line", needed));
    }
    return parser.track;
}

} // namespace Tessaro::Tools

/*
 * Holds the file, text and process helpers that the content tools share. Failures are reported as
 * exceptions. Split and Trimmed carry the small notation for families, which FamilyMembers turns
 * into sets of variables; Substituted then puts each set into a text.
 */
#include "tools/content/Text.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Tessaro::Content {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

/// The rows of "1..3" or of "a,b | c,d".
std::vector<std::string> FamilyRows(std::string_view text) {
    const auto dots = text.find("..");
    // Two dots alone do not make a range: "a..b" has other characters and is read as a list of
    // rows.
    const bool isRange = dots != std::string_view::npos && text.find_first_not_of("0123456789. ") == text.npos;
    if (!isRange) return Split(text, '|');

    const std::string first = Trimmed(text.substr(0, dots));
    const int last = std::stoi(std::string(text.substr(dots + 2)));
    std::vector<std::string> rows;
    // A range that runs downwards, such as "3..1", gives no rows, and so the family has no
    // members.
    for (int number = std::stoi(first); number <= last; ++number) {
        const std::string digits = std::to_string(number);
        // "01..15" keeps its leading zero.
        rows.push_back(std::string(first.size() - std::min(first.size(), digits.size()), '0') + digits);
    }
    return rows;
}

} // namespace

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    // An empty file only sets a failure flag on `bytes`, which is not checked, and gives an empty
    // string.
    bytes << stream.rdbuf();
    return bytes.str();
}

void WriteFile(const Path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing here reports a full disk as an error; the stream's destructor would swallow it.
    if (!(stream << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(Blanks) - first + 1));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // With "<=", a separator at the end yields a last empty piece: "a|" gives "a" and "", and an
    // empty text gives one empty piece.
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find(separator, start), text.size());
        pieces.push_back(Trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // Continues behind the inserted text, so a `to` that contains `from` does not loop forever.
    // `from` must not be empty.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string Substituted(std::string text, const Variables& variables) {
    // Goes through the variables in name order, so a value may mention a later name: with a =
    // "{b}" and b = "1", "{a}" becomes "1".
    for (const auto& [name, value] : variables)
        text = Replaced(std::move(text), "{" + name + "}", value);
    return text;
}

std::vector<Variables> FamilyMembers(std::string_view description) {
    // Starts with one member without variables, which the first axis can be crossed with.
    std::vector<Variables> members(1);
    if (Trimmed(description).empty()) return members;

    for (const std::string& axis : Split(description, ';')) {
        const auto colon = axis.find(':');
        if (colon == std::string::npos) throw std::runtime_error("no ':' in the family \"" + axis + "\"");
        const auto names = Split(axis.substr(0, colon), ',');

        std::vector<Variables> crossed;
        for (const std::string& row : FamilyRows(axis.substr(colon + 1))) {
            // With a single name the whole row is its value, commas included.
            const auto values = names.size() == 1 ? std::vector{row} : Split(row, ',');
            if (values.size() != names.size()) throw std::runtime_error("wrong number of values in \"" + row + "\"");
            // Each row is combined with all members so far, so the first axis changes fastest: "a:
            // 1..2; b: x|y" gives 1x, 2x, 1y, 2y.
            for (Variables member : members) {
                for (std::size_t column = 0; column < names.size(); ++column)
                    member[names[column]] = values[column];
                crossed.push_back(std::move(member));
            }
        }
        members = std::move(crossed);
    }
    return members;
}

void RunProgram(const std::vector<std::string>& arguments) {
    // The argument list needs writable strings, and these copies must stay in place until the
    // program has started.
    std::vector<std::string> copies = arguments;
    std::vector<char*> pointers;
    for (std::string& argument : copies)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    // No shell is involved, so spaces in a path need no quoting.
    const bool started = posix_spawnp(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) == 0;
    // The status is zero only for a normal exit with code 0; an error code or a signal makes it
    // nonzero.
    if (!started || waitpid(child, &status, 0) < 0 || status != 0)
        throw std::runtime_error(arguments[0] + (started ? " failed" : " is not installed"));
}

} // namespace Tessaro::Content

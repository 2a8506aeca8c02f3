// Changing bytes mostly breaks a body's syntax, and so tests little but the parser. Most of the time this changes one
// value of one line's JSON instead.
#include <nlohmann/json.hpp>

#include <random>

// libFuzzer defines this function but ships no header for it, so it is declared by hand.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace {

using nlohmann::json;

constexpr const char* AwkwardValues = R"([null, true, false, [], {}, [null], "", "-", "{0}", "\u0000", "../..", "1-1",
    0, 1, -1, 2, 3, 4, 15, 16, 100, 0.5, 1e308, 2147483647, -2147483648, 2147483648, 4294967296,
    9223372036854775807, -9223372036854775808, 18446744073709551615])";

// Lists the value itself before its children, so the list is never empty. The pointers hold only
// until the document is changed.
void CollectValues(json& value, std::vector<json*>& values) {
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (json& child : value)
        CollectValues(child, values);
}

void ChangeOneValue(json& document, std::minstd_rand& chance) {
    static const json awkward = json::parse(AwkwardValues);
    std::vector<json*> values;
    CollectValues(document, values);
    json& value = *values[chance() % values.size()];

    // An empty container or null always takes this branch, which keeps `front()` and the modulo
    // below away from a size of zero.
    if (chance() % 2 == 0 || value.empty()) {
        value = awkward[chance() % awkward.size()];
    } else if (value.is_array() && chance() % 2 == 0) {
        value.push_back(json(value.front()));
    } else if (value.is_structured()) {
        value.erase(std::next(value.begin(), chance() % value.size()));
    } else if (value.is_string()) {
        auto& text = value.get_ref<std::string&>();
        const std::size_t size = text.size();
        // Gives the mutator eight bytes to grow into; the length that it returns then cuts the
        // text to size.
        text.resize(size + 8);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
    } else {
        // The source may be an ancestor of this value, even the whole document, so it is copied
        // before the assignment.
        value = json(*values[chance() % values.size()]);
    }
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
    std::minstd_rand chance(seed);
    std::string input(data, data + size);
    // Picks the line around a random position. In "a 1\nb 2", position 5 finds the break at 3, so
    // the line starts at 4; with no break before it, npos + 1 wraps to 0.
    const std::size_t lineStart = input.rfind('\n', chance() % (size + 1)) + 1;
    const std::size_t lineEnd = std::min(input.find('\n', lineStart), size);
    const std::size_t bodyStart = std::min(input.find(' ', lineStart), lineEnd);

    json body = json::parse(input.substr(bodyStart, lineEnd - bodyStart), nullptr, false);
    // A body that does not parse is mutated as bytes, and so is one in five of the others, so the
    // parser is still exercised.
    if (body.is_discarded() || chance() % 5 == 0) return LLVMFuzzerMutate(data, size, room);
    ChangeOneValue(body, chance);
    // A mutated string may no longer be valid UTF-8, on which a strict dump would throw. Without
    // indentation the body stays on its one line.
    input.replace(bodyStart, lineEnd - bodyStart, ' ' + body.dump(-1, ' ', false, json::error_handler_t::replace));
    return input.copy(reinterpret_cast<char*>(data), room);
}

/*
 * Fills numbered places in a pattern with text or numbers. FormatList scans the pattern and hands
 * the inside of each place to Fill, which picks the argument and parses its style. Numbers are
 * first written as exact decimal text and then rounded, padded and grouped as characters, so no
 * floating-point arithmetic or locale affects the result. Malformed input ends in Reject, which
 * throws.
 */
#include "platform/core/Format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Platform {

namespace {

// How many digits to show. Decimals between minDecimals and maxDecimals appear only up to the last
// one that is not zero.
struct NumberStyle {
    std::size_t wholeDigits = 1;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
    bool thousands = false;
};

[[noreturn]] void Reject(std::string_view text) {
    throw std::invalid_argument(fmt::format("Bad format : {}", text));
}

// The whole text must be digits: empty text, a sign, trailing characters or a count too large for
// size_t are rejected.
std::size_t ParseCount(std::string_view text) {
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size()) Reject(text);
    return count;
}

// The text must not be empty, since front() is read at once; Fill sees to that.
NumberStyle ParseStyle(std::string_view text) {
    const auto countOr = [&](std::size_t fallback) { return text.size() > 1 ? ParseCount(text.substr(1)) : fallback; };
    switch (text.front()) {
    case 'D': return {.wholeDigits = countOr(1)};
    case 'F': return {.minDecimals = countOr(2), .maxDecimals = countOr(2)};
    case 'N': return {.minDecimals = countOr(2), .maxDecimals = countOr(2), .thousands = true};
    }
    if (text.find_first_not_of("0#.,") != std::string_view::npos) Reject(text);
    const std::string_view whole = text.substr(0, text.find('.'));
    const std::string_view decimals = text.substr(std::min(whole.size() + 1, text.size()));
    // For "#,##0.0#" this gives one whole digit, one to two decimals and thousands. Without a '0'
    // before the point there is still one whole digit, so "#.##" prints 0.5 as "0.5".
    return {.wholeDigits = std::max<std::size_t>(1, std::ranges::count(whole, '0')),
            .minDecimals = static_cast<std::size_t>(std::ranges::count(decimals, '0')),
            .maxDecimals = decimals.size(),
            .thousands = whole.find(',') != std::string_view::npos};
}

/// The shortest decimal text that reads back as the number, so that 2.675 rounds as it was written.
template <class Number>
std::string PlainDigits(Number number) {
    // Fixed notation writes out every place: the largest double has 309 whole digits, and the
    // smallest ones need over 320 decimals.
    char buffer[400];
    if constexpr (std::is_integral_v<Number>) {
        return {buffer, std::to_chars(std::begin(buffer), std::end(buffer), number).ptr};
    } else {
        return {buffer, std::to_chars(std::begin(buffer), std::end(buffer), number, std::chars_format::fixed).ptr};
    }
}

// Carries through nines: "199" becomes "200", and "999" grows to "1000".
void AddOneToLastDigit(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, "1");
}

// For 2.675 with two decimals, the third decimal is 5, so "267" becomes "268" and the result is
// "2.68".
std::string Styled(std::string_view plain, const NumberStyle& style) {
    const bool negative = plain.starts_with('-');
    plain.remove_prefix(negative);
    const std::size_t point = std::min(plain.find('.'), plain.size());
    std::string decimals(plain.substr(std::min(point + 1, plain.size())));
    const bool roundsUp = decimals.size() > style.maxDecimals && decimals[style.maxDecimals] >= '5';
    decimals.resize(style.maxDecimals, '0');

    // Whole part and decimals are joined so that a carry can cross the point. The split then
    // counts from the right, because the carry may have added a digit: 9.995 becomes "999", then
    // "1000", and is cut into "10" and "00".
    std::string digits = std::string(plain.substr(0, point)) + decimals;
    if (roundsUp) AddOneToLastDigit(digits);
    std::string whole = digits.substr(0, digits.size() - style.maxDecimals);
    decimals = digits.substr(whole.size());
    while (decimals.size() > style.minDecimals && decimals.back() == '0')
        decimals.pop_back();

    if (whole.size() < style.wholeDigits) whole.insert(0, style.wholeDigits - whole.size(), '0');
    // Works from the right, so earlier positions stay valid: "1234567" becomes "1234,567", then
    // "1,234,567".
    for (std::size_t end = whole.size(); style.thousands && end > 3; end -= 3)
        whole.insert(end - 3, ",");
    // A negative number that rounds to zero loses its sign: -0.001 with two decimals prints
    // "0.00".
    const bool showsSign = negative && digits.find_first_not_of('0') != std::string::npos;
    return (showsSign ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

std::string Fill(std::string_view place, std::initializer_list<FormatArgument> arguments) {
    // In "0:D2" the index is 0 and the style "D2". Without a colon the style is empty.
    const std::size_t colon = std::min(place.find(':'), place.size());
    const std::size_t index = ParseCount(place.substr(0, colon));
    if (index >= arguments.size()) Reject(place);
    const std::string_view style = place.substr(std::min(colon + 1, place.size()));
    const auto print = [&]<class Value>(Value value) {
        if constexpr (std::is_same_v<Value, std::string_view>) {
            return std::string(value);
        } else {
            // Infinity and NaN have no digits to round or pad, so they skip the style, as text
            // arguments do.
            const bool asItIs = style.empty() || !std::isfinite(static_cast<double>(value));
            return asItIs ? PlainDigits(value) : Styled(PlainDigits(value), ParseStyle(style));
        }
    };
    return std::visit(print, arguments.begin()[index].value);
}

} // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Adds one brace and skips its twin, so "{{0}}" prints "{0}".
            result += pattern[++at];
        } else if (rest.starts_with('{')) {
            const std::size_t end = rest.find('}');
            if (end == std::string_view::npos) Reject(pattern);
            result += Fill(rest.substr(1, end - 1), arguments);
            // Moves to the closing brace, which the loop then steps past. The filled-in text is
            // not scanned again.
            at += end;
        } else {
            result += pattern[at];
        }
    }
    return result;
}

} // namespace Platform

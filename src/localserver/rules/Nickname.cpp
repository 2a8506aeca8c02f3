#include "localserver/rules/Nickname.h"

namespace LocalServer {
namespace {

// UTF-8 sorts as its code points do, and every one of these takes three bytes.
constexpr std::string_view FirstWideLetter = "\u3131";
constexpr std::string_view LastWideLetter = "\uD7A3";

constexpr std::string_view NarrowLetters = "abcdefghijklmnopqrstuvwxyz0123456789_-";

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    return lower;
}

/// The bytes that the first letter takes, or 0 when it is not allowed.
std::size_t AllowedLetterSize(std::string_view text) {
    if (NarrowLetters.find(text.front()) != std::string_view::npos) return 1;
    const std::string_view wide = text.substr(0, FirstWideLetter.size());
    return wide >= FirstWideLetter && wide <= LastWideLetter ? wide.size() : 0;
}

} // namespace

bool IsAcceptableNickname(std::string_view nickName, const NewAccountFigures& rules) {
    const std::string lower = LowerCase(nickName);
    int length = 0;
    for (std::string_view rest = lower; !rest.empty(); ++length) {
        const std::size_t size = AllowedLetterSize(rest);
        if (size == 0) return false;
        rest.remove_prefix(size);
    }
    return length >= rules.shortestNickname && length <= rules.longestNickname &&
           !rules.reservedNicknames.contains(lower);
}

} // namespace LocalServer

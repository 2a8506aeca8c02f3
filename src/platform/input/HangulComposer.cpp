#include "platform/input/HangulComposer.h"

#include <optional>
#include <string_view>

namespace Platform {
namespace {

using Letters = std::u32string_view;

// In the order of the Unicode syllable block.
constexpr Letters Initials = U"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";
constexpr Letters Vowels = U"ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ";
constexpr Letters Finals = U"ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ";
constexpr char32_t FirstSyllable = U'가';

/// Two letters and what they join into.
constexpr Letters Compounds[] = {U"ㅗㅏㅘ", U"ㅗㅐㅙ", U"ㅗㅣㅚ", U"ㅜㅓㅝ", U"ㅜㅔㅞ", U"ㅜㅣㅟ",
                                 U"ㅡㅣㅢ", U"ㄱㅅㄳ", U"ㄴㅈㄵ", U"ㄴㅎㄶ", U"ㄹㄱㄺ", U"ㄹㅁㄻ",
                                 U"ㄹㅂㄼ", U"ㄹㅅㄽ", U"ㄹㅌㄾ", U"ㄹㅍㄿ", U"ㄹㅎㅀ", U"ㅂㅅㅄ"};

// The keys from A to Z.
constexpr Letters PlainKeys = U"ㅁㅠㅊㅇㄷㄹㅎㅗㅑㅓㅏㅣㅡㅜㅐㅔㅂㄱㄴㅅㅕㅍㅈㅌㅛㅋ";
constexpr Letters ShiftedKeys = U"ㅁㅠㅊㅇㄸㄹㅎㅗㅑㅓㅏㅣㅡㅜㅒㅖㅃㄲㄴㅆㅕㅍㅉㅌㅛㅋ";

bool Holds(Letters set, char32_t letter) {
    return set.find(letter) != Letters::npos;
}

/// Takes one letter of `set`, or two that join into one, off the front and returns its place in the set.
std::optional<size_t> Take(Letters& letters, Letters set) {
    if (letters.empty() || !Holds(set, letters.front())) return std::nullopt;
    for (const Letters compound : Compounds) {
        if (!letters.starts_with(compound.substr(0, 2)) || !Holds(set, compound.back())) continue;
        letters.remove_prefix(2);
        return set.find(compound.back());
    }
    const size_t place = set.find(letters.front());
    letters.remove_prefix(1);
    return place;
}

/// The one character that the letters spell, if they do.
std::optional<char32_t> Spell(Letters letters) {
    const auto initial = Take(letters, Initials);
    const auto vowel = Take(letters, Vowels);
    const auto last = initial && vowel ? Take(letters, Finals) : std::nullopt;
    if (!letters.empty() || (!initial && !vowel)) return std::nullopt;
    if (!vowel) return Initials[*initial];
    if (!initial) return Vowels[*vowel];
    return FirstSyllable + (*initial * Vowels.size() + *vowel) * (Finals.size() + 1) + (last ? *last + 1 : 0);
}

} // namespace

char32_t HangulComposer::LetterOnKey(char32_t latin) {
    if (latin >= U'a' && latin <= U'z') return PlainKeys[latin - U'a'];
    if (latin >= U'A' && latin <= U'Z') return ShiftedKeys[latin - U'A'];
    return latin;
}

std::u32string HangulComposer::Type(char32_t character) {
    const bool vowel = Holds(Vowels, character);
    if (!vowel && !Holds(Initials, character)) return Finish() + character;
    if (Spell(_letters + character)) {
        _letters += character;
        return {};
    }

    // A vowel after a final consonant takes that consonant into the next syllable.
    std::u32string next(1, character);
    if (vowel && Holds(Initials, _letters.back())) {
        next.insert(next.begin(), _letters.back());
        _letters.pop_back();
    }
    std::u32string finished = Finish();
    _letters = std::move(next);
    return finished;
}

bool HangulComposer::Backspace() {
    if (_letters.empty()) return false;
    _letters.pop_back();
    return true;
}

std::u32string HangulComposer::Finish() {
    std::u32string syllable = Pending();
    _letters.clear();
    return syllable;
}

std::u32string HangulComposer::Pending() const {
    const auto syllable = Spell(_letters);
    return syllable ? std::u32string(1, *syllable) : std::u32string();
}

} // namespace Platform

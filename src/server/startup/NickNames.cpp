/*
 * Cleans names in two ways. FilterNickName strips a whole text at once, while NickNameValidator
 * rebuilds the typed text, passing each character to Validate with what was accepted so far. The
 * two differ in what they accept: the validator refuses _ and - but allows one apostrophe.
 */
#include "server/startup/NickNames.h"

#include "platform/input/Utf8.h"
#include "platform/ui/InputField.h"

namespace Tessaro::Scripts::Utils {

namespace {

constexpr char32_t CaseDistance = U'a' - U'A';

bool IsLower(char32_t ch) {
    return ch >= U'a' && ch <= U'z';
}

bool IsUpper(char32_t ch) {
    return ch >= U'A' && ch <= U'Z';
}

bool IsLetterOrDigit(char32_t ch) {
    return IsLower(ch) || IsUpper(ch) || (ch >= U'0' && ch <= U'9') || (ch >= U'ㄱ' && ch <= U'힣');
}

} // namespace

std::string FilterNickName(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t ch) { return !IsLetterOrDigit(ch) && ch != U'_' && ch != U'-'; });
    return EncodeUtf8(characters);
}

char32_t NickNameValidator::Validate(std::u32string_view text, int pos, char32_t ch) {
    // Empty text counts as a space, so the first letter becomes a capital: o'BRIEN turns into
    // O'Brien, the B keeping its case after the apostrophe.
    const char32_t before = text.empty() ? U' ' : text[std::clamp(pos, 0, static_cast<int>(text.size()) - 1)];
    if (IsLower(ch) && before == U' ') return ch - CaseDistance;
    if (IsUpper(ch) && before != U' ' && before != U'\'') return ch + CaseDistance;
    if (IsLetterOrDigit(ch)) return ch;
    const bool isFirstApostrophe = ch == U'\'' && text.find(ch) == text.npos;
    return isFirstApostrophe && before != U' ' ? ch : 0;
}

void NickNameValidator::OnCreate() {
    InputField* field = GetNode().Get<InputField>();
    if (!field) return;
    field->Changed.Subscribe(this, [field](const std::string& typed) {
        std::u32string accepted;
        for (const char32_t ch : DecodeUtf8(typed))
            if (const char32_t kept = Validate(accepted, static_cast<int>(accepted.size()), ch)) accepted += kept;
        // Corrected text passes through unchanged, so a Changed raised by SetText ends here.
        if (EncodeUtf8(accepted) != typed) field->SetText(EncodeUtf8(accepted));
    });
}

} // namespace Tessaro::Scripts::Utils

/*
 * Edits a line held as code points, with up to two compositions shown at the caret: that of
 * `_composer`, then that of the system's input method. Neither is in `_text` until it is finished,
 * and then it passes through Insert, the one place that checks characters and length. Moving the
 * caret commits first, because a composition has no position but the caret.
 */
#include "platform/input/TextEditor.h"

#include "platform/input/Utf8.h"

namespace Platform {
namespace {

bool IsControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

} // namespace

void TextEditor::Handle(const InputEvent& event) {
    if (const auto* typed = std::get_if<TextEvent>(&event)) Type(typed->text);
    // An empty composition ends the old one, which gives the editing keys back to Press.
    if (const auto* composing = std::get_if<CompositionEvent>(&event)) _systemComposition = DecodeUtf8(composing->text);
    if (const auto* key = std::get_if<KeyEvent>(&event); key && key->down) Press(key->key);
}

void TextEditor::Commit() {
    // The same order as in Composition(), so the text does not change its look when committed.
    Insert(_composer.Finish() + _systemComposition);
    _systemComposition.clear();
}

void TextEditor::SetText(std::string_view text) {
    Commit();
    _text.clear();
    _caret = 0;
    Insert(DecodeUtf8(text));
}

std::string TextEditor::Text() const {
    return EncodeUtf8(std::u32string(_text).insert(_caret, Composition()));
}

size_t TextEditor::Caret() const {
    return _caret + Composition().size();
}

void TextEditor::SetCaret(size_t caret) {
    Commit();
    _caret = std::min(caret, _text.size());
}

void TextEditor::Type(std::string_view text) {
    // The finished text takes the place of what the input method was composing; keeping both would
    // show it twice.
    _systemComposition.clear();
    for (const char32_t character : DecodeUtf8(text))
        Insert(_composer.Type(_hangulKeys ? HangulComposer::LetterOnKey(character) : character));
    // A full line would otherwise hold an open syllable that nobody can see.
    if (Room() == 0) _composer.Finish();
}

void TextEditor::Press(Key key) {
    // While the system's input method composes, the editing keys are its own.
    if (!_systemComposition.empty()) return;
    switch (key) {
    case Key::Backspace:
        // The composer is asked first; a finished character goes only when it had nothing to take
        // back.
        if (!_composer.Backspace() && _caret > 0) _text.erase(--_caret, 1);
        break;
    case Key::Delete:
        Commit();
        // The caret never passes the end of the text, and erasing exactly at the end removes
        // nothing.
        _text.erase(_caret, 1);
        break;
    // Caret() counts the composition that SetCaret then commits: with the caret at 3 and one
    // pending syllable, it steps from 4 to 3. The max keeps 0 from wrapping round.
    case Key::LeftArrow: SetCaret(std::max<size_t>(Caret(), 1) - 1); break;
    case Key::RightArrow: SetCaret(Caret() + 1); break;
    case Key::Home: SetCaret(0); break;
    case Key::End: SetCaret(std::u32string::npos); break;
    case Key::Hangul:
        Commit();
        _hangulKeys = !_hangulKeys;
        break;
    default: break;
    }
}

void TextEditor::Insert(std::u32string_view characters) {
    for (const char32_t character : characters)
        if (Room() > 0 && !IsControl(character) && (!accepts || accepts(character)))
            _text.insert(_caret++, 1, character);
}

std::u32string TextEditor::Composition() const {
    return (_composer.Pending() + _systemComposition).substr(0, Room());
}

size_t TextEditor::Room() const {
    // The min matters when `maxLength` is lowered below the present length: 7 characters with a
    // limit of 5 leave room for 0, not a huge unsigned number.
    return maxLength == 0 ? std::u32string::npos : maxLength - std::min(maxLength, _text.size());
}

} // namespace Platform

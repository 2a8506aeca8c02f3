#pragma once

#include "platform/input/HangulComposer.h"
#include "platform/input/InputEvent.h"

#include <functional>
#include <string>
#include <string_view>

namespace Platform {

/// One line of text being typed: a caret that steps by code point, and the composition in progress at the caret.
class TextEditor {
public:
    /// In code points; 0 sets no limit.
    size_t maxLength = 0;
    /// Asked about every finished character; none accepts all. Control characters never get in.
    std::function<bool(char32_t)> accepts;

    /// Takes text, composition and editing-key events and ignores the rest.
    void Handle(const InputEvent& event);
    /// Makes the composition in progress part of the text.
    void Commit();

    /// Replaces everything and puts the caret at the end.
    void SetText(std::string_view text);
    /// The text as it is shown, the composition included.
    std::string Text() const;
    /// The number of code points of Text() before the caret.
    size_t Caret() const;
    void SetCaret(size_t caret);

private:
    void Type(std::string_view text);
    void Press(Key key);
    void Insert(std::u32string_view characters);
    std::u32string Composition() const;
    size_t Room() const;

    std::u32string _text;
    size_t _caret = 0;
    std::u32string _systemComposition;
    HangulComposer _composer;
    bool _hangulKeys = false;
};

} // namespace Platform

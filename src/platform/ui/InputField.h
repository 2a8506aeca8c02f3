#pragma once

#include "platform/input/TextEditor.h"
#include "platform/ui/Control.h"

namespace Platform {

class Label;

/// One line of typed text. A tap gives it the keyboard; Enter, the back key or a touch elsewhere takes it away.
class InputField final : public Control {
public:
    /// On every change of Text(), the code's as well as the player's.
    Signal<std::string> Changed;
    /// Enter was pressed.
    Signal<std::string> Submitted;
    Signal<bool> FocusChanged;

    /// Shows the text and gets the caret as a child. Give it a minimum size, so that long text shrinks.
    Ref<Label> label;
    /// Active while there is no text; may be empty.
    Ref<Node> placeholder;

    /// A syllable that is still being composed is part of it.
    std::string Text() const { return _editor.Text(); }
    void SetText(std::string_view text);
    /// In code points; 0 sets no limit.
    void SetMaxLength(size_t length) { _editor.maxLength = length; }

    bool HasFocus() const { return _focused; }
    void Focus();
    void Unfocus();

private:
    void OnStart() override { ShowText(); }
    void OnDeactivate() override;
    void OnLateFrame() override;
    void OnTapped(const PointerEvent& event) override;
    void Hear(const InputEvent& event);
    void ShowText();
    UiRect& Caret();
    float CaretX(size_t index) const;

    TextEditor _editor;
    std::string _announced;
    bool _focused = false;
    double _lastEditTime = 0;
    Ref<UiRect> _caret;
    DisposableGroup _whileFocused;
};

} // namespace Platform

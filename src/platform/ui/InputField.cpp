/*
 * Takes typed input while it has the focus and shows a TextEditor's text in a label. Focus
 * subscribes Hear to the input events, Hear hands them to the editor, and ShowText carries the
 * result to the label, the placeholder and the Changed signal. The caret is placed late in the
 * frame from the label's laid-out characters.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Clock.h"
#include "platform/core/SceneTree.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Placement.h"
#include "platform/ui/UiShape.h"

#include <ranges>
#include <utility>

namespace Platform {
namespace {

constexpr float CaretWidth = 3;
constexpr double BlinkSeconds = 1;

} // namespace

void InputField::SetText(std::string_view text) {
    _editor.SetText(text);
    ShowText();
}

void InputField::Focus() {
    if (_focused || !IsActive()) return;
    // The others let go before typing is switched on, because Unfocus switches it off for the
    // shared Input.
    for (InputField* other : Use<SceneTree>().FindComponents<InputField>())
        other->Unfocus();

    _focused = true;
    Use<Input>().SetTyping(true);
    Use<Input>().Received.Subscribe(_whileFocused, [this](const InputEvent& event) { Hear(event); });
    ShowText();
    FocusChanged.Emit(true);
}

void InputField::Unfocus() {
    // The flag falls first, so a repeated call, or one that comes back in from a signal below,
    // ends here.
    if (!std::exchange(_focused, false)) return;
    _whileFocused.Clear();
    Use<Input>().SetTyping(false);
    _editor.Commit();
    if (_caret) _caret->GetNode().SetActive(false);
    ShowText();
    FocusChanged.Emit(false);
}

void InputField::OnDeactivate() {
    Control::OnDeactivate();
    Unfocus();
}

void InputField::OnLateFrame() {
    if (!_focused || !label) return;
    // Counted from the last ShowText, so the caret is lit right after a keystroke: at 0.3 s it
    // shows, at 0.7 s it is hidden.
    const bool lit = std::fmod(Use<Clock>().RealTime() - _lastEditTime, BlinkSeconds) < BlinkSeconds / 2;
    Caret().Place(Anchor::Left, {CaretX(_editor.Caret()), 0}, {CaretWidth, label->Layout().fontSize});
    Caret().GetNode().SetActive(lit);
}

void InputField::OnTapped(const PointerEvent& event) {
    Focus();
    if (!label) return;
    const Placement placement = Placement::Of(label->GetNode());
    const float x = placement.ToLocal(event.position).x - placement.area.min.x;
    const auto distance = [&](size_t index) { return std::abs(CaretX(index) - x); };
    // Tries every gap between characters, both ends included: three characters give the indices 0
    // to 3. On a tie the lower index wins.
    _editor.SetCaret(std::ranges::min(std::views::iota(size_t{0}, label->Length() + 1), {}, distance));
    ShowText();
}

void InputField::Hear(const InputEvent& event) {
    if (const auto* touch = std::get_if<TouchEvent>(&event)) {
        // On the lift, because a panel that follows the keyboard would else move its button from under the finger.
        if (touch->phase == TouchPhase::Ended && !Placement::Of(GetNode()).Contains(touch->position, touchMargin))
            Unfocus();
        return;
    }
    if (std::holds_alternative<HoverEvent>(event)) return;

    const auto* key = std::get_if<KeyEvent>(&event);
    if (key && key->down && key->key == Key::Enter) {
        // Unfocusing commits the editor first, so Submitted carries the text as the commit leaves
        // it.
        Unfocus();
        Submitted.Emit(Text());
    } else if (!IsInteractable() || Use<Input>().TakeBack()) {
        Unfocus();
    } else {
        _editor.Handle(event);
        ShowText();
    }
}

void InputField::ShowText() {
    const std::string text = Text();
    _lastEditTime = Use<Clock>().RealTime();
    if (label) label->SetText(text);
    if (placeholder) placeholder->SetActive(text.empty());
    // The new text is stored before the signal goes out, so a listener that sets the same text
    // again does not set off another round.
    if (std::exchange(_announced, text) != text) Changed.Emit(text);
}

UiRect& InputField::Caret() {
    if (!_caret) {
        Node& node = label->GetNode().AddChild("Caret");
        node.Add<UiShape>(label->GetColor()).blocksTouches = false;
        _caret = node.Add<UiRect>();
    }
    return *_caret;
}

float InputField::CaretX(size_t index) const {
    const auto& characters = label->Layout().characters;
    // With no characters to measure from, the alignment decides: a value of 1 in a label 200 wide
    // puts the caret at 100.
    if (characters.empty()) return label->GetRect().Width() * static_cast<float>(label->Style().align) / 2;
    return index < characters.size() ? characters[index].pen.x : characters.back().pen.x + characters.back().Width();
}

} // namespace Platform

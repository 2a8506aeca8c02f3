// The views that several tutorials show: the typewriter, the chooser of the steering type, and the steering guide.
#pragma once

#include "ingame/tutorial/Tutoring.h"
#include "race/flow/ITutorialInterface.h"

namespace Platform {
class Graphic;
}

namespace Tessaro::Ui::Tutorial {

/// A view that reports to the controller that shows it.
class ReportingView : public Component {
public:
    Ref<ITutorialInterface> TutorialInterface;

protected:
    void Report(TutorialGuideStep step, const std::vector<Payload>& values = {}) const;
};

/// Writes a text out letter by letter, in real time.
class TextComponent : public Component {
public:
    // Set by the template.
    Ref<Label> _text;

    /// Replaces the running text with that of a string key.
    void Show(const std::string& id);
    Routine ShowText(std::string comment);

private:
    Subscription _currentCoroutine;
};

/// The choice between the two steering types. Confirming reports `Selection` with the Type, and hides it.
class BasicSelection : public ReportingView {
public:
    enum class Type { None, Tap, Swipe };

    // Set by the template.
    Ref<Label> _title;
    Ref<Label> _tapTitle;
    Ref<Label> _swipeTitle;
    Ref<Label> _commentText;
    Ref<Label> _selectTitle;
    Ref<Button> _tapButton;
    Ref<Button> _swipeButton;
    Ref<Button> _selectButton;
    Ref<Graphic> _tapSelectImage;
    Ref<Graphic> _swipeSelectImage;

    /// The type in the settings.
    static Type StoredType();
    /// The settings' figure for a type.
    static int SteerTypeOf(Type type);

    void SetCurrentType(Type type);
    /// Words the button for a choice that ends the tutorial. Call it after showing the chooser.
    void ForceEnd() const;

private:
    void OnCreate() override;
    void SetString() const;
    void ShowButtons() const;
    void Select(Type type);

    Type _currentType = Type::None;
};

/// The steering guide of the stored type. Confirming reports `Riding`, and hides it.
class GuideComponent : public ReportingView {
public:
    // Set by the template.
    Ref<Node> _tapScreen;
    Ref<Node> _swipeScreen;
    std::vector<Ref<Button>> _confirmButtons;

    void Done() const;

private:
    void OnCreate() override;
};

/// The texts of one page of the steering guide.
class GuideView : public Component {
public:
    // Set by the template.
    BasicSelection::Type _steering = BasicSelection::Type::Tap;
    Ref<Label> _title;
    Ref<Label> _descriptions;
    Ref<Label> _ok;

private:
    void OnStart() override;
};

/// These two mark the hands that act the steering out; an animator beside them does the moving.
class SwipeAnimator : public Component {};

class TapAnimator : public Component {
public:
    // Set by the template.
    Ref<Graphic> _handImage;
    Ref<Graphic> _TapEffect;
};

} // namespace Tessaro::Ui::Tutorial

#pragma once

#include "data/models/ModelsFwd.h"
#include "foundation/Prelude.h"

namespace Platform {
class Button;
class Label;
} // namespace Platform

namespace Tessaro {

/// The panel after a theme's last road: go on against the next crew, or ride this theme's challenge course. Its
/// template is built inactive.
class NextCrewComponent : public Component {
public:
    using DoNextTheme = std::function<void(const CurrentStageModel&)>;
    using DoChallenge = std::function<void(const CurrentStageModel&)>;

    // Set by the template. A button's caption is the first label in it.
    Ref<Node> _zephyrosLogo;
    Ref<Node> _zephyrosEffect;
    Ref<Node> _ghostLogo;
    Ref<Node> _ghostEffect;
    Ref<Button> _btnNextTheme;
    Ref<Button> _btnChallenge;
    Ref<Label> _titleText;
    Ref<Label> _bodyText;

    /// `stage` is the challenge course of the theme just finished. The first click hides the panel, and calls back.
    void Show(const CurrentStageModel& stage, DoNextTheme nextTheme, DoChallenge challenge);
    void Hide() { GetNode().SetActive(false); }

    void SetTextHummingBird() const;
    void SetTextZephyros() const;
    void SetText(const std::string& currentCrew, const std::string& nextCrew) const;

private:
    void OnDeactivate() override { _disposable.Clear(); }

    DisposableGroup _disposable;
};

} // namespace Tessaro

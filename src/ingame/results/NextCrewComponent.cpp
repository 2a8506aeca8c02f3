/*
 * Fills and shows a panel with two choices, then hands the course to the callback the player
 * picks. Show binds the buttons, chooses artwork and crew names by the stage's theme, and makes
 * the node visible last. The click handlers live in one group, which is cleared on a new Show and
 * when the panel is deactivated.
 */
#include "ingame/results/NextCrewComponent.h"

#include "data/models/StageModel.h"
#include "foundation/CDebug.h"
#include "foundation/ui/Messages.h"
#include "platform/core/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Tessaro {

namespace {

/// Starts a new line with each sentence, and after each comma.
std::string BrokenIntoClauses(std::string_view text) {
    // The character before is read from the output, so a second space after a break is copied as
    // it stands. "Go, now. Ride" becomes three lines: the space after the comma stays in front of
    // its break, the one after the full stop is replaced by it.
    std::string broken;
    for (const char letter : text) {
        const char before = broken.empty() ? '\0' : broken.back();
        if (letter == ' ' && before == '.') {
            broken += '\n';
        } else if (letter == ' ' && before == ',') {
            broken += " \n";
        } else {
            broken += letter;
        }
    }
    return broken;
}

} // namespace

void NextCrewComponent::Show(const CurrentStageModel& stage, DoNextTheme nextTheme, DoChallenge challenge) {
    // Drops the handlers of an earlier Show, so that one click cannot run two callbacks.
    _disposable.Clear();
    const auto offer = [&](const Button& button, std::function<void(const CurrentStageModel&)> choose) {
        button.Clicked.Subscribe(_disposable, [this, stage, choose = std::move(choose)] {
            Hide();
            choose(stage);
        });
    };
    offer(*_btnNextTheme, std::move(nextTheme));
    offer(*_btnChallenge, std::move(challenge));

    const bool zephyrosIsNext = stage.ThemeId.Value() == ThemeIds.front();
    _zephyrosLogo->SetActive(zephyrosIsNext);
    _zephyrosEffect->SetActive(zephyrosIsNext);
    _ghostLogo->SetActive(!zephyrosIsNext);
    _ghostEffect->SetActive(!zephyrosIsNext);
    zephyrosIsNext ? SetTextHummingBird() : SetTextZephyros();

    CDebug::LogError(Format("NextCrewComponent Show() : {0}, {1}, {2}, {3}", stage.ThemeId.Value(),
                            stage.StageName.Value(), stage.MapName.Value(), stage.MapId.Value()));
    GetNode().SetActive(true);
}

void NextCrewComponent::SetTextHummingBird() const {
    SetText(TextOf("hbird"), TextOf("zephyros"));
}

void NextCrewComponent::SetTextZephyros() const {
    SetText(TextOf("zephyros"), TextOf("ghost"));
}

void NextCrewComponent::SetText(const std::string& currentCrew, const std::string& nextCrew) const {
    _titleText->SetText(TextOf("nextCrewTitle"));
    // The next crew fills {0} and the current one {1}, the reverse of the parameter order.
    _bodyText->SetText(BrokenIntoClauses(Format(TextOf("nextCrewBody"), nextCrew, currentCrew)));
    _btnNextTheme->GetNode().GetInTree<Label>()->SetText(Format(TextOf("nextCrewBtnTry"), nextCrew));
    _btnChallenge->GetNode().GetInTree<Label>()->SetText(Format(TextOf("nextCrewBtnRetry"), currentCrew));
}

} // namespace Tessaro

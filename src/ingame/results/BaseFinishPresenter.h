// The result screens. By the time one appears the race manager has booked a road's result; the screens show it, offer
// the reward box, and act on the player's way out. Each screen object lives for one result only.
#pragma once

#include "foundation/Prelude.h"
#include "platform/storage/Resources.h"

#include <array>

namespace Platform {
class Button;
class Image;
class Label;
} // namespace Platform

namespace Tessaro {

/// What all result screens share: the header, the reward box, and the guarded ways out. Its node carries an animator
/// with the triggers "Show" and "Hide".
class BaseFinishPresenter : public Component {
public:
    enum class BoxStatus {
        DECIDE, ///< The result is still being shown; the ways out do nothing.
        EMPTY,
        CLOSED, ///< The ways out ask first.
        OPENED
    };
    /// The way out that was pending when the challenge offer appeared.
    enum class ChallengePopUp { GoHome, Retry, NextStage };

    // Set by the template.
    /// The root of each carries a BasicPopupComponent.
    Template _popupPrefab;
    Template _challengeOpenPopupPrefab;
    SpriteAtlas _spriteAtlas;
    /// For any other rider, for "SL" and for "JH".
    std::array<std::string, 3> _faceSpriteNames;
    Ref<Label> _themeName;
    Ref<Label> _coinText;
    Ref<Image> _coinIcon;
    Ref<Image> _headerDivider;
    /// The first image in each is its icon.
    Ref<Button> homeButton;
    Ref<Button> retryButton;
    /// These are empty on a screen that has no use for them.
    Ref<Button> nextButton;
    Ref<Label> _mapName;
    Ref<Label> _scoreText;
    Ref<Image> _faceImage;
    Ref<Button> boxButton;
    Ref<Image> boxImage;

    const Observable<BoxStatus>& Status() const { return _boxStatus; }

    void TryGoHome();
    void TryGoRetry();
    /// Hands a closed box to the reward-box opener; does nothing in any other state.
    void OpenBox(int level);
    /// The server's id of this screen's box of that level.
    virtual std::string MakeBoxId(int level) = 0;

protected:
    virtual void SetValues();
    /// Shows a closed box, plain (0) to gold (3), or none for a negative level.
    virtual void SetBox(int level);
    /// What follows when the challenge offer is declined.
    virtual void MovePendingAction(ChallengePopUp) {}

    /// Takes a way out, unless the challenge offer comes first or the result is not complete. A closed box makes it
    /// ask.
    void TryLeave(ChallengePopUp wayOut, const std::function<void()>& leave);
    void SetScore(int score) const;
    /// Returns the colour that the text had.
    static Color SetTextColor(Label& text, Color color);
    /// 1 to 3 for the current stage's theme, and 0 for an unknown one.
    static int ThemeDigit();
    static void GoHome(bool showChallenge);
    static void GoRetry();

    Observable<BoxStatus> _boxStatus{BoxStatus::DECIDE};

private:
    void OnActivate() override;
    void OnDeactivate() override;

    void SetFixedSprites() const;
    void SetFace() const;
    void SetCoin() const;
    void OpenPlayBox(int level);
    bool ShowChallengePopUp(ChallengePopUp nextAction);
    void MoveChallengeStage();
    void LeaveMindingBox(const std::function<void()>& leave);
    void OpenLostBoxAlarmPopup(std::function<void()> confirm);

    bool _isShownChallengePopup = false;
};

} // namespace Tessaro

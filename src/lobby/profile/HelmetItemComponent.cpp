/*
 * Binds one helmet cell to its model and keeps its look in step with the unlocked, selected and
 * new states. Everything bound to a model hangs on one disposable group, so the cell can be given
 * another helmet. The glow depends on two things, the selection and a switch set from outside, and
 * both paths meet in ShowEffects.
 */
#include "lobby/profile/HelmetItemComponent.h"

#include "foundation/assets/AssetManager.h"
#include "foundation/ui/Clicks.h"
#include "foundation/ui/Messages.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "race/achievements/AchievementManager.h"

namespace Tessaro::Ui {

void HelmetItemComponent::SetData(std::shared_ptr<HelmetModel> helmet) {
    // Without this, the former helmet's changes and clicks would still reach the cell.
    _dataDisposable.Clear();
    _helmetModel = std::move(helmet);
    HelmetId = _helmetModel->HelmetId;
    AchievementId = _helmetModel->AchievementId;
    _helmetImage->SetSprite(GetHelmetImage(HelmetId));

    CombineLatest(_dataDisposable, _helmetModel->IsUnlocked, _helmetModel->IsSelected,
                  [this](bool unlocked, bool selected) { ShowState(unlocked, selected); });
    _helmetModel->IsNew.Subscribe(_dataDisposable, [this](bool isNew) { _newImage->SetActive(isNew); });

    const ClickRule rule{.sound = AudioItem::BUTTON_CLICK_2};
    const auto select = [this] { onHelmetSelected(HelmetId); };
    const auto explain = [this] { ShowHelmetAchieve(*_helmetModel); };
    OnClick(_dataDisposable, *_selectHelmet, select, rule);
    OnClick(_dataDisposable, *_showAchieve, explain, rule);
}

void HelmetItemComponent::ShowState(bool unlocked, bool selected) const {
    // A locked helmet cannot be chosen, but the button that explains its achievement is left
    // alone.
    _selectHelmet->SetInteractable(unlocked);
    _lockedImage->SetActive(!unlocked);
    _helmetImage->SetColor(unlocked ? Color{1, 1, 1, 1} : _fadeColor);
    // Locked is tested first, so a helmet that is both locked and selected still reads as locked.
    _btnText->SetText(TextOf(!unlocked ? "lockedHelmet" : selected ? "currentHelmet" : "selectHelmet"));
    _selectedImage->SetActive(selected);
    ShowEffects();
}

void HelmetItemComponent::EnableEffects() {
    _enableEffect = true;
    ShowEffects();
}

void HelmetItemComponent::DisableEffects() {
    _enableEffect = false;
    ShowEffects();
}

void HelmetItemComponent::ShowEffects() const {
    // The model is checked because the effects can be switched before SetData has supplied one.
    const bool shown = _enableEffect && _helmetModel && _helmetModel->IsSelected.Value();
    buttonEffect->SetActive(shown);
    _selectedEffect->SetActive(shown);
}

void HelmetItemComponent::ShowHelmetAchieve(const HelmetModel& helmet) const {
    HelmetItem item{.HelmetSprite = _helmetImage->GetSprite(),
                    .HelmetId = helmet.HelmetId,
                    .AchievementId = helmet.AchievementId,
                    .HelmetStat = helmet.HelmetStat,
                    .PopUp = OnPopUp};
    // An unlocked helmet leaves before the ratio is looked up, so its item keeps a CompleteRatio
    // of 0.
    if (helmet.IsUnlocked.Value()) return OpenPopUp(PopUpKind::Unlocked, item);

    item.CompleteRatio = AchievementManager::Instance()->GetAchievementRatio(helmet.AchievementId);
    OpenPopUp(PopUpKind::Locked, item);
}

Sprite HelmetItemComponent::GetHelmetImage(const std::string& helmetId) {
    return AssetManager::Instance()->GetHelmet(helmetId);
}

} // namespace Tessaro::Ui

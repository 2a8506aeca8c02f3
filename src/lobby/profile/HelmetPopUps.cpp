/*
 * Fills the two helmet pop-ups and reports their opening and closing to the owner. SetData keeps
 * the helmet's id, whether it is worn and the owner's callback, and must run before the node is
 * switched on, because OnActivate picks the button's caption from that state. Close only switches
 * the node off; the deactivation that follows tells the owner.
 */
#include "lobby/profile/HelmetPopUps.h"

#include "foundation/assets/AssetManager.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/ui/Clicks.h"
#include "foundation/ui/Messages.h"
#include "platform/core/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Tessaro::Ui {
namespace {

/// Nothing unlocks it; it is locked only while the server has not named it.
constexpr std::string_view StarterHelmet = "H01";

} // namespace

void AbsHelmetPopUpPresenter::SetData(const HelmetItem& item) {
    _helmetId = item.HelmetId;
    HelmetImage->SetSprite(item.HelmetSprite);
    Title->SetText(TextOf(_helmetId));
    abilityText->SetText(TextOf("msg" + _helmetId));
    isSelected = _helmetId == TessaroPref::GetCurrentHelmet();
    OnPopUp = item.PopUp;
    if (OnPopUp) OnPopUp(true);
}

void AbsHelmetPopUpPresenter::Close() {
    GetNode().SetActive(false);
}

void AbsHelmetPopUpPresenter::OnActivate() {
    closeButton->Clicked.Subscribe(WhileActive(), [this] { Close(); });
}

// Reporting from here rather than from Close also covers a node that is switched off directly.
void AbsHelmetPopUpPresenter::OnDeactivate() {
    if (OnPopUp) OnPopUp(false);
}

void HelmetPopUpPresenter::OnActivate() {
    AbsHelmetPopUpPresenter::OnActivate();
    OnClick(WhileActive(), *_applyButton, [this] { ApplyHelmet(); },
            {.throttle = 0.3, .sound = AudioItem::BUTTON_CLICK_2});
    _text->SetText(TextOf(isSelected ? "currentHelmet" : "selectHelmet"));
}

void HelmetPopUpPresenter::ApplyHelmet() {
    // With no callback set, a click changes nothing and the pop-up stays open.
    if (!onHelmetSelected) return;
    onHelmetSelected(_helmetId);
    Close();
}

void HelmetAchievementPresenter::SetData(const HelmetItem& item) {
    AbsHelmetPopUpPresenter::SetData(item);
    _ratio->SetText(Format(TextOf("progressHelmet"), item.CompleteRatio));
    // CompleteRatio is a percentage and the bar takes a fraction, so 40 fills 0.4 of it.
    _ratioBar->SetFillAmount(static_cast<float>(item.CompleteRatio) / 100);
    const bool hasCondition = item.HelmetId != StarterHelmet;
    _contents->SetText(hasCondition ? AssetManager::Instance()->GetHelmetCondition(item.HelmetId) : "");
}

void HelmetAchievementPresenter::LoadString() const {
    _header->SetText(TextOf("conditionTitle"));
}

} // namespace Tessaro::Ui

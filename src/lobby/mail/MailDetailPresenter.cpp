/*
 * Shows one mail and collects what is attached to it. SetData fills in the texts and must run
 * before activation, which then decides from the same mail whether the button works and whether
 * the garage is too full. Collecting takes one of two ways: a character is granted here at once,
 * while anything else is passed on as an OpenMailBox event with the mail's id and the look of its
 * box.
 */
#include "lobby/mail/MailDetailPresenter.h"

#include "data/models/MailBoxModel.h"
#include "foundation/GameEventManager.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/ui/Clicks.h"
#include "foundation/ui/Messages.h"
#include "lobby/box/BoxItemController.h"
#include "lobby/mail/MailComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "race/RaceAccess.h"

namespace Tessaro::Ui {
namespace {

using Look = GachaBoxOpenEffectController::BoxType;

constexpr double CollectThrottleSeconds = 0.4;

Look LookOf(RewardForm form) {
    switch (form) {
    case RewardForm::NormalBox: return Look::PAPER;
    case RewardForm::BronzeBox: return Look::BRONZE;
    case RewardForm::SilverBox: return Look::SILVER;
    case RewardForm::RainbowBox: return Look::RAINBOW;
    // Every form without a case of its own gets the gold look, an attached bike among them.
    default: return Look::GOLD;
    }
}

} // namespace

void MailDetailPresenter::OnCreate() {
    recvText->SetText(TextOf("mailboxBtnGet"));
    closeButton->Clicked.Subscribe(this, [this] { Close(); });
}

void MailDetailPresenter::SetData(std::shared_ptr<const MailBoxModel> mail) {
    _mail = std::move(mail);
    title->SetText(_mail->Title);
    sender->SetText(_mail->Sender);
    contents->SetText(_mail->Message);

    const bool hasReward = _mail->RewardForm != RewardForm::None;
    boxImage->SetSprite(RewardPictureOf(*_mail));
    boxImage->GetNode().SetActive(hasReward);
    boxButton->GetNode().SetActive(hasReward);
}

void MailDetailPresenter::OnActivate() {
    // The node is reused for one mail after another, so the mark left by the last collection must
    // go.
    _isProcessed = false;
    boxButton->SetInteractable(!_mail->BoxOpened);
    garageFullNote->SetActive(!_mail->BoxOpened && LacksGarageSlot());
    OnClick(WhileActive(), *boxButton, [this] { Collect(); },
            {.when = [this] { return !_isProcessed; },
             .throttle = CollectThrottleSeconds,
             .sound = AudioItem::BUTTON_CLICK_2});
}

bool MailDetailPresenter::LacksGarageSlot() const {
    // A limit of 10 with 10 bikes owned counts as full; rewards other than bikes need no slot.
    return _mail->RewardForm == RewardForm::Bike && Hub().MyBikesModel->Count.Value() >= TessaroPref::GetBikeLimit();
}

void MailDetailPresenter::Collect() {
    // Set before anything is triggered, so that a further click in this showing is turned down by
    // the `when` condition.
    _isProcessed = true;
    if (_mail->RewardForm == RewardForm::Character) return GrantCharacter(std::get<std::string>(_mail->Contents));
    // The mail stays uncollected and open, with the note about the full garage in view.
    if (LacksGarageSlot()) return;
    GameEventManager::TriggerEvent(GameEvent::OpenMailBox, std::pair(_mail->MailId, LookOf(_mail->RewardForm)));
    Close();
}

void MailDetailPresenter::GrantCharacter(const std::string& characterId) const {
    Controllers::BoxItemController::AddCharacter(characterId);
    // The choice must be stored before the event: CharacterBikeManager answers it by reading the
    // character id from TessaroPref.
    TessaroPref::SetCharacterId(characterId);
    GameEventManager::TriggerEvent(GameEvent::UIChangeCharacter);
    Close();
    // The parent is the mail box, so this closes it along with the mail.
    GetNode().Parent()->SetActive(false);
}

void MailDetailPresenter::Close() const {
    GetNode().SetActive(false);
}

} // namespace Tessaro::Ui

/*
 * Fills one row of the mail box from a mail and keeps its colour in step with the mail's read
 * state. A row is filled again for other mails, so each filling first drops the subscriptions of
 * the one before. A click only announces the mail's id; the mail box opens the detail view.
 */
#include "lobby/mail/MailComponent.h"

#include "data/CTime.h"
#include "data/models/MailBoxModel.h"
#include "foundation/GameEventManager.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/ui/Clicks.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Tessaro::Ui {
namespace {

constexpr Color UnreadColor{1, 1, 1, 1};
constexpr Color DimmedColor{0.357f, 0.357f, 0.357f, 1};
constexpr int LifeDays = 90;
constexpr double ThrottleSeconds = 0.3;

} // namespace

Sprite RewardPictureOf(const MailBoxModel& mail) {
    return mail.RewardForm == RewardForm::None ? Sprite() : AssetManager::Instance()->GetBoxImage(mail.RewardForm);
}

void MailComponent::SetData(std::shared_ptr<MailBoxModel> mail) {
    // Without this, the previous mail's `Read` would still recolour the row and a click would open
    // that mail too.
    _compositeDisposable.Clear();
    _mailBox = std::move(mail);

    SenderText->SetText(_mailBox->Sender);
    TitleText->SetText(_mailBox->Title);
    // Text rows have neither picture nor mark, hence the two checks.
    if (RewardImage) RewardImage->SetSprite(RewardPictureOf(*_mailBox));
    if (CollectedMark) CollectedMark->SetActive(_mailBox->BoxOpened);
    timer->GetNode().SetActive(!_mailBox->Infinity);
    timer->SetText(CTime::Instance().GetMailRemainTimes(_mailBox->CreateTime, LifeDays));

    _mailBox->Read.Subscribe(_compositeDisposable, [this](bool read) {
        for (const Ref<Label>& text : {SenderText, TitleText, timer})
            text->SetColor(read ? DimmedColor : UnreadColor);
    });
    // The id is captured by value, so the click does not depend on what `_mailBox` holds later.
    const auto open = [mailId = _mailBox->MailId] { GameEventManager::TriggerEvent(GameEvent::UIShowMail, mailId); };
    OnClick(_compositeDisposable, *mainButton, open, {.throttle = ThrottleSeconds});
}

} // namespace Tessaro::Ui

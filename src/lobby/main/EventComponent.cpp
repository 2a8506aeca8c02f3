/*
 * Fills one banner from a notice and answers a tap on it. The click and the download both hang on
 * one disposable group, which is cleared before a new notice is bound, so a reused banner does not
 * act for its former one.
 */
#include "lobby/main/EventComponent.h"

#include "data/CTime.h"
#include "foundation/GameEventManager.h"
#include "platform/core/Application.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "race/RaceAccess.h"

namespace Tessaro::Ui::main {

void EventComponent::SetData(std::shared_ptr<EventNotice> eventNotice) {
    _disposable.Clear();
    _notice = std::move(eventNotice);

    Contents->SetText(_notice->EventText);
    const auto timeLeft = CTime::Instance().GetEventRemainTile(_notice->EventTimer);
    // A notice without a remaining time hides the whole timer node; the empty text is only a
    // fallback.
    Timer->GetNode().SetActive(timeLeft.has_value());
    Timer->SetText(timeLeft.value_or(""));
    NewButton->SetActive(_notice->IsNew);
    FetchPicture();
    MainButton->Clicked.Subscribe(_disposable, [this] { Open(); });
}

void EventComponent::FetchPicture() {
    if (!IsWebUrl(_notice->ImagePath)) return;
    Use<HttpClient>().Get(_disposable, _notice->ImagePath, [this](const std::optional<HttpResponse>& response) {
        // A missing response, another status or an undecodable body leaves the present image in
        // place.
        constexpr int Found = 200;
        auto picture = response && response->status == Found ? Bitmap::Decode(response->body) : std::nullopt;
        if (picture) MainImage->SetTexture(Texture::Create(std::move(*picture)));
    });
}

void EventComponent::Open() const {
    NewButton->SetActive(false);
    _notice->IsNew = false;
    Hub().UpdateEventNotice(*_notice);

    // A link notice with an empty link falls through to the landing event.
    if (_notice->LandingPage == LandingPage::Link && !_notice->Link.empty())
        Use<Application>().OpenUrl(_notice->Link);
    else
        GameEventManager::TriggerEvent(GameEvent::UILanding, _notice->LandingPage);
}

} // namespace Tessaro::Ui::main

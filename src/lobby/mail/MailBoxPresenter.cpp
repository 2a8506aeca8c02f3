/*
 * Runs the mail box as a list that loads page by page. Activation empties the list and requests
 * the first page; each reply is appended, and scrolling to the last row requests the page after
 * the last mail held. Rows and the detail view report back through game events that carry a mail
 * id, which is looked up in the loaded mails. `_isFetching` keeps requests from overlapping, from
 * the moment one is sent until it is applied or given up.
 */
#include "lobby/mail/MailBoxPresenter.h"

#include "data/models/MailBoxModel.h"
#include "foundation/CDebug.h"
#include "foundation/GameEventManager.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/ui/Messages.h"
#include "lobby/BackKey.h"
#include "lobby/mail/MailComponent.h"
#include "lobby/mail/MailDetailPresenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "race/RaceAccess.h"

namespace Tessaro::Ui {

void MailBoxPresenter::OnCreate() {
    _mailTitle->SetText(TextOf("mailbox"));
    _closeText->SetText(TextOf("close"));
    _scroller->SetSource(*this);
    _scroller->Scrolled.Subscribe(this, [this](float) { OnScrolled(); });
    for (const Ref<Button>& button : {CloseButtonX, CloseButton})
        button->Clicked.Subscribe(this, [this] { Close(); });
}

void MailBoxPresenter::OnActivate() {
    Hub().NewMailBox.Set(false);
    TessaroPref::SetNewMailBox(false);

    _data.clear();
    // Cleared before the list is reloaded and moved, so that a scroll report from either cannot
    // request a page: OnScrolled needs `_hasMore`.
    _hasMore = false;
    _scroller->Reload();
    _scroller->SetPosition(0);
    _emptyNote->SetActive(false);
    detailMail->SetActive(false);

    GameEventManager::StartListening(GameEvent::UIShowMail, this, &MailBoxPresenter::ShowDetail);
    GameEventManager::StartListening(GameEvent::MailBoxOpened, this, &MailBoxPresenter::MarkCollected);
    SetSpinner(true);
    RequestNextPage();
}

void MailBoxPresenter::OnFrame() {
    if (!TakeBackUnlessCovered()) return;
    // The back key peels off one layer at a time: an open mail first, the box itself at the next
    // press.
    detailMail->IsActive() ? detailMail->SetActive(false) : Close();
}

void MailBoxPresenter::OnDeactivate() {
    // A reply still under way is bound to WhileActive, so it cannot be relied on to end the
    // spinner after closing.
    SetSpinner(false);
    GameEventManager::StopListening(this);
    GameEventManager::TriggerEvent(GameEvent::UIHidePopUp);
}

float MailBoxPresenter::CellSize(int) const {
    constexpr float RowHeight = 128;
    return RowHeight;
}

Node& MailBoxPresenter::CellAt(RecyclingList& list, int index) {
    Node& row = list.TakeCell(_data[index]->MailType == MailType::Reward ? _rewardView : _textView);
    row.Require<MailComponent>().SetData(_data[index]);
    return row;
}

void MailBoxPresenter::RequestNextPage() {
    _isFetching = true;
    // The id of the last mail held marks where the next page starts; an empty list sends none and
    // so gets the first page.
    const auto lastMailId = _data.empty() ? std::nullopt : std::optional(_data.back()->MailId);
    Hub().LoadMailList(WhileActive(), lastMailId, [this](bool success, const auto& mails, bool hasMore) {
        SetSpinner(false);
        // After a failure `_isFetching` stays true while the question is open, so scrolling behind
        // it sends nothing.
        success ? Append(mails, hasMore) : AskToRetry();
    });
}

void MailBoxPresenter::Append(const ModelList<MailBoxModel>& mails, bool hasMore) {
    _isFetching = false;
    _hasMore = hasMore;
    _data.insert(_data.end(), mails.begin(), mails.end());
    _scroller->Reload();
    _emptyNote->SetActive(_data.empty());
}

void MailBoxPresenter::AskToRetry() {
    _scroller->SetPosition(_scroller->Position()); // At rest, or it would ask again as soon as this is answered.
    const auto retry = [this] { RequestNextPage(); };
    const auto giveUp = [this] { _isFetching = false; };
    AskQuestion(WhileActive(), TextOf("networkError"), "retry", retry, "cancel", giveUp);
}

void MailBoxPresenter::OnScrolled() {
    // Rows count from 0: with 20 mails loaded, the next page is requested once row 19 is visible.
    if (_hasMore && !_isFetching && !_data.empty() && _scroller->LastVisible() >= CellCount() - 1) RequestNextPage();
}

void MailBoxPresenter::SetSpinner(bool shown) {
    // ShowSpinner is called on a change only, so hiding at the reply and again on closing makes
    // one call.
    if (std::exchange(_showsSpinner, shown) != shown) ShowSpinner(shown);
}

std::shared_ptr<MailBoxModel> MailBoxPresenter::Find(const std::string& mailId) const {
    const auto found = std::ranges::find(_data, mailId, &MailBoxModel::MailId);
    return found == _data.end() ? nullptr : *found;
}

void MailBoxPresenter::ShowDetail(const std::string& mailId) {
    const auto mail = Find(mailId);
    if (!mail) return CDebug::LogError("Cannot show mail details : " + mailId);
    // The mail must be set before the node is activated, because the detail view's OnActivate
    // already reads it.
    detailMail->Require<MailDetailPresenter>().SetData(mail);
    detailMail->SetActive(true);
    // The row listens to `Read` and dims itself, without a reload.
    mail->Read.Set(true);
}

void MailBoxPresenter::MarkCollected(const std::string& mailId) {
    // `BoxOpened` is not observed by the rows, so the reload has to run SetData again to show the
    // mark.
    if (const auto mail = Find(mailId)) mail->BoxOpened = true;
    _scroller->Reload();
}

void MailBoxPresenter::Close() const {
    GetNode().SetActive(false);
}

} // namespace Tessaro::Ui

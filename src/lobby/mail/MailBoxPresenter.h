#pragma once

#include "data/models/ModelsFwd.h"
#include "foundation/Prelude.h"
#include "platform/ui/RecyclingList.h"

namespace Platform {
class Button;
class Label;
} // namespace Platform

namespace Tessaro::Ui {

/// The mail box pop-up. Each opening starts afresh with the first page of the server's mail, and fetches the next
/// whenever the player reaches the end of the list.
class MailBoxPresenter : public Component, public ListSource {
public:
    // Set by the scene.
    Ref<RecyclingList> _scroller;
    /// The rows; their roots carry a MailComponent.
    Template _rewardView;
    Template _textView;
    Ref<Button> CloseButtonX;
    Ref<Button> CloseButton;
    /// Hidden; it carries the MailDetailPresenter.
    Ref<Node> detailMail;
    Ref<Label> _mailTitle;
    Ref<Label> _closeText;
    /// Shown once the server has said that there is no mail.
    Ref<Node> _emptyNote;

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;

    int CellCount() const override { return static_cast<int>(_data.size()); }
    float CellSize(int index) const override;
    Node& CellAt(RecyclingList& list, int index) override;

    void RequestNextPage();
    void Append(const ModelList<MailBoxModel>& mails, bool hasMore);
    void AskToRetry();
    void OnScrolled();
    void SetSpinner(bool shown);

    std::shared_ptr<MailBoxModel> Find(const std::string& mailId) const;
    void ShowDetail(const std::string& mailId);
    void MarkCollected(const std::string& mailId);
    void Close() const;

    ModelList<MailBoxModel> _data;
    bool _hasMore = false;
    /// A page is on its way, or the player is being asked whether to try it again.
    bool _isFetching = false;
    bool _showsSpinner = false;
};

} // namespace Tessaro::Ui

/*
 * Builds the mailbox popup: a recycling list of mails and, hidden over it, the detail view of a
 * single mail. The MailBoxPresenter gets two row templates, one with a reward picture and one with
 * a plain mail icon, and both put a MailComponent on their row. The detail view has its own
 * presenter on its own node, made by BuildDetail.
 */
#include "art/ui/Shapes.h"
#include "lobby/mail/MailBoxPresenter.h"
#include "lobby/mail/MailComponent.h"
#include "lobby/mail/MailDetailPresenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/menu/RewardPopups.h"
#include "scenes/menu/Widgets.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;
using namespace Art::Kit;
using namespace Ui;

/// Five rows and a half, so that a longer list shows that it goes on.
constexpr float ListHeight = 750;
constexpr float RowGap = 8;

// The part that both kinds of row share. The caller supplies the picture and binds whatever
// belongs to it, while the texts, the timer and the button of the whole row are bound here.
View MailRow(MailComponent& row, View picture) {
    const View words = Column({
        Heading().Named("Subject").TextSize(34).TextLeft().Shortened().Bind(row.TitleText),
        Row({Note().Named("Sender").TextLeft().Shortened().Bind(row.SenderText),
             Note().Named("TimeLeft").HugWidth().Bind(row.timer)}),
    });
    return Tappable(Panel(Palette::Ink).Pad({14, 0, Margin, 0}).Row({std::move(picture), View(words).Gap(6)}))
        .Bind(row.mainButton);
}

View Stamp(Views content) {
    return Shaped("Stamp", Color::Hex(0x525B96), {.radius = 10}).Size(100).Holding(std::move(content));
}

// The tick comes after the picture, so that it is drawn over it, and sticks out of the stamp's
// lower right corner by 8 each way.
void BuildRewardRow(Node& root) {
    auto& row = root.Add<MailComponent>();
    const View tick = Disc(Palette::Health, 52).Named("Collected").Holding({Icon("check", 30, Palette::Ink)});
    MailRow(row, Stamp({Picture(88, 88).Bind(row.RewardImage),
                        View(tick).At(Anchor::BottomRight, 8, -8).Bind(row.CollectedMark)}))
        .BuildOn(root);
}

// This row leaves RewardImage and CollectedMark unbound, so code that handles both kinds of row
// must not count on them.
void BuildTextRow(Node& root) {
    MailRow(root.Add<MailComponent>(), Stamp({Icon("mail", 56, Palette::Cool)})).BuildOn(root);
}

// The panel takes its height from its contents, but the message scrolls within a fixed 150. A long
// letter therefore does not stretch the popup or push the buttons off the screen.
View Letter(MailDetailPresenter& detail) {
    const View message = Paragraph({}, Palette::Ink).Named("Message").TextLeft().Bind(detail.contents);
    return Panel(Palette::Paper)
        .Named("Letter")
        .HugHeight()
        .Gap(12)
        .Column({
            Heading({}, Palette::Ink).Named("Subject").TextLeft().Shortened().Bind(detail.title),
            Row({Icon("mail", 28, Palette::Hot),
                 Note({}, Raised).Named("Sender").TextLeft().Shortened().Bind(detail.sender)})
                .Gap(10),
            Divider().Tint(Palette::Steel),
            Scroller({message}).Height(150),
        });
}

void BuildDetail(Node& root) {
    auto& detail = root.Add<MailDetailPresenter>();
    const View prize = Stack(
        {Rays(Palette::Gold.WithAlpha(0.3f), 640), Pulsing(Picture(190, 190).Named("Prize")).Bind(detail.boxImage)});
    // The prize box follows the picture: it shows while boxImage has a sprite and goes when the
    // sprite is cleared, with no flag to keep in step. The image is read at each call and not
    // here, where boxImage is not bound yet. The reference to detail holds because the component
    // lives on the popup's own root.
    const auto hasPrize = [&detail] { return static_cast<bool>(detail.boxImage->GetSprite()); };
    Popup(
        {},
        {
            Letter(detail),
            OnlyWhile(Well().Height(220).Clipped().Holding({prize}), hasPrize),
            Paragraph("mailboxGarageFull", Palette::Gold).Named("GarageFull").Bind(detail.garageFullNote),
            Row({SecondaryButton("close").Named("MailBack").Bind(detail.closeButton), SecondaryButton({}, Palette::Gold)
                                                                                          .Named("Collect")
                                                                                          .Grow(1.5f)
                                                                                          .Bind(detail.boxButton)
                                                                                          .Bind(detail.recvText)})
                .Gap(4),
        })
        .BuildOn(root);
}

} // namespace

void BuildMailPopup(Node& root) {
    auto& mail = root.Add<MailBoxPresenter>();
    mail._rewardView = Template("RewardMail", BuildRewardRow);
    mail._textView = Template("TextMail", BuildTextRow);
    // The two ways to close, the button below the list and the cross, are bound to separate
    // fields, so each needs its own handling. MailDetail is held by the popup itself and not by
    // its column, so showing it does not move the list.
    Popup({},
          {
              Recycler()
                  .Named("Mails")
                  .Height(ListHeight)
                  .Holding({EmptyState("mailboxEmpty").Bind(mail._emptyNote)})
                  .Bind(mail._scroller),
              SecondaryButton({}).Named("MailClose").Bind(mail.CloseButton).Bind(mail._closeText),
          },
          CloseButton().Bind(mail.CloseButtonX))
        .Bind(mail._mailTitle, "Title")
        .Holding({View("MailDetail", BuildDetail).Hidden().Bind(mail.detailMail)})
        .BuildOn(root);
    // Must stay after BuildOn: _scroller is bound while the tree is built, and before that there
    // is nothing to set the spacing on.
    mail._scroller->spacing = RowGap;
}

} // namespace Tessaro::Scenes

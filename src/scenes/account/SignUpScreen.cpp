/*
 * Builds the sign-up part of the splash screen as five panels in one stack: the agreement, the
 * full terms, the choice of provider, the nickname and the choice of rider. BuildSignUpScreen puts
 * the controller on the root first, and the builders then bind its fields to the nodes they
 * describe. The panels all start hidden, and each is bound to a field of the controller, through
 * which it can be shown. Four are ribboned pop-ups set below the title's lettering, while the
 * terms page stays centred for the web view.
 */
#include "scenes/account/SignUpScreen.h"

#include "art/ui/Kit.h"
#include "lobby/profile/CharacterComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "scenes/account/AccountViews.h"
#include "scenes/splash/TitleLettering.h"
#include "server/startup/AgreementWebView.h"
#include "server/startup/OpenHyperlinks.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;
using namespace Art::Kit;
using SignUp = Splash::UiController::SplashSignUpController;

constexpr std::size_t LongestNickName = 16;

/// Stands a pop-up in the middle of the room between the title's lettering and the version's line of small text on
/// the bottom margin, so that its ribbon leaves the logo and the line under it in sight.
void UnderTheLettering(Node& popup) {
    constexpr float RoomBottom = Margin + SmallestText + Margin;
    constexpr float RoomTop = -(TitleLettering::Height / 2 + Spacing);
    // Both lookups are dereferenced at once, so this fits only a view that has a Frame with a
    // Ribbon in it. That is why the terms page, a plain panel on a dimmer, does not go through
    // here.
    UiRect& frame = UiRect::Of(*popup.Find("Frame"));
    const float ribbonOverhang = UiRect::Of(*popup.Find("Frame/Ribbon")).Offset().y;
    // The anchor lies halfway between the screen's bottom and the lettering's level, and the
    // offset adds half of what is taken off at the two ends, so the result holds for any screen
    // height. The ribbon rises above the frame, so the frame drops by half of that overhang. With
    // RoomBottom 100, RoomTop -200 and an overhang of 40, the offset is (100 - 200 - 40) / 2 =
    // -70.
    frame.anchorMin = frame.anchorMax = {0.5f, TitleLettering::Level / 2};
    frame.SetOffset({0, (RoomBottom + RoomTop - ribbonOverhang) / 2});
}

View Agreement(SignUp& screen) {
    const auto addLinks = [&screen](Node& node) {
        auto& links = node.Add<Scripts::Utils::OpenHyperlinks>();
        links._contents = node.GetInTree<Label>();
        links._splashSignUpController = screen;
    };
    return Popup("termTitle",
                 {
                     Disc(Palette::Cool, 140).Holding({Icon("document", 76, Palette::Ink)}),
                     Body().Named("Terms").TextSize(30).Height(150).Bind(screen._termContents).Do(addLinks),
                     MainButton("confirm").Named("Agree").Bind(screen.agreeButton),
                 });
}

/// The page's box is in the very middle of the screen, where the web view lies over it.
View TermsPage(SignUp& screen) {
    const Vec2 page = AgreementWebView::PageSize;
    const auto addWebView = [&screen](Node& node) { screen.agreementWebView = node.Add<AgreementWebView>(); };
    // The panel is 280 taller than the page, which leaves 140 above the centred well for the title
    // and 140 below it for the button.
    return Dimmer().Holding({
        Panel()
            .Size(page.x + 2 * Margin, page.y + 280)
            .Holding({
                Title().Wide(Margin).At(Anchor::Top, 0, -40).Bind(screen._detailTitle),
                Well().Size(page.x, page.y).Do(addWebView),
                SecondaryButton("close")
                    .Named("CloseTerms")
                    .Width(page.x)
                    .At(Anchor::Bottom, 0, Margin)
                    .Bind(screen.closeButton),
            }),
    });
}

View Benefit(const std::string& icon, Words title, Words body) {
    return Row({Icon(icon, 56, Palette::Gold), Column({Body(std::move(title), Palette::Gold).TextLeft(),
                                                       Paragraph(std::move(body)).TextSize(24).TextLeft()})
                                                   .Gap(2)})
        .Gap(Margin)
        .Pad(Spacing, 0);
}

View ProviderChoice(SignUp& screen) {
    return Popup("accountTitle", {
                                     Benefit("link", "accountLink", "accountLinkBody"),
                                     Benefit("shield", "accountProtection", "accountProtectionBody"),
                                     Divider(),
                                     ProviderButton(Palette::Paper).Named("GamesService").Bind(screen.gameCenterButton),
                                     ProviderButton(Palette::Paper).Named("Social").Bind(screen.faceBookButton),
                                     ProviderButton(Palette::Gold).Named("Guest").Bind(screen.guestButton),
                                 });
}

View NickNameForm(SignUp& screen) {
    // The limit reaches the field through the controller and not through the node handed in, so
    // Bind must stay ahead of Do in the chain below.
    const auto limitLength = [&screen](Node&) { screen._inputField->SetMaxLength(LongestNickName); };
    // The alert starts without words in a box with a fixed height of 40, so the button under it
    // keeps its place when a warning appears.
    return Popup("nickTitle", {
                                  Paragraph().Bind(screen._nickNameContents),
                                  TextField("nickname").Named("NickName").Bind(screen._inputField).Do(limitLength),
                                  Stack({Body({}, Palette::Hot).Named("Alert").Bind(screen.alreadyAlert)}).Height(40),
                                  MainButton("next").Named("SendNickName").Bind(screen.nicknameButton),
                              });
}

View RiderChoice(SignUp& screen) {
    // Small enough for the choice to fit under the title's lettering on the shortest screen.
    constexpr float TileWidth = 270;
    // Both tiles are bound to the same member, which gathers them in the order of the row: "MW",
    // then "SL".
    return Popup("charTitle", {
                                  Paragraph().Bind(screen._characterContents),
                                  Row({RiderTile(TileWidth, "MW").Bind(screen._characterComponents),
                                       RiderTile(TileWidth, "SL").Bind(screen._characterComponents)}),
                                  MainButton("next").Named("ChooseRider").Bind(screen.characterButton),
                              });
}

} // namespace

void BuildSignUpScreen(Node& root) {
    // The controller has to exist before the stack is described, as the builders take references
    // to its fields.
    auto& screen = root.Add<SignUp>();
    Stack({
              Agreement(screen).Named("Agreement").Do(UnderTheLettering).Hidden().Bind(screen.agreementPanel),
              TermsPage(screen).Named("TermsPage").Hidden().Bind(screen.detailsPanel),
              ProviderChoice(screen).Named("Providers").Do(UnderTheLettering).Hidden().Bind(screen.loginPanel),
              NickNameForm(screen).Named("NickNameForm").Do(UnderTheLettering).Hidden().Bind(screen.nickNamePanel),
              RiderChoice(screen).Named("RiderChoice").Do(UnderTheLettering).Hidden().Bind(screen.charactersPanel),
          })
        .BuildOn(root);
}

} // namespace Tessaro::Scenes

/*
 * Builds the account popups, the provider buttons and the rider tiles as view trees, and connects
 * them to the components that drive them. The popups add their presenter first and let Bind fill
 * its references from the views. Buttons and tiles work the other way round: the views are
 * described first, and a Do step then adds the component and finds its parts by node name. Those
 * names therefore tie layout and wiring together.
 */
#include "scenes/account/AccountViews.h"

#include "art/ui/Shapes.h"
#include "lobby/profile/CharacterComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "server/account/LoginSyncPresenter.h"
#include "server/account/SignOutPresenter.h"
#include "server/account/SocialLoginComponent.h"

namespace Tessaro::Scenes {

using namespace Art;
using namespace Art::Kit;
using Ui::main::PopUp::LoginSyncPresenter;
using Ui::main::PopUp::SignOutPresenter;

namespace {

template <class T>
T& PartNamed(Node& node, std::string_view name) {
    // The name must exist in the node's tree, because the search result is dereferenced at once.
    return node.FindInTree(name)->Require<T>();
}

View Figure(View icon, Ref<Label>& value) {
    return Row({std::move(icon), Heading().TextRight().Bind(value)});
}

View AccountSide(Words heading, View button, LoginSyncPresenter::Side& side) {
    // The side belongs to a presenter that is already on the popup's node, so the references bound
    // here live as long as it does. The button view is bound twice, once as the button and once as
    // its caption.
    return Well().Pad(Spacing).Gap(12).HugHeight().Column({
        Body(std::move(heading), Palette::Cool),
        Figure(CurrencyIcon(Currency::Gold), side.gold),
        Figure(CurrencyIcon(Currency::Crank), side.crank),
        Figure(Icon("bicycle"), side.bikeCount),
        Note().Bind(side.loginTime),
        button.Bind(side.button).Bind(side.caption),
    });
}

void BuildAccountSync(Node& node) {
    // The presenter has to come first, because the binds below take its members by reference.
    auto& sync = node.Add<LoginSyncPresenter>();
    Popup({},
          {
              Paragraph().Bind(sync._description),
              Row({
                  AccountSide("accountThisDevice", SecondaryButton({}, Palette::Gold).Named("Keep"), sync._current),
                  AccountSide("accountLinkedGame", SecondaryButton({}, Palette::Cool).Named("Load"), sync._server),
              }),
              SecondaryButton({}).Named("Ignore").Bind(sync._ignoreButton).Bind(sync._ignoreText),
          })
        .Bind(sync._title, "Title")
        .AddTo(node);
}

void BuildSignOut(Node& node) {
    auto& popup = node.Add<SignOutPresenter>();
    Popup(
        {},
        {
            Disc(Palette::Hot, 130)
                .Holding({Icon("trash", 64).Bind(popup.deleteMark), Icon("signOut", 70).Bind(popup.signOutMark)}),
            Column({Paragraph().Bind(popup.contentsText)}).Pad(0, 16),
            Row({SecondaryButton({}).Named("Cancel").Bind(popup.cancelButton).Bind(popup.cancelText),
                 SecondaryButton({}, Palette::Hot).Named("Confirm").Bind(popup.confirmButton).Bind(popup.confirmText)}),
        })
        .Bind(popup.titleText, "Title")
        .AddTo(node);
}

Views ProviderFace(Color ink) {
    // AddSocialLogin looks up the names Mark, Provider and Description, so a renamed part must be
    // changed in both places.
    const View texts =
        Column({Heading({}, ink).Named("Provider").TextLeft(), Body({}, ink).Named("Description").TextLeft()});
    return {Picture(72, 72).Named("Mark"), View(texts).Gap(0)};
}

void AddSocialLogin(Node& node) {
    auto& face = node.Add<SocialLoginComponent>();
    face.iconImage = PartNamed<Image>(node, "Mark");
    face.title = PartNamed<Label>(node, "Provider");
    face.description = PartNamed<Label>(node, "Description");
}

} // namespace

View ProviderButton(Color fill) {
    return SlabButton(fill, ProviderFace(InkFor(fill))).Wide().Height(124).Do(AddSocialLogin);
}

View ProviderButton(View background) {
    return Tappable(std::move(background)).Row(ProviderFace(Palette::Ink)).Pad({30, Lip, 30, 0}).Do(AddSocialLogin);
}

View RiderTile(float width, const std::string& characterId) {
    constexpr float NameRoom = 64;
    const ShapeStyle card{
        .radius = 14, .border = InkBorder, .borderColor = Palette::Ink, .gradient = Color::Hex(0x3D55B8)};
    const ShapeStyle frame{.radius = 14, .border = 8, .borderColor = Palette::Gold, .gradient = Palette::Hot};
    // For a width of 200 the rays get a size of 480, more than the tile's height, and are clipped
    // to the inside of the frame.
    const View rays = Stack({Rays(Palette::Paper.WithAlpha(0.4f), 2.4f * width)}).Fill(8).Clipped();
    const View tick = Disc(Palette::Health, 52).Holding({Icon("check", 32, Palette::Ink)});
    const View shadow = Shaped("Shadow", Palette::Ink.WithAlpha(0.3f), {.radius = ShapeStyle::Round, .softness = 8});
    // A width of 200 makes the tile 394 high: 330 for the picture and 64 for the name. The
    // portrait's lower inset of 76 keeps it clear of the name.
    const View tile = Shaped("Rider" + characterId, Color::Hex(0x5FB4E8), card)
                          .Size(width, width * 1.65f + NameRoom)
                          .Holding({
                              Shaped("Selected", Color::Hex(0xFFB04A), frame)
                                  .Holding({rays, Popping(tick).At(Anchor::TopRight, 8, 8)})
                                  .Hidden(),
                              View(shadow).Size(0.6f * width, 0.12f * width).At(Anchor::Bottom, 0, NameRoom + 16),
                              Picture(width, width).Named("Portrait").Fill({10, NameRoom + 12, 10, 14}),
                              Picture(180, NameRoom).Named("Name").At(Anchor::Bottom, 0, 14),
                          });
    // The id is captured by value because the parameter may refer to a temporary, such as the
    // default argument, that is gone by the time the node is built.
    return Tappable(tile).Do([characterId](Node& node) {
        auto& rider = node.Add<CharacterComponent>();
        rider.Select = node.GetInTree<Button>();
        rider.selectedBox = node.FindInTree("Selected");
        rider.mainImage = PartNamed<Image>(node, "Portrait");
        rider.selectedName = PartNamed<Image>(node, "Name");
        // This comes last, so that the parts are in place when the rider's data arrives.
        if (!characterId.empty()) rider.SetData(characterId);
    });
}

View AccountSyncPopup() {
    return View("AccountSync", BuildAccountSync).Hidden();
}

View SignOutPopup() {
    return View("SignOutPopup", BuildSignOut).Hidden();
}

} // namespace Tessaro::Scenes

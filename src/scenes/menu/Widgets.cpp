/*
 * Builds parts of the lobby out of views and presenters, and makes a live picture of the current
 * bike. The goods bar is built straight onto a node, while the other pieces come back as views
 * whose `Do` steps add components once there is a node to hold them. For the bike,
 * CurrentBikePicture chooses the size of a texture and AddBikeStudio sets up a camera that draws
 * into it, on a culling layer of its own.
 */
#include "scenes/menu/Widgets.h"

#include "art/effects/BikeEffects.h"
#include "art/ui/Behaviours.h"
#include "art/ui/Kit.h"
#include "foundation/CullingLayer.h"
#include "lobby/cards/CardCameraPacer.h"
#include "lobby/widgets/BikeShopIndicators.h"
#include "lobby/widgets/GoodsPresenter.h"
#include "lobby/widgets/MainCurrentBikePresenter.h"
#include "platform/render/Camera.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;
using namespace Art::Kit;

constexpr const char* DotSprite = "Sprites/eventNotice/indicator";
constexpr const char* SelectedDotSprite = "Sprites/eventNotice/selectedIndicator";
constexpr float DotHeight = 18;

void BuildDot(Node& root) {
    Picture(DotSprite).PassTouches().BuildOn(root);
}

/// Gives the texture that the studio's camera draws into.
TexturePtr AddBikeStudio(Node& parent, glm::ivec2 pixels) {
    // Too far along z for a scene's camera to see, wherever a canvas puts it in x and y.
    Node& studio = parent.AddChild("BikeStudio");
    studio.SetLocalPosition({0, 0, -2000});
    // The camera's mask below holds this layer alone, so what is to appear in the picture must be
    // on it too.
    studio.SetLayer(CullingLayer::CurrentBike);

    auto& presenter = parent.Add<Ui::main::MainCurrentBikePresenter>();
    presenter._effectController = AddBikeEffects(studio.AddChild("Effects"));

    Node& eye = studio.AddChild("Camera");
    const Pose view{{0, 1.05f, -6}, FromEuler({5, 0, 0})};
    eye.SetLocalPose(view);
    // The pacer looks for the bike under the camera, so the stand hangs there, at the studio's origin.
    const Quat back = glm::conjugate(view.rotation);
    presenter._bikeParent = eye.AddChild("Stand");
    // This undoes the camera's own pose: position + rotation * (back * -position) is zero, and the
    // two rotations cancel out, which leaves a plain turn of 104 degrees about the vertical.
    // Moving the camera therefore leaves the bike where it is.
    presenter._bikeParent->SetLocalPose({back * -view.position, back * FromEuler({0, 104, 0})});
    auto& camera = eye.Add<Camera>();
    // The stand is about 6.1 units from the eye, the length of (1.05, 6), and so lies well between
    // the near and far planes.
    camera.lens = {.fieldOfView = 12, .near = 1, .far = 20, .minAspect = 1.6f};
    camera.layers = MaskOf(CullingLayer::CurrentBike);
    camera.background = Background::Color;
    camera.environment.emplace();
    camera.target = Texture::Target(pixels.x, pixels.y);
    eye.Add<CardCameraPacer>();
    return camera.target;
}

} // namespace

void BuildGoodsBar(Node& root) {
    auto& goods = root.Add<Ui::main::GoodsPresenter>();
    const View plus = Disc(Palette::Health, 36).Holding({Icon("plus", 24, Palette::Ink)});
    const View bar = Row({
        CurrencyPill(Currency::Gold).Named("Gold").Grow(1.35f).Bind(goods.goldCountText),
        CurrencyPill(Currency::Crank).Named("Cranks").Grow().Bind(goods.crankCountText),
        View(plus).At(Anchor::BottomRight, 6, -6),
    });
    Stack({Tappable(View(bar).Gap(0).Size(GoodsBarWidth, TouchSize))
               .Named("StoreButton")
               .At(Anchor::TopRight, -Margin, -Margin)
               .Bind(goods.storeButton)})
        .Safe()
        .BuildOn(root);
}

View SectionTitle(View icon, View heading) {
    return Row({std::move(icon), heading.TextLeft()}).Gap(12).Pad(12, 0);
}

View PageDots() {
    // The row starts without dots, but its fixed height keeps their place in the layout.
    return Row({}).Named("Dots").Gap(8).Height(DotHeight).Do([](Node& row) {
        auto& dots = row.Add<Ui::main::BikeShopIndicators>();
        dots.selectedSprite = Use<Resources>().FindSprite(SelectedDotSprite);
        dots.unselectedSprite = Use<Resources>().FindSprite(DotSprite);
    });
}

View CurrentBikePicture(float width, float height) {
    constexpr float PixelsPerUnit = 1.5f;
    return Picture(width, height).Named("CurrentBike").Do([=](Node& node) {
        // The default 280 by 180 units give a texture of 420 by 270 pixels.
        node.Require<Image>().SetTexture(AddBikeStudio(node, Vec2(width, height) * PixelsPerUnit));
    });
}

View OnlyWhile(View view, std::function<bool()> condition) {
    // The check sits on the parent because the view itself starts hidden. The view must therefore
    // have a parent by the time this step runs.
    return view.Hidden().Do([condition](Node& node) { node.Parent()->Add<ShowWhile>(node, condition); });
}

void RegisterLobbyWidgets() {
    Use<Templates>().Register("UI/prefabs/bikeShop/indicator", BuildDot);
    Use<Templates>().Register("UI/prefabs/eventNotice/indicator", BuildDot);
}

} // namespace Tessaro::Scenes

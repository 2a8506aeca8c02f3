#include "scenes/menu/Widgets.h"

#include "art/ui/Kit.h"
#include "lobby/widgets/BikeShopIndicators.h"
#include "lobby/widgets/GoodsPresenter.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Button.h"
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

View PageDots() {
    return Row({}).Named("Dots").Gap(8).Height(DotHeight).Do([](Node& row) {
        auto& dots = row.Add<Ui::main::BikeShopIndicators>();
        dots.selectedSprite = Use<Resources>().FindSprite(SelectedDotSprite);
        dots.unselectedSprite = Use<Resources>().FindSprite(DotSprite);
    });
}

void RegisterLobbyWidgets() {
    Use<Templates>().Register("UI/prefabs/bikeShop/indicator", BuildDot);
    Use<Templates>().Register("UI/prefabs/eventNotice/indicator", BuildDot);
}

} // namespace Tessaro::Scenes

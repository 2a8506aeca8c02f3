// The pieces that several of the lobby's screens share.
#pragma once

#include "art/ui/View.h"

namespace Tessaro::Scenes {

/// The goods bar lies over the top right corner of the screens that show it, level with their header.
inline constexpr float GoodsBarWidth = 372;

/// The goods bar, with its GoodsPresenter.
void BuildGoodsBar(Node& root);
/// An icon and a heading, above a part of a long screen.
Art::Kit::View SectionTitle(Art::Kit::View icon, Art::Kit::View heading);
/// A row of page dots; bind its BikeShopIndicators.
Art::Kit::View PageDots();
/// A live picture of the riding bike from its right side; bind its MainCurrentBikePresenter.
Art::Kit::View CurrentBikePicture(float width = 280, float height = 180);

/// Keeps a view active exactly while the condition holds and its parent is active.
Art::Kit::View OnlyWhile(Art::Kit::View view, std::function<bool()> condition);

void RegisterLobbyWidgets();

} // namespace Tessaro::Scenes

// The parts that the garage and the bike shop are both made of. Each is pinned to its place on the screen.
#pragma once

#include "art/props/PreviewStage.h"
#include "art/ui/Kit.h"

namespace Tessaro::Ui {
class CommonBikeListPresenter;
}

namespace Tessaro::Scenes::BikeList {

using Art::Kit::View;
using Art::Kit::Views;
using Presenter = Ui::CommonBikeListPresenter;

inline constexpr float ActionHeight = 112;

// From the bottom of the safe area to the lower edge of each band.
inline constexpr float ActionLevel = Art::Kit::Margin;
inline constexpr float CardLevel = ActionLevel + ActionHeight;
inline constexpr float ToolLevel = CardLevel + 272;
inline constexpr float StatLevel = ToolLevel + 96;

/// `view` in the middle of the band that begins at `level`, or `x` to the side of it.
View OnLevel(View view, float level, float x = 0);

/// Covers the screen, behind the rest, and turns the bike.
View DragArea(Presenter& list);
/// A header with room for the goods bar, on a shade that sets it off from the room.
View TopRow(Art::Kit::Words title, View back);
View TopRow(Presenter& list);
/// The cards between their arrows, and a row of `tools` above them.
View Deck(Presenter& list, Views tools);
/// The name above the bike and the stats below it. `badges` hang under the name.
View InfoPanel(Presenter& list, Views badges = {});
/// The room behind the screen, which is drawn only while the screen is shown.
void AddStage(Node& screen, Presenter& list, Art::PreviewRoom room);

} // namespace Tessaro::Scenes::BikeList

// The scenes that the workshop lists, and the pieces that several of them are built from.
#pragma once

#include "art/ui/Kit.h"
#include "art/world/BlockCatalogue.h"
#include "foundation/MapConstants.h"

namespace Tessaro::Workshop {

void BuildTrackMaker(Node& root);
void BuildBuildingSetter(Node& root);
/// The prototype bicycle, on the streamer's endless road and on its test track.
void BuildPrototypeRoad(Node& root);
void BuildPrototypeTrack(Node& root);
/// The first road's race, with the debug panel.
void BuildDebugRace(Node& root);
void BuildTestBench(Node& root);
/// The components that no screen of the game holds.
void BuildSpareParts(Node& root);

/// Adds the ground, and gives the renderer the theme's light and sky.
void AddSurroundings(Node& root, MapConstants::THEME theme);
/// Makes each block a child of `track`, end to end from its origin.
void LayBlocks(Node& track, const std::vector<Art::BlockKind>& blocks,
               const std::function<void(Node&, const Art::BlockKind&)>& build);
/// A line of a control panel.
Art::Kit::View Captioned(const char* caption, Art::Kit::View control);
/// A switch that calls `changed`, until `owner` ends.
Art::Kit::View SwitchFor(Object& owner, std::function<void(bool)> changed);
/// Tabs that call `selected`, at once and then on each change, until `owner` ends.
Art::Kit::View TabsFor(Object& owner, const std::vector<std::string>& captions, int first,
                       std::function<void(int)> selected);

} // namespace Tessaro::Workshop

#pragma once

#include "foundation/Prelude.h"

#include <deque>

namespace Tessaro::Tools {

/// The prototype's road: random pieces, chained end to end as its ground checker asks for them, or one test track.
///
/// A piece has the children "In" and "Out", each with the markers "Center", "Left" and "Right". Their sides are named
/// as seen from outside the piece, so an entry's "Right" meets the "Left" of the exit before it.
class MapManagerLegacy : public Component {
public:
    static constexpr std::size_t MostPieces = 4;

    // Set by the scene.
    std::vector<Template> blocks;
    Template testTrarck;
    std::string inObjectName = "In";
    std::string outObjectName = "Out";
    std::string centerObjectName = "Center";
    std::string leftObjectName = "Left";
    std::string rightObjectName = "Right";

    /// The newest piece's exit markers, in the world.
    Vec3 lastOutCenter{0};
    Vec3 lastOutLeft = Right;

    /// Throws for a piece that lacks a marker.
    void GenNext();
    /// Drops the oldest piece when there are too many.
    void DeletePre();
    void CreateMap();
    void DeleteMap();

private:
    void OnActivate() override;
    void NextMap();

    /// Oldest first.
    std::deque<Ref<Node>> _maps;
    Ref<Node> _currentMap;
};

} // namespace Tessaro::Tools

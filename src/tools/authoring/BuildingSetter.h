#pragma once

#include "foundation/MapConstants.h"
#include "foundation/Prelude.h"
#include "platform/render/Material.h"

#include <map>

namespace Tessaro {
class BlockController;
}

namespace Tessaro::Tools {

/// Gives every block of the tracks that are its node's children one theme's look, a block in each frame: the surfaces'
/// materials, and the one building that is named after the block. A block without such a building ends the walk.
class BuildingSetter : public Component {
public:
    // Set by the scene.
    MapConstants::THEME _theme = MapConstants::THEME::GHOST;
    std::vector<Template> _buildings;
    Material _drivewayMat;
    /// For the blocks that open and close a curve.
    Material _pointDrivewayMat;
    Material _walkwayMat;
    /// What a building's name has more than its block's.
    std::string _postfix;

    /// Raised with each block that has got its look.
    Signal<BlockController&> LookReplaced;

private:
    void OnStart() override;
    Routine SetAll();
    void SetLook(Node& node);
    std::size_t MapHash() const { return std::hash<const void*>()(&_buildingMap); }

    std::map<std::string, Template> _buildingMap;
};

} // namespace Tessaro::Tools

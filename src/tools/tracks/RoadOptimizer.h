#pragma once

#include "foundation/Prelude.h"
#include "platform/core/Routine.h"
#include "platform/render/Material.h"

namespace Tessaro::Tools {

/// Gives both surfaces of every block one material for each theme. It works through the tracks that are its node's
/// children, one in each frame.
class RoadOptimizer : public Component {
public:
    // Set by the template.
    /// By theme.
    std::vector<Material> Materials;

    /// Leaves the track showing the last theme's look.
    void Optimize(Node& road) const;

protected:
    void OnStart() override;

private:
    Routine OptimizeAll();
};

} // namespace Tessaro::Tools

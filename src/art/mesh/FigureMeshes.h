#pragma once

#include "art/mesh/Figure.h"
#include "platform/core/Object.h"

namespace Platform {
class Node;
}

namespace Tessaro::Art {

/// The meshes of a figure, which any number of nodes can show. They are cut when they are first seen, as finely as
/// their size in the picture asks for; a figure that is never drawn costs nothing.
class FigureMeshes {
public:
    using Maker = std::function<Figure(Detail)>;

    /// A figure that can fill the screen.
    explicit FigureMeshes(Maker maker);
    /// A figure that is always seen from afar. It is cut at once.
    explicit FigureMeshes(const Figure& distant);

    /// Skins the figure to `bones`, which must be standing at rest. Without any, it is rigid.
    void AddTo(Node& node, const std::vector<Ref<Node>>& bones = {}) const;

private:
    class Cuts;
    class LayerRenderer;

    std::shared_ptr<Cuts> _cuts;
};

/// A new child of `parent` at a pose given in the space of `root`.
Node& AddBone(Node& parent, std::string name, const Node& root, const Pose& pose);

} // namespace Tessaro::Art

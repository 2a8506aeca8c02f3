#pragma once

#include "art/mesh/Figure.h"
#include "platform/core/Object.h"

namespace Platform {
class Node;
}

namespace Tessaro::Art {

/// The ink line around riders, bikes and helmets, in thousandths of the view's height.
inline constexpr float FigureOutline = 2.2f;

/// A finished Figure, which any number of nodes can show.
class FigureMeshes {
public:
    explicit FigureMeshes(const Figure& figure) : _inked(figure.inked.ToMesh()), _fine(figure.fine.ToMesh()) {}

    /// Skins the figure to `bones`, which must be standing at rest.
    void AddTo(Node& node, const std::vector<Ref<Node>>& bones) const;

private:
    MeshPtr _inked;
    MeshPtr _fine;
};

/// A new child of `parent` at a pose given in the space of `root`.
Node& AddBone(Node& parent, std::string name, const Node& root, const Pose& pose);

} // namespace Tessaro::Art

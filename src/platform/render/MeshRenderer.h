#pragma once

#include "platform/render/Drawable.h"

namespace Platform {

/// Draws a mesh where its node is.
class MeshRenderer : public Drawable {
public:
    explicit MeshRenderer(MeshPtr mesh = nullptr, Material material = {});

    MeshPtr mesh;
    Material material;
    /// It is not drawn when its middle is farther from the camera than this.
    std::optional<float> drawDistance;

    /// Makes each vertex follow `bones[vertex.bone]`, so that a jointed figure is one draw call. The mesh is taken to
    /// be modelled, in this node's space, around the bones as they stand now.
    void BindBones(const std::vector<Ref<Node>>& bones);
    /// As BindBones, for a mesh whose vertices are each given in the space of their own bone.
    void AttachBones(const std::vector<Ref<Node>>& bones);
    /// Whether its vertices follow bones.
    bool IsSkinned() const { return !_bones.empty(); }

    void Submit(DrawList& list) override;

private:
    struct Bone {
        Ref<Node> node;
        Mat4 fromMesh{1};
    };

    bool IsBeyondDrawDistance(Vec3 eye) const;

    std::vector<Bone> _bones;
};

} // namespace Platform

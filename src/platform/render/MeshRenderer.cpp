/*
 * Hands a mesh to a draw list, either with its node's matrix or, once bones are attached, with one
 * matrix for each bone.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/DrawList.h"

namespace Platform {

MeshRenderer::MeshRenderer(MeshPtr mesh, Material material) : mesh(std::move(mesh)), material(std::move(material)) {}

void MeshRenderer::BindBones(const std::vector<Ref<Node>>& bones) {
    AttachBones(bones);
    // Holds the pose of this moment: until a bone or the node moves, Submit's product gives back
    // the node's own matrix.
    for (Bone& bone : _bones)
        bone.fromMesh = glm::inverse(bone.node->WorldMatrix()) * GetNode().WorldMatrix();
}

void MeshRenderer::AttachBones(const std::vector<Ref<Node>>& bones) {
    _bones.clear();
    for (const Ref<Node>& node : bones)
        _bones.push_back({.node = node});
}

void MeshRenderer::Submit(DrawList& list) {
    // The mesh is tested first because the distance is measured to the middle of its bounds.
    if (!mesh || IsBeyondDrawDistance(list.GetView().pose.position)) return;
    if (_bones.empty()) return list.Add(mesh, material, GetNode().WorldMatrix());

    std::vector<Mat4> matrices;
    matrices.reserve(_bones.size());
    // A bone whose node is gone falls back to this node's matrix.
    for (const Bone& bone : _bones)
        matrices.push_back(bone.node ? bone.node->WorldMatrix() * bone.fromMesh : GetNode().WorldMatrix());
    list.AddSkinned(mesh, material, std::move(matrices));
}

bool MeshRenderer::IsBeyondDrawDistance(Vec3 eye) const {
    return drawDistance && glm::distance(eye, GetNode().ToWorld(mesh->GetBounds().Center())) > *drawDistance;
}

} // namespace Platform

#include "art/mesh/FigureMeshes.h"

#include "platform/core/Node.h"
#include "platform/render/MeshRenderer.h"

namespace Tessaro::Art {

void FigureMeshes::AddTo(Node& node, const std::vector<Ref<Node>>& bones) const {
    node.Add<MeshRenderer>(_inked, Material::Inked(FigureOutline)).BindBones(bones);
    node.Add<MeshRenderer>(_fine, Material::Inked(0)).BindBones(bones);
}

Node& AddBone(Node& parent, std::string name, const Node& root, const Pose& pose) {
    Node& bone = parent.AddChild(std::move(name));
    bone.SetWorldPose({root.ToWorld(pose.position), root.Rotation() * pose.rotation});
    return bone;
}

} // namespace Tessaro::Art

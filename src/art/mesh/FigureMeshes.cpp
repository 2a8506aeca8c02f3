#include "art/mesh/FigureMeshes.h"

#include "platform/core/Node.h"
#include "platform/render/DrawList.h"
#include "platform/render/MeshRenderer.h"

#include <map>

namespace Tessaro::Art {

namespace {

/// Thousandths of the view's height.
constexpr float InkWidth = 2.4f;
/// Metres. Where a view takes in less than this from top to bottom, a rider fills a third of it or more.
constexpr float CloseViewHeight = 5.4f;
/// With fewer pixels to a metre, as on a card, the close cut would not show.
constexpr float ClosePixels = 195;

struct Layers {
    MeshPtr inked;
    MeshPtr fine;
};

Layers LayersOf(const Figure& figure) {
    return {figure.inked.ToMesh(), figure.fine.vertices.empty() ? nullptr : figure.fine.ToMesh()};
}

Detail DetailFor(const View& view, const Node& node) {
    const float height =
        2 * glm::distance(view.pose.position, node.Position()) * std::tan(Radians(view.lens.fieldOfView) / 2);
    return height < std::min(CloseViewHeight, view.size.y / ClosePixels) * node.WorldScale().y ? Detail::Close
                                                                                               : Detail::Middle;
}

} // namespace

class FigureMeshes::Cuts {
public:
    explicit Cuts(Maker maker) : _maker(std::move(maker)) {}
    explicit Cuts(const Figure& distant) : _made{{Detail::Distant, LayersOf(distant)}} {}

    const Layers& At(Detail detail) {
        if (!_maker) return _made.at(Detail::Distant);
        if (!_made.contains(detail)) _made[detail] = LayersOf(_maker(detail));
        return _made[detail];
    }

private:
    Maker _maker;
    std::map<Detail, Layers> _made;
};

class FigureMeshes::LayerRenderer : public MeshRenderer {
public:
    LayerRenderer(std::shared_ptr<Cuts> cuts, MeshPtr Layers::*layer, float ink)
        : MeshRenderer(nullptr, Material::Inked(ink)), _cuts(std::move(cuts)), _layer(layer) {}

    void Submit(DrawList& list) override {
        mesh = _cuts->At(DetailFor(list.GetView(), GetNode())).*_layer;
        material.emissive = GlowIn(list.GetView().environment.lighting);
        MeshRenderer::Submit(list);
    }

private:
    /// Figures keep more of their own colours as the light fails, so that they read against a road at night.
    static float GlowIn(const Lighting& lighting) {
        constexpr float DuskLight = 0.62f;
        constexpr float NightLight = 0.48f;
        constexpr float NightGlow = 0.62f;
        return NightGlow * InverseLerp(DuskLight, NightLight, lighting.ambientEquator.g);
    }

    std::shared_ptr<Cuts> _cuts;
    MeshPtr Layers::*_layer;
};

FigureMeshes::FigureMeshes(Maker maker) : _cuts(std::make_shared<Cuts>(std::move(maker))) {}

FigureMeshes::FigureMeshes(const Figure& distant) : _cuts(std::make_shared<Cuts>(distant)) {}

void FigureMeshes::AddTo(Node& node, const std::vector<Ref<Node>>& bones) const {
    node.Add<LayerRenderer>(_cuts, &Layers::inked, InkWidth).BindBones(bones);
    node.Add<LayerRenderer>(_cuts, &Layers::fine, 0).BindBones(bones);
}

Node& AddBone(Node& parent, std::string name, const Node& root, const Pose& pose) {
    Node& bone = parent.AddChild(std::move(name));
    bone.SetWorldPose({root.ToWorld(pose.position), root.Rotation() * pose.rotation});
    return bone;
}

} // namespace Tessaro::Art

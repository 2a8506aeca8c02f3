#include "tools/debug/DebugComponents.h"

#include "platform/core/Format.h"
#include "platform/core/SceneTree.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Label.h"
#include "race/bike/BicycleController.h"
#include "race/bike/BikeBaseConfiguration.h"
#include "race/bike/ControlHub.h"

namespace Tessaro::Tools {

namespace {

/// The node's plain mesh or, failing that, the mesh that its skin is made of, as it stands at rest; null without
/// either.
const Mesh* NormalsSource(const Node& node) {
    const Mesh* skin = nullptr;
    for (const auto& component : node.Components()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
        if (!renderer || !renderer->mesh) continue;
        if (!renderer->IsSkinned()) return renderer->mesh.get();
        if (!skin) skin = renderer->mesh.get();
    }
    return skin;
}

} // namespace

void SteeringValuePresenter::OnStart() {
    _text = GetNode().Require<Label>();
    if (!_controlHub) _controlHub = Use<SceneTree>().FindComponent<ControlHub>();
}

void SteeringValuePresenter::OnFrame() {
    _text->SetText(Format("TURN : {0:0.00}", _controlHub->TurnRatio));
}

void DEBUG_BoosterControlTypeUiHandler::SetBoosterType(int type) {
    _bicycleController->SetBoosterType(type);
}

void DEBUG_BoosterControlTypeUiHandler::SetSteerType(int type) {
    _bicycleController->SetSteerType(type);
}

void DEBUG_BoosterControlTypeUiHandler::SetBikeConfig(int type) {
    Bike::BikeBaseConfiguration::SetBikeConfig(type > 0);
}

// A turn about its own x. Read back as an Euler angle, that would fold over at 90 degrees and the wheel would stick.
void TESTWheelRotation::OnStep() {
    frontWheel->Rotate(Right * -speed * Clock::StepSeconds);
}

void NormalViewer::OnLateFrame() {
    const Node& node = GetNode();
    const Mesh* mesh = IsSelected ? NormalsSource(node) : nullptr;
    if (!mesh) return;
    for (const Vertex& vertex : mesh->Data().vertices) {
        Use<Renderer>().debugLines.Add(node.ToWorld(vertex.position), node.ToWorld(vertex.position + vertex.normal),
                                       Color{1, 0, 0});
    }
}

} // namespace Tessaro::Tools

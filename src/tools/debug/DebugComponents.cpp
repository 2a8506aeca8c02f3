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
    const MeshRenderer* renderer = node.Get<MeshRenderer>();
    if (!IsSelected || !renderer || !renderer->mesh) return;
    for (const Vertex& vertex : renderer->mesh->Data().vertices) {
        Use<Renderer>().debugLines.Add(node.ToWorld(vertex.position), node.ToWorld(vertex.position + vertex.normal),
                                       Color{1, 0, 0});
    }
}

} // namespace Tessaro::Tools

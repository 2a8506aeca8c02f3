#include "lobby/cards/CardCameraPacer.h"

#include "platform/render/Camera.h"

namespace Tessaro {
namespace {

constexpr double PicturesPerSecond = 15;
/// In turns for each metre: cameras that stand next to each other draw a quarter of a turn apart.
constexpr double Stagger = 0.05;

} // namespace

void CardCameraPacer::OnActivate() {
    GetNode().Require<Camera>().SetEnabled(true);
}

void CardCameraPacer::OnLateFrame() {
    const std::vector<Node*> held = GetNode().Child(0).Children();
    const Ref<Node> bike = held.empty() ? nullptr : held.front();
    const auto turn =
        static_cast<std::int64_t>(Use<Clock>().RealTime() * PicturesPerSecond + GetNode().Position().x * Stagger);

    // Without a bike it stays on, as a list may yet place one in this frame.
    GetNode().Require<Camera>().SetEnabled(!bike || bike != _drawnBike || turn != _drawnTurn);
    if (!Use<Clock>().IsFrameDrawn()) return;
    _drawnBike = bike;
    _drawnTurn = turn;
}

} // namespace Tessaro

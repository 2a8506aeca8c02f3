#include "platform/ui/Canvas.h"

#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiSystem.h"

namespace Platform {

float Canvas::FittingScale() {
    const Vec2 scales = Use<Screen>().Size() / ReferenceSize;
    return std::min(scales.x, scales.y);
}

float Canvas::Scale() const {
    if (!match) return FittingScale();
    const Vec2 scales = Use<Screen>().Size() / ReferenceSize;
    return Lerp(scales.x, scales.y, *match);
}

Vec2 Canvas::Size() const {
    return Use<Screen>().Size() / Scale();
}

void Canvas::Paint(Painter& painter) {
    const UiSystem& ui = Use<UiSystem>();
    WalkCanvas(*this, [&painter, &ui](const ShownNode& shown) {
        for (const auto& component : shown.node->Components()) {
            if (!ui.RolesOf(*component).draws || !component->IsActive()) continue;
            painter.PushClip(shown.clip);
            static_cast<Graphic&>(*component).Paint(painter, shown.placement, shown.alpha);
            painter.PopClip();
        }
        return true;
    });
}

void Canvas::OnActivate() {
    Use<UiSystem>()._canvases.push_back(this);
    if (Renderer* renderer = TryUse<Renderer>()) renderer->Add(*this);
}

void Canvas::OnDeactivate() {
    std::erase(Use<UiSystem>()._canvases, this);
    if (Renderer* renderer = TryUse<Renderer>()) renderer->Remove(*this);
}

} // namespace Platform

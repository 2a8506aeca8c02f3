/*
 * Turns the active cameras and overlays into passes and hands them to the Gpu. In a frame the
 * screen size is settled first, then the directors aim the cameras, and only then are the passes
 * built, because they read the cameras' views. Each camera yields a sorted draw list and each
 * overlay a painter, stacked by depth. Render textures that these passes show are drawn before the
 * passes themselves are returned.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/Drawable.h"
#include "platform/render/SunLight.h"

namespace Platform {
namespace {

/// Layouts and gestures are made for upright screens, so a wider window, a maximised one say, gets bars at its sides.
constexpr float WidestAspect = 3.0f / 4;

/// A camera or an overlay.
struct Plane {
    float depth;
    const Camera* camera = nullptr;
    Overlay* overlay = nullptr;
};

/// From the bottom up, starting at the last one that hides everything under it.
std::vector<Plane> VisiblePlanes(const std::vector<Camera*>& cameras, const std::vector<Overlay*>& overlays) {
    std::vector<Plane> planes;
    for (const Camera* camera : cameras)
        if (!camera->target) planes.push_back({.depth = camera->depth, .camera = camera});
    for (Overlay* overlay : overlays)
        planes.push_back({.depth = overlay->Depth(), .overlay = overlay});
    // The sort is stable and cameras went in first, so at equal depth an overlay lies over a
    // camera, and of two overlays the newer lies on top.
    std::ranges::stable_sort(planes, {}, &Plane::depth);

    // The search runs from the top down. The base of a reverse iterator is one past its element,
    // so std::prev lands on the covering camera itself, which stays while all below it goes.
    // Cameras at 0 (Color), 1 (Keep) and 2 (Color) under an overlay at 3 leave the planes 2 and 3.
    const auto cover = std::find_if(planes.rbegin(), planes.rend(), [](const Plane& plane) {
        return plane.camera && plane.camera->background != Background::Keep;
    });
    if (cover != planes.rend()) planes.erase(planes.begin(), std::prev(cover.base()));
    return planes;
}

Renderer::Statistics Count(std::span<const Pass> passes) {
    Renderer::Statistics total;
    for (const Pass& pass : passes) {
        if (const auto* painter = std::get_if<Painter>(&pass)) {
            total.paintBatches += static_cast<int>(painter->Batches().size());
            continue;
        }
        const auto& list = std::get<DrawList>(pass);
        total.effectQuads += static_cast<int>(list.Quads().size());
        for (const auto* items : {&list.Opaque(), &list.Blended()}) {
            total.meshes += static_cast<int>(items->size());
            for (const DrawList::MeshItem& item : *items)
                total.triangles += item.mesh->TriangleCount() * (item.material.outline > 0 ? 2 : 1);
        }
    }
    return total;
}

} // namespace

Renderer::Renderer(std::unique_ptr<Display> display) {
    if (display) _gpu = std::make_unique<Gpu>(std::move(display));
    FollowWindowSize();
}

Environment Renderer::SceneEnvironment() const {
    Environment result = environment;
    // Suns are listed oldest first, so the one activated last wins. Its direction is reversed: the
    // lighting wants the way towards the sun, not the way it shines.
    if (!_suns.empty()) {
        result.lighting.sun = _suns.back()->color;
        result.lighting.sunDirection = -_suns.back()->GetNode().Forward();
    }
    return result;
}

Bitmap Renderer::Screenshot() {
    // Between frames, nodes stand at their last step and no longer where the cameras were aimed.
    DirectCameras();
    return GetGpu().Capture(ScreenPasses(Gpu::Purpose::Still), Use<Screen>().Size(), Gpu::Alpha::Opaque);
}

Gpu& Renderer::GetGpu() {
    if (!_gpu) _gpu = std::make_unique<Gpu>(Display::Offscreen());
    return *_gpu;
}

void Renderer::OnBeginFrame() {
    FollowWindowSize();
    debugLines.DropExpired();
}

void Renderer::OnPrepareDraw() {
    DirectCameras();
}

void Renderer::OnDraw() {
    const std::vector<Pass> passes = ScreenPasses(Gpu::Purpose::Frame);
    // Counts the screen's own passes; what was drawn into render textures is left out.
    _statistics = Count(passes);
    GetGpu().Show(passes, Use<Screen>().Size());
}

void Renderer::FollowWindowSize() {
    const auto window = _gpu ? _gpu->GetDisplay().WindowSize() : std::nullopt;
    // A window of 1920 by 1080 gives a screen of 810 by 1080, and one of 500 by 1000 is used
    // whole. Without a window size the Screen keeps the size it has.
    if (window) Use<Screen>().Resize(std::min(window->x, static_cast<int>(window->y * WidestAspect)), window->y);
}

void Renderer::DirectCameras() {
    for (CameraDirector* director : _directors)
        director->Direct(_virtualCameras);
}

std::vector<Pass> Renderer::ScreenPasses(Gpu::Purpose purpose) {
    std::vector<Pass> passes;
    for (const Plane& plane : VisiblePlanes(_cameras, _overlays)) {
        if (plane.camera) {
            passes.emplace_back(LookThrough(*plane.camera));
            continue;
        }
        Painter painter(Use<Screen>().Size());
        Guarded(Place::current(), [&] { plane.overlay->Paint(painter); });
        if (!painter.Batches().empty()) passes.emplace_back(std::move(painter));
    }
    // This has to wait until every pass is built, since the textures to refresh are found by
    // looking through the passes.
    DrawTargetsShownIn(passes, purpose);
    return passes;
}

DrawList Renderer::LookThrough(const Camera& camera) {
    DrawList list(camera.GetView());
    for (Drawable* drawable : _drawables)
        if (camera.Sees(drawable->GetNode())) Guarded(Place::current(), [&] { drawable->Submit(list); });
    if (!camera.target) debugLines.Submit(list);
    list.Sort();
    return list;
}

void Renderer::DrawTargetsShownIn(std::span<const Pass> passes, Gpu::Purpose purpose) {
    const std::vector<TexturePtr> shown = TexturesOf(passes);
    // Drawing may make a portrait, and so add and remove cameras: all of them look first.
    std::vector<std::pair<Pass, TexturePtr>> pictures;
    // Cameras whose target is not on show are skipped, so an unseen render texture costs no
    // drawing.
    for (const Camera* camera : _cameras)
        if (std::ranges::find(shown, camera->target) != shown.end())
            pictures.emplace_back(LookThrough(*camera), camera->target);
    for (const auto& [pass, target] : pictures)
        GetGpu().DrawInto({&pass, 1}, target, purpose);
}

} // namespace Platform

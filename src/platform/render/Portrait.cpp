/*
 * Gathers the drawables below one node into a draw list of its own, apart from the renderer's
 * lists, and captures that list as a bitmap. The gathering runs once for the picture and, when no
 * camera is set, once before it to measure the subject's vertices. The template version makes and
 * poses an instance for the node version, and the sprite version puts that work off inside a
 * deferred texture.
 */
#include "platform/render/Portrait.h"

#include "platform/animation/Animations.h"
#include "platform/render/Drawable.h"
#include "platform/render/Renderer.h"

namespace Platform {
namespace {

/// Metres; no subject is larger or farther from its own node.
constexpr float Everything = 4000;

DrawList Look(Node& subject, const View& view) {
    DrawList list(view);
    for (Drawable* drawable : subject.GetAllInTree<Drawable>())
        if (drawable->IsEnabled()) drawable->Submit(list);
    list.Sort();
    return list;
}

/// Every vertex of the subject, relative to its node and in the axes of a camera turned by `rotation`.
std::vector<Vec3> Outline(Node& subject, Quat rotation) {
    const DrawList list =
        Look(subject, {.pose = {subject.Position()},
                       .lens = {.orthographicHeight = Everything, .near = -Everything, .far = Everything}});
    std::vector<Vec3> points;
    // Blended meshes are measured only when there are no opaque ones, so a see-through shell
    // around a solid body does not push the camera back.
    for (const DrawList::MeshItem& item : list.Opaque().empty() ? list.Blended() : list.Opaque()) {
        for (const Vertex& vertex : item.mesh->Data().vertices) {
            const Vec3 world = (item.bones.empty() ? item.matrix : item.bones[vertex.bone]) * Vec4(vertex.position, 1);
            points.push_back(glm::conjugate(rotation) * (world - subject.Position()));
        }
    }
    // With no points, the bounds in Frame would stay inverted at -4000 and 4000.
    if (points.empty()) points = {Vec3(-1), Vec3(1)};
    return points;
}

/// Slides each side of the camera's pyramid in until it touches the subject; the tip is where the camera stands.
Pose Frame(Node& subject, const PortraitSettings& settings) {
    const Quat rotation = FromEuler({settings.pitch, settings.yaw, 0});
    const float upSlope = std::tan(Radians(settings.fieldOfView) / 2) * (1 - 2 * settings.margin);
    const Vec2 slope(upSlope * static_cast<float>(settings.width) / static_cast<float>(settings.height), upSlope);

    Vec2 high(-Everything);
    Vec2 low(Everything);
    for (const Vec3& point : Outline(subject, rotation)) {
        // A camera at centre c and distance d sees x while |x - c| <= slope * (z + d), so the
        // greatest x - slope * z is c + slope * d, and the least x + slope * z is c - slope * d.
        // With slope 0.2 and points at x = -1 and 1, z = 0, d is 2 / 0.4 = 5.
        high = glm::max(high, Vec2(point) - slope * point.z);
        low = glm::min(low, Vec2(point) + slope * point.z);
    }
    const Vec2 distance = (high - low) / (2.0f * slope);
    return {subject.Position() + rotation * Vec3((high + low) / 2.0f, -std::max(distance.x, distance.y)), rotation};
}

Environment StudioLight(const Pose& camera) {
    Environment studio;
    // Only the camera's heading turns the sun; its pitch leaves the sun's height alone.
    studio.lighting.sunDirection = AngleAxis(ToEuler(camera.rotation).y, Up) * studio.lighting.sunDirection;
    return studio;
}

} // namespace

Bitmap RenderPortrait(Node& subject, const PortraitSettings& settings) {
    const Pose camera = settings.camera ? *settings.camera : Frame(subject, settings);
    const View view{.pose = camera,
                    .lens = {.fieldOfView = settings.fieldOfView, .near = 0.1f, .far = 600},
                    .size = {settings.width, settings.height},
                    .background = settings.background,
                    .backgroundColor = settings.backgroundColor,
                    .environment = settings.environment.value_or(StudioLight(camera))};
    const Pass pass = Look(subject, view);
    return Use<Renderer>().GetGpu().Capture({&pass, 1}, view.size, Gpu::Alpha::Kept);
}

Bitmap RenderPortrait(const Template& subject, const PortraitSettings& settings) {
    // The deleter destroys the instance on every way out, an exception included.
    const std::unique_ptr<Node, void (*)(Node*)> instance(&Instantiate(subject), [](Node* node) { node->Destroy(); });
    Animations::PoseNow(*instance);
    return RenderPortrait(*instance, settings);
}

Sprite PortraitSprite(Template subject, PortraitSettings settings, float pixelsPerUnit) {
    const auto render = [subject = std::move(subject), settings] { return RenderPortrait(subject, settings); };
    return Sprite::Whole(Texture::Deferred(settings.width, settings.height, render), pixelsPerUnit);
}

} // namespace Platform

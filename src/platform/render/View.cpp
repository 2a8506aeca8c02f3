/*
 * Turns a lens and a pose into matrices, and converts points between the world and the screen.
 * Both conversions use the same projection, so a widened view stays consistent.
 */
#include "platform/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {

Mat4 Lens::Projection(float aspect) const {
    // With minAspect 1.6 and aspect 0.8 this is 2. The tangent is doubled below, not the angle, so
    // 60 degrees become about 98.
    const float opening = std::max(1.0f, minAspect / aspect);
    if (orthographicHeight > 0) {
        const float top = orthographicHeight * opening / 2;
        return glm::orthoLH_NO(-top * aspect, top * aspect, -top, top, near, far);
    }
    return glm::perspectiveLH_NO(2 * std::atan(std::tan(Radians(fieldOfView) / 2) * opening), aspect, near, far);
}

Mat4 View::ViewProjection() const {
    return Projection() * glm::translate(glm::mat4_cast(glm::conjugate(pose.rotation)), -pose.position);
}

Vec3 View::WorldToScreen(Vec3 point) const {
    const Vec4 clip = ViewProjection() * Vec4(point, 1);
    const Vec2 centered = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
    return {(centered + 1.0f) / 2.0f * size, glm::dot(point - pose.position, Direction())};
}

Vec3 View::ScreenToWorld(Vec3 point) const {
    const Mat4 projection = Projection();
    // A perspective view widens in proportion to distance; a parallel one does not.
    const float spread = lens.orthographicHeight > 0 ? 1 : point.z;
    const Vec2 across = (Vec2(point) / size * 2.0f - 1.0f) * spread / Vec2(projection[0][0], projection[1][1]);
    return pose.position + pose.rotation * Vec3(across, point.z);
}

} // namespace Platform

#pragma once

#include "platform/core/Component.h"
#include "platform/physics/ContactLayer.h"
#include "platform/physics/Shapes.h"
#include "platform/reactive/Signal.h"

namespace Platform {

class RigidBody;

enum class ColliderKind {
    Solid,
    Trigger, ///< Stops nothing; notices the solid colliders that come into it.
};

/// Gives its node a shape to touch, for as long as the component is active. It follows the node, and is part of the
/// nearest rigid body on the node or above it; without one it is scenery that nothing can move.
class Collider final : public Component {
public:
    explicit Collider(Shape shape, ContactLayer layer = {}, ColliderKind kind = ColliderKind::Solid);

    const Shape& GetShape() const { return _shape; }
    bool IsTrigger() const { return Kind == ColliderKind::Trigger; }
    /// The rigid body that this collider is part of, if any.
    RigidBody* Body() const;
    /// From now on the two pass through each other, whatever their layers say.
    void Ignore(Collider& other);
    bool Ignores(const Collider& other) const;

    ContactLayer Layer;
    ColliderKind Kind;
    /// Two colliders rub with the smaller of their two coefficients.
    float Friction = 0;

    /// A trigger's own view of its visitors, once for each body. One of the two must be part of a rigid body. A
    /// visitor that is switched off or destroyed while inside is not reported as leaving.
    Signal<Collider&> Entered;
    Signal<Collider&> Left;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    Shape _shape;
    std::vector<ObjectId> _ignored;
};

} // namespace Platform

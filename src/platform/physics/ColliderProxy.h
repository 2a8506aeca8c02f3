#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/Solver.h"

#include <utility>

namespace Platform {

/// The world's copy of an active collider.
struct ColliderProxy {
    Collider* component;
    std::uint64_t id;
    Geometry geometry;
    std::optional<std::uint32_t> poseVersion; ///< The node's, when the geometry was last placed.
    BodyProxy* body = nullptr;
    bool knowsBody = false;

    /// All colliders of one body count as one party to a contact.
    std::uint64_t Party() const { return body ? body->id : id; }
    Vec3 Travel() const { return body ? body->travel : Vec3(0); }
    bool CanMeet(const ColliderProxy& other) const {
        return component->Layer.Meets(other.component->Layer) && body != other.body;
    }
};

/// Names a contact from one step to the next.
using ContactKey = std::pair<std::uint64_t, std::uint64_t>;

template <class Contact>
bool HasContact(const std::vector<Contact>& contacts, ContactKey key) {
    return std::ranges::find(contacts, key, &Contact::key) != contacts.end();
}

/// An earlier callback of the same step may have switched a collider off.
inline bool AreActive(const Ref<Collider>& first, const Ref<Collider>& second) {
    return first && second && first->IsActive() && second->IsActive();
}

} // namespace Platform

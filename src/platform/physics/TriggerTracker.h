#pragma once

#include "platform/physics/ColliderProxy.h"

#include <span>

namespace Platform {

/// Finds who is inside which trigger after each step, and tells what changed since the step before.
class TriggerTracker {
public:
    void Detect(std::span<ColliderProxy* const> solids, std::span<ColliderProxy* const> triggers);
    void Report();

private:
    struct Visit {
        ContactKey key;
        Ref<Collider> trigger;
        Ref<Collider> visitor;
        float remaining; ///< Metres that the visitor went on after it came in.
    };

    /// The triggers that colliders of one layer can meet, in the order of the list they came from.
    struct Meetable {
        ContactLayer layer;
        std::vector<const ColliderProxy*> triggers;
    };

    const std::vector<const ColliderProxy*>& MeetableBy(ContactLayer layer, std::span<ColliderProxy* const> triggers);
    void Test(const ColliderProxy& solid, const ColliderProxy& trigger);

    /// Made anew in every step. The solids share a handful of layers, so each list serves many.
    std::vector<Meetable> _meetable;
    std::vector<Visit> _visits;
    std::vector<Visit> _earlier;
    std::vector<TouchPoint> _touches;
};

} // namespace Platform

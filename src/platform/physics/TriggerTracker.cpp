#include "platform/physics/TriggerTracker.h"

#include "platform/physics/RigidBody.h"

namespace Platform {

void TriggerTracker::Detect(std::span<ColliderProxy* const> solids, std::span<ColliderProxy* const> triggers) {
    _earlier.swap(_visits);
    _visits.clear();

    ContactMask wanted = 0;
    for (const ColliderProxy* trigger : triggers) {
        wanted |= trigger->component->Layer.meets;
    }
    for (const ColliderProxy* solid : solids) {
        if ((solid->component->Layer.is & wanted) == 0) {
            continue;
        }
        for (const ColliderProxy* trigger : triggers) {
            if (solid->CanMeet(*trigger)) {
                Test(*solid, *trigger);
            }
        }
    }
    std::ranges::stable_sort(_visits, std::greater{}, &Visit::remaining);
}

// Looks back along the way that the visitor came in this step, as the trigger saw it.
void TriggerTracker::Test(const ColliderProxy& solid, const ColliderProxy& trigger) {
    const Vec3 back = trigger.Travel() - solid.Travel();
    if (!solid.geometry.Reach().Swept(back).Overlaps(trigger.geometry.Reach())) {
        return;
    }
    const ContactKey key{trigger.id, solid.Party()};
    if (HasContact(_visits, key)) {
        return;
    }
    if (const auto entry = solid.geometry.Sweep(trigger.geometry, back, Vec3(0), _touches)) {
        _visits.push_back({key, trigger.component, solid.component, glm::length(*entry)});
    }
}

void TriggerTracker::Report() {
    for (const Visit& visit : _earlier) {
        if (!HasContact(_visits, visit.key) && AreActive(visit.trigger, visit.visitor)) {
            visit.trigger->Left.Emit(*visit.visitor);
        }
    }
    for (const Visit& visit : _visits) {
        if (!HasContact(_earlier, visit.key) && AreActive(visit.trigger, visit.visitor)) {
            visit.trigger->Entered.Emit(*visit.visitor);
            if (RigidBody* body = visit.visitor->Body()) {
                body->TriggerEntered.Emit(*visit.trigger);
            }
        }
    }
}

} // namespace Platform

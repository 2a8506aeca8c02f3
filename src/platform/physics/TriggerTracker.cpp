/*
 * Sweeps solids against triggers and raises signals only where the outcome differs from the
 * previous step. Detect moves the last visits to _earlier and fills _visits; Report compares the
 * two lists by key. Report runs once after each Detect, since a second call would emit the same
 * changes again.
 */
#include "platform/physics/TriggerTracker.h"

#include "platform/physics/RigidBody.h"

namespace Platform {

void TriggerTracker::Detect(std::span<ColliderProxy* const> solids, std::span<ColliderProxy* const> triggers) {
    _earlier.swap(_visits);
    _visits.clear();

    _meetable.clear();
    for (const ColliderProxy* solid : solids) {
        for (const ColliderProxy* trigger : MeetableBy(solid->component->Layer, triggers)) {
            if (solid->body != trigger->body) {
                Test(*solid, *trigger);
            }
        }
    }
    // The longest way left means the earliest entry: 3 m left comes before 1 m. Equal ones keep
    // the order in which they were found.
    std::ranges::stable_sort(_visits, std::greater{}, &Visit::remaining);
}

// The result points into _meetable, which the next new layer may reallocate, so Detect finishes
// with one list before asking for another.
const std::vector<const ColliderProxy*>& TriggerTracker::MeetableBy(ContactLayer layer,
                                                                    std::span<ColliderProxy* const> triggers) {
    const auto known = std::ranges::find(_meetable, layer, &Meetable::layer);
    if (known != _meetable.end()) {
        return known->triggers;
    }
    Meetable& meetable = _meetable.emplace_back(Meetable{layer, {}});
    for (const ColliderProxy* trigger : triggers) {
        if (layer.Meets(trigger->component->Layer)) {
            meetable.triggers.push_back(trigger);
        }
    }
    return meetable.triggers;
}

// Looks back along the way that the visitor came in this step, as the trigger saw it.
void TriggerTracker::Test(const ColliderProxy& solid, const ColliderProxy& trigger) {
    const Vec3 back = trigger.Travel() - solid.Travel();
    if (!solid.geometry.Reach().Swept(back).Overlaps(trigger.geometry.Reach())) {
        return;
    }
    const ContactKey key{trigger.id, solid.Party()};
    // Solids with the same Party() count once per trigger; the first one found stands for them.
    if (HasContact(_visits, key)) {
        return;
    }
    if (const auto entry = solid.geometry.Sweep(trigger.geometry, back, Vec3(0), _touches)) {
        _visits.push_back({key, trigger.component, solid.component, glm::length(*entry)});
    }
}

void TriggerTracker::Report() {
    for (const Visit& visit : _earlier) {
        // Asked before each emission, because an earlier handler may have switched off either
        // side.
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
